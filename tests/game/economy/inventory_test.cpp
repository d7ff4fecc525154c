/*
 * Runs the player's bag through the shared economy fixture: adding, removing, wearing, selling,
 * loading, rebirth, sorting, capacity and the news timer. Tests act on `inventory` and then look
 * at the slots, the save data and `heard`, which keeps the latest change notice and a running
 * count of notices. Some tests reset or remember that count just before the step under test, so
 * that only the notices of that step are measured.
 */
#include "game/economy/inventory/inventory.h"

#include "game/economy/economy_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace economytest;
using Tolvo::InventoryChangeReason;
using Tolvo::ItemEquipRsp;

using Inventory = EconomyTest;

TEST_F(Inventory, SingleCopyItemsAreRefusedOnceOwnedAndAFullBagOnlyTakesForcedItems) {
    EXPECT_TRUE(inventory->AddItem(kCharm, 0, false));
    // The last argument gets a unit past a full bag, as the end of this test shows, but not past
    // the one-copy rule, nor does it let in id 99999 below.
    EXPECT_FALSE(inventory->AddItem(kCharm, 0, true)) << "even forced";
    EXPECT_FALSE(inventory->AddItems(kCharm, 3));
    // A request for five of a single-copy item succeeds with one unit, so the amount is cut to
    // what may be owned. The charm above was already owned, which left nothing to add, and that is
    // why it answered false.
    EXPECT_TRUE(inventory->AddItems(kDragonSword, 5));
    EXPECT_EQ(inventory->GetItemCount(kDragonSword), 1);
    EXPECT_FALSE(inventory->AddItem(99999, 0, true));
    EXPECT_TRUE(inventory->AddItems(kWood, 0)) << "nothing to add";
    EXPECT_EQ(inventory->GetNewItemCount(), 2);

    // The charm and the sword fill two slots, so this brings the bag exactly to its capacity. The
    // forced log then makes Capacity() + 1 entries: capacity limits ordinary adds, not the length
    // of the list.
    EXPECT_TRUE(inventory->AddItems(kWood, inventory->Capacity() - 2));
    EXPECT_TRUE(inventory->IsFull());
    EXPECT_FALSE(inventory->AddItem(kWood, 0, false));
    EXPECT_TRUE(inventory->AddItem(kWood, 0, true));
    EXPECT_EQ(static_cast<int>(Saved().size()), inventory->Capacity() + 1);
    EXPECT_FALSE(save->IsDirty()) << "written at once";
}

TEST_F(Inventory, RemovalsTakeUnequippedUnitsFirstAndUnequipWhateverTheyTake) {
    const auto first = Add(kIronSword);
    Add(kIronSword);
    Add(kIronSword);
    // The equipped sword is the oldest and sits in slot 0, so a removal that simply ran from the
    // front would take it and fail the checks below.
    ASSERT_EQ(inventory->EquipItem(first), ItemEquipRsp::None);
    EXPECT_EQ(inventory->GetNonEquippedItemCount(kIronSword), 2);
    EXPECT_TRUE(inventory->IsItemEquipped(kIronSword));
    EXPECT_TRUE(inventory->RemoveItems(kIronSword, 2));
    ASSERT_EQ(inventory->GetItemCount(kIronSword), 1);
    EXPECT_EQ(inventory->slots[0], first);
    EXPECT_TRUE(first->IsEquiped);
    // One sword is left and two are asked for. The removal of one further down works only because
    // this refused call took nothing.
    EXPECT_FALSE(inventory->RemoveItems(kIronSword, 2)) << "too few: nothing changes";

    // Paying, destroying or selling the equipped weapon leaves no current weapon behind.
    EXPECT_TRUE(inventory->RemoveItems(kIronSword, 1));
    EXPECT_EQ(inventory->CurrentWeapon, nullptr);
    const auto jade = Add(kJadeSword);
    inventory->EquipItem(jade);
    EXPECT_TRUE(inventory->DestroyItem(jade));
    EXPECT_EQ(heard.reason, InventoryChangeReason::ItemDestroyed);
    EXPECT_EQ(heard.mainItem, jade) << "the destroyed unit lives on in the notice";
    EXPECT_EQ(inventory->CurrentWeapon, nullptr);
    // The test still holds the pointer after the unit has left the bag. Such a stale unit is
    // answered with false, not removed twice.
    EXPECT_FALSE(inventory->DestroyItem(jade));
    const auto bronze = Add(kBronzeSword);
    inventory->EquipItem(bronze);
    // The sale of a worn weapon has to clear two things together: the bag's CurrentWeapon and the
    // unit's own IsEquiped flag.
    inventory->OnItemSold(bronze);
    EXPECT_EQ(inventory->CurrentWeapon, nullptr);
    EXPECT_FALSE(bronze->IsEquiped);
}

