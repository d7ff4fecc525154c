/*
 * Checks the run record pop-up: how a duration is written, which star a value earns, and what each
 * line shows for the save as it stands. The tests write the run's facts straight into the save,
 * call Refresh and read the line's text back. A dash stands for a fact that is not there yet.
 */
#include "game/progression/rebirth/ng_record_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/online/network_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/popups/ranking_star.h"

namespace {

using Tolvo::ColorID;
using Tolvo::NGRecordEntryView;
using Tolvo::NGRecordView;

constexpr base::Ticks kSecond = base::kTicksPerSecond;

TEST(RunRecordTime, HoursCountPastADayAndMinutesAndSecondsWithinTheirUnit) {
    struct Case {
        base::Ticks ticks;
        const char* text;
    };
    engine::testing::Driver driver;
    driver.GetScene()
        .CreateNode("texts")
        .AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
    // 3723 seconds split into 1 hour, 2 minutes and 3 seconds. The hours are left out below one
    // hour and are not turned into days, so 26 stays 26, while minutes and seconds show even at 0.
    // Half a second is cut to 0, not rounded up.
    for (const Case c : {Case{(3600 + 2 * 60 + 3) * kSecond, "1小时2分3秒"},
                         Case{(59 * 60 + 59) * kSecond, "59分59秒"},
                         Case{kSecond * 26 * 3600, "26小时0分0秒"}, Case{kSecond / 2, "0分0秒"}}) {
        EXPECT_EQ(NGRecordView::FormatDuration(c.ticks), c.text) << c.ticks;
    }
}

// The managers are references into the driver's scene, set up in the order of declaration, so the
// driver has to stay the first member.
struct RunRecord : testing::Test {
    engine::testing::Driver driver;
    Tolvo::SaveManager& save =
        driver.GetScene().CreateNode("save").AddComponent<Tolvo::SaveManager>();
    Tolvo::TableManager& tables =
        driver.GetScene().CreateNode("tables").AddComponent<Tolvo::TableManager>();
    Tolvo::LevelManager& levels =
        driver.GetScene().CreateNode("levels").AddComponent<Tolvo::LevelManager>();
    Tolvo::Game& game = driver.GetScene().CreateNode("game").AddComponent<Tolvo::Game>();
    NGRecordView* view = nullptr;

    void SetUp() override {
        // Switched off before the first step, so the game does not start; it is here to give the
        // star colours.
        game.SetEnabled(false);
        driver.GetScene()
            .CreateNode("texts")
            .AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
        // The save and the tables come before the levels, which are set up from them.
        save.Init();
        tables.Init();
        levels.Init();
        engine::Node* node = driver.GetScene().Instantiate("rebirth/NGRecordPop");
        ASSERT_NE(node, nullptr);
        view = &node->AddComponent<NGRecordView>();
        driver.Step();
        ASSERT_TRUE(view->Bound());
    }
    static std::string Shown(const NGRecordEntryView& line) { return line.value->Text(); }
    // The star's tint, which the picture keeps in 8 bits a channel.
    bool StarShows(const NGRecordEntryView& line, ColorID id) const {
        const base::Color shown = line.rankStar->icon.Color();
        const base::Color wanted = game.GetColor(id);
        // Less than one step of an 8-bit channel, about 0.0039, counts as equal. Alpha is not
        // compared.
        const auto near = [](float a, float b) { return std::abs(a - b) < 1.f / 255; };
        return near(shown.r, wanted.r) && near(shown.g, wanted.g) && near(shown.b, wanted.b);
    }
};

TEST_F(RunRecord, ALineTakesTheBestThresholdItMeetsOrElseTheFirst) {
    NGRecordEntryView& line = *view->highestPower;
    // The last threshold met in list order wins, and equality meets it: 500 meets only 100 and
    // gives red, 1000 meets both and gives green. With smaller values better, 100 meets both and
    // gives green. A value that meets none, 50 or 5000, falls back to the first entry.
    line.rankThresholds = {{100, ColorID::Red}, {1000, ColorID::Green}};
    struct Case {
        bool smallerBetter;
        double value;
        ColorID color;
    };
    for (const Case c : {Case{false, 50, ColorID::Red}, Case{false, 500, ColorID::Red},
                         Case{false, 1000, ColorID::Green}, Case{true, 5000, ColorID::Red},
                         Case{true, 100, ColorID::Green}}) {
        line.isSmallerBetter = c.smallerBetter;
        line.SetValue("x", c.value);
        EXPECT_TRUE(line.rankRoot->ActiveSelf());
        EXPECT_TRUE(StarShows(line, c.color)) << c.value << " " << c.smallerBetter;
    }
    // Text without a number cannot be ranked, so the star is hidden.
    line.SetValue("-");
    EXPECT_FALSE(line.rankRoot->ActiveSelf());
}

TEST_F(RunRecord, TheCurrentRunCountsOnceClearedAndItsTimeStopsAtTheClear) {
    auto& ng = *save.Data()->ng;
    const base::Ticks now = Tolvo::NetworkManager::ServerTime();
    // Started 90 seconds ago and not cleared: the time runs up to now, while the count and the
    // best time have nothing to show.
    ng.ng_start_time = now - 90 * kSecond;
    view->Refresh();
    EXPECT_EQ(Shown(*view->ngCount), "-");
    EXPECT_EQ(Shown(*view->currentGameTime), "1分30秒");
    EXPECT_EQ(Shown(*view->bestNgTime), "-");

    // Cleared 30 seconds ago, so the run lasted 90 - 30 = 60 seconds.
    ng.ng_clear_time = now - 30 * kSecond;
    ng.best_ng_clear_time = 60 * kSecond;
    ng.best_ng_weapon_id = 1001;
    save.Data()->level->current_level = tables.table_level.maxLevel;
    save.Data()->level->has_cleared_max_level = true;
    // Set up again so that the level manager takes the cleared last level from the save.
    levels.Init();
    // Two minutes pass before the refresh, and the run's time must still read one minute.
    driver.Run(120);
    view->Refresh();
    EXPECT_EQ(Shown(*view->ngCount), "1");
    EXPECT_EQ(Shown(*view->currentGameTime), "1分0秒") << "fixed at the clear";
    EXPECT_EQ(Shown(*view->bestNgTime), "1分0秒");
    EXPECT_NE(Shown(*view->bestNgWeapon), "-");
    EXPECT_EQ(Shown(*view->bestNgSkill), "-");
    ng.best_ng_skill_id = 8;
    ng.best_ng_weapon_id = 4242;  // no longer in the catalogue
    view->Refresh();
    EXPECT_EQ(Shown(*view->bestNgSkill), tables.table_skill.GetSkillByID(8)->GetName());
    EXPECT_EQ(Shown(*view->bestNgWeapon), "-");

    // A run whose start was never written has no length, cleared or not (not the whole time
    // since the clock's epoch).
    ng.ng_start_time = 0;
    view->Refresh();
    EXPECT_EQ(Shown(*view->currentGameTime), "-");
}

}  // namespace
