/*
 * Covers what a player can do to a single unit: forge it, merge parts into it, exchange it for
 * currency or choose its option. The calls go through the fixture's inventory, wallet and save,
 * while the tests edit the item table in place to steer the outcome. A new table row can be used
 * only after another Init. A refused call must leave coin and bag as they were, whereas a failed
 * forge attempt is a real attempt and costs both coin and a level.
 */
#include "game/economy/economy_fixture.h"

namespace {

using namespace economytest;
using Tolvo::CurrencyID;
using Tolvo::InventoryChangeReason;
using Tolvo::ItemMergeRsp;
using Tolvo::ItemUpgradeRsp;

struct Forge : EconomyTest {
    // Returned by reference, so an edit made in a test changes the chances and rows that the
    // inventory then works with.
    Tolvo::ItemDatabase& Db() { return tables->table_item; }
    double Coin() const { return wallet->GetBalance(CurrencyID::Coin).ToDouble(); }
};

TEST_F(Forge, TheChanceFallsWithTheLevelAndStopsAtNineInTen) {
    auto& db = Db();
    db.coef_numerator = 50;
    db.coef_denominator = 60;
    db.coef_quad = 1;
    EXPECT_NEAR(db.CalculateItemUpgradeProbability(0), 50.0 / 60, 1e-6);
    EXPECT_NEAR(db.CalculateItemUpgradeProbability(1), 50.0 / 61, 1e-6);
    // The chance is numerator / (denominator + quad x level squared). At level 10 that is 50 / (60
    // + 100) = 0.3125, and at level 1 it is 50 / 61.
    EXPECT_NEAR(db.CalculateItemUpgradeProbability(10), 0.3125, 1e-6);
    db.coef_numerator = 1e6;
    // Without the cap the result would be far above 1. Even the best odds leave one failure in
    // ten, so no test can count on a single attempt succeeding.
    EXPECT_FLOAT_EQ(db.CalculateItemUpgradeProbability(0), 0.9f);
}

TEST_F(Forge, RefusalsComeInOrderAndSpendNothing) {
    const auto sword = Add(kIronSword, 5);  // white: five stars at most
    wallet->AddCurrency(CurrencyID::Coin, 1000, "", true);
    // The sword is already at its highest level, so two refusals apply, and the missing tool is
    // the one reported. With the hammer added, the same call reports the level.
    EXPECT_EQ(inventory->UpgradeItem(sword), ItemUpgradeRsp::NoCraftTool) << "first, at any level";
    Add(kHammer);
    EXPECT_EQ(inventory->UpgradeItem(sword), ItemUpgradeRsp::AlreadyMaxLevel);
    EXPECT_EQ(inventory->UpgradeItem(Add(kWood)), ItemUpgradeRsp::InvalidItem);
    EXPECT_EQ(inventory->UpgradeItem(nullptr), ItemUpgradeRsp::InvalidItem);
    EXPECT_EQ(Coin(), 1000);
    const auto dragon = Add(kDragonSword);  // red: 30000 an attempt
    // The 1000 coin cover only a fraction of the 30000 asked, and the balance stays whole: nothing
    // is paid in part.
    EXPECT_EQ(inventory->UpgradeItem(dragon), ItemUpgradeRsp::NotAffordable);
    EXPECT_EQ(Coin(), 1000);
}

TEST_F(Forge, AFailureCostsCoinAndALevelAndASuccessKeepsTheWeaponEquipped) {
    Add(kHammer);
    const auto sword = Add(kJadeSword);
    inventory->EquipItem(sword);
    wallet->AddCurrency(CurrencyID::Coin, 100000, "", true);
    Db().coef_numerator = 0;  // never succeeds
    // Saving here clears the dirty flag, so the flag seen after the forge can come only from the
    // forge itself.
    save->ForceSave();
    EXPECT_EQ(inventory->UpgradeItem(sword), ItemUpgradeRsp::UpgradeFail);
    EXPECT_EQ(sword->Level, 0) << "level 0 stays 0";
    EXPECT_EQ(Coin(), 100000 - 700) << "a failed attempt still costs";
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Equip_Forge_Fail));
    EXPECT_EQ(heard.reason, InventoryChangeReason::ItemUpgrade);
    EXPECT_EQ(heard.mainItem, sword);
    EXPECT_TRUE(save->IsDirty()) << "a forge marks the save rather than writing it";
    // Level 0 cannot show the loss of a level, so the failure is repeated from level 4, where it
    // drops to 3.
    sword->SetLevel(4);
    EXPECT_EQ(inventory->UpgradeItem(sword), ItemUpgradeRsp::UpgradeFail);
    EXPECT_EQ(sword->Level, 3);

    Db().coef_numerator = 1e6;  // nine in ten
    int successes = 0;
    // Each try gains 0.8 of a level on average, 0.9 up and 0.1 down, so getting from 3 to 5 within
    // forty tries is all but certain. The outcome is still random, which is why the checks below
    // ask for a minimum and not an exact level.
    for (int i = 0; i < 40 && sword->Level < 10; ++i) {
        successes += inventory->UpgradeItem(sword) == ItemUpgradeRsp::Success;
    }
    EXPECT_GT(successes, 0);
    EXPECT_EQ(inventory->CurrentWeapon, sword->Prototype);
    EXPECT_TRUE(sword->IsEquiped);
    ASSERT_GE(sword->Level, 5) << "nine in ten over forty tries from level 3";
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Equip_Forge_5));
}