TEST_F(Inventory, ASaleNamesTheUnitBeforeTheSoldOne) {
    const auto only = Add(kWood);
    // With one unit in the bag there is neither a unit before it nor a new first one, so the
    // notice carries null and listeners have to expect that.
    inventory->OnItemSold(only);
    EXPECT_EQ(heard.reason, InventoryChangeReason::ItemSold);
    EXPECT_EQ(heard.mainItem, nullptr);
    std::vector<Tolvo::ItemPtr> five;
    five.reserve(5);
    for (int i = 0; i < 5; ++i) {
        five.push_back(Add(kWood));
    }
    // Selling index 2 of 0 to 4 names index 1. The bag is then 0, 1, 3, 4, and selling index 0,
    // which has no predecessor, names index 1 again because it moves to the front.
    inventory->OnItemSold(five[2]);
    EXPECT_EQ(heard.mainItem, five[1]);
    inventory->OnItemSold(five[0]);
    EXPECT_EQ(heard.mainItem, five[1]) << "the first sold: the new first";
    // `heard` keeps the values of the previous notice, so only the count can show that the
    // repeated sale raised nothing.
    const int raised = heard.raised;
    inventory->OnItemSold(five[0]);  // no longer owned
    EXPECT_EQ(heard.raised, raised);
}

TEST_F(Inventory, EquippingReplacesTheWornUnitOfThatPartOnly) {
    const auto iron = Add(kIronSword);
    const auto jade = Add(kJadeSword);
    const auto robe = Add(kRobe);
    inventory->EquipItem(iron);
    inventory->EquipItem(robe);
    // Both swords use the weapon part, so iron comes off, while the robe stays on. That the robe
    // is still worn shows below, where equipping it again reports Unequip.
    EXPECT_EQ(inventory->EquipItem(jade), ItemEquipRsp::None);
    EXPECT_FALSE(iron->IsEquiped);
    // CurrentWeapon is compared with the unit's Prototype, not with the unit, so which unit is
    // worn has to be read from its IsEquiped flag.
    EXPECT_EQ(inventory->CurrentWeapon, jade->Prototype);
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Equip_Blue));
    EXPECT_EQ(inventory->EquipItem(robe), ItemEquipRsp::None);  // the toggle takes it off
    EXPECT_EQ(heard.reason, InventoryChangeReason::Unequip);
    EXPECT_EQ(inventory->CurrentWeapon, jade->Prototype);
    EXPECT_EQ(inventory->EquipItem(Add(kWood)), ItemEquipRsp::InvalidItem);
    // Without the hero's body power the chain armour stays off.
    EXPECT_EQ(inventory->EquipItem(Add(kChainArmour)), ItemEquipRsp::RequirementFail);
    EXPECT_EQ(inventory->GetEquipmentOfPart(Tolvo::EquipmentItem::EquipPart::Body), nullptr);
}

