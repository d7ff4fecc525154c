// What the held talent changes in the systems that read it: the offline limit, the forge chance,
// the shop's refresh bonus, the hero's stats and the battle's damage factors.

#include <gtest/gtest.h>

#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/talent/talent_fixture.h"

namespace {

using namespace talenttest;
using Tolvo::StatID;

// Each call to Hold ends whatever talent was held before, so a test can move from one talent to
// the next without any cleanup.
struct TalentEffects : TalentTest {
    // Holds one talent of that effect, drawn from a pool of itself alone.
    void Hold(TalentID id, float effect) {
        // With a single row in the pool the draw has one possible outcome, so no test here depends
        // on the random roll for which talent it gets.
        UseTable({Row(id, 1, TalentRarity::Mortal, effect)});
        // Opens a fresh pending choice. Without it a second Hold in the same test would find
        // nothing to draw for, and TryEnsureInitialRoll would return false.
        talents->OnRebirthReset();
        ASSERT_TRUE(talents->TryEnsureInitialRoll());
        ASSERT_EQ(talents->TrySelectTalent(id), Tolvo::SelectTalentRsp::Success);
    }
};

TEST_F(TalentEffects, TheOfflineTalentLengthensTheLimitByItsHours) {
    tables->table_economy.maxOfflineTimeMins = 120;
    EXPECT_DOUBLE_EQ(game->MaxOfflineTimeMins(), 120);
    Hold(TalentID::MoreOfflineRewardingTime, 2);
    // The effect counts hours while the limit is in minutes: 120 + 2 * 60 = 240, which is 240 * 60
    // = 14400 seconds.
    EXPECT_DOUBLE_EQ(game->MaxOfflineTimeMins(), 240);
    EXPECT_DOUBLE_EQ(game->MaxOfflineTimeSeconds(), 14400);
    // The effect is 2 again, so a limit that ignored which talent is held would still read 240
    // here.
    Hold(TalentID::BossExpert, 2);
    EXPECT_DOUBLE_EQ(game->MaxOfflineTimeMins(), 120) << "another talent adds nothing";
}

TEST_F(TalentEffects, TheSmithsSonAddsToTheForgeChanceUnderItsCap) {
    // Read while no talent is held, so it is the base that the talent adds to.
    const float plain = tables->table_item.CalculateItemUpgradeProbability(3);
    Hold(TalentID::BlackSmithSon, 0.1f);
    EXPECT_FLOAT_EQ(tables->table_item.CalculateItemUpgradeProbability(3),
                    std::min(plain + 0.1f, 0.9f));
    // An effect of 5 overshoots the cap from any base of zero or more, so this case reaches 0.9
    // whatever the shipped table says.
    Hold(TalentID::BlackSmithSon, 5.f);
    EXPECT_FLOAT_EQ(tables->table_item.CalculateItemUpgradeProbability(3), 0.9f);
}

TEST_F(TalentEffects, TheMerchantTalentAddsRefreshTokensRoundedHalfToEven) {
    auto& scene = driver->GetScene();
    scene.CreateNode("wallet").AddComponent<Tolvo::WalletManager>().Init();
    scene.CreateNode("inventory").AddComponent<Tolvo::Inventory>().Init();
    auto& shop = scene.CreateNode("shop").AddComponent<Tolvo::ShopManager>();
    shop.Init();
    // The bonus without a talent is measured rather than taken as zero, so the cases check the
    // talent's share alone.
    const int plain = shop.GetRefreshCountBonus();
    struct Case {
        float effect;
        int extra;
    };
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding half up would give 3
    // for the first, and cutting off the fraction would give 3 for the second. The effect of -3
    // counts as 0 and takes nothing away.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{5.f, 5}, Case{-3.f, 0}}) {
        Hold(TalentID::ShopRefreshBonus, c.effect);
        EXPECT_EQ(shop.GetRefreshCountBonus(), plain + c.extra) << c.effect;
    }
}

TEST_F(TalentEffects, StatTalentsAddTheirModifierOnlyWhileHeld) {
    auto& scene = driver->GetScene();
    scene.CreateNode("wallet").AddComponent<Tolvo::WalletManager>().Init();
    scene.CreateNode("inventory").AddComponent<Tolvo::Inventory>().Init();
    auto& attributes = scene.CreateNode("attributes").AddComponent<Tolvo::AttributeManager>();
    attributes.Init();
    attributes.PostInit();
    const double attack = attributes.GetStatValue(StatID::Attack).ToDouble();
    const double luck = attributes.GetStatValue(StatID::Luck).ToDouble();
    // Nothing is called on the attributes between Hold and the reading, so the new value has to
    // follow from the change of talent itself.
    Hold(TalentID::BonusAtk, 5);
    EXPECT_DOUBLE_EQ(attributes.GetStatValue(StatID::Attack).ToDouble(), attack + 5);
    Hold(TalentID::BornLucky, 4);
    EXPECT_DOUBLE_EQ(attributes.GetStatValue(StatID::Attack).ToDouble(), attack)
        << "the old talent's modifier went";
    EXPECT_DOUBLE_EQ(attributes.GetStatValue(StatID::Luck).ToDouble(), luck + 4);
    Hold(TalentID::BonusAtk, -5);
    EXPECT_DOUBLE_EQ(attributes.GetStatValue(StatID::Attack).ToDouble(), attack)
        << "a negative effect adds nothing";
    talents->OnRebirthReset();
    EXPECT_DOUBLE_EQ(attributes.GetStatValue(StatID::Luck).ToDouble(), luck);
}

TEST_F(TalentEffects, ExpertTalentsRaiseDamageOnlyInTheirOwnFight) {
    auto& scene = driver->GetScene();
    scene.CreateNode("wallet").AddComponent<Tolvo::WalletManager>().Init();
    scene.CreateNode("inventory").AddComponent<Tolvo::Inventory>().Init();
    auto& battle = scene.CreateNode("battle").AddComponent<Tolvo::BattleManager>();
    battle.Init();
    Hold(TalentID::MinionExpert, 0.4f);
    float highest = 0;
    // The bonus is drawn anew on each call, between 0 and the effect. If the draw is even, the
    // chance that 200 of them all stay at or below 0.2 is about 0.5 to the power 200, so the check
    // after the loop does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        const float bonus = battle.GetFinalDamageTalentBonus();
        EXPECT_GE(bonus, 0.f);
        EXPECT_LE(bonus, 0.4f);
        highest = std::max(highest, bonus);
    }
    EXPECT_GT(highest, 0.2f) << "drawn over the whole range";
    Hold(TalentID::BossExpert, 0.4f);
    EXPECT_EQ(battle.GetFinalDamageTalentBonus(), 0.f) << "outside a boss challenge";
    EXPECT_EQ(battle.GetFistTalentCriticalDamageBonus(), 0.f);
    Hold(TalentID::Fist_2, 0.6f);
    EXPECT_EQ(battle.GetFistTalentCriticalDamageBonus(), 0.f) << "bare-handed";
    EXPECT_EQ(battle.GetSwordTalentExtraFactor(), 0.f) << "no sword in hand";
}

}  // namespace
