// The legacy all-in-one screen against the local test server and the stand-ins: every button by
// taps, the HTTP calls, the downloaded picture and sound in both forms, a failed download, the
// test order, and a purchase tapped before the SDK has started.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "apps/moxian/phone_services.h"
#include "base/json_document.h"
#include "engine/audio/audio_source.h"
#include "engine/http/http_client.h"
#include "engine/scene/node.h"
#include "harness/bench_world.h"
#include "harness/harness_scene.h"
#include "harness/sdk_test.h"
#include "sdk/core/vlt.h"
#include "standins/mediation/mediation_standin.h"
#include "standins/publisher_standin.h"
#include "standins/standin_server.h"
#include "support/log_capture.h"

namespace {

using Veltra::Demo::SdkTest;

// Each test gets its own built bench with the legacy screen open on it. `screen` is a plain
// pointer into the world's scene and is valid only as long as `world` is.
struct LegacyFixture : testing::Test {
    harnesstest::BenchWorld world;
    SdkTest* screen = nullptr;

    void SetUp() override {
        ASSERT_TRUE(world.Driver().Tap("btnLegacy"));
        world.Driver().Step();
        screen = Veltra::Demo::OpenLegacyScreen(world.Scene());
        ASSERT_NE(screen, nullptr);
        world.Driver().Step();
    }
    // Switches tabs as a player does, by tapping the tab.
    void TapTab(int index) {
        const std::string tab = "tab" + std::to_string(index);
        // A failed ASSERT leaves only this helper; the calling test carries on with the old tab.
        ASSERT_TRUE(world.Driver().Tap(tab)) << tab;
        world.Driver().Step();
    }
    // True at once when the waiting box is not up, so a caller first has to see that the work has
    // begun or that its result is there.
    bool Settled() {
        return world.PumpUntil([&] { return !screen->WaitingModal().ActiveSelf(); });
    }
};

// Each remaining control of the first two tabs, tapped as a player does, in an order that lets
// the cloud record be chosen, saved and loaded back.
TEST_F(LegacyFixture, EveryButtonOfTheSdkAndAdsTabsDoesItsWork) {
    standins::PublisherStandin& publisher = *world.Services().publisher;
    standins::MediationStandin& mediation = *world.Services().mediation;
    auto& storage = publisher.Storage();
    const std::string appId = Veltra::Vlt::AppId();
    const std::string openId = Veltra::Vlt::OpenId();
    // Searches everything logged so far, so an event from an earlier step would count too. The
    // cases below therefore each look for a different name.
    const auto logged = [&](const std::string& name) {
        const auto names = publisher.LogStore().EventNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // The prefixes end with the opening bracket, which fixes the whole call name while leaving its
    // arguments open.
    const auto called = [&](const std::string& prefix) {
        const auto calls = mediation.Calls();
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& call) { return call.starts_with(prefix); });
    };
    const auto record = [&](const std::string& message, int num) {
        return screen->saveData.message == message && screen->saveData.num == num;
    };
    // Fills the storage service and its database mirror alike, so the loaded record does not
    // depend on which copy is read.
    const auto plant = [&](const std::string& blob) {
        storage.SetBlob(appId, openId, std::string(SdkTest::CloudStorageKey), blob);
        storage.SetDatabaseBlob(appId, openId, std::string(SdkTest::CloudStorageKey), blob);
    };
    // The load of an empty blob calls nothing back: it has ended once the migration read, its
    // last request, has been answered and the frames after it have run.
    std::size_t migrations = 0;
    const auto migrationsNow = [&] {
        const auto requests = publisher.Server().Requests();
        return static_cast<std::size_t>(
            std::count_if(requests.begin(), requests.end(),
                          [](const auto& r) { return r.path.starts_with("/newstorage/migrate"); }));
    };
    const auto loadEnded = [&] {
        // The count must have grown past the one noted before the tap, otherwise a migration from
        // an earlier load would end the wait too soon. No request may be in flight either.
        if (migrationsNow() <= migrations || world.Scene().Http().InFlight() != 0) {
            return false;
        }
        // Gives the screen time to act on the answer before the record is judged.
        world.Driver().Run(0.1);
        return true;
    };
    // The dead buttons change nothing on the screen.
    const auto nothingShown = [&] {
        // Time passes before the look, so that a dialog opening a few frames after the tap would
        // still be caught.
        world.Driver().Run(0.1);
        return screen->GetNode().ActiveSelf() && !world.Driver().Find("purchaseModal") &&
               !screen->WaitingModal().ActiveSelf() && !screen->TextureDialog().ActiveSelf() &&
               !screen->AudioClipDialog().ActiveSelf();
    };
    // For each case the tab is opened first, then `before` runs, then the taps follow one frame
    // apart, and `done` is polled until it holds or the wait times out.
    struct Case {
        int tab;
        std::vector<std::string> taps;
        std::function<void()> before;
        std::function<bool()> done;
    };
    // The order carries state from row to row. The drop-downs choose 道友请留步 with 4, the save stores
    // that pair, the first load replaces it with the planted 你好！ and 1, and the empty load must
    // leave that second pair alone. Moving the save ahead of the choice would store a different
    // record.
    const Case cases[] = {
        // Dead in this build.
        {0, {"btnPullBack"}, {}, nothingShown},
        {0, {"btnGameClub"}, {}, nothingShown},
        {0, {"btnCustomerService"}, {}, nothingShown},
        {0, {"btnIosPayment"}, {}, nothingShown},
        {0, {"btnPaidOrders"}, {}, nothingShown},
        {0, {"btnCompleteOrders"}, {}, nothingShown},
        {0, {"btnInitSDK"}, {}, [] { return Veltra::Vlt::IsInitialized(); }},
        {0,
         {"messageDropdown", "option2", "numDropdown", "option4"},
         {},
         [&] { return record("道友请留步", 4); }},
        {0,
         {"btnSave"},
         {},
         // Both copies: the database mirror is written after the storage service.
         [&] {
             // Compared as text, so key order and spacing count as well. A blob that has not been
             // written yet is an empty optional and does not match, which keeps the wait going.
             const std::optional<std::string> saved(R"({"message":"道友请留步","num":4})");
             return storage.Blob(appId, openId, "Data") == saved &&
                    storage.DatabaseBlob(appId, openId, "Data") == saved;
         }},
        {0,
         {"btnLoad"},
         [&] { plant(R"({"message":"你好！","num":1})"); },
         [&] { return record("你好！", 1); }},
        // An empty blob holds no record: the screen keeps the one it has.
        {0,
         {"btnLoad"},
         [&] {
             plant("");
             // Taken right before the tap, so loadEnded reacts only to a migration this load
             // causes.
             migrations = migrationsNow();
         },
         loadEnded},
        {0,
         {"btnIAP"},
         {},
         [&] { return logged("付费点击") && !world.Driver().Find("purchaseModal"); }},
        {0, {"btnShare"}, {}, [&] { return logged("点击分享"); }},
        {0,
         {"btnTestAA"},
         {},
         [&] {
             const engine::Node* image = world.Driver().Find("aaImage");
             return image != nullptr && image->Size().x == 512 && image->Size().y == 320;
         }},
        {1,
         {"eventNameDropdown", "option2", "btnLogEvent"},
         {},
         [&] { return logged("LevelComplete"); }},
        {1, {"btnShowBanner"}, {}, [&] { return called("ShowBanner("); }},
        {1, {"btnHideBanner"}, {}, [&] { return called("HideBanner("); }},
        {1, {"btnInterstitial"}, {}, [&] { return called("ShowInterstitial("); }},
        {1, {"btnRewarded"}, {}, [&] { return called("ShowRewardedAd("); }},
    };
    for (const Case& c : cases) {
        TapTab(c.tab);
        if (c.before) {
            c.before();
        }
        for (const std::string& tap : c.taps) {
            // A tap that finds nothing ends the test, since the later rows build on the earlier
            // ones; a `done` that never holds is reported and the next row still runs.
            ASSERT_TRUE(world.Driver().Tap(tap)) << tap;
            world.Driver().Step();
        }
        EXPECT_TRUE(world.PumpUntil(c.done)) << c.taps.front();
    }
    // The pair from the first load must have survived the empty load and all the cases after it.
    EXPECT_TRUE(record("你好！", 1)) << screen->saveData.message << " " << screen->saveData.num;

