// The legacy all-in-one screen against the local test server: tabs, the HTTP calls, the
// downloaded picture and sound in both forms, a failed download, and the test order.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "base/json_document.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "harness/bench_world.h"
#include "harness/harness_scene.h"
#include "harness/sdk_test.h"
#include "sdk/core/vlt.h"
#include "standins/standin_server.h"

namespace {

using Veltra::Demo::SdkTest;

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
        ASSERT_TRUE(world.Driver().Tap(tab)) << tab;
        world.Driver().Step();
    }
    bool Settled() {
        return world.PumpUntil([&] { return !screen->WaitingModal().ActiveSelf(); });
    }
};

TEST_F(LegacyFixture, ALoadedRecordFollowsWhatTheDropDownsShow) {
    struct Case {
        SdkTest::SaveData loaded;
        std::string message;
        std::int32_t num;
    };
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
        EXPECT_EQ(screen->AudioSource().Clip(), nullptr);
    }
    EXPECT_EQ(world.LocalServer().RequestsTo("/texture.jpg").size(), 2u);
    EXPECT_EQ(world.LocalServer().RequestsTo("/audioclip.mp3").size(), 2u);
}

TEST_F(LegacyFixture, AFailedDownloadOpensNoDialogInEitherForm) {
    world.LocalServer().Server().SetFault("", "/audioclip.mp3", {standins::Fault::Kind::Status});
    world.LocalServer().Server().SetFault("", "/texture.jpg", {standins::Fault::Kind::Status});
    for (const auto& [button, dialog] : {std::pair{"btnAudioCoroutine", &SdkTest::AudioClipDialog},
                                         std::pair{"btnAudioAsync", &SdkTest::AudioClipDialog},
                                         std::pair{"btnTextureCoroutine", &SdkTest::TextureDialog},
                                         std::pair{"btnTextureAsync", &SdkTest::TextureDialog}}) {
        TapTab(2);
        ASSERT_TRUE(world.Driver().Tap(button)) << button;
        world.Driver().Step();
        EXPECT_TRUE(screen->WaitingModal().ActiveSelf()) << button;
        ASSERT_TRUE(Settled()) << button;
        EXPECT_FALSE((screen->*dialog)().ActiveSelf()) << button;
        EXPECT_EQ(screen->AudioSource().Clip(), nullptr) << button;
    }
}

TEST_F(LegacyFixture, TheHttpCallsAndTheTestOrderReachTheLocalServer) {
    TapTab(2);
    for (const char* button :
         {"btnGetCoroutine", "btnGetAsync", "btnPostCoroutine", "btnPostAsync", "btnPutCoroutine",
          "btnPutAsync", "btnDeleteCoroutine", "btnDeleteAsync"}) {
        ASSERT_TRUE(world.Driver().Tap(button)) << button;
    }
    ASSERT_TRUE(
        world.PumpUntil([&] { return world.LocalServer().RequestsTo("/test").size() == 8; }));
    std::size_t posts = 0;
    for (const auto& request : world.LocalServer().RequestsTo("/test")) {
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
    const auto order = world.LocalServer().RequestsTo("/wx/payment/order")[0];
    const auto json = base::ParseJson(order.body);
    ASSERT_TRUE(json && json->is_object()) << order.body;
    std::vector<std::string> keys;
    for (auto it = json->begin(); it != json->end(); ++it) {
        keys.push_back(it.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"gameAppId", "openId", "productId", "env"}));
    EXPECT_EQ((*json)["productId"], "dummy-product");
    EXPECT_TRUE((*json)["env"].is_null()) << order.body;
    EXPECT_EQ((*json)["gameAppId"], Veltra::Vlt::AppId());

    // A tab past the last hides every page and gives every tab the normal colour.
    screen->SwitchTab(9);
    for (std::size_t i = 0; i < screen->TabCount(); ++i) {
        EXPECT_FALSE(screen->Tab(i).ActiveSelf()) << i;
        EXPECT_FLOAT_EQ(screen->TabButtonColor(i).r, screen->buttonNormalColor.r) << i;
    }
}

}  // namespace
