// The bench's top bar by taps: each of the SDK's own screens opens over the panels, and the
// service screens reach the publisher's stand-in.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "apps/harness/local_test_server.h"
#include "apps/moxian/phone_services.h"
#include "engine/device/external_url.h"
#include "engine/scene/node.h"
#include "harness/bench_world.h"
#include "harness/platform_tests.h"
#include "harness/test_frame.h"
#include "sdk/core/vlt.h"
#include "sdk/widgets/sidebar_guide.h"
#include "standins/publisher_standin.h"

namespace {

std::size_t RequestsTo(standins::PublisherStandin& publisher, const std::string& path) {
    const auto requests = publisher.Server().Requests();
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(),
                                                  [&](const auto& r) { return r.path == path; }));
}

// Opens a screen from the menu by taps (the menu closes with every screen).
bool OpenScreen(harnesstest::BenchWorld& world, const char* button) {
    auto& driver = world.Driver();
    if (driver.Find(button) == nullptr) {
        if (!driver.Tap("btnMenu")) {
            return false;
        }
        driver.Step();
    }
    return driver.Tap(button);
}

TEST(BenchScreens, EveryServiceButtonOpensItsScreenAndTheServicesAnswer) {
    harnesstest::BenchWorld world;
    auto& driver = world.Driver();
    standins::PublisherStandin& publisher = *world.Services().publisher;
    auto shown = [&](const char* name) { return driver.Find(name) != nullptr; };
    // The screen buttons sit in the menu, which each screen closes.
    auto open = [&](const char* button) {
        if (!shown(button)) {
            EXPECT_TRUE(driver.Tap("btnMenu"));
            driver.Step();
        }
        return driver.Tap(button);
    };
    auto close = [&] {
        ASSERT_TRUE(driver.Tap("btnCloseScreen"));
        driver.Step();
        EXPECT_FALSE(shown("btnCloseScreen"));
    };

    // A notice shows its pictures.
    ASSERT_TRUE(open("btnNotice"));
    ASSERT_TRUE(world.PumpUntil([&] { return shown("notice-0"); }));
    close();

    // A code typed in the panel reaches the redeem service, and what it grants arrives.
    const auto modalShown = [] {
        auto* modal = Veltra::Demo::Modal::Instance();
        return modal != nullptr && modal->Shown();
    };
    ASSERT_TRUE(open("btnRedeem"));
    driver.Step();
    ASSERT_TRUE(driver.Tap("RedeemInputField"));
    ASSERT_TRUE(driver.Type("XIANYUAN2027"));
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    ASSERT_TRUE(world.PumpUntil(modalShown));
    EXPECT_EQ(RequestsTo(publisher, "/game/RedeemCode/newApi/getProduct"), 1u);
    EXPECT_EQ(world.Read("modalTitle"), "Code Redeemed");
    EXPECT_EQ(world.Read("modalMessage"), "lingshi x600, xianyu x30");
    EXPECT_FALSE(shown("RedeemInputField")) << "a granted code ends its screen";
    ASSERT_TRUE(driver.Tap("btnModalConfirm"));
    driver.Step();

    // An offline code from the panel's own list, typed in another case, grants its reward once.
    ASSERT_TRUE(open("btnCodes"));
    driver.Step();
    ASSERT_TRUE(driver.Tap("CDKInputField"));
    ASSERT_TRUE(driver.Type("moxian2027"));
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    ASSERT_TRUE(world.PumpUntil(modalShown));
    EXPECT_EQ(world.Read("modalMessage"), "Reward 1002 for MOXIAN2027");
    EXPECT_FALSE(shown("CDKInputField"));
    ASSERT_TRUE(driver.Tap("btnModalConfirm"));
    driver.Step();
    ASSERT_TRUE(open("btnCodes"));
    driver.Step();
    ASSERT_TRUE(driver.Tap("CDKInputField"));
    ASSERT_TRUE(driver.Type("MOXIAN2027"));
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    driver.Step();
    EXPECT_FALSE(modalShown());
    // The already-used error shows instead.
    EXPECT_FALSE(world.Read("WrongText").empty());
    close();

    // Feedback reaches the server with what was typed.
    const std::size_t before = publisher.GamePanels().Feedback().size();
    ASSERT_TRUE(open("btnFeedback"));
    ASSERT_TRUE(world.PumpUntil([&] { return shown("FeedbackType0"); }));
    ASSERT_TRUE(driver.Tap("FeedbackType0"));
    driver.Step();
    ASSERT_TRUE(driver.Tap("DetailInputField"));
    ASSERT_TRUE(driver.Type("灵石少了一块"));
    ASSERT_TRUE(driver.Tap("btnSubmit"));
    ASSERT_TRUE(
        world.PumpUntil([&] { return publisher.GamePanels().Feedback().size() == before + 1; }));
    EXPECT_NE(publisher.GamePanels().Feedback().back().find("灵石少了一块"), std::string::npos);
    if (shown("btnCloseScreen")) {
        close();
    }

    // The side-bar guide shows on the bench though its host has no side bar.
    ASSERT_TRUE(open("btnSidebar"));
    driver.Run(0.1);
    engine::Node* layer = driver.Find("screenLayer");
    ASSERT_TRUE(layer != nullptr && layer->ChildCount() == 1);
    EXPECT_TRUE(layer->Child(0)->ActiveSelf());
    EXPECT_TRUE(shown("gotoSidebarButton"));
    EXPECT_FALSE(shown("gotItButton"));
    close();
    // Its other form is only taken note of: "got it" closes it.
    ASSERT_TRUE(open("btnGotIt"));
    driver.Run(0.1);
    auto* guide =
        layer->ChildCount() == 1 ? layer->Child(0)->GetComponent<Veltra::SidebarGuide>() : nullptr;
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(shown("gotoSidebarButton"));
    int closes = 0;
    auto closed = guide->onClose.Connect([&closes] { ++closes; });
    ASSERT_TRUE(driver.Tap("gotItButton"));
    driver.Step();
    EXPECT_EQ(closes, 1);
    close();

    ASSERT_TRUE(open("btnWidgets"));
    driver.Step();
    EXPECT_TRUE(shown("safePanel"));
    EXPECT_TRUE(shown("spinner"));
    close();

    ASSERT_TRUE(open("btnProgress"));
    ASSERT_TRUE(world.PumpUntil([&] { return world.Read("loadingText").starts_with("Loading"); }));
    ASSERT_TRUE(world.PumpUntil([&] { return world.Read("loadingText").empty(); }));

    // The payment runs on the device's store, which the bench lacks: it ends and the wait
    // view goes.
    ASSERT_TRUE(open("btnPayment"));
    ASSERT_TRUE(world.PumpUntil([&] { return world.Read("loadingText").empty(); }));
    world.PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(world.Read("loadingText").empty());
}

