/*
 * Checks the treasure manager from drop to claim, on top of the shared economy fixture. Each test
 * first bends the loaded table or the save record in place, then calls the manager and reads the
 * answer, the wallet or the save. Stones are collected, one is spent to start an appraisal, a draw
 * picks a treasure and a grade, selling pays and records it, and claiming closes it. The level
 * steers drops and draws, so a test sets it before asking for either. A spy on the treasure event
 * counts the changes.
 */
#include "game/economy/treasure/treasure_manager.h"

#include "game/combat/level/level_manager.h"
#include "game/economy/economy_fixture.h"
#include "game/ui/localization/localization.h"
#include "support/log_capture.h"

namespace {

using namespace economytest;
using Tolvo::ResourceEntry;
using Tolvo::ResourceType;
using Tolvo::TreasureGameStartRsp;
using Tolvo::TreasureState;
using Tolvo::TreasureTag;

// Every event raises the counter, but the id is taken only from a payload of the treasure type. An
// event carrying anything else leaves the last claimed id as it was.
struct TreasureSpy {
    int raised = 0;
    int claimedId = 0;
    void Hear(Tolvo::EventArg arg) {
        ++raised;
        if (const auto* change = arg.As<Tolvo::EvtArg_TreasureChange>()) {
            claimedId = change->tsid;
        }
    }
};

struct Treasures : EconomyTest {
    Tolvo::TreasureManager* treasure = nullptr;
    Tolvo::LevelManager* levels = nullptr;
    TreasureSpy spy;
    // The saved items are cleared before the treasure manager's Init, so it starts without
    // discoveries. The spy subscribes last, which keeps anything raised during setup out of its
    // count.
    void SetUp() override {
        EconomyTest::SetUp();
        auto& scene = driver.GetScene();
        levels = &scene.CreateNode("levels").AddComponent<Tolvo::LevelManager>();
        treasure = &scene.CreateNode("treasure").AddComponent<Tolvo::TreasureManager>();
        SetLevel(1);
        save->Data()->treasure->items.reset();
        treasure->Init();
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnTreasureChange, &spy,
                                            &TreasureSpy::Hear);
    }
    // The event manager is reached statically and holds a pointer to the spy, a member of this
    // fixture, so the subscription has to end before the fixture goes.
    void TearDown() override {
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnTreasureChange, &spy,
                                           &TreasureSpy::Hear);
        EconomyTest::TearDown();
    }
    // Running Init again makes the level manager take up the level just written to the save.
    void SetLevel(int level) {
        save->Data()->level->current_level = level;
        levels->Init();
    }
    Tolvo::TreasureTable& Table() { return tables->table_treasure; }
    // Counts entries, not amounts: one entry of five tokens counts as 1. A negative id matches
    // every id of the type.
    int CountOf(const std::vector<ResourceEntry>& loots, ResourceType type, int id = -1) {
        return static_cast<int>(std::count_if(loots.begin(), loots.end(), [&](const auto& l) {
            return l.type == type && (id < 0 || l.id == id);
        }));
    }
};

TEST_F(Treasures, AKillDropsCoinFirstAndAStoneByTheRateOfItsLevel) {
    // Rates of 1 and 0 take the chance out of the roll: a stone is certain under the early rate
    // and impossible under the basic one.
    Table().rawEarlyDropRate = 1;
    Table().rawBasicDropRate = 0;
    // Without expected tokens no surprise can join the loot, so the exact size checked below
    // holds.
    Table().expectedShopVipTokenPerHour = 0;
    Table().expectedShopRefreshPerHour = 0;
    EXPECT_TRUE(treasure->DropLoots(0, 3600).empty()) << "no coin, no stone";
    SetLevel(3);
    auto loots = treasure->DropLoots(25, 3600);
    ASSERT_EQ(loots.size(), 2u);
    EXPECT_EQ(loots[0].type, ResourceType::Currency);
    EXPECT_EQ(loots[0].amount.ToDouble(), 25);
    EXPECT_EQ(loots[1].type, ResourceType::Treasure);
    EXPECT_FALSE(loots[0].unitAmount || loots[1].unitAmount);
    // Level 3 still used the early rate; level 4 is the first to use the basic one, here 0.
    SetLevel(4);
    EXPECT_EQ(CountOf(treasure->DropLoots(25, 3600), ResourceType::Treasure), 0);
}