TEST_F(Inventory, LoadingRepairsDoubledSingleCopiesDropsUnknownIdsAndEquipsSilently) {
    // Level 99 lies above the table's last level on purpose; Init brings it down to the maximum,
    // which UpgradeLevel confirms below.
    save->Data()->inventory->capacity_level = 99;
    // Each entry holds id, level and the equipped flag. Of the two dragon swords the second, worn
    // and at level 5, survives but takes the first one's place; of the two charms the first, at
    // level 0, survives.
    save->Data()->inventory->items = std::vector<Tolvo::ItemSave>{
        {kDragonSword, 3, false}, {kCharm, 0, false}, {77777, 0, false},
        {kDragonSword, 5, true},  {kCharm, 1, false}, {kIronSword, 2, true},
        {kBronzeSword, 1, true}};
    save->MarkDirty();
    testsupport::LogCapture log;
    heard.raised = 0;
    inventory->Init();
    // The number after each id counts the copies dropped, not those found: two entries of each
    // leave one to drop.
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Warning,
                     "Removed duplicate single-ownership items from save: 1006 x1, 4001 x1"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Item ID 77777 not found in Database!"));
    EXPECT_FALSE(save->IsDirty()) << "the repaired list is written at once";
    EXPECT_EQ(Ids(), (std::vector<int>{kDragonSword, kCharm, kIronSword, kBronzeSword}));
    EXPECT_EQ(inventory->slots[0]->Level, 5);
    EXPECT_EQ(inventory->slots[1]->Level, 0) << "a unique item keeps its first entry";
    // Three loaded swords carry the equipped flag. They are put on in list order, each replacing
    // the one before, so the bronze sword in slot 3 stays.
    EXPECT_EQ(inventory->CurrentWeapon, inventory->slots[3]->Prototype) << "the later one wins";
    EXPECT_EQ(inventory->UpgradeLevel, tables->table_item.InventoryMaxLevel());
    EXPECT_EQ(inventory->GetNewItemCount(), 0);
    // The whole load raises one notice without a payload, although several units were put on along
    // the way.
    EXPECT_EQ(heard.raised, 1);
    EXPECT_FALSE(heard.lastHadPayload);
}

TEST_F(Inventory, ARebirthKeepsOnlyFactorOneEquipmentAndUniqueItems) {
    const auto dragon = Add(kDragonSword, 8);
    inventory->EquipItem(dragon);
    Add(kCharm);
    Add(kHammer);
    inventory->AddItems(kWood, 3);
    inventory->DebugSetCapacityLevel(4);
    heard.raised = 0;
    inventory->OnRebirthReset();
    // Being limited to one copy is not enough to survive: the charm goes with the wood, while the
    // dragon sword and the hammer stay.
    EXPECT_EQ(Ids(), (std::vector<int>{kDragonSword, kHammer}));
    EXPECT_FALSE(dragon->IsEquiped);
    EXPECT_EQ(dragon->Level, 8);
    EXPECT_EQ(inventory->CurrentWeapon, nullptr);
    EXPECT_EQ(save->Data()->inventory->capacity_level, 0);
    EXPECT_EQ(Saved().size(), 2u);
    // No notice goes out although units left and capacity fell, so code that follows notices
    // learns nothing of the reset here.
    EXPECT_EQ(heard.raised, 0);
}