TEST_F(Forge, AMergeTakesOneOfEachPartAndMakesTheItem) {
    // The book needs parts 1, 2 and 3. Two copies of the first and one of the third make three
    // units but still not a recipe, so the test tells counting units apart from checking each
    // part.
    inventory->AddItems(50011, 2);
    Add(50013);
    const auto part = inventory->slots.front();
    EXPECT_FALSE(inventory->CheckItemMerge(part));
    EXPECT_EQ(inventory->GetMissingParts(kSwordBook), std::vector<int>{50012});
    EXPECT_EQ(inventory->MergeItem(part), ItemMergeRsp::NotEnoughMaterial);
    EXPECT_EQ(inventory->slots.size(), 3u);
    Add(50012);
    EXPECT_TRUE(inventory->CheckItemMerge(part));
    EXPECT_EQ(inventory->MergeItem(part), ItemMergeRsp::None);
    // One of each part is used up: the second copy of part 1 stays and the new book goes to the
    // end of the list.
    EXPECT_EQ(Ids(), (std::vector<int>{50011, kSwordBook}));
    EXPECT_TRUE(inventory->slots.back()->IsNew);
    EXPECT_EQ(heard.reason, InventoryChangeReason::Merged);
    EXPECT_EQ(heard.mainItem, inventory->slots.back());
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Book_Merged));
    EXPECT_EQ(inventory->MergeItem(Add(kWood)), ItemMergeRsp::NotMergeableItem);
}

TEST_F(Forge, AnEmptyRecipeOrAnOwnedSingleCopyResultMergesNothing) {
    auto& db = Db();
    auto stray = db.materials.front();
    // The recipe is collected from part 1 upwards, so with only a part 2 it is empty. An empty
    // recipe has no missing parts, and if that counted as complete the merge would give out a
    // sword for nothing.
    stray.ID = kIronSword * 10 + 2;  // reads as a part of the sword, which has no part 1
    db.materials.push_back(stray);
    stray.ID = kCharm * 10 + 1;  // the only part of a unique item
    db.materials.push_back(stray);
    // The ids are indexed by Init, so it has to run after both rows are in and before Add asks for
    // them.
    db.Init();
    const auto strayPart = Add(kIronSword * 10 + 2);
    const int before = static_cast<int>(inventory->slots.size());
    EXPECT_EQ(inventory->MergeItem(strayPart), ItemMergeRsp::NotMergeableItem);
    EXPECT_EQ(static_cast<int>(inventory->slots.size()), before);
    EXPECT_EQ(inventory->GetItemCount(kIronSword), 0);
    Add(kCharm);
    // The recipe is complete here, but the charm is already owned and allows one copy. The refusal
    // must come before the part is taken, and the count below shows it still in the bag.
    EXPECT_EQ(inventory->MergeItem(Add(kCharm * 10 + 1)), ItemMergeRsp::InvalidItem);
    EXPECT_EQ(inventory->GetItemCount(kCharm * 10 + 1), 1);
}

