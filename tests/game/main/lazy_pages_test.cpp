// The main screen's pop-ups and its tab pages but the battle are built on their first use, each in
// the place among its siblings that it has always had, so that what draws over what stays the
// same.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/driver.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/view/shop_item_view.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/economy/treasure/view/treasure_collection_view.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/skin_portrait_view.h"
#include "game/progression/skin/view/ui_portrait_display.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::SkinID;

// The whole game on a new save, with the pages left unbuilt until a test uses them.
class LazyPages : public testing::Test {
protected:
    // Starts the game on an empty folder and steps it until it is playing, with the gradual
    // building of pages switched off as soon as the screen exists.
    void SetUp() override {
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        game = &Tolvo::BuildGameScene(driver->GetScene(), {.skipCloud = true});
        // The limit of 600 steps ends the loop if the game never gets to Playing; the assertions
        // below then report it.
        for (int i = 0; i < 600 && game->CurrentGameState() != Tolvo::GameState::Playing; ++i) {
            if (auto* screen = Tolvo::UIManager::Instance()->GameUI(); screen && !ui) {
                ui = screen;
                // Has to happen before the next step, or the screen could begin to build pages
                // that the tests expect to find unbuilt. The test of !ui makes it happen once.
                ui->warmUp = false;
            }
            driver->Step();
        }
        ASSERT_NE(ui, nullptr);
        ASSERT_EQ(game->CurrentGameState(), Tolvo::GameState::Playing);
        driver->Run(1.0);
        // Today's check-in opens at launch; a player closes it to see the screen.
        if (auto* checkin = ui->dailyCheckinPop.IfBuilt();
            checkin && checkin->GetNode().ActiveSelf()) {
            checkin->OnClickClose();
            driver->Run(0.4);
        }
    }
    void TearDown() override {
        // The scene goes first, while the platform it uses is still up; the driver is a member, so
        // without this it would be destroyed only after Shutdown.
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }
    // The names of the main screen's children, in drawing order.
    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        for (const auto& child : ui->GetNode().Children()) {
            names.push_back(child->Name());
        }
        return names;
    }
    // The names of the tab pages' nodes, in drawing order.
    std::vector<std::string> Pages() const {
        std::vector<std::string> names;
        for (const auto& child : ui->GetNode().FindRecursive("pages")->Children()) {
            names.push_back(child->Name());
        }
        return names;
    }
    // Finds the tab by the name of its button's node, since the position in entries is what
    // SelectTab needs. A name that matches no button leaves the current tab as it is.
    void SelectTab(std::string_view tabId) {
        const auto& entries = ui->navigation->entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].tabButton && entries[i].tabButton->GetNode().Name() == tabId) {
                ui->navigation->SelectTab(static_cast<int>(i));
            }
        }
        driver->Run(0.4);
    }
    bool Tap(engine::Component& control) {
        // Brings positions up to date first; a tap aimed with an old layout could land beside the
        // control.
        driver->GetScene().Layout();
        // Aims at the control's own origin, turned into scene coordinates, so the test needs no
        // name that is unique on the screen.
        return driver->TapAt(control.GetNode().LocalToScene({0, 0}));
    }

    // Declared before driver, so the folder is removed only after the game that writes to it.
    testsupport::TempDir folder;
    std::unique_ptr<engine::testing::Driver> driver;
    Tolvo::Game* game = nullptr;
    Tolvo::UIGame* ui = nullptr;
};

// The pop-ups in the order the screen has always stacked them, the last drawn on top.
const std::vector<std::string> kStackOrder = {"shopItemDetailPop",   "shopUpgradePop",
                                              "shopVipDetailPop",    "shopAddRefreshPop",
                                              "shopWishlistPop",     "shopWishlistSearchPop",
                                              "shopWishlistWarnPop", "attributes",
                                              "bossDetailPop",       "bossResultPop",
                                              "battleExpPop",        "bossEscapePop",
                                              "bossNextDetailPop",   "relics",
                                              "rebirthPop",          "ngRecordPop",
                                              "merchants",           "itemSellPop",
                                              "costConfirmPop",      "resourceDetailPop",
                                              "addCoinPop",          "questDetailPop",
                                              "talentPop",           "offlineRewardPop",
                                              "treasureView",        "dailyCheckinPop",
                                              "emailPanel",          "minigameCollectionsPop",
                                              "inviterPop",          "leaderboardPop",
                                              "dailyEntrancePop",    "dailyInteractPop",
                                              "handIndicator",       "guideSlot",
                                              "rebirthCutScene"};