    // The scripted advertisements end by themselves; then the screen closes.
    ASSERT_TRUE(world.PumpUntil([&] { return !mediation.IsShowing(); }));
    world.Driver().Run(0.5);
    ASSERT_TRUE(world.Driver().Tap("btnLegacyClose"));
    world.Driver().Step();
    EXPECT_FALSE(screen->GetNode().ActiveSelf());
}

TEST_F(LegacyFixture, ALoadedRecordFollowsWhatTheDropDownsShow) {
    struct Case {
        SdkTest::SaveData loaded;
        std::string message;
        std::int32_t num;
    };
    // The cases run on one screen in turn. An unknown message becomes "Hello!", not the 道友请留步 left
    // by the case before, and keeps its valid number 2; a number of 99 ends as 5 while its valid
    // message stays. Each field is thus corrected on its own.
    const std::vector<Case> cases = {
        {{"道友请留步", 3}, "道友请留步", 3},
        {{"not an option", 2}, "Hello!", 2},
        {{"你好！", 99}, "你好！", 5},
    };
    for (const Case& c : cases) {
        screen->OnSaveDataLoaded(c.loaded);
        EXPECT_EQ(screen->saveData.message, c.message) << c.loaded.message;
        EXPECT_EQ(screen->saveData.num, c.num) << c.loaded.num;
    }
}