// What no panel reaches: the frame's own operations, the iOS store bridge, editor purchases, the
// development payment server, the leaderboard placement and the widgets page's controls.
TEST(BenchScreens, TheToolsRankingAndWidgetControlsAnswerTheirTaps) {
    harnesstest::BenchWorld world;
    auto& driver = world.Driver();
    standins::PublisherStandin& publisher = *world.Services().publisher;
    auto tap = [&](const char* button) {
        EXPECT_TRUE(driver.Tap(button)) << button;
        driver.Step();
    };
    auto until = [&](const std::string& start) {
        return world.PumpUntil([&] { return world.Read("toolResult").starts_with(start); });
    };

    ASSERT_TRUE(OpenScreen(world, "btnTools"));
    driver.Step();
    tap("btnToolJson");
    EXPECT_EQ(world.Read("toolResult"), "s = hello world, n = 123");
    tap("btnToolRequest");
    ASSERT_TRUE(until("GET "));
    EXPECT_EQ(world.LocalServer().RequestsTo("/test").size(), 1u);
    tap("btnToolPicture");
    ASSERT_TRUE(until("Picture 512 x 320"));
    EXPECT_NE(driver.Find("imageContainer"), nullptr);
    tap("btnImageClose");
    EXPECT_EQ(driver.Find("imageContainer"), nullptr);
    tap("btnToolStoreQuery");
    ASSERT_TRUE(until("StoreKit query: StoreKit 2 is only available"));
    tap("btnToolStoreBuy");
    ASSERT_TRUE(until("StoreKit purchase: StoreKit 2 is only available"));
    tap("btnToolEditorBuy");
    ASSERT_TRUE(until("Editor purchase succeeded: moxian.jade.60"));
    // The development server creates the order and marks it paid; the wait for the game server
    // then runs on.
    const std::size_t paid =
        publisher.Payment().PaidCount(Veltra::Vlt::AppId(), Veltra::Vlt::OpenId());
    tap("btnToolDevPay");
    ASSERT_TRUE(until("Paid on the development server"));
    EXPECT_EQ(publisher.Payment().PaidCount(Veltra::Vlt::AppId(), Veltra::Vlt::OpenId()), paid + 1);
    // The purchases without the overlay: this build's store sells no such goods.
    for (const char* button : {"btnToolMiniPay", "btnToolDiamondPay"}) {
        tap(button);
        EXPECT_EQ(world.Read("modalMessage"), "Purchase failed with not support good type")
            << button;
        tap("btnModalConfirm");
    }
    tap("btnCloseScreen");

    // The leaderboard is placed over a body of its own.
    auto* ranking = world.Panel<Veltra::Demo::RankingTest>();
    ASSERT_NE(ranking, nullptr);
    ASSERT_NE(ranking->RankBody, nullptr);
    EXPECT_EQ(ranking->RankBody->Name(), "rankBody");
    ASSERT_TRUE(OpenScreen(world, "btnRanking"));
    driver.Step();
    EXPECT_NE(driver.Find("rankingPage"), nullptr);
    EXPECT_EQ(driver.Find("rankBody"), nullptr);
    tap("btnRankScore");
    tap("btnRankShow");
    // The phone build never answers the privacy request, so the board waits for it; placing it
    // directly shows its body.
    driver.Run(0.2);
    EXPECT_EQ(driver.Find("rankBody"), nullptr);
    tap("btnRankPlace");
    EXPECT_NE(driver.Find("rankBody"), nullptr);
    tap("btnRankHide");
    tap("btnCloseScreen");
    EXPECT_EQ(driver.Find("rankingPage"), nullptr);

    // The address opener goes to the system's handler, played here by the test.
    std::vector<std::string> opened;
    engine::SetExternalUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    ASSERT_TRUE(OpenScreen(world, "btnWidgets"));
    driver.Step();
    struct Case {
        const char* button;
        std::string answer;
    };
    const Case cases[] = {
        {"btnSubscribe", "The host draws the subscription"},
        {"btnIosReviewOnce", "Review asked: 1"},
        {"btnIosReviewOnce", "Review asked: 1"},
        {"btnIosNetwork", "Reachable"},
        {"btnIosUserId", "User id "},
        {"btnIosDeviceId", "Device id "},
        // The bench answers for the native side; the answer comes through the main-thread queue.
        {"btnIosLocation", "Longitude 116.39, latitude 39.91"},
        {"btnIosCity", "City 北京"},
        {"btnIosOpenUrl", "Opened " + harness::LocalTestServer::BaseUrl()},
        {"btnIosQuiet", "These act only in an iOS player"},
    };
    for (const Case& c : cases) {
        tap(c.button);
        EXPECT_TRUE(until(c.answer)) << c.button << ": " << world.Read("toolResult");
    }
    engine::SetExternalUrlOpener({});
    EXPECT_EQ(opened,
              std::vector<std::string>{harness::LocalTestServer::BaseUrl() + "/test?hello=bench"});
}

}  // namespace
