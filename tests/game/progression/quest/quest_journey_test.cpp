// The quest line and the tavern played through the real screens with pointer events.

#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/quest/view/quest_detail_view.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_cost_confirm_panel.h"

namespace {

using Tolvo::BuildingState;

class QuestJourney : public ::testing::Test {
protected:
    void SetUp() override {
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        game = &Tolvo::BuildGameScene(driver.GetScene(), {.skipCloud = true});
        driver.Run(3.0);
        ASSERT_EQ(game->CurrentGameState(), Tolvo::GameState::Playing);
        // A player past the new-player guide: every tab is open and no tip interrupts.
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        ui = Tolvo::UIManager::Instance()->GameUI();
        quests = Tolvo::QuestManager::Instance();
        buildings = Tolvo::SimulationManager::Instance();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->questDetailPop, nullptr);
        ASSERT_NE(ui->simulation, nullptr);
    }

    engine::testing::Driver driver;
    Tolvo::Game* game = nullptr;
    Tolvo::UIGame* ui = nullptr;
    Tolvo::QuestManager* quests = nullptr;
    Tolvo::SimulationManager* buildings = nullptr;
};

// Every quest of the line, met and then claimed from its pop-up: each reward fits the bag and the
// banner goes once the last is claimed.
TEST_F(QuestJourney, EveryQuestIsClaimedFromItsPopUpToTheEndOfTheLine) {
    const int rows =
        static_cast<int>(Tolvo::TableManager::Instance()->table_quest.MainQuests.size());
    for (int id = 1; id <= rows; ++id) {
        ASSERT_EQ(quests->CurrentQuestID, id);
        quests->DebugCompleteCurrentQuest();
        driver.Run(0.2);
        ASSERT_TRUE(driver.Tap("btnQuestDetail")) << id;
        driver.Run(0.4);
        ASSERT_TRUE(ui->questDetailPop->GetNode().ActiveSelf()) << id;
        ASSERT_TRUE(driver.Tap("btnConfirm")) << id;
        driver.Run(0.4);
        EXPECT_FALSE(ui->questDetailPop->GetNode().ActiveSelf()) << id;
    }
    EXPECT_TRUE(quests->IsAllQuestsCompleted());
    EXPECT_EQ(Tolvo::SaveManager::Instance()->Data()->quest->total_completed_quests, rows);
    EXPECT_EQ(driver.Find("mainQuestRoot"), nullptr);  // hidden
    // Every building opened along the way.
    for (const auto& building : buildings->Buildings()) {
        EXPECT_NE(building->State(), BuildingState::Locked) << building->ID();
    }
}

// The go button of an unmet quest closes the pop-up.
TEST_F(QuestJourney, AnUnmetQuestsButtonLeadsAwayAndClosesThePopUp) {
    ASSERT_FALSE(quests->IsQuestClaimable);
    ASSERT_TRUE(driver.Tap("btnQuestDetail"));
    driver.Run(0.4);
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    driver.Run(0.4);
    EXPECT_FALSE(ui->questDetailPop->GetNode().ActiveSelf());
    EXPECT_EQ(quests->CurrentQuestID, 1);
}

// The tavern opens once the line reaches it, and is opened and upgraded on the buildings page.
TEST_F(QuestJourney, TheTavernIsOpenedAndUpgradedOnTheBuildingsPage) {
    const auto tavern = buildings->GetBuildingByType(Tolvo::BuildingType::Tavern);
    ASSERT_NE(tavern, nullptr);
    EXPECT_EQ(tavern->State(), BuildingState::Locked);
    quests->DebugSetQuest(tavern->Prototype->unlockQuestID);
    ASSERT_EQ(tavern->State(), BuildingState::Ready);
    ASSERT_TRUE(driver.Tap("tabBuildings"));
    driver.Run(0.5);
    ASSERT_TRUE(ui->simulation->GetNode().ActiveInHierarchy());

    ASSERT_TRUE(driver.Tap("btnOpen"));
    driver.Run(0.3);
    EXPECT_EQ(tavern->State(), BuildingState::Working);
    EXPECT_TRUE(quests->IsQuestClaimable);  // the tavern quest holds at once

    const auto coin = tavern->GetUpgradeCosts().front().amount;
    Tolvo::WalletManager::Instance()->SetBalance(Tolvo::CurrencyID::Coin, coin);
    driver.Run(0.3);
    ASSERT_TRUE(driver.Tap("btnUpgrade"));
    driver.Run(0.4);
    ASSERT_TRUE(ui->costConfirmPop->GetNode().ActiveSelf());
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    driver.Run(0.4);
    EXPECT_EQ(tavern->Level(), 2);
    EXPECT_FALSE(ui->costConfirmPop->GetNode().ActiveSelf());
    // Paid; what is left is the tavern's own production meanwhile.
    EXPECT_LT(Tolvo::WalletManager::Instance()->GetBalance(Tolvo::CurrencyID::Coin), coin);

    // A second upgrade without the coin keeps the pop-up open.
    ASSERT_TRUE(driver.Tap("btnUpgrade"));
    driver.Run(0.4);
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    driver.Run(0.4);
    EXPECT_EQ(tavern->Level(), 2);
    EXPECT_TRUE(ui->costConfirmPop->GetNode().ActiveSelf());

    // The working tavern produces while the game runs.
    ui->costConfirmPop->Close();
    const auto before = Tolvo::WalletManager::Instance()->GetBalance(Tolvo::CurrencyID::Coin);
    driver.Run(3.0);
    EXPECT_GT(Tolvo::WalletManager::Instance()->GetBalance(Tolvo::CurrencyID::Coin), before);
}

}  // namespace