TEST_F(LazyPages, APopUpIsBuiltOnItsFirstOpenAndStacksWhereItAlwaysDid) {
    // IsBuilt only asks. The arrow on the same member builds the page, so these checks have to
    // come before any use of it.
    EXPECT_FALSE(ui->attributes.IsBuilt());
    EXPECT_FALSE(ui->treasureView.IsBuilt());
    // An unbuilt pop-up cannot be found by its page's name, while the place of an unbuilt tab page
    // can, as the bag shows in the last test.
    EXPECT_EQ(ui->GetNode().FindRecursive("attributes"), nullptr);

    // Opened out of their order: the later one first.
    ui->treasureView->Show();
    driver->Run(0.4);
    ui->treasureView->Close();
    driver->Run(0.4);
    ASSERT_TRUE(Tap(*ui->btnAvatar));
    driver->Run(0.4);
    ASSERT_TRUE(ui->attributes.IsBuilt());
    EXPECT_TRUE(ui->attributes->GetNode().ActiveSelf());
    // The look-up now finds the page itself, so code that searches by name and code that uses the
    // member reach the same node.
    EXPECT_EQ(ui->GetNode().FindRecursive("attributes"), &ui->attributes->GetNode());
    EXPECT_FALSE(ui->costConfirmPop.IsBuilt()) << "opening one page builds that page only";
    // A copy of the names from when most places are still placeholders; the order and the count
    // are both compared with it.
    const auto before = Children();
    const auto at = [&before](const std::string& name) {
        // Gives the place in drawing order, a larger one being drawn later; an absent name gives
        // before.size().
        return std::find(before.begin(), before.end(), name) - before.begin();
    };
    // The treasure box was built first, so pages simply appended on opening would stand the other
    // way round.
    EXPECT_LT(at("attributes"), at("treasureView")) << "the summary stays under the treasure box";

    ui->BuildEveryPage();
    driver->Step();
    std::vector<std::string> stacked;
    for (const auto& name : Children()) {
        // The screen has other children too; only the names in kStackOrder are compared, and a
        // missing one fails as well as a misplaced one.
        if (std::find(kStackOrder.begin(), kStackOrder.end(), name) != kStackOrder.end()) {
            stacked.push_back(name);
        }
    }
    EXPECT_EQ(stacked, kStackOrder);
    EXPECT_EQ(Children().back(), "rebirthCutScene") << "nothing draws over the cut scene";
    // Pages added beside their placeholders would make the list longer.
    EXPECT_EQ(Children().size(), before.size()) << "each page took its placeholder's place";
}

TEST_F(LazyPages, AChangeBeforeTheFirstOpenShowsWhenThePageOpens) {
    auto& skins = *Tolvo::SkinManager::Instance();
    // Unlocking comes before equipping, and both happen in the manager while no page is there to
    // listen.
    skins.UnlockSkinDirectly(SkinID::CraneRobe);
    ASSERT_TRUE(skins.EquipSkin(SkinID::CraneRobe));
    driver->Run(0.2);
    EXPECT_FALSE(ui->attributes.IsBuilt()) << "a refresh leaves an unbuilt page alone";

    // The first open has to read the present state, because the page was not there to receive the
    // change.
    ASSERT_TRUE(Tap(*ui->btnAvatar));
    driver->Run(0.4);
    ASSERT_NE(ui->attributes->portraitDisplay, nullptr);
    const Tolvo::SkinPortraitView* worn = ui->attributes->portraitDisplay->Shown();
    ASSERT_NE(worn, nullptr);
    // Equality with the worn skin shows that the page did not open with a default portrait.
    EXPECT_EQ(worn->ID, SkinID::CraneRobe);
}

