// The shipped quest line and buildings, loaded by the real loader, against what the code needs.

#include <gtest/gtest.h>

#include <set>

#include "engine/testing/driver.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"

namespace {

using Tolvo::QuestType;

// Loads the real tables and texts anew for each test, so a failure points at the content and not
// at test data.
class ShippedLine : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = driver.GetScene();
        tables = &scene.CreateNode("tables").AddComponent<Tolvo::TableManager>();
        scene.CreateNode("texts").AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
        tables->Init();
        // The message is put together only when the check fails, so front() is not called on an
        // empty list.
        ASSERT_TRUE(tables->LoadErrors().empty()) << tables->LoadErrors().front();
    }
    // A lookup without an entry gives back the key itself, so getting the key back means the text
    // is missing.
    static bool HasText(const std::string& key) { return Tolvo::Localization::Get(key) != key; }

    engine::testing::Driver driver;
    Tolvo::TableManager* tables = nullptr;
};

TEST_F(ShippedLine, QuestsRunFromOneWithoutGapsAndEveryRowCanBeClaimedEachRun) {
    const auto& quests = tables->table_quest.MainQuests;
    const auto& sim = tables->table_simulation;
    ASSERT_GE(quests.size(), 20u);
    EXPECT_EQ(quests.front().type, QuestType::MinionKill);
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const auto& quest = quests[i];
        // IDs are the position plus one, so the row at index 4 must be quest 5; a gap, a swap or a
        // repeat fails at the first row it touches.
        EXPECT_EQ(quest.ID, static_cast<int>(i) + 1);
        EXPECT_TRUE(HasText(quest.description)) << quest.ID;
        EXPECT_TRUE(HasText(quest.explainDesc)) << quest.ID;
        if (quest.functionUnlock.enable) {
            EXPECT_TRUE(HasText(quest.functionUnlock.desc)) << quest.ID;
        }
        // The line replays every run: a single-copy item still owned would block the claim.
        for (const auto& reward : quest.rewards) {
            EXPECT_NE(reward.type, Tolvo::ResourceType::Treasure) << quest.ID;
            if (reward.type == Tolvo::ResourceType::Item) {
                const auto* item = tables->table_item.GetItem(reward.id);
                ASSERT_NE(item, nullptr) << quest.ID;
                // An item that can be owned just once would be refused on the second run, and the
                // line would stop at that quest.
                EXPECT_FALSE(Tolvo::Inventory::IsSingleOwnershipItem(item)) << quest.ID;
            }
        }
        if (quest.type == QuestType::BuildingState) {
            const auto* row = sim.GetBuildingConfig(quest.targetID);
            ASSERT_NE(row, nullptr) << quest.ID;
            // The building must be open by the time a quest asks for it: one opened by quest 5
            // suits quest 5 or later, but not quest 4.
            EXPECT_LE(row->unlockQuestID, quest.ID);
        }
        // What targetID refers to depends on the quest type, so each type is looked up in its own
        // table: items here, skills and levels below.
        if (quest.type == QuestType::ItemEquip || quest.type == QuestType::ItemOwn) {
            EXPECT_NE(tables->table_item.GetItem(quest.targetID), nullptr) << quest.ID;
        }
        if (quest.type == QuestType::Skill) {
            EXPECT_NE(tables->table_skill.GetSkillByID(quest.targetID), nullptr) << quest.ID;
        }
        if (quest.type == QuestType::BossDefeat) {
            EXPECT_NE(tables->table_level.GetLevelConfig(quest.targetID), nullptr) << quest.ID;
        }
    }
}

TEST_F(ShippedLine, EachBuildingKindHasOneRowThatTheLineOpens) {
    const auto& sim = tables->table_simulation;
    // Since the IDs run from 1 without gaps, the number of quests is also the last ID.
    const int lastQuest = static_cast<int>(tables->table_quest.MainQuests.size());
    EXPECT_GT(sim.productionInterval, 0);
    EXPECT_GE(sim.maxBuildingLevel, 25);
    std::set<Tolvo::BuildingType> kinds;
    for (const auto& row : sim.buildings) {
        // The insert reports false for a kind already seen, so a second row of the same kind fails
        // here.
        EXPECT_TRUE(kinds.insert(row.type).second) << row.ID;
        // The first quest opens no building, and an ID past the last quest would leave the
        // building shut for good.
        EXPECT_GE(row.unlockQuestID, 2) << row.ID;
        EXPECT_LE(row.unlockQuestID, lastQuest) << row.ID;
        EXPECT_TRUE(HasText(row.displayName)) << row.ID;
        int previous = 0;
        for (const auto& requirement : row.upgradeRequirements) {
            // Thresholds must start above zero and rise strictly: 5 then 10 passes, while 5 then
            // 5, or a first one of 0, fails.
            EXPECT_GT(requirement.levelThreshold, previous) << row.ID;
            previous = requirement.levelThreshold;
        }
    }
    // An exact match catches a missing kind as well as an extra one; with the check for repeats
    // above, that leaves one row for each kind.
    EXPECT_EQ(kinds, (std::set<Tolvo::BuildingType>{Tolvo::BuildingType::Tavern,
                                                    Tolvo::BuildingType::Exchange,
                                                    Tolvo::BuildingType::Club}));
}

}  // namespace