TEST_F(Forge, ExchangesSellTheUnitForItsCurrency) {
    using Rsp = Tolvo::ItemExchangeRsp;
    const auto vase = Add(kVase);
    heard.raised = 0;
    EXPECT_EQ(inventory->ExchangeItem(vase), Rsp::None);
    EXPECT_EQ(heard.raised, 1);
    EXPECT_EQ(heard.reason, InventoryChangeReason::ItemSold);
    // The balance is read only after a wallet update, so the test does not depend on the sale
    // being credited within the call itself.
    wallet->OnUpdate(1);
    EXPECT_EQ(Coin(), 3000);
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Good_Deal));
    EXPECT_EQ(inventory->ExchangeItem(Add(kVipInvitation)), Rsp::None);
    wallet->OnUpdate(1);
    EXPECT_EQ(wallet->GetBalance(CurrencyID::ShopVipToken).ToDouble(), 50);
    EXPECT_EQ(inventory->ExchangeItem(Add(kWood)), Rsp::InvalidItem);
    auto& db = Db();
    auto plain = db.consumables.front();
    plain.ID = 2999;
    // Two refusals are told apart. Wood gets InvalidItem, while this consumable, whose cleared
    // subtype names no currency to pay in, gets ItemNotExchangable and stays in the bag.
    plain.subType = Tolvo::ItemSubType::None;
    db.consumables.push_back(plain);
    db.Init();
    EXPECT_EQ(inventory->ExchangeItem(Add(2999)), Rsp::ItemNotExchangable);
    EXPECT_EQ(inventory->GetItemCount(2999), 1);
}

TEST_F(Forge, AUnitThatLeftTheBagIsRefusedBeforeAnythingIsPaidOrGranted) {
    using Tolvo::ItemEquipRsp;
    using Tolvo::ItemExchangeRsp;
    Add(kHammer);
    const auto vase = Add(kVase);
    const auto sword = Add(kJadeSword);
    const auto taiji = Add(kTaiji);
    // Tool and coin are both at hand, so the refusals below can come only from the unit no longer
    // being owned.
    wallet->AddCurrency(CurrencyID::Coin, 100000, "", true);
    ASSERT_EQ(inventory->ExchangeItem(vase), ItemExchangeRsp::None);
    ASSERT_TRUE(inventory->RemoveItem(sword));
    ASSERT_TRUE(inventory->RemoveItem(taiji));
    wallet->OnUpdate(1);
    // Read after the update, so the vase's one proper payment is already included and any later
    // change would be a second one.
    const double coin = Coin();

    EXPECT_EQ(inventory->ExchangeItem(vase), ItemExchangeRsp::InvalidItem) << "sold once only";
    EXPECT_EQ(inventory->UpgradeItem(sword), ItemUpgradeRsp::InvalidItem);
    EXPECT_EQ(inventory->EquipItem(sword), ItemEquipRsp::InvalidItem);
    // Option 1 is valid for this item, as the next test shows, so ownership alone decides here.
    EXPECT_FALSE(inventory->SetUniqueItemLevel(taiji, 1));
    wallet->OnUpdate(1);
    EXPECT_EQ(Coin(), coin);
    EXPECT_FALSE(sword->IsEquiped);
    EXPECT_EQ(inventory->CurrentWeapon, nullptr);
    EXPECT_EQ(taiji->Level, 0);
}

TEST_F(Forge, AUniqueItemsOptionIsChosenWithinItsList) {
    const auto taiji = Add(kTaiji);
    EXPECT_TRUE(inventory->SetUniqueItemLevel(taiji, 2));
    EXPECT_EQ(taiji->Level, 2);
    EXPECT_EQ(heard.reason, InventoryChangeReason::ItemUpgrade);
    // Options 0 to 2 exist, so 3 and -1 are the nearest misses on either side. An item without
    // options refuses even 0.
    EXPECT_FALSE(inventory->SetUniqueItemLevel(taiji, 3));
    EXPECT_FALSE(inventory->SetUniqueItemLevel(taiji, -1));
    EXPECT_FALSE(inventory->SetUniqueItemLevel(Add(kCharm), 0)) << "no options";
    EXPECT_EQ(taiji->Level, 2);
}

}  // namespace
