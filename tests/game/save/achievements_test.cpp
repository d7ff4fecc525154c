/*
 * Checks how the save manager records achievements under their enum values and names, keeps
 * progress numbers, and backfills unlocks from what a save tree has already earned. The fixture
 * starts from an initialised store that has just been written, so a dirty flag seen later comes
 * from the calls under test. Results are read both through the manager and straight from the
 * achievement record in Data(). The last test needs no store: it pins the order of the backfill
 * rows, which is also the order in which the backfill adds names to the unlocked list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "game/save/achievement_backfill.h"
#include "game/save/save_manager.h"
#include "save_store_fixture.h"
#include "support/log_capture.h"

namespace {

using Tolvo::AchievementID;

struct Achievements : savetest::SaveStoreTest {
    void SetUp() override {
        SaveStoreTest::SetUp();
        // On an empty folder Init leaves the new tree dirty. Without the write that follows, the
        // first IsDirty check would pass whatever marking an achievement did.
        save->Init();
        save->ForceSave();  // start clean
    }
    // Returns a copy, so a result stays valid while the list grows. It dereferences the
    // achievement record and its list, so it cannot be used once a test has reset the record.
    std::vector<std::string> Unlocked() { return *save->Data()->achievement->unlocked_ids; }
};

TEST_F(Achievements, UnlockingIsRecordedOnceInBothForms) {
    EXPECT_FALSE(save->IsAchievementUnlocked(AchievementID::BOSS_1));
    save->MarkAchievementUnlocked(AchievementID::BOSS_1);
    EXPECT_TRUE(save->IsDirty());
    EXPECT_TRUE(save->IsAchievementUnlocked("BOSS_1"));
    save->MarkAchievementUnlocked("Good_Deal");
    EXPECT_TRUE(save->IsAchievementUnlocked(AchievementID::Good_Deal));
    // The write clears the dirty flag, so the two repeated marks below can show that an id already
    // in the list neither adds an entry nor dirties the save.
    save->ForceSave();
    save->MarkAchievementUnlocked(AchievementID::BOSS_1);
    save->MarkAchievementUnlocked("Good_Deal");
    EXPECT_FALSE(save->IsDirty());
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"BOSS_1", "Good_Deal"}));
    save->MarkAchievementUnlocked(AchievementID::None);  // not an achievement
    EXPECT_EQ(Unlocked().size(), 2u);
}

TEST_F(Achievements, ProgressIsStoredByNameAndUnchangedStepsLeaveTheSaveClean) {
    EXPECT_EQ(save->GetAchievementProgress(AchievementID::Equip_Forge_5), 0);
    save->SetAchievementProgress(AchievementID::Equip_Forge_5, 2);
    // Adds to the 2 set through the enum, giving 5: both key forms reach the same entry.
    save->IncrementAchievementProgress("Equip_Forge_5", 3);
    EXPECT_EQ(save->GetAchievementProgress("Equip_Forge_5"), 5);
    EXPECT_FALSE(save->IsAchievementUnlocked(AchievementID::Equip_Forge_5));  // never unlocks
    save->ForceSave();
    // Setting 5 over a stored 5 and adding 0 both leave the number as it was, so neither may dirty
    // the save.
    save->SetAchievementProgress(AchievementID::Equip_Forge_5, 5);
    save->IncrementAchievementProgress(AchievementID::Equip_Forge_5, 0);
    EXPECT_FALSE(save->IsDirty());
    save->SetAchievementProgress("Equip_Forge_5", -4);  // not clamped
    EXPECT_EQ(save->GetAchievementProgress(AchievementID::Equip_Forge_5), -4);
    // Five writes through both key forms still leave one entry, so a write updates the existing
    // entry instead of appending another.
    EXPECT_EQ(save->Data()->achievement->progress_list->size(), 1u);
}

TEST_F(Achievements, MissingRecordAnswersNothing) {
    save->Data()->achievement.reset();
    // With no record to write to, the two setters and the backfill must do nothing. They may
    // neither recreate the record nor dirty the save, and the readers answer false and 0.
    save->MarkAchievementUnlocked(AchievementID::BOSS_1);
    save->SetAchievementProgress("RVAD_Count_100", 3);
    save->PostInit();
    EXPECT_FALSE(save->IsAchievementUnlocked(AchievementID::BOSS_1));
    EXPECT_EQ(save->GetAchievementProgress("RVAD_Count_100"), 0);
    EXPECT_FALSE(save->IsDirty());
    EXPECT_FALSE(save->Data()->achievement);
}

TEST_F(Achievements, BackfillUnlocksWhatTheTreeAlreadyEarnedOncePerTree) {
    testsupport::LogCapture log;
    save->PostInit();  // a fresh tree: level 1, first run
    EXPECT_TRUE(log.Contains("[SaveManager] Backfilling achievements (v0 → v1)"));
    EXPECT_TRUE(Unlocked().empty());
    EXPECT_EQ(save->Data()->achievement->backfill_version, 1);
    EXPECT_TRUE(save->IsDirty());

    // Setting the version back to 0 makes the same tree due for a backfill again.
    save->Data()->achievement->backfill_version = 0;
    save->Data()->level->current_level = 12;
    save->Data()->level->has_cleared_max_level = true;
    save->Data()->ng->ng_count = 2;
    // Unlocked by hand first, so it heads the list and the backfill must not add it twice. Level
    // 12 then brings BOSS_1 and BOSS_11 but not BOSS_18, and the cleared flag and an ng_count of 2
    // account for BOSS_Final and First_Reborn.
    save->MarkAchievementUnlocked("BOSS_6");
    save->PostInit();
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"BOSS_6", "BOSS_1", "BOSS_11", "BOSS_Final",
                                                    "First_Reborn"}));

    save->ForceSave();
    save->Data()->level->current_level = 30;
    save->PostInit();  // version 1: never again
    EXPECT_FALSE(save->IsAchievementUnlocked(AchievementID::BOSS_18));
    EXPECT_FALSE(save->IsDirty());
}

TEST(AchievementBackfill, RowsRunInTheirOrderAndEveryTrackedFigureHasOne) {
    std::vector<std::string> names;
    for (const auto& row : Tolvo::AchievementBackfillRows()) {
        names.emplace_back(base::EnumName(row.id));
    }
    // The whole list is compared, so a row that is added, dropped or moved fails here until the
    // expectation is changed with it.
    EXPECT_EQ(names, (std::vector<std::string>{"BOSS_1",
                                               "BOSS_6",
                                               "BOSS_11",
                                               "BOSS_18",
                                               "BOSS_Final",
                                               "First_Reborn",
                                               "Relic_3",
                                               "Relic_8",
                                               "Relic_All",
                                               "Coin_1M",
                                               "Coin_10M",
                                               "Coin_100M",
                                               "Inventory_Upgrade_Max",
                                               "Shop_Upgrade_Max",
                                               "Shop_VIP_Max",
                                               "Skill_Level_80",
                                               "Skill_Level_125",
                                               "Skill_Level_250",
                                               "Skill_Style_Full",
                                               "Power_1W",
                                               "Power_10W",
                                               "Power_50W",
                                               "Sim_Level_25",
                                               "Sim_All_Level_25"}));
}

}  // namespace
