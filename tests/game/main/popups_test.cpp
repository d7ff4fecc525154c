// The main screen's shared pop-ups: the cost confirmation, the add-coin pop-up, the item and
// currency detail, the reward pop-ups and toasts, and the HP bar, tapped as a player would.

#include <gtest/gtest.h>

#include "game/main/item_ui_fixture.h"

#include "base/text_format.h"
#include "engine/testing/driver.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/panels.h"
#include "game/ui/popups/add_coin_panel.h"
#include "game/ui/popups/common_cost_confirm_panel.h"
#include "game/ui/popups/common_hp_bar.h"
#include "game/ui/popups/common_resource_detail_panel.h"
#include "game/ui/popups/resource_entry_view.h"
#include "support/scene_boxes.h"

namespace {

using Tolvo::CurrencyID;
using Tolvo::ResourceEntry;
using Tolvo::ResourceType;
using namespace itemuitest;

// Drives the main screen's pop-ups through taps on named nodes and direct calls, then checks what
// the screen shows and what the wallet holds. The base fixture builds the screen; this one adds a
// check that the three shared pop-ups exist, and gtest skips a test's body after a fatal failure
// in set-up, so the bodies can use those pointers unchecked. Steps and runs between an action and
// its check move the scene on, so their order matters. The HpBar tests at the end do without the
// fixture: one calls a static function, the other builds its own small scene.
struct Popups : MainScreenTest {
    void SetUp() override {
        MainScreenTest::SetUp();
        ASSERT_NE(game->costConfirmPop, nullptr);
        ASSERT_NE(game->resourceDetailPop, nullptr);
        ASSERT_NE(game->addCoinPop, nullptr);
    }
    bool Shown(const Tolvo::UIPopPage* page) const { return page->GetNode().ActiveSelf(); }
    // Read from the loaded table rather than written as a number, so the expected payments follow
    // a change of the table.
    double DefaultAdCoin() const { return tables.table_params.defaultAdCoinAmount; }
};

// Before anything is watched the pop-up offers the watch button alone; taking and multiplying stay
// hidden until there is a pending coin to act on.
TEST_F(Popups, AllPopupsStartClosedAndTheCoinPlusOpensTheAddCoinPopup) {
    EXPECT_FALSE(Shown(game->costConfirmPop));
    EXPECT_FALSE(Shown(game->resourceDetailPop));
    EXPECT_FALSE(Shown(game->addCoinPop));
    EXPECT_TRUE(driver.Tap("btnAddCoin"));
    EXPECT_TRUE(Shown(game->addCoinPop));
    EXPECT_TRUE(game->addCoinPop->btnWatch->GetNode().ActiveSelf());
    EXPECT_FALSE(game->addCoinPop->btnGet->GetNode().ActiveSelf());
    EXPECT_FALSE(game->addCoinPop->btnDraw->GetNode().ActiveSelf());
}

// The ties tell half-to-even from plain rounding: 25000 is 2.5 and goes down to 2, while 35000 is
// 3.5 and goes up to 4. 14999 is 1.4999, which stays 1.
TEST_F(Popups, TheAmountShowsTenThousandsRoundedHalfToEven) {
    const struct {
        double amount;
        int shown;
    } rows[] = {{25000, 2}, {35000, 4}, {50000, 5}, {14999, 1}, {0, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(Tolvo::AddCoinPanel::AmountInTenThousands(base::BigDouble(row.amount)), row.shown)
            << row.amount;
    }
}

// Three rounds share one starting balance, so the expected sums build up: nothing after the first,
// one default amount after the second, two after the third. A payment made twice in any round
// would show in the checks that follow it.
TEST_F(Popups, ClosingAfterWatchingPaysThePendingCoinOnceAndClosingUnwatchedPaysNothing) {
    Tolvo::AddCoinPanel& pop = *game->addCoinPop;
    const double before = Coin();
    game->ToggleAddCoinPanel(true);
    driver.Step();
    pop.Close();
    EXPECT_EQ(Coin(), before) << "nothing watched, nothing paid";

    game->ToggleAddCoinPanel(true);
    driver.Step();
    ASSERT_TRUE(driver.Tap("btnWatch"));
    driver.Step();
    EXPECT_TRUE(pop.AdWatched());
    ASSERT_TRUE(driver.Tap("btnX"));
    EXPECT_FALSE(Shown(&pop));
    EXPECT_EQ(Coin(), before + DefaultAdCoin());
    // The page is already closed here, so Close must cope with a repeated call: the first close
    // has used up the pending coin.
    pop.Close();
    EXPECT_EQ(Coin(), before + DefaultAdCoin()) << "a second close pays nothing more";

    game->ToggleAddCoinPanel(true);
    driver.Step();
    ASSERT_TRUE(driver.Tap("btnWatch"));
    driver.Step();
    ASSERT_TRUE(driver.Tap("btnGet"));
    EXPECT_FALSE(Shown(&pop));
    // Taking has already paid and closed the page, so this close must find nothing pending. The
    // total is therefore twice the default amount and not three times.
    pop.Close();
    EXPECT_EQ(Coin(), before + 2 * DefaultAdCoin()) << "taking and closing pays once";
}

TEST_F(Popups, MultiplyingScalesThePendingCoinWithinTheTablesRangeAndLeavesOnlyTake) {
    Tolvo::AddCoinPanel& pop = *game->addCoinPop;
    const double before = Coin();
    game->ToggleAddCoinPanel(true);
    driver.Step();
    ASSERT_TRUE(driver.Tap("btnWatch"));
    driver.Step();
    ASSERT_TRUE(driver.Tap("btnDraw"));
    // Captured before the take button is tapped, since this is the sum that the label and the
    // later payment are both compared with.
    const double pending = pop.PendingAmount().ToDouble();
    // The multiple comes from a range, so the test bounds the result instead of naming it: with a
    // default of 100 and a range of 2 to 5, any pending sum from 200 to 500 would pass.
    const auto range = tables.table_params.coinMultipleRange;
    EXPECT_GE(pending, DefaultAdCoin() * range.x);
    EXPECT_LE(pending, DefaultAdCoin() * range.y);
    EXPECT_FALSE(pop.btnDraw->GetNode().ActiveSelf());
    EXPECT_FALSE(pop.iconDefault->ActiveSelf());
    EXPECT_TRUE(pop.iconMultiple->ActiveSelf());
    // The label shows the sum rounded to ten thousands, while the payment checked below is the
    // unrounded pending sum.
    EXPECT_EQ(driver.Read("coinAmount"),
              Tolvo::LocalizationSystem::Localization::Get(
                  "coin_xw_count", Tolvo::AddCoinPanel::AmountInTenThousands(pending)));
    ASSERT_TRUE(driver.Tap("btnGet"));
    EXPECT_EQ(Coin(), before + pending);
}

TEST_F(Popups, TheCostConfirmationOffersTheWishOnlyForShortItemsAndClosesOnlyOnSuccess) {
    Tolvo::CommonCostConfirmPanel& pop = *game->costConfirmPop;
    // Two calls give two pieces of wood, exactly the two that the first cost line asks for. The
    // vase part is left out of the bag, so it is the one item that falls short.
    ASSERT_TRUE(inventory->AddItem(kWood, 0, true));
    ASSERT_TRUE(inventory->AddItem(kWood, 0, true));
    const std::vector<ResourceEntry> costs{
        {ResourceType::Item, kWood, 2},
        {ResourceType::Item, kVasePart1, 1},
        {ResourceType::Currency, static_cast<int>(CurrencyID::Coin), 1e12},
    };
    // The callback holds both locals by reference, so changing the answer between taps changes
    // what the same open pop-up gets back, with no second Show.
    bool answer = false;
    int asked = 0;
    pop.Show("升级", "效果", costs, [&] {
        ++asked;
        return answer;
    });
    driver.Step();
    EXPECT_EQ(pop.InsufficientItemIDs(), std::vector<int>{kVasePart1})
        << "currency shortages do not count";
    EXPECT_TRUE(pop.btnAutoWishAndGo->GetNode().ActiveSelf());
    const auto lines = pop.itemDemandPool.GetActiveItems();
    ASSERT_EQ(lines.size(), 3u);
    // The active lines come in the order of the costs, so the indices 0, 1 and 2 stand for the
    // wood, the vase part and the coin.
    const auto* wood = lines[0]->GetComponent<Tolvo::ResourceEntryView>();
    EXPECT_EQ(wood->itemCount->Text(), "2/2");
    EXPECT_EQ(lines[1]->GetComponent<Tolvo::ResourceEntryView>()->itemCount->Text(), "0/1");
    EXPECT_EQ(lines[2]->GetComponent<Tolvo::ResourceEntryView>()->itemCount->Text(),
              base::BigDouble(1e12).ToString())
        << "a currency line shows the amount alone";

    ASSERT_TRUE(driver.Tap("btnConfirm"));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Shown(&pop)) << "a refused confirmation stays open";
    answer = true;
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(Shown(&pop));

    // Showing again must replace the earlier state: one wood against the two held leaves no
    // shortage, so the list from the first Show has to be emptied and the wish button hidden.
    pop.Show("升级", "效果", {{ResourceType::Item, kWood, 1}}, {});
    EXPECT_TRUE(pop.InsufficientItemIDs().empty());
    EXPECT_FALSE(pop.btnAutoWishAndGo->GetNode().ActiveSelf());
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    EXPECT_TRUE(Shown(&pop)) << "without a callback the button does nothing";
}

// The confirm button follows the cost lines, or the wish button when it shows, with no empty band
// between, and the plate ends below it.
TEST_F(Popups, TheConfirmButtonFollowsWhatThePlateShows) {
    Tolvo::CommonCostConfirmPanel& pop = *game->costConfirmPop;
    // The largest distance, in scene units, that still counts as no empty band; it serves both the
    // gap above the button and the one below it.
    constexpr float kMostGap = 48;
    for (const bool short_ : {true, false}) {
        // The vase part needs one and none is held, which brings up the wish button. The wood line
        // asks for zero, so it is covered even by an empty bag and the wish button stays away.
        pop.Show("升级", "效果",
                 {{ResourceType::Item, short_ ? kVasePart1 : kWood, short_ ? 1.0 : 0.0}}, {});
        driver.Step();
        // The boxes are measured right after this, so the layout must first take in the lines and
        // buttons that Show has just changed.
        driver.GetScene().Layout();
        engine::Node& confirm = pop.btnConfirm->GetNode();
        engine::Node* above =
            short_ ? &pop.btnAutoWishAndGo->GetNode() : pop.itemDemandPool.GetActiveItems().front();
        ASSERT_TRUE(above->ActiveInHierarchy()) << short_;
        // Scene boxes: y points up.
        const engine::Rect button = testsupport::SceneBox(confirm);
        const engine::Rect last = testsupport::SceneBox(*above);
        // This check and the next pin the gap from both sides. If the element above ends at 500,
        // the button's upper edge may lie anywhere from 452 to 500; higher would overlap, lower
        // would leave a band.
        EXPECT_LE(button.yMax(), last.yMin) << short_;
        EXPECT_LE(last.yMin - button.yMax(), kMostGap) << short_;
        if (short_) {
            const engine::Rect line =
                testsupport::SceneBox(*pop.itemDemandPool.GetActiveItems().front());
            EXPECT_LE(last.yMax(), line.yMin) << "the wish button lies below the costs";
        }
        const engine::Rect plate =
            testsupport::SceneBox(*pop.GetNode().FindRecursive("contentRoot"));
        // The same two-sided check at the foot: the button must not stick out below the plate, nor
        // float more than the allowed gap above its lower edge.
        EXPECT_GE(button.yMin, plate.yMin) << short_;
        EXPECT_LE(button.yMin - plate.yMin, kMostGap) << short_;
    }
}

TEST_F(Popups, ACostLineOpensTheDetailOfWhatItShows) {
    Tolvo::CommonCostConfirmPanel& pop = *game->costConfirmPop;
    // With a single cost line, the detail that opens can belong to nothing but this part. None was
    // added to the bag, hence the owned count of 0 below.
    pop.Show("升级", "", {{ResourceType::Item, kVasePart1, 1}}, [] { return true; });
    driver.Step();
    ASSERT_TRUE(driver.Tap("btn"));
    Tolvo::CommonResourceDetailPanel& detail = *game->resourceDetailPop;
    EXPECT_TRUE(Shown(&detail));
    ASSERT_NE(detail.currentItem, nullptr);
    EXPECT_EQ(detail.currentItem->ID, kVasePart1);
    EXPECT_TRUE(detail.partsDescLabel->ActiveSelf()) << "a goods part shows its set";
    EXPECT_EQ(detail.ownCount->Text(),
              Tolvo::LocalizationSystem::Localization::Get("common_own_count", 0));
}

TEST_F(Popups, APartsTextColoursEachPartByWhetherOneIsOwned) {
    Tolvo::CommonResourceDetailPanel& detail = *game->resourceDetailPop;
    ASSERT_GE(detail.partLabels.size(), 3u);
    // A part's id is its set's id times ten plus its place, so this adds the second part alone.
    // Asking about the first part must then list the whole set, with the middle name in the pass
    // colour and the others in the deny colour.
    ASSERT_TRUE(inventory->AddItem(kVase * 10 + 2, 0, true));
    const auto pass = tables.table_params.common_color_pass;
    const auto deny = tables.table_params.common_color_deny;
    using Tolvo::GameUtils::Colorize;
    EXPECT_EQ(detail.GetPartsText(kVasePart1),
              Colorize("【其一】", deny) + Colorize("【其二】", pass) + Colorize("【其三】", deny));
    EXPECT_EQ(detail.GetPartsText(kWood), "") << "no recipe, no text";
}

TEST_F(Popups, ACurrencyDetailShowsTheMerchantButtonOnlyWhenAskedAndClosesWithoutARow) {
    Tolvo::CommonResourceDetailPanel& detail = *game->resourceDetailPop;
    detail.Show(CurrencyID::Gem, Tolvo::CommonOptionCMD::GotoMerchant);
    EXPECT_TRUE(Shown(&detail));
    EXPECT_FALSE(detail.ownCount->GetNode().ActiveSelf());
    EXPECT_TRUE(detail.btnGotoMerchant->GetNode().ActiveSelf());
    // Shown again without a close between, so Show has to hide the button that the previous option
    // turned on.
    detail.Show(CurrencyID::Gem, Tolvo::CommonOptionCMD::None);
    EXPECT_FALSE(detail.btnGotoMerchant->GetNode().ActiveSelf());
    // No currency row has this id. The panel is still open from the call before, so it must close
    // itself and not go on showing the gem.
    detail.Show(static_cast<CurrencyID>(99), Tolvo::CommonOptionCMD::None);
    EXPECT_FALSE(Shown(&detail));
}

TEST_F(Popups, TheDailyCoinButtonWatchesForEachClaimOfTheDayAndThenSaysTheLimit) {
    auto& activities =
        driver.GetScene().CreateNode("activity").AddComponent<Tolvo::ActivityManager>();
    activities.Init();
    Tolvo::CommonResourceDetailPanel& detail = *game->resourceDetailPop;
    detail.Show(CurrencyID::Coin, Tolvo::CommonOptionCMD::None);
    ASSERT_NE(detail.btnDailyCoin, nullptr);
    EXPECT_FALSE(detail.btnDailyCoin->GetNode().ActiveSelf()) << "no show option shows it";
    // Switched on by hand because none of the show options does it, and the taps below need a
    // button that can be reached.
    detail.btnDailyCoin->GetNode().SetActive(true);
    driver.Step();
    const int limit = activities.GetMaxDailyCoinRewardCount();
    ASSERT_GT(limit, 0);
    for (int claims = 1; claims <= limit; ++claims) {
        ASSERT_TRUE(driver.Tap("btnDailyCoin")) << claims;
        EXPECT_EQ(activities.GetDailyCoinRewardCount(), claims);
        // The button holds its label weakly, so the pointer may come back empty; the text is then
        // read through the button's name. The expected text has its rich-text tags stripped
        // because the shown text carries none.
        const auto label = detail.btnDailyCoin->label.lock();
        EXPECT_EQ(label ? label->ShownText() : driver.Read("btnDailyCoin"),
                  engine::StripRichText(
                      Tolvo::Localization::Get("offline_get_hour_reward", claims, limit)));
    }
    auto& overlay = *manager->Overlay();
    // Both baselines are taken after the last allowed claim, so toasts and payments from the loop
    // do not count towards the refused tap.
    const std::size_t tips = overlay.QueuedTips();
    const double paid = Coin();
    ASSERT_TRUE(driver.Tap("btnDailyCoin"));
    EXPECT_EQ(activities.GetDailyCoinRewardCount(), limit);
    EXPECT_EQ(Coin(), paid) << "at the limit nothing is watched or paid";
    EXPECT_EQ(overlay.QueuedTips(), tips + 1) << "the limit is told";
}

TEST_F(Popups, AGrantToastNamesTheLineInItsColourAndAPackedGrantToastsEachLine) {
    Tolvo::UIOverlay& overlay = *manager->Overlay();
    // Queued and playing toasts are added together, so one that has already left the queue to play
    // is still counted.
    const std::size_t before = overlay.QueuedTips() + overlay.PlayingTips();
    ResourceEntry wood(ResourceType::Item, kWood, 3);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::GrantResource, &wood);
    std::vector<ResourceEntry> packed{wood, {ResourceType::Currency, 1, 5}};
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::GrantResourcePacked, &packed);
    // One toast for the single grant and two for the packed lines make three. They are counted
    // with no step between, so the handlers must queue them while the event is being triggered.
    EXPECT_EQ(overlay.QueuedTips() + overlay.PlayingTips(), before + 3);
    driver.Step(0.1);
    const auto* item = tables.table_item.GetItem(kWood);
    EXPECT_EQ(driver.Read("msg"),
              Tolvo::LocalizationSystem::Localization::Get("common_get") + item->GetName() + "×3");
}