TEST_F(Treasures, SurpriseChancesAreCappedAtOneKillInFive) {
    using Tolvo::CurrencyID;
    const int vip = static_cast<int>(CurrencyID::ShopVipToken);
    const int refresh = static_cast<int>(CurrencyID::ShopRefreshToken);
    EXPECT_TRUE(treasure->DropSurprise(0).empty());
    int vipDrops = 0, refreshDrops = 0;
    for (int i = 0; i < 4000; ++i) {
        // At a chance of 0.2, 4000 kills give 800 drops on average with a standard deviation of
        // about 25, so the tolerance of 120 leaves random failures very unlikely.
        const auto loots = treasure->DropSurprise(10);  // slow: both chances capped
        vipDrops += CountOf(loots, ResourceType::Currency, vip);
        refreshDrops += CountOf(loots, ResourceType::Currency, refresh);
        if (loots.size() == 2) {
            EXPECT_EQ(loots[0].id, vip) << "VIP tokens come first";
        }
    }
    EXPECT_NEAR(vipDrops, 800, 120);
    EXPECT_NEAR(refreshDrops, 800, 120);

    // Counts round halves to even; a maximum below the minimum makes every count the minimum.
    Table().expectedShopVipTokenPerHour = 1e9;
    struct Case {
        double min, max;
        int count;
    };
    // The last case rounds 0.2 to 0 and still expects 1: a drop never holds fewer than one token.
    for (const Case c : {Case{2.5, 2.5, 2}, Case{3.5, 3.5, 4}, Case{6, 1, 6}, Case{0.2, 0.2, 1}}) {
        Table().minVipCountPerLoot = c.min;
        Table().maxVipCountPerLoot = c.max;
        std::vector<ResourceEntry> loots;
        while (CountOf(loots, ResourceType::Currency, vip) == 0) {
            loots = treasure->DropSurprise(10);
        }
        EXPECT_EQ(loots[0].amount.ToDouble(), c.count) << c.min << ".." << c.max;
    }
}

TEST_F(Treasures, StonesAreStoredUpToTheCapacityAndTheLineShowsWhatWasKept) {
    // The call rewrites the amount of the entry it is given to what was stored, so the caller can
    // show the real gain.
    ResourceEntry stone(ResourceType::Treasure, 1, 1);
    for (int i = 0; i < treasure->GetRawCapacity(); ++i) {
        treasure->CollectionTreasureRaw(stone);
        EXPECT_EQ(stone.amount.ToDouble(), 1);
    }
    EXPECT_TRUE(treasure->IsCapacityFull());
    EXPECT_FALSE(save->IsDirty()) << "each stone is written at once";
    treasure->CollectionTreasureRaw(stone);
    EXPECT_EQ(stone.amount.ToDouble(), 0);
    // The refused stone raised no event, so the count equals the capacity.
    EXPECT_EQ(spy.raised, treasure->GetRawCapacity());
    // An entry that is not a treasure passes through with its amount unchanged.
    ResourceEntry coin(ResourceType::Currency, 1, 9);
    treasure->CollectionTreasureRaw(coin);
    EXPECT_EQ(coin.amount.ToDouble(), 9);
}

TEST_F(Treasures, AnAppraisalNeedsAStoneThenTheCoinAndSpendsOnlyTheStone) {
    EXPECT_EQ(treasure->RequestStartScratchGame(), TreasureGameStartRsp::NotEnoughRaw);
    save->Data()->treasure->rawOwnAmount = 2;
    // With a cost of zero the empty wallet would do, and the refusal below would prove nothing.
    ASSERT_GT(treasure->GetStartCost(), 0);
    EXPECT_EQ(treasure->RequestStartScratchGame(), TreasureGameStartRsp::NotAffordable);
    // The stone is taken only once both checks have passed.
    EXPECT_EQ(treasure->GetRawCount(), 2);
    wallet->AddCurrency(Tolvo::CurrencyID::Coin, treasure->GetStartCost(), "", true);
    EXPECT_EQ(treasure->RequestStartScratchGame(), TreasureGameStartRsp::OK);
    EXPECT_EQ(treasure->GetRawCount(), 1);
    // Starting requires the coin but leaves it in the wallet; the cost is subtracted from the sale
    // instead.
    EXPECT_EQ(wallet->GetBalance(Tolvo::CurrencyID::Coin).ToDouble(), treasure->GetStartCost());
}

TEST_F(Treasures, TheDrawFallsBackBetweenPoolsAndToTheFirstRow) {
    auto& rows = Table().tsItems;
    rows.resize(3);
    rows[0] = {1, "", "", "", 1, 10, Tolvo::CurrencyID::Coin, {}, TreasureTag::Common, {}, {}};
    rows[1] = {2, "", "", "", 5, 10, Tolvo::CurrencyID::Coin, {}, TreasureTag::HighValue, {}, {}};
    rows[2] = {3, "", "", "", 9, 10, Tolvo::CurrencyID::Coin, {}, TreasureTag::Common, {}, {}};
    SetLevel(5);
    // The first band wants a same-level treasure; there is none below the high-value one.
    Table().standardProb = 1.1f;
    for (int i = 0; i < 20; ++i) {
        const auto result = treasure->DrawTreasureReveal();
        ASSERT_TRUE(result);
        // At level 5 row 2 is high-value and row 3 unlocks at 9, which leaves row 1 as the only
        // candidate.
        EXPECT_EQ(result->treasure->id, 1);
        EXPECT_GE(result->grade, Table().minRevealGrade);
    }
    // The high-value band without a high-value treasure takes the same level, empty here.
    SetLevel(1);
    rows[1].unlockLevel = 9;
    // An empty first band hands every roll to the high-value one.
    Table().standardProb = 0;
    Table().highValueProb = 1.1f;
    SetLevel(4);
    rows[0].unlockLevel = 2;
    testsupport::LogCapture log;
    EXPECT_EQ(treasure->DrawTreasureReveal()->treasure->id, 1);
    // Row 1 could also have come from a pool; the logged error shows that it was the last resort.
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "fallback to default item"));
    rows.clear();
    // An empty table yields no result, so callers must test the result before using it.
    EXPECT_FALSE(treasure->DrawTreasureReveal());
}