TEST_F(LazyPages, OncePlayingTheScreenBuildsItsPagesAFrameAtATimeAndLeavesThemClosed) {
    // Undoes what SetUp switched off; the game is already playing, so building starts with the
    // next step.
    ui->warmUp = true;
    driver->Step();
    // The building follows the stacking order: shopItemDetailPop is the first name in kStackOrder
    // and shopUpgradePop the second.
    EXPECT_TRUE(ui->shopItemDetailPop.IsBuilt());
    EXPECT_FALSE(ui->shopUpgradePop.IsBuilt()) << "one page a frame";
    driver->Run(1.0);
    // The last name in kStackOrder, so the frames of one second were enough to come to the end of
    // the list.
    EXPECT_TRUE(ui->rebirthCutScene.IsBuilt());
    for (const engine::Node* page :
         {&ui->attributes->GetNode(), &ui->treasureView->GetNode(), &ui->talentPop->GetNode()}) {
        // Building a page must not open it, or the pop-ups would flash up one after another during
        // play.
        EXPECT_FALSE(page->ActiveSelf()) << page->Name();
    }
}

TEST_F(LazyPages, ATabPageIsBuiltWhenItsTabIsFirstSelectedAndShowsWhatTheGameHolds) {
    EXPECT_FALSE(ui->inventory.IsBuilt());
    EXPECT_FALSE(ui->shop.IsBuilt());
    EXPECT_FALSE(ui->skills.IsBuilt());
    EXPECT_FALSE(ui->simulation.IsBuilt());
    // Taken while four of the five pages are placeholders, which already carry the pages' names,
    // and compared again at the end.
    const auto pages = Pages();
    EXPECT_EQ(pages,
              (std::vector<std::string>{"skills", "simulation", "battle", "shop", "inventory"}));
    // Points to the placeholder, so it is used only until the tab is opened and the real page
    // takes that place.
    const engine::Node* bagPlace = ui->GetNode().FindRecursive("inventory");
    ASSERT_NE(bagPlace, nullptr);
    EXPECT_FALSE(bagPlace->ActiveSelf()) << "the bag's place is a hidden page to a look-up";

    // A new item reaches the screen while the bag is unbuilt.
    auto& bag = *Tolvo::Inventory::Instance();
    ASSERT_TRUE(bag.AddItem(1001, 0, true));
    // The newest item is the last one; the pointer is kept to look for its slot once the bag is
    // open.
    const Tolvo::ItemPtr item = bag.GetAllItems().back();
    // Refreshes the whole screen, which must pass over the unbuilt bag and not build it just to
    // update it.
    ui->RefreshData();
    driver->Run(0.2);
    EXPECT_FALSE(ui->inventory.IsBuilt()) << "a refresh leaves an unbuilt page alone";

    SelectTab("tabInventory");
    ASSERT_TRUE(ui->inventory.IsBuilt());
    // IfBuilt is used so that the check itself cannot build the page.
    EXPECT_TRUE(ui->navigation->IsPageActive(ui->inventory.IfBuilt()));
    EXPECT_TRUE(ui->inventory->GetNode().ActiveSelf());
    EXPECT_NE(ui->inventory->GetSlotByItem(item), nullptr) << "the item added before it opened";
    // The name that led to the placeholder now leads to the page.
    EXPECT_EQ(ui->GetNode().FindRecursive("inventory"), &ui->inventory->GetNode());
    EXPECT_FALSE(ui->shop.IsBuilt()) << "opening one tab builds that page only";
    EXPECT_FALSE(ui->skills.IsBuilt());

    SelectTab("tabStore");
    ASSERT_TRUE(ui->shop.IsBuilt());
    // The bag stays built when another tab is chosen and is only hidden.
    EXPECT_FALSE(ui->inventory->GetNode().ActiveSelf());
    const auto& row = Tolvo::ShopManager::Instance()->CurrentShopItems;
    const auto cards = ui->shop->Cards();
    ASSERT_EQ(cards.size(), row.size()) << "a card for each slot of the store";
    ASSERT_FALSE(cards.empty());
    // Comparing the last card with the last slot shows that the cards follow the order of the
    // store and not only its size.
    EXPECT_EQ(cards.back()->BindingSlot, row.back());

    // Skills and simulation are still unbuilt here, so this call is what makes them.
    ui->BuildEveryPage();
    driver->Step();
    EXPECT_EQ(Pages(), pages) << "each page took its placeholder's place";
    EXPECT_FALSE(ui->skills->GetNode().ActiveSelf()) << "a page built unasked stays hidden";
    EXPECT_FALSE(ui->simulation->GetNode().ActiveSelf());
    // Building the remaining pages must not move the selection away from the shop.
    EXPECT_TRUE(ui->navigation->IsPageActive(ui->shop.IfBuilt()));
}

}  // namespace
