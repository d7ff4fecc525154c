// The gate as the game programs carry it: laid over the whole game's start-up, which goes on
// underneath, and played by pointer through the notice and the form, for an adult and for a
// player the check finds under age.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "anti_world.h"
#include "engine/scene/node.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "support/gate_nodes.h"
#include "support/qt_pump.h"
#include "support/temp_dir.h"

namespace {

using antitest::GateServices;
using antitest::LocalTime;

constexpr const char* kAdultId = "110101199003070011";
constexpr const char* kMinorId = "110101201006150017";

class GateOverGame : public testing::Test {
protected:
    void TearDown() override { Close(); }

    // One start of the game with its gate, as a program makes it, at a local time.
    void Start(base::Ticks at) {
        Close();
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.start = at, .dataDir = folder.Path()});
        services.Server().MapInto(driver->GetScene().Http().Hosts());
        services.SetClock(&driver->Clock());
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        game = &Tolvo::BuildGameScene(driver->GetScene(), {.skipCloud = true, .minorGate = true});
    }
    void Close() {
        services.SetClock(nullptr);
        if (driver) {
            driver->GetScene().Preferences().Flush();
        }
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
        game = nullptr;
    }
    bool Until(const std::function<bool()>& done) {
        return testsupport::PumpUntil([&] {
            driver->Step(1.0 / 30);
            return done();
        });
    }
    bool Playing() const { return game->CurrentGameState() == Tolvo::GameState::Playing; }

    engine::Node* Gate(const char* name) const { return testsupport::GateNode(*driver, name); }
    bool Shown(const char* name) const { return Gate(name) != nullptr; }
    bool TapGate(const char* name) {
        engine::Node* node = Gate(name);
        if (!node) {
            return false;
        }
        driver->GetScene().Layout();
        const bool reached = driver->TapAt(node->LocalToScene({0, 0}));
        driver->Step();
        return reached;
    }
    void Fill(const char* field, const std::string& text) {
        ASSERT_TRUE(TapGate(field)) << field;
        ASSERT_TRUE(driver->Type(text)) << field;
        driver->Step();
    }
    // From the notice through the ticked form to the commit.
    void Verify(const std::string& name, const std::string& id) {
        ASSERT_TRUE(TapGate("agree"));
        ASSERT_TRUE(Shown("Anti"));
        Fill("Realname", name);
        Fill("IdNumber", id);
        ASSERT_TRUE(TapGate("Dot"));
        ASSERT_TRUE(TapGate("Commit"));
    }
    std::string Pref(const char* key) { return driver->GetScene().Preferences().GetString(key); }

    GateServices services;
    testsupport::TempDir folder;
    std::unique_ptr<engine::testing::Driver> driver;
    Tolvo::Game* game = nullptr;
};

TEST_F(GateOverGame, TheGameStartsUnderTheNoticeAndAnAdultPlaysOnceVerified) {
    Start(LocalTime(2026, 12, 29, 10));
    // The game's start-up runs to play beneath the notice, which keeps it from every tap.
    ASSERT_TRUE(Until([&] { return Playing(); }));
    ASSERT_TRUE(Shown("AntiDescript"));
    ASSERT_TRUE(Shown("Darken"));
    ASSERT_NE(driver->Find("btnSetting"), nullptr);
    EXPECT_FALSE(driver->Tap("btnSetting")) << "the gate lies over the main screen";

    // A name typed with blanks around it, the ideographic one of a Chinese keyboard included.
    Verify(" 李逍遥\u3000", std::string(kAdultId) + "\u3000");
    ASSERT_TRUE(Until([&] { return Shown("Tip"); }));
    const auto requests = services.Server().Requests();
    ASSERT_FALSE(requests.empty());
    const std::string& query = requests.back().query;
    EXPECT_EQ(query.find("%E3%80%80"), std::string::npos) << "sent trimmed";
    EXPECT_EQ(query.find("%20"), std::string::npos) << "sent trimmed";
    EXPECT_TRUE(query.ends_with(std::string("&idCard=") + kAdultId)) << query;
    EXPECT_EQ(Pref("IsAntiNew"), "YES");
    EXPECT_EQ(driver->GetScene().Preferences().GetInt("IsAdult"), 1);
    driver->Run(1.3);
    EXPECT_FALSE(Shown("Anti"));
    EXPECT_FALSE(Shown("Darken"));
    EXPECT_TRUE(driver->Tap("btnSetting")) << "the main screen takes taps again";

    // The next start passes at once over the game's start-up.
    Start(LocalTime(2026, 12, 30, 10));
    driver->Run(0.3);
    EXPECT_FALSE(Shown("AntiDescript"));
    EXPECT_FALSE(Shown("Anti"));
    ASSERT_TRUE(Until([&] { return Playing(); }));
    EXPECT_FALSE(Shown("antiTip"));
}

TEST_F(GateOverGame, AnUnderAgeAnswerBlocksOnAMondayAndAdmitsOnlyInSaturdaysHour) {
    Start(LocalTime(2027, 1, 4, 10));
    ASSERT_TRUE(Until([&] { return Shown("AntiDescript"); }));
    Verify("李逍遥", kMinorId);
    // A definite answer: the result tip, then the permitted-time decision blocks.
    ASSERT_TRUE(Until([&] { return Shown("Tip"); }));
    EXPECT_FALSE(Shown("FailTip"));
    EXPECT_EQ(Pref("IsAntiNew"), "YES");
    EXPECT_NE(driver->GetScene().Preferences().GetInt("IsAdult"), 1);
    ASSERT_TRUE(Until([&] { return Shown("antiTip"); }));
    driver->Run(1.3);
    EXPECT_FALSE(Shown("Anti"));
    EXPECT_TRUE(Shown("antiTip"));
    ASSERT_TRUE(Until([&] { return Playing(); })) << "the game runs on beneath the block screen";
    EXPECT_FALSE(driver->Tap("btnSetting"));

    // Saturday at 20:30 the returning minor is let in without the form, and blocked at 21:00.
    Start(LocalTime(2027, 1, 9, 20, 30));
    ASSERT_TRUE(Until([&] { return !Shown("Darken"); }));
    EXPECT_FALSE(Shown("Anti"));
    EXPECT_FALSE(Shown("antiTip"));
    ASSERT_TRUE(Until([&] { return Playing(); }));
    driver->Clock().Advance(30 * base::kTicksPerMinute);
    driver->Step();
    EXPECT_TRUE(Shown("antiTip"));
}

}  // namespace
