/*
 * Checks buildings from opening through upgrades, production and offline earnings to rebirth and
 * loading. Two plain tests work on table rows alone; most of the others fill the tables, start the
 * game on them and follow a change through the building, its save record and the wallet. A
 * building goes from locked to ready through its unlock quest and from ready to working by
 * purchase, and only working ones produce. Tables and stored records have to be in place before
 * Start, which builds from them.
 */
#include "game/progression/building/simulation_manager.h"

#include <vector>

#include "game/progression/quest/quest_fixture.h"

namespace questtest {
namespace {

using Tolvo::BuildingPurchaseRsp;
using Tolvo::BuildingState;
using Tolvo::BuildingType;
using Tolvo::BuildingUpgradeRsp;

TEST(BuildingProduction, GrowsByTwoSeriesAndTheUpgradeAddsTheNextStep) {
    auto row = BuildingRow(1, BuildingType::Tavern, 1);
    // Pairs of a level's total and the step to the next: 10 + 3 = 13, 13 + 4 = 17, 17 + 9 = 26,
    // and the step of 8 at level 4 leads to 34 at level 5. Levels count from 1, hence the index
    // level - 1.
    const std::vector<std::pair<double, double>> want = {{10, 3}, {13, 4}, {17, 9}, {26, 8}};
    for (int level = 1; level <= 4; ++level) {
        EXPECT_DOUBLE_EQ(Tolvo::CalculateLevelTotalProduction(row, level), want[level - 1].first);
        EXPECT_DOUBLE_EQ(Tolvo::CalculateLevelUpgradeProduction(row, level),
                         want[level - 1].second);
        // Each step is the next level's total less this one's.
        EXPECT_DOUBLE_EQ(Tolvo::CalculateLevelTotalProduction(row, level + 1) -
                             Tolvo::CalculateLevelTotalProduction(row, level),
                         Tolvo::CalculateLevelUpgradeProduction(row, level));
    }
    // A building that is not working produces nothing, yet its upgrade step is still the table's 9
    // for level 3.
    Tolvo::Building ready(&row, 3, BuildingState::Ready);
    EXPECT_EQ(ready.TotalProduction(), 0);
    EXPECT_EQ(ready.UpgradeProduction(), 9);
}

TEST(BuildingCosts, TheFirstThresholdAtOrAboveTheLevelAndTheLastBeyondThemAll) {
    auto row = BuildingRow(1, BuildingType::Tavern, 1);
    row.upgradeRequirements = {{10, {Coin(5)}}, {20, {Coin(9)}}};
    // A threshold includes its own level: level 10 still pays 5 and level 11 moves on to 9. Level
    // 400, far past the last threshold, keeps the last price.
    for (const auto& [level, cost] : std::vector<std::pair<int, double>>{
             {1, 5}, {10, 5}, {11, 9}, {20, 9}, {21, 9}, {400, 9}}) {
        Tolvo::Building building(&row, level, BuildingState::Working);
        const auto costs = building.GetUpgradeCosts();
        ASSERT_EQ(costs.size(), 1u) << level;
        EXPECT_EQ(costs[0].amount, base::BigDouble(cost)) << level;
    }
    // No thresholds give an empty cost list, which makes the upgrade free, not impossible.
    row.upgradeRequirements.clear();
    EXPECT_TRUE(Tolvo::Building(&row, 4, BuildingState::Working).GetUpgradeCosts().empty());
}

class Buildings : public QuestTest {
protected:
    // Building 2 waits for quest 5, but the table holds only quests 1 and 2, so it stays locked
    // throughout. Building 3 unlocks with quest 1, as building 1 does by default.
    void StartWith(int unlockQuest = 1) {
        tables->table_simulation.buildings = {BuildingRow(1, BuildingType::Tavern, unlockQuest),
                                              BuildingRow(2, BuildingType::Exchange, 5),
                                              BuildingRow(3, BuildingType::Club, 1)};
        tables->table_quest.MainQuests = {Quest(1, QuestType::MinionKill, 0, 1),
                                          Quest(2, QuestType::MinionKill, 0, 1)};
        Start();
    }
    // Points into the save's own list, or is null for an unknown id. Look it up again after a
    // change instead of keeping the pointer.
    const Tolvo::BuildingSave* Record(int id) {
        for (const auto& record : *save->Data()->simulation->buildings) {
            if (record.id == id) {
                return &record;
            }
        }
        return nullptr;
    }
    base::BigDouble Coins() const { return wallet->GetBalance(Tolvo::CurrencyID::Coin); }
};

TEST_F(Buildings, OpeningIsFreeOnceAndOnlyForAReadyBuilding) {
    StartWith();
    EXPECT_EQ(buildings->GetBuilding(1)->State(), BuildingState::Ready);
    EXPECT_EQ(buildings->GetBuilding(2)->State(), BuildingState::Locked);
    EXPECT_EQ(buildings->PurchaseBuilding(2), BuildingPurchaseRsp::Locked);
    // An id with no building gets the same answer as a locked one.
    EXPECT_EQ(buildings->PurchaseBuilding(42), BuildingPurchaseRsp::Locked);
    EXPECT_EQ(buildings->PurchaseBuilding(1), BuildingPurchaseRsp::Success);
    EXPECT_EQ(buildings->PurchaseBuilding(1), BuildingPurchaseRsp::AlreadyOwned);
    EXPECT_EQ(Record(1)->state, static_cast<int>(BuildingState::Working));
    EXPECT_EQ(Record(2)->state, static_cast<int>(BuildingState::Locked));
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Sim_Open));
    // 0 lets the player in and -1 refuses, so the result must not be used as a boolean.
    EXPECT_EQ(buildings->CanEnterBuilding(1), 0);
    EXPECT_EQ(buildings->CanEnterBuilding(BuildingType::Exchange), -1);  // locked
    ASSERT_EQ(buildings->PurchaseBuilding(3), BuildingPurchaseRsp::Success);
    EXPECT_EQ(buildings->CanEnterBuilding(3), -1);  // the club has no interior
}

