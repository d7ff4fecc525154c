/*
 * Exercises buying, loading, effect sums, achievements and the rebirth gate against the fixture's
 * real save, wallet and level manager. A test prepares the save or the tables first and then calls
 * StartRun, because the Init calls in there turn the saved ids into owned relics. From then on
 * purchases and debug calls change what is owned, and the checks compare the manager's answers
 * with the ids written back to the save. Tests that need real prices start in run 2, since only a
 * cleared first run gives a relic away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/attribute/attribute_manager.h"
#include "game/core/event_manager.h"
#include "relic_fixture.h"
#include "support/log_capture.h"

namespace relictest {
namespace {

using Tolvo::RelicEffectID;
using Tolvo::RelicPurchaseRsp;

// Ignores the event's argument, so it tells how often a notice came and not what it carried. The
// event manager is handed its address, so listening has to stop before the counter goes out of
// scope.
struct ChangeCounter {
    int raised = 0;
    void Hear(Tolvo::EventArg) { ++raised; }
};

// Two rows of our own that share an effect, one of them with an entry that names no effect.
void AddSharedLuckRows(Tolvo::TableManager& tables) {
    // The assignment at the end replaces the shipped rows, so afterwards 9901 and 9902 are the
    // whole catalogue.
    Tolvo::RelicItem first;
    first.ID = 9901;
    first.tokenCost = 1;
    first.effects = {{RelicEffectID::AddStat_Luck, 2}, {RelicEffectID::None, 5}};
    Tolvo::RelicItem second;
    second.ID = 9902;
    second.tokenCost = 1;
    second.effects = {{RelicEffectID::AddStat_Luck, 3}};
    tables.table_item.relics = {first, second};
}

TEST_F(RelicTest, EffectsOfOwnedRelicsSumPerIdAndReachTheAttributeTotals) {
    AddSharedLuckRows(*tables);
    // The fixture brings no attribute manager, so this test adds one to see the relic sum arrive
    // in the passive totals.
    auto& attributes =
        driver.GetScene().CreateNode("attrs").AddComponent<Tolvo::AttributeManager>();
    StartRun(2, false);
    // Added against table order, so the lookup by effect can tell owned order from table order.
    // Luck sums to 3 + 2 = 5, and the None entry with its 5 must not show up as an effect.
    relics->DebugAddRelic(9902);
    relics->DebugAddRelic(9901);
    EXPECT_FLOAT_EQ(relics->GetEffectValue(RelicEffectID::AddStat_Luck), 5.f);
    EXPECT_FLOAT_EQ(attributes.GetTotalPassiveEffectValue(RelicEffectID::AddStat_Luck), 5.f);
    EXPECT_FALSE(relics->HasEffect(RelicEffectID::None));
    EXPECT_FLOAT_EQ(relics->GetEffectValue(RelicEffectID::BossTimeBonus), 0.f);
    ASSERT_NE(relics->GetRelicByEffect(RelicEffectID::AddStat_Luck), nullptr);
    EXPECT_EQ(relics->GetRelicByEffect(RelicEffectID::AddStat_Luck)->ID, 9902)
        << "the first in owned order, not in table order";
}

TEST_F(RelicTest, TheFirstRunsClearedLastLevelMakesOneRelicFree) {
    struct Case {
        int ngCount;
        bool cleared;
        bool free;
    };
    // Nothing is bought between the cases, so only the run number and the cleared flag decide.
    // Each is needed: run 1 uncleared and run 2 cleared both charge the price.
    for (const Case c : {Case{1, true, true}, Case{1, false, false}, Case{2, true, false},
                         Case{3, false, false}}) {
        StartRun(c.ngCount, c.cleared);
        EXPECT_EQ(relics->IsCurrentPurchaseFree(), c.free) << c.ngCount << " " << c.cleared;
    }
}

TEST_F(RelicTest, TheFreeRelicCostsNothingWhateverItsPriceAndTheNextOneCostsItsPrice) {
    StartRun(1, true);
    // Five tokens are fewer than the hammer's 6, so only the free purchase can succeed. The
    // balance then goes 5, 5 after the hammer, 1 after the bag at 4, and stays 1 when the
    // hourglass at 3 is refused.
    GiveTokens(5);
    EXPECT_EQ(relics->TryPurchase(kHammer), RelicPurchaseRsp::SuccessFree);  // costs 6
    EXPECT_DOUBLE_EQ(Tokens(), 5);
    EXPECT_FALSE(relics->IsCurrentPurchaseFree());
    // The 5 tokens could not pay for a second hammer either, so this answer shows that ownership
    // is checked before the price.
    EXPECT_EQ(relics->TryPurchase(kHammer), RelicPurchaseRsp::AlreadyOwned);
    EXPECT_EQ(relics->TryPurchase(kBag), RelicPurchaseRsp::Success);
    EXPECT_DOUBLE_EQ(Tokens(), 1);
    EXPECT_EQ(relics->TryPurchase(kHourglass), RelicPurchaseRsp::NotAffordable);
    EXPECT_DOUBLE_EQ(Tokens(), 1);
    EXPECT_FALSE(relics->HasRelic(kHourglass));
    EXPECT_EQ(relics->TryPurchase(4242), RelicPurchaseRsp::InvalidRelic);
    EXPECT_EQ(SavedIds(), (std::vector<int>{kHammer, kBag}));
    EXPECT_FALSE(save->IsDirty()) << "a purchase writes the save at once";
}

TEST_F(RelicTest, LoadingSkipsDuplicateAndUnknownIdsAndAnnouncesTheEffects) {
    auto& saved = *save->Data()->inventory->relics;
    saved = {{kBag}, {4242}, {kBag}, {kHourglass}};
    ChangeCounter changes;
    // Listening starts before StartRun because the notice is raised while the saved relics load.
    // Two relics are taken in, yet one notice covers the whole load.
    Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnRelicChange, &changes,
                                        &ChangeCounter::Hear);
    testsupport::LogCapture log;
    StartRun(2, false);
    Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnRelicChange, &changes,
                                       &ChangeCounter::Hear);
    EXPECT_EQ(relics->GetOwnedRelicCount(), 2);
    EXPECT_EQ(relics->GetOwnedRelics().front()->ID, kBag);
    // The bag's 6 slots count once; adding the repeated entry as well would give 12.
    EXPECT_FLOAT_EQ(relics->GetEffectValue(RelicEffectID::InventoyCapacityAdd), 6.f);
    EXPECT_EQ(changes.raised, 1);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning,
                             "[RelicManager] Duplicate relic ID 6002 in save, skipped."));
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning,
                             "[RelicManager] Relic ID 4242 not found in table, skipped."));
    EXPECT_EQ(saved.size(), 4u) << "skipped ids stay until the next rewrite";
    // The purchase writes the list anew from the owned relics, so the four saved entries become
    // three ids, with the repeated and the unknown one gone.
    GiveTokens(10);
    ASSERT_EQ(relics->TryPurchase(kHammer), RelicPurchaseRsp::Success);
    EXPECT_EQ(SavedIds(), (std::vector<int>{kBag, kHourglass, kHammer}));
}

TEST_F(RelicTest, ASaveWithoutARelicListGainsAnEmptyOne) {
    // Resetting the optional removes the list itself, which is a different state from an empty
    // list. Init has to create it, as code such as SavedIds dereferences it without asking.
    save->Data()->inventory->relics.reset();
    StartRun(1, false);
    ASSERT_TRUE(save->Data()->inventory->relics.has_value());
    EXPECT_TRUE(save->Data()->inventory->relics->empty());
}

TEST_F(RelicTest, OwnershipAchievementsUnlockAtThreeEightAndAllInAnyOrder) {
    StartRun(2, false);
    const auto& rows = tables->table_item.relics;
    ASSERT_GE(rows.size(), 8u);
    GiveTokens(1000);
    // Buying from the last row backwards shows that the thresholds follow the number owned and not
    // particular ids.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        ASSERT_EQ(relics->TryPurchase(it->ID), RelicPurchaseRsp::Success);
        const int owned = relics->GetOwnedRelicCount();
        // Comparing with the condition after each purchase checks both sides of a threshold: still
        // locked at 2 owned, unlocked at 3.
        EXPECT_EQ(save->IsAchievementUnlocked(Tolvo::AchievementID::Relic_3), owned >= 3);
        EXPECT_EQ(save->IsAchievementUnlocked(Tolvo::AchievementID::Relic_8), owned >= 8);
        EXPECT_EQ(save->IsAchievementUnlocked(Tolvo::AchievementID::Relic_All),
                  owned == static_cast<int>(rows.size()));
    }
    relics->DebugClearAllRelics();
    EXPECT_EQ(relics->GetOwnedRelicCount(), 0);
    EXPECT_TRUE(SavedIds().empty());
}

TEST_F(RelicTest, TheBackFillGrantsTheRelicAchievementsOfAnOlderSave) {
    auto& data = *save->Data();
    // Version 0 marks the save as one the back-fill has not handled. The ids go straight into the
    // save, so no purchase can have unlocked anything on the way.
    data.achievement->backfill_version = 0;
    for (int i = 0; i < 8; ++i) {
        data.inventory->relics->push_back({tables->table_item.relics[i].ID});
    }
    StartRun(2, false);
    save->PostInit();
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Relic_3));
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Relic_8));
    // Eight relics are not the whole shipped catalogue, so this one has to stay locked.
    EXPECT_FALSE(save->IsAchievementUnlocked(Tolvo::AchievementID::Relic_All));
}

TEST_F(RelicTest, RebirthRefusalsComeInOrderLevelRelicReward) {
    StartRun(1, false);
    EXPECT_EQ(game->Rebirth(), Tolvo::RebirthRsp::NotReachMaxLevel);
    // The free relic and the reward are both outstanding here, so the answer reveals which check
    // comes first. Settling them one at a time then uncovers the next refusal.
    StartRun(1, true);
    EXPECT_EQ(game->Rebirth(), Tolvo::RebirthRsp::NotUseFreeRelic) << "before the reward check";
    ASSERT_EQ(relics->TryPurchase(kHourglass), RelicPurchaseRsp::SuccessFree);
    EXPECT_EQ(game->Rebirth(), Tolvo::RebirthRsp::NotClaimNGReward);
    ASSERT_EQ(levels->ClaimNGReward(), Tolvo::NGRewardRsp::Success);
    // The refused attempts above must not have left a rebirth running.
    EXPECT_FALSE(game->IsRebirthRunning());
    EXPECT_EQ(game->Rebirth(), Tolvo::RebirthRsp::Success);
    EXPECT_TRUE(game->IsRebirthRunning());
}

}  // namespace
}  // namespace relictest