TEST_F(Inventory, SortingOrdersAndAnUnknownOrderStillAnnounces) {
    Add(kJadeSword);      // blue 3000
    Add(kWood);           // white 100
    Add(kIronSword);      // white 200
    Add(kVipInvitation);  // green 1000
    // The four units are chosen so that each order gives its own list. Order 0 comes out from
    // white to blue, order 1 puts the two swords last, and order 2 climbs in price from 100 to
    // 3000.
    inventory->SortItems(0);
    EXPECT_EQ(Ids(), (std::vector<int>{kIronSword, kWood, kVipInvitation, kJadeSword}));
    inventory->SortItems(1);
    EXPECT_EQ(Ids(), (std::vector<int>{kWood, kVipInvitation, kIronSword, kJadeSword}));
    inventory->SortItems(2);
    EXPECT_EQ(Ids(), (std::vector<int>{kWood, kIronSword, kVipInvitation, kJadeSword}));
    heard.raised = 0;
    // Seven is no known order, so the list stays as order 2 left it, yet one Sorted notice still
    // goes out.
    inventory->SortItems(7);
    EXPECT_EQ(Ids(), (std::vector<int>{kWood, kIronSword, kVipInvitation, kJadeSword}));
    EXPECT_EQ(heard.raised, 1);
    EXPECT_EQ(heard.reason, InventoryChangeReason::Sorted);
    EXPECT_FALSE(inventory->SwapItem(0, 9));
    EXPECT_TRUE(inventory->SwapItem(0, 3));
    EXPECT_EQ(Ids().front(), kJadeSword);
}

TEST_F(Inventory, CapacityUpgradesPayTheirLevelsCostsInOrder) {
    using Rsp = Tolvo::InventoyCapacityUpgradeRsp;
    const int base = inventory->Capacity();
    EXPECT_EQ(inventory->CheckCapacityUpgradable(), 0);
    EXPECT_EQ(inventory->UpgradeCapacity(), Rsp::NotAffordable);
    wallet->AddCurrency(Tolvo::CurrencyID::Coin, 1000000, "", true);
    EXPECT_EQ(inventory->CheckCapacityUpgradable(), 1);
    EXPECT_EQ(inventory->UpgradeCapacity(), Rsp::None);
    EXPECT_EQ(inventory->Capacity(), base + 3);
    EXPECT_EQ(heard.reason, InventoryChangeReason::CapacityUpgrade);
    EXPECT_EQ(wallet->GetBalance(Tolvo::CurrencyID::Coin).ToDouble(), 1000000 - 300);
    inventory->DebugSetCapacityLevel(3);  // costs coin and two logs of wood
    EXPECT_EQ(inventory->UpgradeCapacity(), Rsp::NotEnoughMaterial);
    // Three logs against a cost of two leave one, so the upgrade consumes the material and does
    // not merely check for it.
    inventory->AddItems(kWood, 3);
    EXPECT_EQ(inventory->UpgradeCapacity(), Rsp::None);
    EXPECT_EQ(inventory->GetItemCount(kWood), 1);
    const int max = tables->table_item.InventoryMaxLevel();
    inventory->DebugSetCapacityLevel(max + 5);
    EXPECT_EQ(inventory->UpgradeLevel, max);
    EXPECT_TRUE(inventory->IsMaxLevel());
    EXPECT_EQ(inventory->UpgradeCapacity(), Rsp::MaxLevel);
}

TEST_F(Inventory, TheNewsComesThirtySecondsInAndARareFindPostponesIt) {
    EXPECT_EQ(inventory->NextNewsTime(), 30);
    for (int i = 0; i < 31; ++i) {
        driver.Step(1.0);
    }
    // The new wait is at least 1200 seconds; the bound allows for stepped seconds that may already
    // have been taken off it.
    EXPECT_GE(inventory->NextNewsTime(), 1200 - 31);
    const float before = inventory->NextNewsTime();
    driver.Step(1.0);
    Add(1005);  // in the news pool
    // An undisturbed timer would read exactly one second less, so a different value shows that the
    // find set a new time.
    EXPECT_NE(inventory->NextNewsTime(), before - 1);
    // A platform name shows as written, never as markup.
    const auto text = inventory->NewsBannerText(1005, "<color=red>x");
    ASSERT_TRUE(text);
    // The opening bracket is doubled so that it is shown as a character and does not start a tag;
    // the closing one stays as it was.
    EXPECT_NE(text->find("<<color=red>x"), std::string::npos) << *text;
    EXPECT_FALSE(inventory->NewsBannerText(424242, "a"));
}

}  // namespace