TEST_F(LegacyFixture, ThePictureAndTheSoundDownloadInBothFormsAndShowInTheirDialogs) {
    TapTab(2);
    EXPECT_TRUE(screen->Tab(2).ActiveSelf());
    EXPECT_FALSE(screen->Tab(0).ActiveSelf());

    for (const char* button : {"btnTextureCoroutine", "btnTextureAsync"}) {
        ASSERT_TRUE(world.Driver().Tap(button)) << button;
        // The dialog is awaited before Settled, because Settled also holds in the moment before
        // the waiting box has come up.
        ASSERT_TRUE(world.PumpUntil([&] { return screen->TextureDialog().ActiveSelf(); }))
            << button;
        ASSERT_TRUE(Settled());
        // Shown at the picture's own pixel size.
        EXPECT_FLOAT_EQ(screen->Image().Size().x, 512) << button;
        EXPECT_FLOAT_EQ(screen->Image().Size().y, 320) << button;
        ASSERT_TRUE(world.Driver().Tap("btnCloseTexture"));
        world.Driver().Step();
        EXPECT_FALSE(screen->TextureDialog().ActiveSelf());
    }
    for (const char* button : {"btnAudioCoroutine", "btnAudioAsync"}) {
        ASSERT_TRUE(world.Driver().Tap(button)) << button;
        ASSERT_TRUE(world.PumpUntil([&] { return screen->AudioClipDialog().ActiveSelf(); }))
            << button;
        ASSERT_TRUE(Settled());
        ASSERT_NE(screen->AudioSource().Clip(), nullptr) << button;
        // About 1.4 s of chime.
        EXPECT_GT(screen->AudioSource().Clip()->Frames(), 48000) << button;
        ASSERT_TRUE(world.Driver().Tap("btnCloseAudio"));
        world.Driver().Step();
        EXPECT_FALSE(screen->AudioClipDialog().ActiveSelf());
        // Closing the dialog lets go of the clip, so the second round cannot pass on the sound the
        // first one loaded.
        EXPECT_EQ(screen->AudioSource().Clip(), nullptr);
    }
    // One request for each form: the second download does not reuse the first one's result.
    EXPECT_EQ(world.LocalServer().RequestsTo("/texture.jpg").size(), 2u);
    EXPECT_EQ(world.LocalServer().RequestsTo("/audioclip.mp3").size(), 2u);
}

TEST_F(LegacyFixture, AFailedDownloadOpensNoDialogInEitherForm) {
    // The refusal comes a moment late, so the waiting box is still up after the tap's frame
    // however busy the machine is.
    const standins::Fault refused{standins::Fault::Kind::Status, std::chrono::milliseconds(400)};
    world.LocalServer().Server().SetFault("", "/audioclip.mp3", refused);
    world.LocalServer().Server().SetFault("", "/texture.jpg", refused);
    // Each button is paired with a pointer to the member function that returns its dialog, so one
    // loop body serves both kinds of download.
    for (const auto& [button, dialog] : {std::pair{"btnAudioCoroutine", &SdkTest::AudioClipDialog},
                                         std::pair{"btnAudioAsync", &SdkTest::AudioClipDialog},
                                         std::pair{"btnTextureCoroutine", &SdkTest::TextureDialog},
                                         std::pair{"btnTextureAsync", &SdkTest::TextureDialog}}) {
        TapTab(2);
        ASSERT_TRUE(world.Driver().Tap(button)) << button;
        world.Driver().Step();
        // Seeing the waiting box first proves that the download began; without this, Settled could
        // succeed before anything had happened.
        EXPECT_TRUE(screen->WaitingModal().ActiveSelf()) << button;
        ASSERT_TRUE(Settled()) << button;
        EXPECT_FALSE((screen->*dialog)().ActiveSelf()) << button;
        // Checked after the picture rows as well: no failed download may leave a clip behind.
        EXPECT_EQ(screen->AudioSource().Clip(), nullptr) << button;
    }
}

