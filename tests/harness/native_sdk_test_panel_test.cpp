// The device self-test panel on the stand-ins: the journey through every check by taps, and the
// runner's log, one-at-a-time rule, cancel and time-outs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/driver.h"
#include "harness/bench_support.h"
#include "harness/bench_world.h"
#include "harness/native_sdk_test_panel.h"
#include "harness/test_frame.h"

namespace {

using Veltra::Demo::NativeSdkTestPanel;

// The verdict and check name of a log line: "[hh:mm:ss] STATUS Name: detail".
std::string Verdict(const std::string& line) {
    // The stamp's own colons have no space after them, so the first ": " is the one behind the
    // check's name. The stamp and its space take 11 characters: in "[12:00:00] PASS User ID: x"
    // the search finds 23, and the 12 characters from 11 on are "PASS User ID".
    const auto colon = line.find(": ");
    // A line without ": " is returned whole from its status on. A line shorter than 11 characters
    // makes substr throw.
    return line.substr(11, colon == std::string::npos ? std::string::npos : colon - 11);
}

// Each test gets a fresh world with the panel already open. The panel pointer is only borrowed
// from that world.
struct NativePanelFixture : testing::Test {
    harnesstest::BenchWorld world;
    NativeSdkTestPanel* panel = nullptr;