TEST_F(Popups, ACoinRewardPopupHasNoNameAndGoesBackToThePoolWhenDone) {
    // The amount has a fraction to show that it is dropped from the text: 1234.4 reads as +1234.
    game->ShowRewardPopup({ResourceType::Currency, 1, 1234.4}, nullptr);
    auto active = game->rewardPopup->GetActiveItems();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(driver.Read("txt"), "+1234");
    // Long enough for the pop-up to finish. The pool must be empty before the next one is shown,
    // or the count of one and the text read by name would no longer be about that one alone.
    driver.Run(1.2);
    EXPECT_TRUE(game->rewardPopup->GetActiveItems().empty());

    game->ShowRewardPopAtWpos({ResourceType::Item, kWood, 2}, {0, 0});
    active = game->rewardPopup->GetActiveItems();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(driver.Read("txt"), tables.table_item.GetItem(kWood)->GetName() + "+2");
    driver.Run(1.2);
    EXPECT_TRUE(game->rewardPopup->GetActiveItems().empty());
}

// A maximum of zero or less gives an empty bar, so 5/0 never reaches a division. Otherwise the
// share is cut to 0 to 1: -1/10 gives 0, 15/10 gives 1 and 2.5/10 gives 0.25.
TEST(HpBar, TheShareIsClampedToTheBar) {
    const struct {
        double current, max;
        float ratio;
    } rows[] = {{5, 0}, {5, -1}, {-1, 10}, {15, 10}, {2.5, 10}};
    // Matched to the rows by index, so a row added above needs its result at the same place here.
    const float expected[] = {0, 0, 0, 1, 0.25f};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_FLOAT_EQ(Tolvo::CommonHpBar::Ratio(rows[i].current, rows[i].max), expected[i])
            << rows[i].current << "/" << rows[i].max;
    }
}

