// A new player follows the guide by taps in the whole game: the tabs and the boss seal come out
// in order as its steps pass, its tips hold the screen until closed, a restart resumes at the step
// it stopped on, and the screen jumps stay shut on the tabs it has not opened.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/testing/driver.h"
#include "game/combat/battle/battle_manager.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/main/ui_game.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::GameState;
using Tolvo::GuideManager;
using Tolvo::JumpID;

struct GuideJourney : testing::Test {
    testsupport::TempDir folder;
    std::unique_ptr<engine::testing::Driver> driver;

    void SetUp() override { Boot(); }
    void TearDown() override {
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }
    void Boot() {
        if (driver) {
            driver.reset();
            Tolvo::PlatformSDK::Shutdown();
        }
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        auto& game = Tolvo::BuildGameScene(driver->GetScene());
        for (int i = 0; i < 600 && game.CurrentGameState() != GameState::Playing; ++i) {
            driver->Step();
        }
        ASSERT_EQ(game.CurrentGameState(), GameState::Playing);
        driver->Run(1.0);
    }
    GuideManager& Guide() { return *GuideManager::Instance(); }
    Tolvo::UIGame& Main() { return *Tolvo::UIManager::Instance()->GameUI(); }
    int Step() { return Guide().CurrentStepID; }
    bool Shown(const char* name) {
        const engine::Node* node = Main().GetNode().FindRecursive(name);
        return node && node->ActiveInHierarchy();
    }
    std::size_t Tips() { return Tolvo::UIManager::Instance()->Overlay()->QueuedTips(); }
    // Taps the battle until the guide moves past `step` (or gives up).
    void FightPast(int step) {
        for (int i = 0; i < 400 && Step() == step; ++i) {
            driver->Tap("battleTouch");
            driver->Run(0.1);
        }
        ASSERT_NE(Step(), step);
    }
    void CloseTip() {
        ASSERT_TRUE(Guide().IsScreenTipShowing());
        driver->Run(0.6);
        ASSERT_TRUE(driver->Tap("btnScreenClose"));
        driver->Run(0.1);
        EXPECT_FALSE(Guide().IsScreenTipShowing());
    }
    void ClaimQuest() {
        ASSERT_TRUE(driver->Tap("btnQuestDetail"));
        driver->Run(0.4);
        ASSERT_TRUE(driver->Tap("btnConfirm"));
        driver->Run(0.4);
    }
    void Coin(double amount) {
        Tolvo::WalletManager::Instance()->AddCurrency(Tolvo::CurrencyID::Coin,
                                                      base::BigDouble(amount), "test", false);
    }
};

TEST_F(GuideJourney, ANewPlayerIsLedTabByTabAndResumesWhereTheGuideStopped) {
    ASSERT_EQ(Step(), 0);
    for (const char* gate : {"guideSkillGate", "guideInventoryGate", "guideShopGate",
                             "guideSimGate", "guideBossGate"}) {
        EXPECT_FALSE(Shown(gate)) << gate;
    }
    EXPECT_TRUE(Shown("tabBattle"));
    EXPECT_TRUE(Guide().hand->IsShowing);

    // The closed tabs refuse jumps with a tip and keep the battle page.
    const std::size_t tips = Tips();
    auto& game = *Tolvo::Game::Instance();
    EXPECT_FALSE(game.TransferTo(JumpID::StoreView));
    EXPECT_FALSE(game.TransferTo(JumpID::SkillView));
    EXPECT_EQ(Tips(), tips + 2);
    EXPECT_TRUE(Shown("battle"));

    // Fight: the first kill passes step 0; the second brings the modal tip.
    FightPast(0);
    FightPast(1000);
    EXPECT_TRUE(Guide().IsScreenTipShowing());
    EXPECT_FALSE(driver->Tap("battleTouch")) << "the tip takes the taps";
    CloseTip();
    FightPast(1500);
    ASSERT_EQ(Step(), 2000);

    // Quit and return: the guide resumes at the claim.
    Boot();
    EXPECT_EQ(Step(), 2000);
    EXPECT_FALSE(Shown("guideSkillGate"));
    ClaimQuest();
    ASSERT_EQ(Step(), 3000);
    CloseTip();
    EXPECT_TRUE(Shown("guideSkillGate"));
    EXPECT_FALSE(Shown("guideInventoryGate"));

    // The skill tab, two upgrades of the fist and the way back.
    ASSERT_TRUE(driver->Tap("tabSkill"));
    driver->Run(0.5);
    ASSERT_EQ(Step(), 4000);
    Coin(100000);
    for (int i = 0; i < 4 && Step() == 4000; ++i) {
        ASSERT_TRUE(driver->Tap("btnUpgrade"));
        driver->Run(0.3);
    }
    ASSERT_EQ(Step(), 4500);
    ASSERT_TRUE(driver->Tap("tabBattle"));
    driver->Run(0.5);
    ASSERT_EQ(Step(), 5000);
    ClaimQuest();
    CloseTip();
    EXPECT_TRUE(Shown("guideInventoryGate"));
    EXPECT_FALSE(Shown("guideBossGate"));
    EXPECT_TRUE(game.TransferTo(JumpID::SkillView));
    EXPECT_TRUE(Shown("skills"));
    ASSERT_TRUE(driver->Tap("tabInventory"));
    driver->Run(0.5);
    ASSERT_TRUE(driver->Tap("tabBattle"));
    driver->Run(0.5);
    ASSERT_EQ(Step(), 8000);

    // One more kill brings out the boss.
    FightPast(8000);
    CloseTip();
    EXPECT_TRUE(Shown("guideBossGate"));
    EXPECT_FALSE(Shown("guideShopGate"));
    Boot();
    EXPECT_EQ(Step(), 9000);
    EXPECT_TRUE(Shown("guideBossGate"));
    EXPECT_TRUE(Shown("guideInventoryGate"));
}

}  // namespace