// The entrance of a building asked by id is that building's, even when another of its kind stands
// first in the table.
TEST_F(Buildings, AnEntranceByIdIsThatBuildingsOwn) {
    // Only the second tavern is bought, so a lookup that went by type would give the wrong answer
    // for id 2.
    tables->table_simulation.buildings = {BuildingRow(1, BuildingType::Tavern, 1),
                                          BuildingRow(2, BuildingType::Tavern, 1)};
    tables->table_quest.MainQuests = {Quest(1, QuestType::MinionKill, 0, 1)};
    Start();
    ASSERT_EQ(buildings->PurchaseBuilding(2), BuildingPurchaseRsp::Success);
    EXPECT_EQ(buildings->CanEnterBuilding(2), 0);
    EXPECT_EQ(buildings->CanEnterBuilding(1), -1);                     // ready, not yet opened
    EXPECT_EQ(buildings->CanEnterBuilding(BuildingType::Tavern), -1);  // the first of the kind
}

TEST_F(Buildings, UpgradesRefuseAtTheCapFirstThenWithoutTheCostAndPayOtherwise) {
    StartWith();
    // The price is changed after Start and still applies: costs are read from the row at the time
    // of the upgrade.
    auto& row = tables->table_simulation.buildings[0];
    row.upgradeRequirements = {{10, {Coin(100)}}};
    ASSERT_EQ(buildings->PurchaseBuilding(1), BuildingPurchaseRsp::Success);
    EXPECT_EQ(buildings->UpgradeBuilding(9), BuildingUpgradeRsp::InvalidBuilding);
    // The wallet is empty at this point, against a price of 100.
    EXPECT_EQ(buildings->UpgradeBuilding(1), BuildingUpgradeRsp::NotAffordable);
    EXPECT_FALSE(buildings->IsBuildingUpgradable(1));

    wallet->SetBalance(Tolvo::CurrencyID::Coin, base::BigDouble(150));
    EXPECT_TRUE(buildings->IsBuildingUpgradable(1));
    Tolvo::Building* announced = nullptr;
    // A local class cannot use the test's variables, so the listener is handed the address of the
    // pointer it fills.
    struct Hear {
        Tolvo::Building** out;
        void On(Tolvo::EventArg arg) { *out = arg.As<Tolvo::Building>(); }
    } hear{&announced};
    Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnBuildingUpgrade, &hear, &Hear::On);
    EXPECT_EQ(buildings->UpgradeBuilding(1), BuildingUpgradeRsp::Success);
    Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnBuildingUpgrade, &hear, &Hear::On);
    // The event carries the manager's own building object, not a copy.
    EXPECT_EQ(announced, buildings->GetBuilding(1).get());
    EXPECT_EQ(Coins(), base::BigDouble(50));
    EXPECT_EQ(Record(1)->level, 2);
    EXPECT_EQ(buildings->GetBuilding(1)->TotalProduction(), 13);

    // The cap now equals the building's level. The 50 coins left are also short of the price of
    // 100, so both refusals apply and the cap is the one reported.
    tables->table_simulation.maxBuildingLevel = 2;
    EXPECT_EQ(buildings->UpgradeBuilding(1), BuildingUpgradeRsp::MaxLevel);
    tables->table_simulation.maxBuildingLevel = 500;
    ASSERT_TRUE(buildings->DebugSetBuildingLevel(1, 25));
    wallet->SetBalance(Tolvo::CurrencyID::Coin, base::BigDouble(1000));
    ASSERT_EQ(buildings->UpgradeBuilding(1), BuildingUpgradeRsp::Success);
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Sim_Level_25));
    // Building 1 is the only one working, so reaching the level with it also meets the condition
    // for all.
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Sim_All_Level_25));
}

