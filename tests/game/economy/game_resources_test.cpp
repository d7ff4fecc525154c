/*
 * Tests how Game grants, checks and consumes lists of resource lines, using the wallet and
 * inventory of the economy fixture. A spy on the two grant events records what is announced, and
 * the balances and item counts show what really arrived. Further tests cover lines that compete
 * for bag space, platform gifts that wait until the bag can take them, and the icon, colour and
 * name of a line.
 */
#include "game/economy/economy_fixture.h"

namespace {

using namespace economytest;
using Tolvo::CurrencyID;
using Tolvo::GrantResourceRsp;
using Tolvo::ResourceEntry;
using Tolvo::ResourceNotification;
using Tolvo::ResourceType;

// Payloads are copied, so a test can look at them after the event is over. An argument of another
// type is ignored.
struct GrantSpy {
    std::vector<ResourceEntry> single;
    std::vector<std::vector<ResourceEntry>> packed;
    void Single(Tolvo::EventArg arg) {
        if (const auto* entry = arg.As<ResourceEntry>()) {
            single.push_back(*entry);
        }
    }
    void Packed(Tolvo::EventArg arg) {
        if (const auto* list = arg.As<std::vector<ResourceEntry>>()) {
            packed.push_back(*list);
        }
    }
};

struct Resources : EconomyTest {
    GrantSpy spy;
    void SetUp() override {
        EconomyTest::SetUp();
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::GrantResource, &spy,
                                            &GrantSpy::Single);
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::GrantResourcePacked, &spy,
                                            &GrantSpy::Packed);
    }
    void TearDown() override {
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::GrantResource, &spy,
                                           &GrantSpy::Single);
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::GrantResourcePacked, &spy,
                                           &GrantSpy::Packed);
        // The base part goes last, mirroring SetUp, so the spy is withdrawn while the managers of
        // the fixture are still in place.
        EconomyTest::TearDown();
    }
    static ResourceEntry ItemLine(int id, double amount) {
        return {ResourceType::Item, id, amount};
    }
    static ResourceEntry Coin(double amount) {
        return {ResourceType::Currency, static_cast<int>(CurrencyID::Coin), amount};
    }
    // Relies on each unit of wood taking a slot of its own: with a capacity of 20, 3 slots used
    // and 1 to stay free, it adds 16. At least the requested number of slots must be empty
    // beforehand, or the amount turns negative.
    void FillBagLeaving(int free) {
        inventory->AddItems(
            kWood, inventory->Capacity() - static_cast<int>(inventory->slots.size()) - free);
    }
};

TEST_F(Resources, ItemLinesGrantWholeUnitsAndNoticesFollowTheirKind) {
    game->GrantResource(ItemLine(kWood, 1.7), ResourceNotification::Single);
    EXPECT_EQ(inventory->GetItemCount(kWood), 1);
    // Fractions are cut per grant and not carried over: 1.7 gives 1 and 2.9 gives 2, so 3 in
    // total, where the sum of 4.6 would have given 4. Being silent, this grant adds nothing to the
    // spy.
    game->GrantResource(ItemLine(kWood, 2.9), ResourceNotification::Silent);
    EXPECT_EQ(inventory->GetItemCount(kWood), 3);
    ASSERT_EQ(spy.single.size(), 1u);
    EXPECT_EQ(spy.single[0].amount.ToDouble(), 1.7) << "the line as granted";

    // Unit coin lines count hours of battle production: none without a battle.
    const std::vector<ResourceEntry> lines{Coin(40), {ResourceType::Currency, 1, 2, true}};
    game->GrantResources(lines, ResourceNotification::Packed);
    ASSERT_EQ(spy.packed.size(), 1u);
    EXPECT_TRUE(spy.packed[0][1].unitAmount) << "packed lines stay as passed";
    // An empty list raises no packed event, so the count stays at one.
    game->GrantResources({}, ResourceNotification::Packed);
    EXPECT_EQ(spy.packed.size(), 1u);
    // The balance is read after the wallet's update. The 40 come from the plain line alone, as the
    // unit line adds nothing here.
    wallet->OnUpdate(1);
    EXPECT_EQ(wallet->GetBalance(CurrencyID::Coin).ToDouble(), 40);
}

TEST_F(Resources, ChecksAndCostsOfMixedLines) {
    wallet->AddCurrency(CurrencyID::Coin, 100, "", true);
    inventory->AddItems(kWood, 2);
    // Currency and items are paid from one list: 100 - 60 leaves 40 coins and 2 - 2 leaves no
    // wood, so the same cost fails at the end. The line of zero does not stand in the way.
    const std::vector<ResourceEntry> cost{Coin(60), ItemLine(kWood, 2), Coin(0)};
    EXPECT_TRUE(game->CheckResources(cost));
    EXPECT_TRUE(game->CheckResources({}));
    EXPECT_FALSE(game->CheckResource({ResourceType::Treasure, 1, 1}));
    EXPECT_TRUE(game->CheckResource({ResourceType::Treasure, 1, 0})) << "nothing to check";
    game->ConsumeResources(cost, "Test");
    EXPECT_EQ(wallet->GetBalance(CurrencyID::Coin).ToDouble(), 40);
    EXPECT_EQ(inventory->GetItemCount(kWood), 0);
    EXPECT_FALSE(game->CheckResources(cost));
}

