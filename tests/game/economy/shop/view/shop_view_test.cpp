// The store tab and its pop-ups, driven by taps on the main screen.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/text_format.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/economy/item/view/item_sell_confirm_view.h"
#include "game/economy/shop/view/shop_item_view.h"
#include "game/economy/shop/view/shop_popups.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/economy/shop/view/shop_wishlist.h"
#include "game/progression/skill/skill_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/add_coin_panel.h"
#include "game/ui/popups/common_cost_confirm_panel.h"
#include "trading_ui_fixture.h"

namespace {

using namespace Tolvo;
using LocalizationSystem::Localization;

// Drives the store page through the whole game screen: tests tap nodes by name or by position and
// then read the shop, wallet, inventory and texts. The view is fetched after the base SetUp, which
// builds the game it belongs to.
struct Store : tradingtest::TradingScreenTest {
    ShopView* view = nullptr;
    void SetUp() override {
        TradingScreenTest::SetUp();
        view = game->shop;
        ASSERT_NE(view, nullptr);
    }
    // Returns void because the ASSERT macros leave the function they stand in with a plain return.
    // A failure in here ends this helper and is recorded, but the calling test goes on.
    void Open() {
        ASSERT_TRUE(driver.Tap("tabStore"));
        ASSERT_TRUE(game->navigation->IsPageActive(view));
    }
    std::vector<ShopItemView*> Cards() const { return view->Cards(); }
    // Cards are built from the same parts, so one is hit by its position rather than by a name.
    // The index must lie within the current row.
    bool TapCard(std::size_t index) {
        return driver.TapAt(Cards()[index]->GetNode().WorldPosition());
    }
    double Tokens() const { return Balance(CurrencyID::ShopRefreshToken); }
};

TEST_F(Store, ACardTappedOpensItsDetailAndBuyingTakesTheCoinAndTheCard) {
    Open();
    // A copy of the row, not a reference. Its shared pointers keep the bought slot alive and
    // comparable after the shop has removed it.
    const auto slots = shop->CurrentShopItems;
    ASSERT_EQ(Cards().size(), slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(Cards()[i]->BindingSlot, slots[i]) << "cards follow the row";
    }
    const ShopSlotPtr& bought = slots[1];
    const ItemData& item = *bought->Data;

    // Too poor: the price shows red, the tip explains, the pop-up stays.
    ASSERT_TRUE(TapCard(1));
    // Gives the screen a step to open the pop-up before its contents are read.
    driver.Step();
    ASSERT_TRUE(Shown(&game->shopItemDetailPop->GetNode()));
    EXPECT_EQ(game->shopItemDetailPop->CurrentSlot(), bought);
    EXPECT_EQ(driver.Read("title"), item.GetName());
    EXPECT_NE(game->shopItemDetailPop->price->Text().find("red"), std::string::npos);
    // Tips are counted from here, so that earlier ones do not matter.
    const std::size_t tips = Tips();
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    EXPECT_EQ(Tips(), tips + 1);
    EXPECT_TRUE(Shown(&game->shopItemDetailPop->GetNode()));
    EXPECT_EQ(inventory->GetItemCount(item.ID), 0);

    // Five coins more than the price: exactly 5 left over at the end proves that the full
    // catalogue price was taken, once.
    Give(CurrencyID::Coin, item.buyPrice + 5);
    ASSERT_TRUE(TapCard(1));
    driver.Step();
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    driver.Step();
    EXPECT_FALSE(Shown(&game->shopItemDetailPop->GetNode()));
    EXPECT_EQ(inventory->GetItemCount(item.ID), 1);
    EXPECT_DOUBLE_EQ(Balance(CurrencyID::Coin), 5);
    // Buying leaves a gap of one card. The row is not filled up again until a refresh.
    ASSERT_EQ(Cards().size(), slots.size() - 1);
    for (ShopItemView* card : Cards()) {
        EXPECT_NE(card->BindingSlot, bought);
    }
}

TEST_F(Store, RefreshClicksWithinTheCooldownRefreshOnceAndLockedCardsStay) {
    Open();
    ASSERT_TRUE(driver.Tap("btnRefresh"));
    ASSERT_TRUE(driver.Tap("btnRefresh"));
    // Two taps with no time between them cost one token, 10 - 1 = 9.
    EXPECT_EQ(Tokens(), 9) << "the second tap fell inside the cooldown";
    // Lets the cooldown run out, so that the next tap on the button counts.
    driver.Run(0.2);

    ASSERT_TRUE(TapCard(0));
    driver.Step();
    // The slot is remembered, not the card, since the refresh below rebuilds the row and the slot
    // is what outlives it.
    const ShopSlotPtr kept = Cards()[0]->BindingSlot;
    ASSERT_TRUE(driver.Tap("btnLock"));
    EXPECT_TRUE(kept->IsLocked);
    EXPECT_EQ(engine::Sprite::Of(*driver.Find("lockIcon")).Source(), tables.table_params.locking);
    // The detail pop-up is closed first, so that the next tap reaches the refresh button on the
    // page.
    ASSERT_TRUE(driver.Tap("btnX"));
    driver.Step();
    ASSERT_TRUE(driver.Tap("btnRefresh"));
    EXPECT_EQ(Tokens(), 8);
    const auto cards = Cards();
    ASSERT_FALSE(cards.empty());
    // The locked card was the first of the row and moves to the end with the refresh.
    EXPECT_EQ(cards.back()->BindingSlot, kept) << "locked slots sort last";
    EXPECT_TRUE(cards.back()->iconLock->ActiveSelf());
    // With a single lock in the row, the first card is a newly drawn one and must not show the
    // icon.
    EXPECT_FALSE(cards.front()->iconLock->ActiveSelf());
}

TEST_F(Store, WithoutTokensTheBonusOfferOpensAndTheAdvertisementFillsThemUp) {
    wallet->SetBalance(CurrencyID::ShopRefreshToken, 0);
    Open();
    const auto before = shop->CurrentShopItems;
    ASSERT_TRUE(driver.Tap("btnRefresh"));
    // Compares slot pointers: a refused refresh must leave the very same slots, not merely equal
    // items.
    EXPECT_EQ(shop->CurrentShopItems, before);
    driver.Step();
    ASSERT_TRUE(Shown(&game->shopAddRefreshPop->GetNode()));
    EXPECT_FALSE(view->PendingOrangeCheck()) << "a refused refresh clears the sound check";
    EXPECT_EQ(driver.Read("desc"),
              Localization::Get("shop_add_refresh_desc", shop->GetRefreshCountBonus()));
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    driver.Step();
    // The balance was 0, so the grant equals the bonus exactly.
    EXPECT_EQ(Tokens(), shop->GetRefreshCountBonus());
    EXPECT_FALSE(Shown(&game->shopAddRefreshPop->GetNode()));
    EXPECT_EQ(driver.Read("refreshCount"), base::Format("{0}{1}", shop->GetRefreshCountBonus(),
                                                        Localization::Get("common_times")));
}

TEST_F(Store, PointCounterAndBarFollowTheCap) {
    Open();
    // Level 0 caps at 5: 5 points fill it.
    wallet->SetBalance(CurrencyID::ShopRefreshPoint, 5);
    EXPECT_EQ(shop->CurrentRefreshPointSaveMax(), 5);
    EXPECT_EQ(driver.Read("pointCount"), Localization::Get("shop_filled"));
    EXPECT_FLOAT_EQ(view->pointProgressFill.FillAmount(), 1.f);
    wallet->SetBalance(CurrencyID::ShopRefreshPoint, 2);
    // Below the cap the counter shows both numbers, and the bar shows their ratio, 2 / 5 = 0.4.
    EXPECT_EQ(driver.Read("pointCount"), "2 / 5");
    EXPECT_FLOAT_EQ(view->pointProgressFill.FillAmount(), 0.4f);
    // A gain floats "+n" from 0 up, a second restarts it.
    Give(CurrencyID::ShopRefreshPoint, 1);
    // Half a second leaves the first float still under way when the second gain arrives. The
    // points go 2, 3, 5, so the cap of 5 cuts neither gain.
    driver.Run(0.5);
    Give(CurrencyID::ShopRefreshPoint, 2);
    driver.Step();
    // The text names the latest gain, not the sum of 3.
    EXPECT_EQ(view->pointAddPopup->Text(), "+2");
    // A height this close to 0 shows that the float began again instead of carrying on from where
    // the first one was.
    EXPECT_LT(view->pointAddPopup->GetNode().LocalPosition().y, 10.f);
    // Long enough for the restarted float to end, after which its label is switched off.
    driver.Run(1.2);
    EXPECT_FALSE(view->pointAddPopup->GetNode().ActiveSelf());
}

TEST_F(Store, CountdownShowsTheWholeSecondsLeftAsTwoDigits) {
    Open();
    // Three tokens are below the cap. At the cap the recovery timer rests and there would be
    // nothing to count down.
    wallet->SetBalance(CurrencyID::ShopRefreshToken, 3);
    tables.table_shop.autoRefreshInterval = 10;
    shop->OnUpdate(3.2f);
    // Called directly to bring the labels up to date with the time just passed.
    view->UpdateStaticInfo();
    // 10 - 3.2 = 6.8 seconds are left. They are rounded up to 7, so the display does not reach
    // zero while time remains.
    EXPECT_EQ(driver.Read("refreshAutoTimer"), "0:07");
    EXPECT_TRUE(Shown(&view->refreshAutoCount->GetNode()));
    // The countdown label takes the place of the plain token count, so the two are not shown
    // together.
    EXPECT_FALSE(Shown(&view->refreshCount->GetNode()));
}

TEST_F(Store, VipDetailShowsTheDiscountAsTenthsAndTheTopLevelAsMax) {
    Open();
    Give(CurrencyID::ShopVipToken, 100);  // one level up: discount 0.98
    ASSERT_EQ(shop->CurrentVipLevel, 1);
    // Discounted cards strike the catalogue price through.
    const ShopItemView* card = Cards().front();
    // The reduced price is shown beside the struck-through one, and both parts are switched on
    // when the vip level changes.
    EXPECT_TRUE(card->finalPrice->GetNode().ActiveSelf());
    EXPECT_TRUE(card->strikeThrough->ActiveSelf());
    ASSERT_TRUE(driver.Tap("btnVip"));
    driver.Step();
    // The factor 0.98 is shown as tenths of the price: 0.98 * 10 = 9.8, with one decimal.
    EXPECT_EQ(driver.Read("discount"),
              Localization::Get("shop_discount", base::FormatFixed(9.8, 1)));
    // The first 100 tokens were used up by level 0, so progress towards the next level starts from
    // 0.
    EXPECT_EQ(driver.Read("progress"), "0 / 300");

    tables.table_shop.vipConfigs[1].discount = 1;
    Give(CurrencyID::ShopVipToken, 1e9);
    game->shopVipDetailPop->Refresh();
    EXPECT_EQ(shop->CurrentVipLevel, tables.table_shop.MaxVipLevel());
    // The top level has no next threshold to measure against, so a word replaces the two numbers
    // and the bar is full.
    EXPECT_EQ(driver.Read("progress"), "MAX");
    EXPECT_FLOAT_EQ(game->shopVipDetailPop->progressBar.FillAmount(), 1.f);
}

TEST_F(Store, UpgradePreviewListsTheVisibleUnlocksAndARefusalOffersCoinBelowLevelThirteen) {
    Open();
    ShopLevelConfig& row = tables.table_shop.levelConfigs[0];
    // One entry gets hidden and the next one is read by index, so the row needs at least two.
    ASSERT_GE(row.itemUnlockList.size(), 2u);
    row.itemUnlockList[0].hidden = true;
    ASSERT_TRUE(driver.Tap("btnUpgrade"));
    driver.Step();
    const auto cells = game->shopUpgradePop->Cells();
    // The hidden entry gets no cell, and the first cell therefore shows the second entry of the
    // row.
    ASSERT_EQ(cells.size(), row.itemUnlockList.size() - 1);
    ASSERT_NE(cells[0]->BindingItem, nullptr);
    EXPECT_EQ(cells[0]->BindingItem->ID, row.itemUnlockList[1].id);

    // Confirmed without the coin for it. At a low level the refusal leads to the pop-up that
    // offers coin.
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    EXPECT_TRUE(Shown(&game->addCoinPop->GetNode())) << "level 1 asks for an advertisement";
    game->addCoinPop->Close();
    // The level is assigned directly and the pop-up shown again, so that it works from level 13.
    // From there on a refusal no longer offers coin.
    shop->CurrentShopLevel = 13;
    game->shopUpgradePop->Show();
    game->shopUpgradePop->OnConfirm();
    EXPECT_FALSE(Shown(&game->addCoinPop->GetNode()));

    Give(CurrencyID::Coin, 1e12);
    game->shopUpgradePop->OnConfirm();
    // With enough coin the same call goes through, from 13 to 14, and the pop-up closes.
    EXPECT_EQ(shop->CurrentShopLevel, 14);
    EXPECT_FALSE(Shown(&game->shopUpgradePop->GetNode()));
}

TEST_F(Store, SellingFromTheBagPaysATenthAndPutsTheItemOnTheShelf) {
    // Wrapped in a lambda so that the pointer can be const. It uses EXPECT because ASSERT cannot
    // stand in a function that returns a value. The item just added is the last slot of the bag.
    const ItemPtr sword = [&] {
        EXPECT_TRUE(inventory->AddItem(1001, 0, true));
        return inventory->slots.back();
    }();
    // Read before the sale, while the item is still in the bag.
    const double price = sword->Prototype->SellPrice();
    game->itemSellPop->Show(sword);
    driver.Step();
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    EXPECT_DOUBLE_EQ(Balance(CurrencyID::Coin), price);
    EXPECT_EQ(inventory->GetItemCount(1001), 0);
    EXPECT_EQ(shop->CurrentShopItems.back()->Data->ID, 1001);
    // The page is opened after the sale, so its cards must be built from the row as it is now,
    // with the sold item last.
    Open();
    EXPECT_EQ(Cards().back()->BindingSlot->Data->ID, 1001);
}

TEST_F(Store, WishAndGoPutsEveryMissingItemOnTheWishlistOnceWithOneTipEach) {
    ASSERT_FALSE(shop->IsItemInWishlist(3001));
    // Wished beforehand, to show that the button leaves an item already on the list alone.
    shop->MarkItemWishlist(3002);
    const std::vector<ResourceEntry> costs = {
        {ResourceType::Item, 3001, 2, true},
        {ResourceType::Item, 3002, 1, true},
        {ResourceType::Currency, static_cast<int>(CurrencyID::Coin), 100, false}};
    game->costConfirmPop->Show("", "", costs, [] { return true; });
    driver.Step();
    const std::size_t tips = Tips();
    // Of the three costs, 3001 is added, 3002 is already there and the coin is no item to wish
    // for. That makes one new entry and one tip.
    ASSERT_TRUE(driver.Tap("btnAutoWishAndGo"));
    EXPECT_TRUE(shop->IsItemInWishlist(3001));
    EXPECT_TRUE(shop->IsItemInWishlist(3002));
    EXPECT_EQ(Tips(), tips + 1) << "an item already wished gets no tip";
    EXPECT_FALSE(Shown(&game->costConfirmPop->GetNode()));
}

// Books and their pages are wanted until their skill is learnt.
TEST_F(Store, ABookAndItsPagesAreDemandedUntilItsSkillIsLearnt) {
    auto& skills = driver.GetScene().CreateNode("skills").AddComponent<SkillManager>();
    skills.Init();
    const ItemData* book = tables.table_item.GetItem(5001);
    const ItemData* page = tables.table_item.GetItem(50011);
    ASSERT_NE(book, nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ShopView::CheckItemDemand(book));
    // A lone page is of no use yet. It becomes wanted once another page of the same book is in the
    // bag, as the next lines show.
    EXPECT_FALSE(ShopView::CheckItemDemand(page)) << "no other page owned yet";
    ASSERT_TRUE(inventory->AddItem(50012, 0, true));
    EXPECT_TRUE(ShopView::CheckItemDemand(page));

    ShopItemDetailView* detail = game->shopItemDetailPop;
    // The detail view is given a slot that is not part of the row, which spares the test from
    // waiting for the page to be drawn.
    detail->Show(std::make_shared<ShopSlot>(page, false), true);
    EXPECT_FALSE(detail->learnedLabel->ActiveSelf());
    EXPECT_TRUE(detail->partsDescLabel->ActiveSelf());

    // The cast is unchecked and relies on item 5001 being a book in the shipped catalogue.
    const int skill = static_cast<const BookItem*>(book)->skillID;
    ASSERT_EQ(skills.LearnSkill(tables.table_skill.GetSkillByID(skill), false),
              SkillLearnRsp::None);
    EXPECT_FALSE(ShopView::CheckItemDemand(book));
    // A page is tied to its book's skill, so learning the skill ends the demand for both, even
    // with the other page still in the bag.
    EXPECT_FALSE(ShopView::CheckItemDemand(page));
    detail->Show(std::make_shared<ShopSlot>(page, false), true);
    EXPECT_TRUE(detail->learnedLabel->ActiveSelf());
}

// From the second life on: search a name typed through the input method, wish it, and be
// warned before a refresh would take it away.
TEST_F(Store, AWishedItemOnOfferHoldsTheRefreshUntilTheWarningIsOverruled) {
    // The wishlist belongs to the second run and later, so the run count is raised before the page
    // opens.
    levels->DebugSetNGCount(2);
    Open();
    view->Refresh();
    ASSERT_TRUE(Shown(&view->btnWishlist->GetNode()));
    // Points at the catalogue entry, not at the slot, so it stays valid when a refresh replaces
    // the row.
    const ItemData* wanted = shop->CurrentShopItems.front()->Data;
    const std::string name = wanted->GetName();

    ASSERT_TRUE(driver.Tap("btnWishlist"));
    driver.Step();
    ASSERT_TRUE(Shown(game->shopWishlistPop->emptyMark));
    // Tapping the field gives it the focus, so that the typed text goes there.
    ASSERT_TRUE(driver.Tap("searchField"));
    ASSERT_TRUE(driver.Type(name, "x"));
    ASSERT_TRUE(driver.Tap("btnSearch"));
    driver.Step();
    ShopWishlistSearchPop* search = game->shopWishlistSearchPop;
    ASSERT_TRUE(Shown(&search->GetNode()));
    EXPECT_EQ(search->Keyword(), name);
    const auto rows = search->Rows();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](auto* row) { return row->BindingData == wanted; });
    // Asserted before the iterator is used. The search may list further items whose names match,
    // so the row is found by its item and not by position.
    ASSERT_NE(found, rows.end());
    const std::size_t tips = Tips();
    // Each result row has its own want button, so the right one is hit through its position.
    ASSERT_TRUE(driver.TapAt((*found)->btnWant->GetNode().WorldPosition()));
    EXPECT_TRUE(shop->IsItemInWishlist(wanted->ID));
    EXPECT_EQ(Tips(), tips + 1);
    // The row turned to remove, and the list behind shows it.
    const auto after = std::find_if(search->Rows().begin(), search->Rows().end(),
                                    [&](auto* row) { return row->BindingData == wanted; });
    // The row is looked up afresh instead of reusing the earlier iterator, since marking an item
    // may rebuild the list.
    ASSERT_NE(after, search->Rows().end());
    EXPECT_TRUE((*after)->btnRemove->GetNode().ActiveSelf());
    EXPECT_FALSE((*after)->btnWant->GetNode().ActiveSelf());
    // The list behind the search has taken up the wish without being reopened, and its empty mark
    // is gone.
    ASSERT_EQ(game->shopWishlistPop->Rows().size(), 1u);
    EXPECT_FALSE(Shown(game->shopWishlistPop->emptyMark));
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    game->shopWishlistPop->Close();
    driver.Step();

    const double tokens = Tokens();
    ASSERT_TRUE(driver.Tap("btnRefresh"));
    driver.Step();
    // The wished item is in the current row, so the refresh is held and no token is spent.
    EXPECT_EQ(Tokens(), tokens);
    ShopWishlistWarnPop* warn = game->shopWishlistWarnPop;
    ASSERT_TRUE(Shown(&warn->GetNode()));
    ASSERT_EQ(warn->Rows().size(), 1u);
    // The warning reuses the wishlist rows to show what would be lost. Both of their buttons are
    // off, as nothing is to be edited here.
    EXPECT_FALSE(warn->Rows()[0]->btnRemove->GetNode().ActiveSelf());
    EXPECT_FALSE(warn->Rows()[0]->btnWant->GetNode().ActiveSelf());
    driver.Run(0.2);  // past the refresh button's cooldown
    ASSERT_TRUE(driver.Tap("btnContinue"));
    EXPECT_FALSE(Shown(&warn->GetNode()));
    // Continuing overrules the wishlist check, so this time the refresh goes through and costs its
    // one token.
    EXPECT_EQ(Tokens(), tokens - 1);
}

}  // namespace
