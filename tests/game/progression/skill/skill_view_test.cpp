// The skill tab in the running game, by taps: the default fist shown and upgraded, a sword
// learned from its book and its badge cleared on selection, a sword equipped that becomes the
// main skill, the empty style, and the advertisement offer when coin runs short.

#include <gtest/gtest.h>

#include "base/text_format.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/progression/skill/view/skill_widgets.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/subui/navigation.h"
#include "support/game_start.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::CurrencyID;
using Tolvo::SkillManager;

constexpr int kSwordBook = 5001;  // teaches the Blue sword 1
constexpr int kIronSword = 1001;

// Runs the whole game on a temporary data folder, so each test starts from a new save. The tests
// tap nodes by name and then step the driver, because the effect of a tap is read only after a
// frame has run.
struct SkillScreenJourney : testing::Test {
    testsupport::TempDir folder;
    std::unique_ptr<engine::testing::Driver> driver;
    Tolvo::UIGame* ui = nullptr;

    void SetUp() override {
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        // The editor build is chosen before the game starts. The advertisement test relies on it,
        // since its advertisement pays the reward at once.
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        auto& game = testsupport::PlayGame(*driver);
        ASSERT_EQ(game.CurrentGameState(), Tolvo::GameState::Playing);
        ui = Tolvo::UIManager::Instance()->GameUI();
        // A player past the new-player guide: every tab is open and no tip interrupts.
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->skills, nullptr);
        driver->Run(2.0);  // the entry's own toasts pass
    }
    void TearDown() override {
        // The game goes down before the platform is shut down, so nothing in it is left running on
        // a closed platform. The folder, a member of the fixture, outlives both.
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }
    static double Coin() {
        return Tolvo::WalletManager::Instance()->GetBalance(CurrencyID::Coin).ToDouble();
    }
    static void Give(double coin) {
        Tolvo::WalletManager::Instance()->AddCurrency(CurrencyID::Coin, coin, "test", true);
    }
    // Counts waiting and showing tips together, so a tip that moves from the queue to the screen
    // does not change the sum.
    std::size_t Toasts() const {
        auto* overlay = Tolvo::UIManager::Instance()->Overlay();
        return overlay->QueuedTips() + overlay->PlayingTips();
    }
    // A failed ASSERT here leaves only this helper; it marks the test as failed, but the caller
    // carries on with its next line.
    void OpenSkills() {
        ASSERT_TRUE(driver->Tap("tabSkill"));
        driver->Step();
        ASSERT_TRUE(ui->navigation->IsPageActive(ui->skills));
    }
};

TEST_F(SkillScreenJourney, TheDefaultFistIsShownAndAnUpgradeTapRaisesItForItsPrice) {
    EXPECT_FALSE(ui->navigation->IsPageActive(ui->skills)) << "the game opens on the battle";
    OpenSkills();
    Tolvo::SkillView& page = *ui->skills;
    EXPECT_EQ(page.SelectedCategory(), Tolvo::SkillStyle::Fist) << "the first tab";
    ASSERT_EQ(page.mSkills.size(), 1u);
    EXPECT_EQ(page.CurrentSkillTab(), page.mSkills.front());
    EXPECT_FALSE(page.emptyLabel->ActiveSelf());
    EXPECT_EQ(page.detailCard->displayName->ShownText(), "长拳");
    EXPECT_EQ(page.detailCard->displayLevel->ShownText(), "第1重");
    // The label rounds the price of 57.6 to 58. The amount taken is the exact one, as the balance
    // check after the tap shows.
    EXPECT_EQ(page.detailCard->costAmount->ShownText(), "58");
    EXPECT_FALSE(page.detailCard->requirementTxt->GetNode().ActiveSelf()) << "id 8 asks nothing";

    // Brings the balance to exactly 100 whatever the start of the game gave, so the rest after the
    // upgrade is known: 100 - 57.6 = 42.4.
    Give(100 - Coin());
    driver->Step();
    ASSERT_TRUE(driver->Tap("btnUpgrade"));
    driver->Step();
    const auto fist = SkillManager::Instance()->GetSkill(8);
    EXPECT_EQ(fist->Level(), 2);
    EXPECT_NEAR(Coin(), 100 - 57.6, 1e-4);
    EXPECT_EQ(page.detailCard->displayLevel->ShownText(), "第2重") << "the page refreshed itself";
    // The upgrade makes the page refresh its list. The selection has to be found again by its
    // skill, or the player would lose their place with each tap.
    EXPECT_EQ(page.CurrentSkillTab()->BindingSkill, fist) << "and kept the selection";
}