TEST_F(Buildings, AFrameOfSeveralIntervalsTicksOnceAndOnlyWorkingBuildingsProduce) {
    StartWith();
    buildings->OnUpdate(2.5f);
    EXPECT_EQ(Coins(), base::BigDouble(0));  // nothing works yet
    ASSERT_EQ(buildings->PurchaseBuilding(1), BuildingPurchaseRsp::Success);
    buildings->OnUpdate(0.5f);
    EXPECT_EQ(Coins(), base::BigDouble(0));
    buildings->OnUpdate(2.0f);
    // The timer goes back to 0 and keeps no remainder. The long frame therefore pays a single
    // tick, the 10 coins of level 1, however many intervals it spans.
    EXPECT_EQ(buildings->Timer(), 0);
    // Income reaches the balance in the wallet's own update, so that has to run before the coins
    // are read.
    wallet->OnUpdate(1.f);
    EXPECT_EQ(Coins(), base::BigDouble(10));
}

TEST_F(Buildings, OfflineEarningsAreTheRateTimesTheShareAndAreClaimedOnce) {
    StartWith();
    // With no building working there is nothing to earn, and the claim answers with an Undefine
    // line instead of a zero amount of coins.
    EXPECT_EQ(buildings->CalculateOfflineEarnings(100), base::BigDouble(0));
    EXPECT_EQ(buildings->ClaimOfflineEarnings().type, Tolvo::ResourceType::Undefine);

    ASSERT_EQ(buildings->PurchaseBuilding(1), BuildingPurchaseRsp::Success);
    tables->table_simulation.productionInterval = 2;
    // The rate is the level's total over the interval: 10 coins every 2 s.
    EXPECT_EQ(buildings->CalculateOfflineEarnings(100), base::BigDouble(150));  // 5/s x 100 x 0.3
    // The claim takes no amount: it hands out what the last calculation left in
    // CurrentOfflineEarnings and sets that to zero, so a second claim gets nothing.
    const auto line = buildings->ClaimOfflineEarnings();
    EXPECT_EQ(line.type, Tolvo::ResourceType::Currency);
    EXPECT_EQ(line.id, static_cast<int>(Tolvo::CurrencyID::Coin));
    EXPECT_EQ(line.amount, base::BigDouble(150));
    EXPECT_EQ(buildings->CurrentOfflineEarnings(), base::BigDouble(0));
    EXPECT_EQ(buildings->ClaimOfflineEarnings().type, Tolvo::ResourceType::Undefine);
}

TEST_F(Buildings, ARebirthLocksEveryBuildingUntilTheNextQuestChange) {
    StartWith();
    ASSERT_EQ(buildings->PurchaseBuilding(1), BuildingPurchaseRsp::Success);
    ASSERT_TRUE(buildings->DebugSetBuildingLevel(1, 30));
    quests->OnRebirthReset();
    buildings->OnRebirthReset();
    // Building 1 is locked as well, although its unlock quest is the first one: the reset itself
    // does not run the unlock check. The next quest change does, and building 2 stays locked even
    // then because quest 5 is not reached.
    for (const auto& building : buildings->Buildings()) {
        EXPECT_EQ(building->State(), BuildingState::Locked);
        EXPECT_EQ(building->Level(), 1);
    }
    EXPECT_EQ(buildings->GetBuilding(1)->TotalProduction(), 0);
    EXPECT_EQ(Record(1)->level, 1);
    Kill();  // progress on quest 1
    EXPECT_EQ(buildings->GetBuilding(1)->State(), BuildingState::Ready);
    EXPECT_EQ(buildings->GetBuilding(2)->State(), BuildingState::Locked);
}