TEST_F(LegacyFixture, TheHttpCallsAndTheTestOrderReachTheLocalServer) {
    TapTab(2);
    for (const char* button :
         {"btnGetCoroutine", "btnGetAsync", "btnPostCoroutine", "btnPostAsync", "btnPutCoroutine",
          "btnPutAsync", "btnDeleteCoroutine", "btnDeleteAsync"}) {
        // No frame is stepped between these taps, so the eight calls may overlap. The checks below
        // therefore go by method and not by order of arrival.
        ASSERT_TRUE(world.Driver().Tap(button)) << button;
    }
    ASSERT_TRUE(
        world.PumpUntil([&] { return world.LocalServer().RequestsTo("/test").size() == 8; }));
    std::size_t posts = 0;
    for (const auto& request : world.LocalServer().RequestsTo("/test")) {
        // POST and PUT carry the greeting in the body, the other calls in the query. Two methods
        // in two forms make the four counted below.
        if (request.method == "POST" || request.method == "PUT") {
            ++posts;
            EXPECT_EQ(request.body, R"({"hello":"你好"})");
        } else {
            EXPECT_NE(request.query.find("hello="), std::string::npos);
        }
    }
    EXPECT_EQ(posts, 4u);

    TapTab(0);
    ASSERT_TRUE(world.Driver().Tap("btnCreateOrder"));
    ASSERT_TRUE(world.PumpUntil(
        [&] { return world.LocalServer().RequestsTo("/wx/payment/order").size() == 1; }));
    // Indexing is fine here because the wait above ended with exactly one order request.
    const auto order = world.LocalServer().RequestsTo("/wx/payment/order")[0];
    const auto json = base::ParseJson(order.body);
    ASSERT_TRUE(json && json->is_object()) << order.body;
    // The keys are compared in the order they were sent, so the parsed document has to keep that
    // order; a JSON type that sorts its keys would put "env" first.
    std::vector<std::string> keys;
    for (auto it = json->begin(); it != json->end(); ++it) {
        keys.push_back(it.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"gameAppId", "openId", "productId", "env"}));
    EXPECT_EQ((*json)["productId"], "dummy-product");
    // The key is present with a null value, which is not the same as leaving it out.
    EXPECT_TRUE((*json)["env"].is_null()) << order.body;
    EXPECT_EQ((*json)["gameAppId"], Veltra::Vlt::AppId());

    // A tab past the last hides every page and gives every tab the normal colour.
    screen->SwitchTab(9);
    for (std::size_t i = 0; i < screen->TabCount(); ++i) {
        EXPECT_FALSE(screen->Tab(i).ActiveSelf()) << i;
        EXPECT_FLOAT_EQ(screen->TabButtonColor(i).r, screen->buttonNormalColor.r) << i;
    }
}

// Tapped before the SDK has started, the purchase fails at once (the purchases are not up yet)
// and its overlay goes again.
TEST(LegacyScreen, APurchaseTappedBeforeTheSdkStartsFailsAndEndsItsOverlay) {
    // With false no bench is built, so there is no manager and the screen is built directly. The
    // SDK has not started at this point, which is the state the test needs.
    harnesstest::BenchWorld world(false);
    // Created before the tap so that the error the purchase logs is captured.
    testsupport::LogCapture logs;
    SdkTest* screen = SdkTest::Build(world.Scene());
    ASSERT_NE(screen, nullptr);
    world.Driver().Step();
    // Guards the premise: with a running SDK the tap would go down the ordinary purchase path and
    // the check on the log would say nothing about an early one.
    ASSERT_FALSE(Veltra::Vlt::IsInitialized());
    ASSERT_TRUE(world.Driver().Tap("btnIAP"));
    ASSERT_TRUE(world.PumpUntil([&] { return world.Driver().Find("purchaseModal") == nullptr; }));
    EXPECT_TRUE(
        logs.Contains(base::LogLevel::Error, "A purchase before the purchases have started"));
}

}  // namespace
