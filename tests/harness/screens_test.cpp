// The bench's top bar by taps: each of the SDK's own screens opens over the panels, and the
// service screens reach the publisher's stand-in.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "apps/moxian/phone_services.h"
#include "engine/scene/node.h"
#include "harness/bench_world.h"
#include "standins/publisher_standin.h"

namespace {

std::size_t RequestsTo(standins::PublisherStandin& publisher, const std::string& path) {
    const auto requests = publisher.Server().Requests();
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(),
                                                  [&](const auto& r) { return r.path == path; }));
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

    // A code typed in the panel reaches the redeem service.
    ASSERT_TRUE(open("btnRedeem"));
    driver.Step();
    ASSERT_TRUE(driver.Tap("RedeemInputField"));
    ASSERT_TRUE(driver.Type("XIANYUAN2027"));
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    ASSERT_TRUE(world.PumpUntil(
        [&] { return RequestsTo(publisher, "/game/RedeemCode/newApi/getProduct") == 1; }));
    close();

    ASSERT_TRUE(open("btnCodes"));
    driver.Step();
    EXPECT_TRUE(shown("CDKInputField"));
    close();

    // Feedback reaches the server with what was typed.
    const std::size_t before = publisher.GamePanels().Feedback().size();
    ASSERT_TRUE(open("btnFeedback"));
    world.PumpUntil([] { return false; }, std::chrono::milliseconds(100));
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

}  // namespace