TEST_F(Buildings, LoadingFillsMissingRecordsKeepsForeignOnesAndDistrustsStoredValues) {
    auto& records = *save->Data()->simulation->buildings;
    // The fields are id, level and state. Level 0 is below the lowest level and is read as 1,
    // state 7 is no known state, and id 99 has no row in the table.
    records = {{1, 0, 2}, {3, 12, 7}, {99, 4, 2}};
    StartWith(1);
    EXPECT_EQ(buildings->GetBuilding(1)->Level(), 1);
    EXPECT_EQ(buildings->GetBuilding(1)->State(), BuildingState::Working);
    // A state outside the enumeration reads as locked; the unlock check then opens it.
    EXPECT_EQ(buildings->GetBuilding(3)->Level(), 12);
    EXPECT_EQ(buildings->GetBuilding(3)->State(), BuildingState::Ready);
    EXPECT_EQ(buildings->GetBuilding(2)->State(), BuildingState::Locked);
    // Building 2 had no stored record; loading adds one at level 1.
    ASSERT_NE(Record(2), nullptr);
    EXPECT_EQ(Record(2)->level, 1);
    // A record without a table row is kept unchanged, so its progress is not lost from the save.
    ASSERT_NE(Record(99), nullptr);
    EXPECT_EQ(Record(99)->level, 4);
}

TEST_F(Buildings, AllAtLeastCountsWorkingBuildingsOnly) {
    StartWith();
    // With no building working the answer is false, not true for want of a counterexample.
    EXPECT_FALSE(buildings->HasAllBuildingsLevelAtLeast(1));
    // Setting a level this way also puts the building to work, with no purchase needed.
    ASSERT_TRUE(buildings->DebugSetBuildingLevel(1, 25));
    EXPECT_TRUE(buildings->HasAllBuildingsLevelAtLeast(25));  // the others do not work
    EXPECT_TRUE(buildings->HasBuildingLevelAtLeast(25));
    ASSERT_TRUE(buildings->DebugSetBuildingLevel(3, 3));
    EXPECT_FALSE(buildings->HasAllBuildingsLevelAtLeast(25));
    EXPECT_FALSE(buildings->DebugSetBuildingLevel(3, 0));
    EXPECT_FALSE(buildings->DebugSetBuildingLevel(3, 501));
    EXPECT_EQ(buildings->GetUpgradableBuildingCount(), 2);  // both working ones upgrade free
}

TEST_F(Buildings, TheSaveBackfillGrantsTheLevelAchievementsFromWorkingBuildingsOnly) {
    struct Case {
        std::vector<Tolvo::BuildingSave> saved;
        bool any;
        bool all;
    };
    // State 2 is working and 1 is ready. In the second case both buildings work and the one at
    // level 3 holds back the achievement for all; in the third the only building at level 30 is
    // not working, so neither is granted.
    const std::vector<Case> cases = {
        {{{1, 30, 2}, {2, 3, 1}}, true, true},  // an unopened building does not count
        {{{1, 30, 2}, {2, 3, 2}}, true, false},
        {{{1, 30, 1}}, false, false},
    };
    for (const auto& c : cases) {
        // Cleared for each case, since an achievement unlocked in one would still be there in the
        // next.
        save->Data()->achievement = Tolvo::AchievementSave{};
        save->Data()->simulation->buildings = c.saved;
        // Runs the backfill on the stored records just set.
        save->PostInit();
        EXPECT_EQ(save->IsAchievementUnlocked(Tolvo::AchievementID::Sim_Level_25), c.any);
        EXPECT_EQ(save->IsAchievementUnlocked(Tolvo::AchievementID::Sim_All_Level_25), c.all);
    }
}

}  // namespace
}  // namespace questtest