TEST_F(SkillScreenJourney, ALearnedSwordShowsNewUntilSelectedAndTheSwordInHandMakesItMain) {
    OpenSkills();
    Tolvo::SkillView& page = *ui->skills;
    ASSERT_TRUE(driver->Tap("categoryTab1"));
    driver->Step();
    EXPECT_EQ(page.SelectedCategory(), Tolvo::SkillStyle::Sword);
    EXPECT_TRUE(page.emptyLabel->ActiveSelf());
    EXPECT_FALSE(page.detailsRoot->ActiveSelf());
    EXPECT_EQ(page.categoryBtns[1]->btn->GetNode().LocalPosition(),
              Tolvo::SkillView::kSelectedTabOffset);
    // Remembered to show later that learning a sword skill does not change the main skill while no
    // sword is in hand.
    const std::string mainBefore = page.ovMain->nameTxt->ShownText();

    // The book is learned from the bag: its detail's button.
    auto* inventory = Tolvo::Inventory::Instance();
    ASSERT_TRUE(inventory->AddItem(kSwordBook, 0, true));
    const Tolvo::ItemPtr book = inventory->slots.back();
    ASSERT_TRUE(driver->Tap("tabInventory"));
    driver->Step();
    // The slot is chosen through the view's own handler, since the item's place in the bag gives
    // no fixed node name to tap. The button that follows is a real tap.
    ui->inventory->OnSlotClick(ui->inventory->GetSlotByItem(book));
    driver->Step();
    ASSERT_TRUE(driver->Tap("btnUse"));
    driver->Step();
    EXPECT_EQ(inventory->GetItemCount(kSwordBook), 1) << "too little physique: the book stays";
    // The fist's levels give the physique the book asks.
    ASSERT_TRUE(SkillManager::Instance()->DebugSetSkillLevel(8, 6));
    // The refused attempt left the book selected and its detail open, so the same button works
    // again without another click on the slot.
    ASSERT_TRUE(driver->Tap("btnUse"));
    driver->Step();
    EXPECT_EQ(inventory->GetItemCount(kSwordBook), 0);
    ASSERT_NE(SkillManager::Instance()->GetSkill(1), nullptr);
    // Learning from the bag leaves the badge on. Only the skill page clears it, when its tab
    // selects the skill.
    EXPECT_TRUE(SkillManager::Instance()->GetSkill(1)->IsNew);
    OpenSkills();
    ASSERT_TRUE(driver->Tap("categoryTab1"));
    driver->Step();
    ASSERT_EQ(page.mSkills.size(), 1u);
    const auto blade = SkillManager::Instance()->GetSkill(1);
    EXPECT_EQ(page.mSkills.front()->BindingSkill, blade);
    EXPECT_FALSE(blade->IsNew) << "selected at once, so no longer new";
    EXPECT_FALSE(page.mSkills.front()->equipLabel->ActiveSelf()) << "no sword in hand";
    EXPECT_EQ(page.ovMain->nameTxt->ShownText(), mainBefore);

    // The sword is taken up from the bag too.
    ASSERT_TRUE(inventory->AddItem(kIronSword, 0, true));
    const Tolvo::ItemPtr sword = inventory->slots.back();
    ASSERT_TRUE(driver->Tap("tabInventory"));
    driver->Step();
    ui->inventory->OnSlotClick(ui->inventory->GetSlotByItem(sword));
    driver->Step();
    // Taken right before the sword is used, so that the later comparison sees what equipping adds.
    const std::size_t toasts = Toasts();
    ASSERT_TRUE(driver->Tap("btnUse"));
    driver->Step();
    ASSERT_TRUE(sword->IsEquiped);
    OpenSkills();
    EXPECT_EQ(page.SelectedCategory(), Tolvo::SkillStyle::Fist) << "reopened on the first tab";
    ASSERT_TRUE(driver->Tap("categoryTab1"));
    driver->Step();
    EXPECT_EQ(SkillManager::Instance()->GetBestMainSkill(), blade);
    EXPECT_GT(Toasts(), toasts) << "the main skill's change is told";
    EXPECT_TRUE(page.mSkills.front()->equipLabel->ActiveSelf());
    EXPECT_EQ(page.ovMain->nameTxt->ShownText(), "青锋剑诀");

    // An overview card of another style switches the category and selects its skill.
    ASSERT_TRUE(driver->Tap("categoryTab3"));
    // Moving to the internal arts first gives the overview card something to do: its tap has to
    // change the category as well as select the skill.
    driver->Step();
    EXPECT_EQ(page.SelectedCategory(), Tolvo::SkillStyle::InternalArt);
    ASSERT_TRUE(driver->Tap("ovMain"));
    driver->Step();
    EXPECT_EQ(page.SelectedCategory(), Tolvo::SkillStyle::Sword);
    EXPECT_EQ(page.CurrentSkillTab()->BindingSkill, blade);

    ASSERT_TRUE(driver->Tap("tabBattle"));
    driver->Step();
    // The battle screen names the same main skill as the overview card, so both have followed the
    // change of weapon.
    EXPECT_EQ(driver->Read("skillLabel"), "青锋剑诀");
}

TEST_F(SkillScreenJourney, ShortCoinAtTheAdvertisementLevelOffersAFreeLevel) {
    const auto fist = SkillManager::Instance()->GetSkill(8);
    const int threshold = SkillManager::Instance()->Table()->adUpgradeThreshold;
    // At a threshold of 1 the level below it would be 0, whose upgrade is free, and the tap would
    // succeed instead of running short of coin.
    ASSERT_GT(threshold, 1);
    fist->SetLevel(threshold - 1);
    OpenSkills();
    ASSERT_TRUE(driver->Tap("btnUpgrade"));
    driver->Step();
    EXPECT_FALSE(driver->Find("msgBoxRoot")) << "below the threshold only the tip";
    // The level changes under the open page without a new selection. The tap must therefore judge
    // the skill's level at that moment, not one remembered from when the page was drawn.
    fist->SetLevel(threshold);
    ASSERT_TRUE(driver->Tap("btnUpgrade"));
    driver->Step();
    ASSERT_TRUE(driver->Find("msgBoxRoot"));
    ASSERT_TRUE(driver->Tap("msgBoxBtnOK"));
    driver->Step();
    EXPECT_EQ(fist->Level(), threshold + 1) << "the editor's advertisement rewards at once";
    // The purse is still empty after the level rose, so the advertisement replaced the price and
    // did not pay out coin to cover it.
    EXPECT_EQ(Coin(), 0);
}

}  // namespace