TEST(HpBar, TheSkinTrailsTheFaceAfterItsDelay) {
    engine::testing::Driver driver;
    auto& scene = driver.GetScene();
    // A minimal bar in place of the game's own: the component works on the face, skin and valueTxt
    // ids, and both fills start full so that a drop can be seen.
    scene.RegisterTemplateSource("HpBarProbe", R"(import QtQuick
import Moxian.Engine
import Moxian.Kit
Item {
    width: 300; height: 40
    Sprite { id: face; anchors.fill: parent; fillMethod: Sprite.Horizontal; fillAmount: 1 }
    Sprite { id: skin; anchors.fill: parent; fillMethod: Sprite.Horizontal; fillAmount: 1 }
    Label { id: valueTxt; text: "" }
})");
    engine::Node* node = scene.Instantiate("HpBarProbe", nullptr);
    ASSERT_NE(node, nullptr);
    auto& bar = node->AddComponent<Tolvo::CommonHpBar>();
    // Half a second of waiting and half a second of following put the skin's arrival at 1.0 s
    // after a change; the run lengths below are chosen around that.
    bar.delayTime = 0.5f;
    bar.followTime = 0.5f;
    bar.Init(10, 10);
    EXPECT_EQ(driver.Read("valueTxt"), "100.0%");
    // A zero maximum must give a plain 0.0% and an empty face, not the result of 0 divided by 0.
    bar.UpdateHp(0, 0);
    EXPECT_EQ(driver.Read("valueTxt"), "0.0%");
    EXPECT_FLOAT_EQ(bar.face.FillAmount(), 0);
    driver.Run(0.4);
    EXPECT_FLOAT_EQ(bar.skin.FillAmount(), 1) << "still waiting";
    // Brings the total to 1.1 s, just past the delay and the follow time together, so the skin
    // must have caught up with the face.
    driver.Run(0.7);
    EXPECT_FLOAT_EQ(bar.skin.FillAmount(), 0);
    // Starts a trailing move towards 0.5, which Init must cancel as it sets 0.8. The run of 1.2 s
    // outlasts the whole trail, so a move left alive would have pulled the skin down to 0.5.
    bar.UpdateHp(5, 10);
    bar.Init(8, 10);
    driver.Run(1.2);
    EXPECT_FLOAT_EQ(bar.skin.FillAmount(), 0.8f) << "setting at once stops the trailing tween";
}

}  // namespace