TEST_F(Treasures, SellingRecordsTheTreasurePaysTheProfitAndKeepsTheBestGrade) {
    auto& row = Table().tsItems.back();
    row.valueType = Tolvo::TreasureValueType::Flat;
    row.baseValue = 1000;
    Table().newFoundBonus = 0.5f;
    const double cost = treasure->GetStartCost();
    // 1000 times the grade 0.5 is 500, and the bonus of 0.5 for a new find raises it to 750.
    EXPECT_DOUBLE_EQ(treasure->GetFinalValue(row.id, 0.5f, true), 750);
    const Tolvo::TreasureRevealResult first{&row, 0.5f};
    EXPECT_TRUE(treasure->CollectTreasureValue(&first, 2));
    // The wallet may hold gains back until its update, so it is stepped before the balance is
    // read.
    wallet->OnUpdate(1);
    // The multiplier of 2 applies to the profit, after the cost has been taken off.
    EXPECT_DOUBLE_EQ(wallet->GetBalance(Tolvo::CurrencyID::Coin).ToDouble(), (750 - cost) * 2);
    EXPECT_EQ(treasure->GetItemState(row.id), TreasureState::Discovered);
    EXPECT_EQ(spy.raised, 1);
    const Tolvo::TreasureRevealResult worse{&row, 0.01f};
    EXPECT_FALSE(treasure->CollectTreasureValue(&worse, 1)) << "no profit, nothing paid";
    EXPECT_FLOAT_EQ(treasure->GetBestGrade(row.id), 0.5f);
    EXPECT_FALSE(treasure->CollectTreasureValue(nullptr, 1));

    EXPECT_EQ(treasure->GetClaimableTreasureCount(), 1);
    EXPECT_EQ(treasure->GetFoundCountByTag(TreasureTag::Common), 1);
    EXPECT_TRUE(treasure->ClaimTreasure(row.id));
    EXPECT_EQ(spy.claimedId, row.id);
    EXPECT_TRUE(treasure->IsClaimed(row.id));
    EXPECT_FALSE(treasure->ClaimTreasure(row.id)) << "claimed once";
    EXPECT_FALSE(treasure->ClaimTreasure(Table().tsItems.front().id)) << "still locked";
    // Claiming moves the treasure out of the discovered state, so it leaves this count.
    EXPECT_EQ(treasure->GetDiscovedCountByTag(TreasureTag::Common), 0);
    treasure->DebugClearAllTreasures();
    EXPECT_EQ(treasure->GetItemState(row.id), TreasureState::Locked);
}

TEST_F(Treasures, TheShippedTableNamesGradesAndTagsConsistently) {
    const auto& table = Table();
    EXPECT_TRUE(tables->LoadErrors().empty());
    ASSERT_FALSE(table.raws.empty());
    // A missing text comes back as its key, so a name that differs from the key proves that the
    // text exists.
    EXPECT_NE(table.raws[0].GetName(), table.raws[0].name);
    EXPECT_EQ(game->GetResourceName({ResourceType::Treasure, table.raws[0].id, 1}),
              table.raws[0].GetName());
    EXPECT_EQ(table.GetGradeName(0.95f), table.GetGradeName(0.9f));
    EXPECT_NE(table.GetGradeName(0.6f), table.GetGradeName(0.95f));
    // A grade below every threshold takes the last name in the list.
    EXPECT_EQ(table.GetGradeName(-1.f), Tolvo::Localization::Get(table.gradeNames.back().name));
    for (const auto& row : table.tsItems) {
        EXPECT_NE(row.GetName(), row.name) << row.id;
    }
    EXPECT_GT(treasure->GetTotalCountByTag(TreasureTag::HighValue), 0);
    EXPECT_NE(table.GetLevelStandard(1), nullptr);
    EXPECT_EQ(table.GetMatName(Tolvo::TreasureCategory::Default), "Default");
    const float maxRate = std::max(table.rawBasicDropRate, table.rawEarlyDropRate);
    EXPECT_GT(maxRate, 0);
    // Together the two bands may not claim more than the whole probability.
    EXPECT_LE(table.standardProb + table.highValueProb, 1);
}

}  // namespace
