// The gate's screens played by pointer: a first start through the notice and the form to play,
// a returning adult who passes at once, and a minor blocked outside the permitted hour, let in
// at 20:30 on a Saturday and blocked again at 21:00.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "anti_world.h"
#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/platform/minor/anti_views.h"
#include "support/temp_dir.h"

namespace {

using antitest::AntiWorld;
using antitest::GateServices;
using antitest::LocalTime;
using Tolvo::Anti::CanvasAnti;

constexpr const char* kName = "李逍遥";
constexpr const char* kAdultId = "110101199003070011";

bool Shown(AntiWorld& world, const char* name) {
    engine::Node* node = world.driver.Find(name);
    return node && node->ActiveInHierarchy();
}

// The gate in a scene of its own, started.
CanvasAnti* StartGate(AntiWorld& world) {
    CanvasAnti* canvas = CanvasAnti::Build(world.driver.GetScene());
    world.driver.Run(0.2);
    return canvas;
}

std::string FailText(AntiWorld& world) {
    engine::Node* box = world.driver.Find("MidBg");
    engine::Node* text = box ? box->Find("Tip") : nullptr;
    const auto* label = text ? text->GetComponent<engine::Label>() : nullptr;
    return label ? label->Text() : std::string();
}

void Fill(AntiWorld& world, const char* field, const char* text) {
    ASSERT_TRUE(world.driver.Tap(field)) << field;
    world.driver.Step();
    ASSERT_TRUE(world.driver.Type(text)) << field;
    world.driver.Step();
}

TEST(AntiGate, FirstStartAdultPlaysAndIsNotAskedAgain) {
    testsupport::TempDir folder;
    GateServices services;
    std::vector<std::string> lines;
    auto previous = base::SetLogSink(
        [&lines](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
    {
        AntiWorld world(services, LocalTime(2026, 12, 29, 10), folder.Path());
        ASSERT_NE(StartGate(world), nullptr);
        ASSERT_TRUE(Shown(world, "AntiDescript"));
        // The documents open from the notice and close again.
        ASSERT_TRUE(world.driver.Tap("privacyPolice"));
        world.driver.Step();
        EXPECT_TRUE(Shown(world, "Item1"));
        EXPECT_NE(world.driver.Read("privacyPolicy").find("墨仙录"), std::string::npos);
        EXPECT_EQ(world.driver.Read("privacyPolicy").find("游戏名运行时自动修改"),
                  std::string::npos);
        ASSERT_TRUE(world.driver.Tap("backBtn"));
        world.driver.Step();
        EXPECT_FALSE(Shown(world, "UserProtocol"));

        ASSERT_TRUE(world.driver.Tap("agree"));
        world.driver.Step();
        ASSERT_FALSE(Shown(world, "AntiDescript"));
        ASSERT_TRUE(Shown(world, "Anti"));

        Fill(world, "Realname", "  李逍遥");
        Fill(world, "IdNumber", kAdultId);
        // Not ticked yet: the agreement hint, and nothing is sent.
        ASSERT_TRUE(world.driver.Tap("Commit"));
        world.driver.Step();
        EXPECT_EQ(world.driver.Read("tipText"), "请先同意用户协议及隐私协议");
        EXPECT_EQ(services.Server().CountRequests("/game/id-check"), 0u);

        ASSERT_TRUE(world.driver.Tap("Dot"));
        world.driver.Step();
        ASSERT_TRUE(world.driver.Tap("Commit"));
        ASSERT_TRUE(world.Pump([&] { return Shown(world, "Tip"); }));
        EXPECT_EQ(world.Prefs().GetString("IsAntiNew"), "YES");
        // The result tip closes the form and its arrangement 1.2 s later.
        world.driver.Run(1.3);
        EXPECT_FALSE(Shown(world, "Anti"));
        EXPECT_FALSE(Shown(world, "Darken"));
        world.Prefs().Flush();
    }
    {
        AntiWorld world(services, LocalTime(2026, 12, 30, 10), folder.Path());
        StartGate(world);
        EXPECT_FALSE(Shown(world, "AntiDescript"));
        EXPECT_FALSE(Shown(world, "Anti"));
        EXPECT_FALSE(Shown(world, "antiTip"));
    }
    base::SetLogSink(std::move(previous));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(kAdultId), std::string::npos) << line;
        EXPECT_EQ(line.find(kName), std::string::npos) << line;
    }
    std::ifstream file(folder.Path() / "preferences.db", std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(file)), {});
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(kAdultId), std::string::npos);
    EXPECT_EQ(stored.find(kName), std::string::npos);
}

TEST(AntiGate, AMinorPlaysOnlyInTheHourOfAPermittedDay) {
    GateServices services;
    const auto verifiedMinor = [](AntiWorld& world) {
        world.Prefs().SetString("IsAntiNew", "YES");
    };
    {
        AntiWorld monday(services, LocalTime(2027, 1, 4, 20, 30));
        verifiedMinor(monday);
        StartGate(monday);
        ASSERT_TRUE(monday.Pump([&] { return Shown(monday, "antiTip"); }));
        EXPECT_FALSE(Shown(monday, "Anti"));
    }
    AntiWorld saturday(services, LocalTime(2027, 1, 2, 20, 30));
    verifiedMinor(saturday);
    StartGate(saturday);
    ASSERT_TRUE(saturday.Pump([&] { return !Shown(saturday, "Darken"); }));
    EXPECT_FALSE(Shown(saturday, "Anti"));
    EXPECT_FALSE(Shown(saturday, "antiTip"));
    // Still inside the hour at 20:59; the block screen comes at 21:00.
    saturday.driver.Clock().Advance(29 * base::kTicksPerMinute);
    saturday.driver.Step();
    EXPECT_FALSE(Shown(saturday, "antiTip"));
    saturday.driver.Clock().Advance(base::kTicksPerMinute);
    saturday.driver.Step();
    EXPECT_TRUE(Shown(saturday, "antiTip"));
}

TEST(AntiGate, CancellingTreatsThePlayerAsAMinorAndFailuresReturnToTheForm) {
    GateServices services;
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    StartGate(world);
    ASSERT_TRUE(world.driver.Tap("agree"));
    world.driver.Step();
    // A wrong number: the failure tip tells the attempts left; its close button goes back.
    ASSERT_TRUE(world.driver.Tap("Dot"));
    Fill(world, "Realname", kName);
    Fill(world, "IdNumber", "110101199003070019");
    ASSERT_TRUE(world.driver.Tap("Commit"));
    ASSERT_TRUE(world.Pump([&] { return Shown(world, "FailTip"); }));
    EXPECT_NE(FailText(world).find("剩余次数：2"), std::string::npos);
    ASSERT_TRUE(world.driver.Tap("closeBtn"));
    world.driver.Step();
    EXPECT_FALSE(Shown(world, "FailTip"));
    // Clear empties only the number.
    ASSERT_TRUE(world.driver.Tap("Clear"));
    world.driver.Step();
    EXPECT_EQ(world.driver.Read("tipText"), "请输入正确的姓名和身份证号");
    // Declining on a Tuesday morning blocks.
    ASSERT_TRUE(world.driver.Tap("Cancel"));
    ASSERT_TRUE(world.Pump([&] { return Shown(world, "antiTip"); }));
}

}  // namespace