TEST_F(Resources, LinesOfOneListShareTheBagsFreeSlots) {
    FillBagLeaving(1);
    EXPECT_EQ(game->CheckCanGrantResource(ItemLine(kIronSword, 1), false),
              GrantResourceRsp::Success);
    // Coins need no slot, so they fit beside the item that takes the last one.
    EXPECT_EQ(game->CheckCanGrantResources({ItemLine(kIronSword, 1), Coin(5)}, false),
              GrantResourceRsp::Success);
    // One free slot takes one of two item lines, not both.
    EXPECT_EQ(game->CheckCanGrantResources({ItemLine(kIronSword, 1), ItemLine(kRobe, 1)}, false),
              GrantResourceRsp::InventoryFull);
    // Makes room first, so a full bag cannot be the answer. No charm is owned yet: the two lines
    // clash with each other inside one list.
    inventory->RemoveItems(kWood, 5);
    EXPECT_EQ(game->CheckCanGrantResources({ItemLine(kCharm, 1), ItemLine(kCharm, 1)}, false),
              GrantResourceRsp::UniqueItemAlreadyOwned);
    inventory->AddItem(kCharm, 0, false);
    EXPECT_EQ(game->CheckCanGrantResource(ItemLine(kCharm, 1), false),
              GrantResourceRsp::UniqueItemAlreadyOwned);
    // An id that is not in the catalogue does not block a grant; the check reports success for it.
    EXPECT_EQ(game->CheckCanGrantResource(ItemLine(424242, 1), false), GrantResourceRsp::Success);
}

TEST_F(Resources, AGiftTheBagCannotTakeStaysPending) {
    tables->table_reward.rewardMap.push_back(
        {"gift_charm", "", "gift_charm_name", ItemLine(kCharm, 1)});
    auto& gifts = *game->EnsurePlatformSave()->pending_gifts;
    // Entries are written straight into the record, bypassing the server path, so the test starts
    // with two pending gifts of known counts.
    gifts.push_back({std::string("gift_charm"), 1});
    gifts.push_back({std::string("gift_refresh_token"), 2});
    inventory->AddItem(kCharm, 0, false);
    EXPECT_FALSE(game->TryClaimPlatformGift("gift_charm")) << "already owned";
    // A refused claim leaves both entries in place and announces nothing, so the player can try
    // again later.
    EXPECT_EQ(game->GetPendingPlatformGifts().size(), 2u);
    EXPECT_TRUE(spy.single.empty());
    inventory->RemoveItems(kCharm, 1);
    // The charm is no longer owned, so this time the missing slot alone refuses the claim. Taking
    // out one wood below is enough to let it through.
    FillBagLeaving(0);
    EXPECT_FALSE(game->TryClaimPlatformGift("gift_charm")) << "the bag is full";
    inventory->RemoveItems(kWood, 1);
    EXPECT_TRUE(game->TryClaimPlatformGift("gift_charm"));
    EXPECT_EQ(inventory->GetItemCount(kCharm), 1);

    EXPECT_TRUE(game->TryClaimPlatformGift("gift_refresh_token"));
    // One notice for the charm and one for the tokens: 2 units of 5 are granted as a single line
    // of 10.
    ASSERT_EQ(spy.single.size(), 2u);
    EXPECT_EQ(spy.single[1].amount.ToDouble(), 10) << "five tokens a unit, all units at once";
    EXPECT_TRUE(game->GetPendingPlatformGifts().empty());
    // A claimed gift has left the list, so claiming it again fails, as does an empty id.
    EXPECT_FALSE(game->TryClaimPlatformGift("gift_refresh_token"));
    EXPECT_FALSE(game->TryClaimPlatformGift(""));
}

TEST_F(Resources, IconsColoursAndNamesOfLines) {
    EXPECT_EQ(game->GetResourceIcon(ItemLine(kIronSword, 1)), "art/items/sword_iron.svg");
    EXPECT_EQ(game->GetResourceIcon(Coin(1)), "art/icons/coin_pouch.svg");
    EXPECT_EQ(game->GetResourceName(Coin(1)), "灵石");
    // An unknown item yields an empty name, and a default line yields plain white, so a caller
    // gets a usable value in both cases.
    EXPECT_EQ(game->GetResourceName(ItemLine(424242, 1)), "");
    const base::Color white{1, 1, 1, 1};
    EXPECT_EQ(game->GetResourceColor({}), white);
    EXPECT_NE(game->GetResourceColor(Coin(1)), white);
}

}  // namespace
