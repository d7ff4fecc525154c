// A run's progression by taps in the whole game. The tavern opened and upgraded, a skin worn and
// the time away collected after a quit. And a first run ended: from a save at the last level with a
// practised fist, the last boss is beaten by tapping the battle, the free relic taken, the run's
// tokens claimed and the rebirth started; the second run opens on the talent choice, its quest line
// starts over and its first boss falls to taps as well.

#include <gtest/gtest.h>

#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/review/app_review_panel.h"
#include "game/progression/building/building.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/offline/view/offline_reward_panel.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/rebirth/rebirth_confirm_panel.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/skin_table.h"
#include "game/progression/talent/talent_manager.h"
#include "game/progression/talent/view/talent_entry_view.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/save/save_manager.h"
#include "game/ui/subui/sub_ui.h"

namespace {

using namespace Tolvo;

constexpr int kFist = 8;

struct RunJourney : progressiontest::GameScreenTest {
    static bool Shown(const engine::Component* view) {
        return view && view->GetNode().ActiveInHierarchy();
    }
    // The boss seal, its preview, then taps on the battle until the result asks to go on.
    void BeatTheBossByTaps() {
        ASSERT_TRUE(driver->Tap("btnBoss"));
        driver->Run(0.4);
        ASSERT_TRUE(driver->Tap("btnConfirm"));
        driver->Run(0.2);
        ASSERT_EQ(BattleManager::Instance()->CurrentStageState(), BattleStageMode::BossChallenge);
        for (int i = 0; i < 600 && !driver->Find("btnWinContinue"); ++i) {
            driver->Tap("battleTouch");
            driver->Run(0.05);
        }
        ASSERT_TRUE(driver->Tap("btnWinContinue")) << "the boss outlasted the taps";
        driver->Run(0.6);
        ASSERT_TRUE(driver->Tap("btnNext"));
        driver->Run(0.6);
    }
    // The rating prompt that a cleared run may bring up, closed by its cross as a player would.
    void DismissRating() {
        auto* controller = ui->subUIController;
        auto* review =
            controller ? controller->GetSubUIInstance<AppReviewPanel>(SUID::AppReview) : nullptr;
        if (review && review->GetNode().ActiveInHierarchy()) {
            engine::Node* close = review->GetNode().FindRecursive("btnX");
            ASSERT_NE(close, nullptr);
            ASSERT_TRUE(Tap(*close));
            driver->Run(0.3);
        }
    }
    static double Tokens() {
        return WalletManager::Instance()->GetBalance(CurrencyID::NgToken).ToDouble();
    }
};

TEST_F(RunJourney, TheLastBossFallsToTapsAndTheSecondRunStartsWithATalentAndTheQuestsAgain) {
    // A save near the end of a first run: past the guide, at the last level, the fist trained.
    GuideManager::Instance()->CompleteAllGuides();
    auto* levels = LevelManager::Instance();
    levels->SetLevel(levels->Table()->maxLevel);
    int fist = 1000;
    while (fist > 1 && !SkillManager::Instance()->DebugSetSkillLevel(kFist, fist)) {
        fist -= 10;
    }
    Start(1);
    levels = LevelManager::Instance();
    ASSERT_EQ(levels->CurrentLevel(), levels->Table()->maxLevel);
    ASSERT_FALSE(levels->CanRebirth());
    // And the attack of a hero who climbed the ladder: the last boss falls in some fifty hits.
    const base::BigDouble attack = levels->GetCurrentBossHP() / base::BigDouble(50);
    AttributeManager::Instance()->AuthorizedMods([&](StatCollection& stats) {
        stats.AddModifier(StatID::Attack, attack, StatModType::Flat, "GM");
    });
    driver->Run(0.1);

    BeatTheBossByTaps();
    ASSERT_TRUE(levels->CanRebirth());
    ASSERT_TRUE(Shown(ui->rebirthPop)) << "clearing the last level opens the rebirth";

    // The free relic, from the board the pop-up leads to.
    ASSERT_TRUE(driver->Tap("btnGotoRelicView"));
    driver->Run(0.5);
    ASSERT_TRUE(ui->relics->IsShown());
    ASSERT_TRUE(driver->Tap("node1"));
    driver->Run(0.2);
    ASSERT_NE(ui->relics->CurrentSelected(), nullptr);
    const int relic = ui->relics->CurrentSelected()->ID;
    ASSERT_TRUE(driver->Tap("btnCreate"));
    driver->Run(0.3);
    EXPECT_TRUE(RelicManager::Instance()->HasRelic(relic));
    ASSERT_TRUE(driver->Tap("btnBack"));
    driver->Run(0.2);

    // The run's tokens, then the rebirth.
    DismissRating();
    ASSERT_TRUE(driver->Tap("btnRebirth"));
    driver->Run(0.5);
    ASSERT_TRUE(driver->Tap("btnGetReward"));
    driver->Run(0.2);
    EXPECT_GT(Tokens(), 0);
    ASSERT_TRUE(driver->Tap("btnConfirm"));
    ASSERT_TRUE(game->IsRebirthRunning());
    driver->Run(12);
    ASSERT_FALSE(game->IsRebirthRunning());
    EXPECT_EQ(levels->NGCount(), 2);
    EXPECT_EQ(levels->CurrentLevel(), 1);

    // The second run opens on the talent choice.
    TalentView* pop = ui->talentPop;
    ASSERT_TRUE(Shown(pop));
    ASSERT_EQ(pop->Mode(), TalentView::OpenMode::Select);
    ASSERT_GE(pop->candidates.size(), 2u);
    ASSERT_TRUE(Tap(*pop->candidates[1]));
    driver->Run(0.3);
    const TalentID chosen = TalentManager::Instance()->PendingCandidates()[1].id;
    ASSERT_TRUE(Tap(*pop->btnConfirm));
    driver->Run(0.4);
    ASSERT_TRUE(TalentManager::Instance()->HasCurrentTalent());
    EXPECT_EQ(TalentManager::Instance()->CurrentTalent()->id, chosen);
    EXPECT_FALSE(Shown(pop));

    // Its quest line starts over: the first quest is met by taps and claimed.
    auto* quests = QuestManager::Instance();
    ASSERT_EQ(quests->CurrentQuestID, 1);
    for (int i = 0; i < 600 && !quests->IsQuestClaimable; ++i) {
        driver->Tap("battleTouch");
        driver->Run(0.05);
    }
    ASSERT_TRUE(quests->IsQuestClaimable);
    ASSERT_TRUE(driver->Tap("btnQuestDetail"));
    driver->Run(0.4);
    ASSERT_TRUE(driver->Tap("btnConfirm"));
    driver->Run(0.4);
    EXPECT_EQ(quests->CurrentQuestID, 2);

    // And its first boss falls to taps.
    BeatTheBossByTaps();
    EXPECT_EQ(levels->CurrentLevel(), 2);
    EXPECT_TRUE(RelicManager::Instance()->HasRelic(relic));
}

TEST_F(RunJourney, TheTavernIsUpgradedASkinWornAndTheTimeAwayCollectedAfterAQuit) {
    // Past the guide and the first level (the time away pays from the second on).
    GuideManager::Instance()->CompleteAllGuides();
    BattleManager::Instance()->DebugSetLevel(2);
    const auto tavern = SimulationManager::Instance()->GetBuildingByType(BuildingType::Tavern);
    ASSERT_NE(tavern, nullptr);
    QuestManager::Instance()->DebugSetQuest(tavern->Prototype->unlockQuestID);
    ASSERT_TRUE(driver->Tap("tabBuildings"));
    driver->Run(0.5);
    ASSERT_TRUE(driver->Tap("btnOpen"));
    driver->Run(0.3);
    ASSERT_EQ(tavern->State(), BuildingState::Working);
    const double cost = tavern->GetUpgradeCosts().front().amount.ToDouble();
    WalletManager::Instance()->AddCurrency(CurrencyID::Coin, base::BigDouble(cost + 40000), "test",
                                           false);
    ASSERT_TRUE(driver->Tap("btnUpgrade"));
    driver->Run(0.4);
    ASSERT_TRUE(driver->Tap("btnConfirm"));
    driver->Run(0.4);
    EXPECT_EQ(tavern->Level(), 2);

    // The working tavern opens the skins over the battle.
    ASSERT_TRUE(driver->Tap("tabBattle"));
    driver->Run(0.4);
    ASSERT_TRUE(driver->Tap("btnSkin"));
    driver->Run(0.5);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(driver->Tap("btnArrowRight"));
        driver->Run(0.5);
    }
    ASSERT_TRUE(driver->Tap("btnBuy"));
    driver->Run(4.0);
    ASSERT_TRUE(driver->Tap("btnUse"));
    driver->Run(0.2);
    ASSERT_EQ(SkinManager::Instance()->CurrentSkin(), SkinID::LotusRobe);
    ASSERT_TRUE(driver->Tap("btnBack"));
    driver->Run(0.3);

    // Quit, come back two hours later and collect.
    driver->GetScene().NotifyQuit();
    Start(2 * 3600);
    EXPECT_EQ(SkinManager::Instance()->CurrentSkin(), SkinID::LotusRobe);
    EXPECT_EQ(SimulationManager::Instance()->GetBuildingByType(BuildingType::Tavern)->Level(), 2);
    ASSERT_TRUE(Shown(ui->offlineRewardPop)) << "the time away greets the player";
    const double before = WalletManager::Instance()->GetBalance(CurrencyID::Coin).ToDouble();
    ASSERT_TRUE(driver->Tap("btnFreeCollect"));
    driver->Run(0.3);
    EXPECT_GT(WalletManager::Instance()->GetBalance(CurrencyID::Coin).ToDouble(), before);
    EXPECT_FALSE(Shown(ui->offlineRewardPop));
}

}  // namespace