    void SetUp() override {
        panel = world.Panel<NativeSdkTestPanel>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointer
        // without checking it again.
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(world.OpenPanel("Native SDK Test"));
    }
    // Taps the button and waits for the check to end; the newest line.
    std::string Run(const std::string& button) {
        const std::size_t before = panel->OperationSequence();
        // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(world.Driver().Tap(button)) << button;
        // An empty operation name means that no check is running. A check that ends within the tap
        // has cleared it already, and the wait is over at once.
        EXPECT_TRUE(world.PumpUntil([&] { return panel->ActiveOperationName().empty(); }))
            << button;
        static_cast<void>(before);
        return panel->ResultLines().empty() ? std::string() : panel->ResultLines().back();
    }
};

TEST_F(NativePanelFixture, EveryCheckPassesOnTheStandInsExceptTheProductQueryAndThePurchase) {
    EXPECT_EQ(world.Manager()->MenuContainer().Child(0)->Name(), "menu-Native SDK Test");
    // The panel writes its ready line itself, before any button is tapped.
    ASSERT_EQ(panel->ResultLines().size(), 1u);
    EXPECT_NE(panel->ResultLines()[0].find(
                  "INFO Panel: Ready. Run platform UI and payment tests manually on a device."),
              std::string::npos);

    struct Check {
        const char* button;
        const char* verdict;
    };
    // The rows run from top to bottom in one world, so what one check leaves behind is there for
    // the next: Save runs before Load, for example.
    const Check checks[] = {
        {"SDK Status:Check", "PASS SDK Status"},
        {"User ID:Read", "PASS User ID"},
        {"Rewarded Ad:Show", "PASS Rewarded Ad"},
        {"Interstitial Ad:Show", "PASS Interstitial Ad"},
        {"Banner Ad:Show", "INFO Banner Show"},
        {"Banner Ad:Hide", "INFO Banner Hide"},
        {"Ad Privacy:Allow", "INFO Ad Privacy"},
        {"Ad Privacy:Deny", "INFO Ad Privacy"},
        {"MAX Diagnostics:Show", "INFO MAX Diagnostics"},
        {"Product:Query", "FAIL Product Query"},
        {"Product:Purchase", "FAIL Real Purchase"},
        {"Purchases:Restore", "PASS Restore Purchases"},
        {"Platform Account:Login", "PASS Platform Login"},
        {"Platform Account:Profile", "PASS Platform Profile"},
        {"Platform Cloud:Save", "PASS Cloud Save"},
        {"Platform Cloud:Load", "PASS Cloud Load"},
        {"Cloud Round Trip:Test", "PASS Cloud Round Trip"},
        {"Analytics:Log", "PASS Analytics"},
        {"In-App Review:Show", "PASS In-App Review"},
        {"Local Notification:Schedule", "PASS Schedule Notification"},
        {"Local Notification:Cancel", "PASS Cancel Notification"},
        {"All Notifications:Cancel", "PASS Cancel All Notifications"},
    };
    for (const Check& check : checks) {
        const std::string line = Run(check.button);
        // Status and name must match exactly. The detail is left out of the comparison and printed
        // only on failure.
        EXPECT_EQ(Verdict(line), check.verdict) << line;
        if (std::string(check.button) == "Product:Purchase") {
            // No store adapter ships: the purchase fails with the reason the store gave.
            EXPECT_NE(line.find("Purchase failed: errorCode="), std::string::npos) << line;
        }
    }
    // The results row shows the newest line, cut to 72 characters and "...".
    const std::string shown = world.ReadIn("Results", "contentText");
    // An upper bound, 72 + 3, because the last check's line may be short enough to need no cut.
    EXPECT_LE(shown.size(), 75u);

    // Clearing empties the log but leaves a notice in the row, so the row's text is not always a
    // log line.
    ASSERT_TRUE(world.Driver().Tap("Test Control:Clear"));
    EXPECT_TRUE(panel->ResultLines().empty());
    EXPECT_EQ(world.ReadIn("Results", "contentText"), "Results cleared.");
}

TEST_F(NativePanelFixture, TheLogCutsLongDetailsKeepsEightLinesAndTheRowShowsSeventyTwoCharacters) {
    panel->ClearResults();
    // 220 characters are the longest detail kept whole; one more is cut back to 220 and gets
    // "...". The detail is read from behind the first ": ", as in Verdict.
    panel->AppendResult("INFO", "Cut", std::string(220, 'a'));
    EXPECT_EQ(panel->ResultLines().back().substr(panel->ResultLines().back().find(": ") + 2),
              std::string(220, 'a'));
    panel->AppendResult("INFO", "Cut", std::string(221, 'b'));
    EXPECT_EQ(panel->ResultLines().back().substr(panel->ResultLines().back().find(": ") + 2),
              std::string(220, 'b') + "...");
    const std::string shown = world.ReadIn("Results", "contentText");
    // The line holds 21 + 220 + 3 characters, well over 72, so the row has its full length here.
    // All are ASCII, so bytes and characters agree.
    EXPECT_EQ(shown.size(), 75u);
    EXPECT_TRUE(shown.ends_with("bbb..."));
    // UTF-16 units, not bytes: 221 Chinese characters are cut like 221 letters.
    std::string chinese;
    for (int i = 0; i < 221; ++i) {
        chinese += "道";
    }
    panel->AppendResult("INFO", "Cut", chinese);
    // size() counts bytes, and this character takes three in UTF-8: 21 for the prefix, 660 for the
    // 220 kept characters and 3 for the dots make 684.
    EXPECT_EQ(panel->ResultLines().back().size(),
              std::string("[00:00:00] INFO Cut: ").size() + std::size_t{220} * 3 + 3);
    // Each line break becomes one space, so an entry stays a single line.
    panel->AppendResult("INFO", "Lines", "one\ntwo\rthree");
    EXPECT_NE(panel->ResultLines().back().find("Lines: one two three"), std::string::npos);

    // Nine entries against a limit of eight: the older lines and "Count: 0" drop off the front,
    // which leaves 1 to 8.
    for (int i = 0; i < 9; ++i) {
        panel->AppendResult("INFO", "Count", std::to_string(i));
    }
    ASSERT_EQ(panel->ResultLines().size(), NativeSdkTestPanel::MaxResultLines);
    EXPECT_TRUE(panel->ResultLines().front().ends_with("Count: 1"));
    EXPECT_TRUE(panel->ResultLines().back().ends_with("Count: 8"));
}

TEST_F(NativePanelFixture, OneCheckRunsAtATimeAndCancelOrATimeOutDropsItsLateCallbacks) {
    // A check whose callback never comes: a notification cancel held by nothing is answered at
    // once, so a waiting check is started by hand.
    const std::int32_t first = panel->StartAsyncTest("Held", 0);
    // A started check's id is the current sequence number. The caller hands it back to
    // FinishAsyncTest to show which check it answers for.
    ASSERT_EQ(first, panel->OperationSequence());
    // A refused start returns 0 and logs the failure under the refused name; the running check
    // keeps its place.
    EXPECT_EQ(panel->StartAsyncTest("Second", 0), 0);
    EXPECT_TRUE(
        panel->ResultLines().back().ends_with("FAIL Second: Another test is running: Held"));
    EXPECT_EQ(panel->ActiveOperationName(), "Held");

    panel->CancelActiveTest();
    EXPECT_TRUE(panel->ResultLines().back().ends_with(
        "INFO Held: Future callbacks will be ignored; native UI or requests may continue."));
    // The line count reveals an added line only while the log is below its limit of eight.
    const std::size_t lines = panel->ResultLines().size();
    panel->FinishAsyncTest(first, true, "late");
    EXPECT_EQ(panel->ResultLines().size(), lines);
    panel->CancelActiveTest();
    EXPECT_TRUE(
        panel->ResultLines().back().ends_with("INFO Cancel: No asynchronous test is running."));

    // Time-outs: the default is the larger of 5 and the setting; a 10 s frame counts 0.25 s.
    struct Case {
        float setting;
        double asked;
        const char* text;
        int frames;  // of 0.25 s or longer before it times out
    };
    // An asked time of 0 takes the default, max(5, 0) = 5 seconds, or 20 frames of 0.25 s. A
    // positive one is used as asked: 180 / 0.25 = 720 frames.
    const Case cases[] = {
        {0, 0, "Timed out after 5 seconds.", 20},
        {0, 180, "Timed out after 180 seconds.", 720},
    };
    for (const Case& c : cases) {
        panel->timeoutSeconds = c.setting;
        const std::int32_t id = panel->StartAsyncTest("Watch", c.asked);
        ASSERT_NE(id, 0);
        // One frame short of the limit, at 4.75 or 179.75 counted seconds, the check must still be
        // running.
        for (int i = 0; i < c.frames - 1; ++i) {
            world.Driver().Step(10.0);
        }
        EXPECT_EQ(panel->ActiveOperationName(), "Watch") << c.text;
        // Two steps, so the time-out may fall on the frame that reaches the limit or on the one
        // after it.
        world.Driver().Step(10.0);
        world.Driver().Step(10.0);
        EXPECT_TRUE(panel->ActiveOperationName().empty()) << c.text;
        EXPECT_TRUE(panel->ResultLines().back().ends_with(std::string("FAIL Watch: ") + c.text))
            << panel->ResultLines().back();
        // The id has expired with the time-out, so a late success must not add a line behind the
        // failure.
        panel->FinishAsyncTest(id, true, "late");
        EXPECT_TRUE(panel->ResultLines().back().ends_with(c.text));
    }
}

TEST_F(NativePanelFixture, OutsideAPhonePlayerEveryPlatformCheckFailsWithItsReason) {
    // The player is set by a free function, not through the world, so the test puts it back at the
    // end. The loop uses only EXPECT checks, so a failed one does not skip that.
    Veltra::Demo::SetCurrentPlayer(Veltra::Demo::PlayerPlatform::Editor);
    struct Check {
        const char* button;
        const char* detail;
    };
    // The round trip stops at its login step and puts "Login failed: " before that step's reason.
    // The status check fails although it reports initialized=True; its detail shows Editor beside
    // an sdkOS of Android.
    const Check checks[] = {
        {"Platform Account:Login", "Platform login is only available in an Android or iOS player."},
        {"Platform Account:Profile",
         "Platform profile is only available in an Android or iOS player."},
        {"Platform Cloud:Save",
         "Platform cloud save is only available in an Android or iOS player."},
        {"Platform Cloud:Load",
         "Platform cloud load is only available in an Android or iOS player."},
        {"Cloud Round Trip:Test",
         "Login failed: Platform login is only available in an Android or iOS player."},
        {"SDK Status:Check", "initialized=True, platform=Editor, sdkOS=Android"},
    };
    for (const Check& check : checks) {
        const std::string line = Run(check.button);
        EXPECT_NE(line.find(std::string("FAIL ")), std::string::npos) << line;
        EXPECT_NE(line.find(check.detail), std::string::npos) << line;
    }
    Veltra::Demo::SetCurrentPlayer(Veltra::Demo::PlayerPlatform::Android);
}

TEST(NativePanelText, JsonStringsEscapeBackslashesFirstThenQuotesAndLineBreaks) {
    // With quotes first, the backslash added before each quote would itself be doubled afterwards.
    // The result also gains enclosing quotes, and the real line breaks become the two-character
    // escapes \r and \n.
    EXPECT_EQ(NativeSdkTestPanel::EscapeJsonString(R"({"a":"b\c"})"
                                                   "\r\n"),
              R"("{\"a\":\"b\\c\"}\r\n")");
}

}  // namespace
