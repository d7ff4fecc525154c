#include "game/testing/late_game.h"

#include <algorithm>
#include <cmath>

#include "engine/testing/driver.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/combat/view/boss_next_detail_view.h"
#include "game/combat/view/boss_result_view.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/shop_table.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/building.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// The share of the boss preview's power estimate at which a player tries the boss.
constexpr double kBossCourage = 0.85;
// Breakthroughs tried before one boss at most, failed rolls included.
constexpr int kMaxBreakthroughs = 120;
// Frames a boss fight may take to end once its last blow is struck.
constexpr int kFightFrames = 240;
// The quests between the last boss's and the closing one, at most.
constexpr int kLastQuests = 4;
// Seconds until a boss win's result shows, with a margin.
constexpr double kWinShows = 1.3;
// The relic a player takes for free at the end of the first run.
constexpr int kFreeRelic = 6001;
// Frames the rebirth's cut scene may take.
constexpr int kRebirthFrames = 1200;
// A second between taps: the attack rate of a fresh hero.
constexpr double kTapGap = 1.05;
// Frames to wait for the next minion: the respawn wait, with a margin.
constexpr int kFoeFrames = 120;
// Seconds of a minion's entrance on the stage.
constexpr double kFoeEntrance = 0.35;

UIGame* MainScreen() {
    return UIManager::Instance() ? UIManager::Instance()->GameUI() : nullptr;
}

// Every milestone the battle level has reached, opened as the cultivation screen's free button
// does.
void OpenMilestones(CultivationManager& cultivation) {
    const CultivationTable* table = cultivation.Table();
    if (!table) {
        return;
    }
    for (const CVMilestone& milestone : table->milestones) {
        if (cultivation.RequestMilestoneUnlock(milestone.id, false) ==
            CVMilestoneUnlockRsp::Success) {
            cultivation.ExecuteMilestoneUnlock(milestone.id, false);
        }
    }
}

// The ladder climbed with the qi of the time spent on the level, until the hero is as strong as a
// player who dares the current boss, or the ladder stops.
void Strengthen(engine::testing::Driver& driver) {
    auto* cultivation = CultivationManager::Instance();
    auto* attributes = AttributeManager::Instance();
    auto* levels = LevelManager::Instance();
    if (!cultivation || !attributes || !levels || !cultivation->IsCultivationUnlocked()) {
        return;
    }
    OpenMilestones(*cultivation);
    driver.Step();
    const double needed = kBossCourage * levels->GetEstimatePowerNeededForBoss().ToDouble();
    for (int i = 0; i < kMaxBreakthroughs && attributes->TotalPower().ToDouble() < needed &&
                    !cultivation->IsCurrentStepReachLimit();
         ++i) {
        const CVStep* step = cultivation->GetCurrentStepData();
        if (!step) {
            break;
        }
        const double lacking = step->expNeed - cultivation->GetAccumulatedExp();
        const double gain = std::floor(step->expPerGain);
        if (lacking > 0 && gain > 0) {
            // The qi comes one gain an interval: the clock moves on by the time it takes.
            const double gains = std::ceil(lacking / gain);
            cultivation->AddExp(gains * gain);
            driver.Clock().AdvanceSeconds(gains * cultivation->Table()->gainInterval);
        }
        cultivation->ConfirmUpgrade();
        driver.Step();
    }
}

// What a quest other than a boss asks, raised as the player would have by the time it is claimed.
// Stat goals and minion counts follow from the rest.
void Realise(const QuestConfig& quest) {
    auto* inventory = Inventory::Instance();
    auto* skills = SkillManager::Instance();
    auto* buildings = SimulationManager::Instance();
    auto* shop = ShopManager::Instance();
    auto* tables = TableManager::Instance();
    const int target = static_cast<int>(quest.targetValue.ToDouble());
    switch (quest.type) {
        case QuestType::Skill:
            if (skills && skills->Table()) {
                if (!skills->GetSkill(quest.targetID)) {
                    skills->LearnSkill(skills->Table()->GetSkillByID(quest.targetID), false);
                }
                const auto skill = skills->GetSkill(quest.targetID);
                if (skill && skill->Level() < target) {
                    skills->DebugSetSkillLevel(quest.targetID, target);
                }
            }
            break;
        case QuestType::ItemEquip:
            if (inventory && !inventory->IsItemEquipped(quest.targetID) &&
                (!inventory->GetItems(quest.targetID).empty() ||
                 inventory->AddItem(quest.targetID, 0, true))) {
                inventory->EquipItem(inventory->GetItems(quest.targetID).back());
            }
            break;
        case QuestType::ItemOwn:
            while (inventory && inventory->GetItemCount(quest.targetID) < target &&
                   inventory->AddItem(quest.targetID, 0, true)) {
            }
            break;
        case QuestType::BuildingState: {
            const auto* row =
                tables ? tables->table_simulation.GetBuildingConfig(quest.targetID) : nullptr;
            const auto building =
                row && buildings ? buildings->GetBuildingByType(row->type) : nullptr;
            if (building &&
                (building->State() != BuildingState::Working || building->Level() < target)) {
                buildings->DebugSetBuildingLevel(building->ID(),
                                                 std::max(building->Level(), target));
            }
            break;
        }
        case QuestType::ShopState:
            // The coin of each upgrade was earned on the way.
            while (shop && shop->Table() && shop->CurrentShopLevel < target) {
                const auto* row = shop->Table()->GetLevelConfig(shop->CurrentShopLevel);
                WalletManager::Instance()->AddCurrency(
                    CurrencyID::Coin, row ? row->upgradeCost : base::BigDouble(), "", true);
                if (shop->UpgradeShop() != ShopUpgradeRsp::Success) {
                    break;
                }
            }
            break;
        case QuestType::InventoryState:
            if (inventory && inventory->UpgradeLevel < target) {
                inventory->DebugSetCapacityLevel(target);
            }
            break;
        default:
            break;
    }
}

// The current quest met and claimed; the next one when its reward cannot be taken.
void Claim(engine::testing::Driver& driver) {
    auto* quests = QuestManager::Instance();
    quests->CheckCompletion();
    if (!quests->IsQuestClaimable) {
        quests->DebugCompleteCurrentQuest();
    }
    const int id = quests->CurrentQuestID;
    if (quests->ClaimQuest() != QuestClaimRsp::Success && quests->CurrentQuestID == id) {
        quests->DebugSetQuest(id + 1);
    }
    driver.Step();
}

// A long session asks for a review; the player closes it.
void DismissReview(engine::testing::Driver& driver) {
    if (UIGame* ui = MainScreen();
        ui && ui->IsSubUIActive(SUID::AppReview) && ui->ToggleSubUI(SUID::AppReview, false)) {
        driver.Run(0.5);
    }
}

// The hero fells each minion with one blow as it comes on. A tap holds the auto-attack back for a
// moment, as it does in play, so the next minion comes on and stands in full view.
void StandFoeOnStage(engine::testing::Driver& driver) {
    auto* battle = BattleManager::Instance();
    const auto awaitFoe = [&] {
        for (int i = 0; i < kFoeFrames && battle->CurrentEnemy().IsDead(); ++i) {
            driver.Step();
        }
    };
    if (!battle || battle->CurrentStageState() == BattleStageMode::BossChallenge) {
        return;
    }
    awaitFoe();
    battle->PlayerAttack();
    driver.Step();
    awaitFoe();
    for (double t = 0; t < kFoeEntrance && !battle->CurrentEnemy().IsDead(); t += 1.0 / 60) {
        driver.Step();
    }
}

}  // namespace

bool WinBoss(engine::testing::Driver& driver) {
    auto* battle = BattleManager::Instance();
    auto* levels = LevelManager::Instance();
    UIGame* ui = MainScreen();
    if (!battle || !levels || !ui || !ui->bossResultPop || !ui->bossNextDetailPop) {
        return false;
    }
    Strengthen(driver);
    const int level = levels->CurrentLevel();
    battle->StartBossChallenge();
    driver.Step();
    if (battle->CurrentStageState() != BattleStageMode::BossChallenge) {
        return false;
    }
    battle->Boss().CurrentHP = 0.5;
    for (int i = 0;
         i < kFightFrames && battle->CurrentStageState() == BattleStageMode::BossChallenge; ++i) {
        battle->PlayerAttack();
        driver.Step();
    }
    // The win shows a second after the blow.
    driver.Run(kWinShows);
    ui->bossResultPop->OnClickWinContinue();
    driver.Step();
    ui->bossNextDetailPop->OnClickNext();
    driver.Step();
    return levels->CurrentLevel() > level || levels->HasClearedMaxLevel();
}

void CompleteQuest(engine::testing::Driver& driver) {
    if (const QuestConfig* quest = QuestManager::Instance()->CurrentQuest()) {
        Realise(*quest);
        Claim(driver);
    }
}

void FightBoss(engine::testing::Driver& driver, int taps) {
    auto* battle = BattleManager::Instance();
    for (int i = 0;
         battle && i < taps && battle->CurrentStageState() == BattleStageMode::BossChallenge; ++i) {
        battle->PlayerAttack();
        driver.Run(kTapGap);
    }
}

bool ReachLevel(engine::testing::Driver& driver, int level) {
    auto* quests = QuestManager::Instance();
    auto* levels = LevelManager::Instance();
    if (!quests || !levels || !levels->Table() || !MainScreen()) {
        return false;
    }
    level = std::clamp(level, 1, levels->Table()->maxLevel);
    // The quest line up to the quest that the boss before `level` opens.
    while (const QuestConfig* quest = quests->CurrentQuest()) {
        if (quest->type == QuestType::FinalQuest ||
            (quest->type == QuestType::BossDefeat && quest->targetID >= level) ||
            (quest->type == QuestType::MinionKill && quest->targetID > level)) {
            break;
        }
        if (quest->type == QuestType::BossDefeat) {
            while (levels->CurrentLevel() <= quest->targetID) {
                if (!WinBoss(driver)) {
                    return false;
                }
            }
        } else {
            Realise(*quest);
        }
        const bool last = quest->type == QuestType::BossDefeat && quest->targetID == level - 1;
        Claim(driver);
        if (last) {
            break;
        }
    }
    while (levels->CurrentLevel() < level) {
        if (!WinBoss(driver)) {
            return false;
        }
    }
    // The toasts of the claims go by first.
    driver.Run(3.0);
    DismissReview(driver);
    return levels->CurrentLevel() == level && !levels->HasClearedMaxLevel();
}

bool StartLateGame(engine::testing::Driver& driver) {
    PlatformSDK::SetBuild(EditorPlatformBuild());
    Game& game = BuildGameScene(driver.GetScene());
    for (int i = 0; i < 600 && game.CurrentGameState() != GameState::Playing; ++i) {
        driver.Step();
    }
    driver.Run(1.0);
    auto* guide = GuideManager::Instance();
    auto* levels = LevelManager::Instance();
    auto* buildings = SimulationManager::Instance();
    if (game.CurrentGameState() != GameState::Playing || !guide || !levels || !levels->Table() ||
        !buildings || !MainScreen()) {
        return false;
    }
    guide->CompleteAllGuides();
    if (!ReachLevel(driver, levels->Table()->maxLevel) || !WinBoss(driver)) {
        return false;
    }
    // The quest line claimed to its closing quest, which points to the rebirth.
    auto* quests = QuestManager::Instance();
    for (int i = 0; i < kLastQuests && quests->CurrentQuest() &&
                    quests->CurrentQuest()->type != QuestType::FinalQuest;
         ++i) {
        CompleteQuest(driver);
    }
    const auto tavern = buildings->GetBuildingByType(BuildingType::Tavern);
    if (!tavern || !buildings->DebugSetBuildingLevel(tavern->ID(), std::max(tavern->Level(), 1))) {
        return false;
    }
    MainScreen()->HandleLevelHooks(false);
    // The cleared run opens the rebirth by itself; the player closes it for now.
    MainScreen()->ToggleRebirthView(false);
    // The toasts of the cleared run go by first.
    driver.Run(3.0);
    DismissReview(driver);
    StandFoeOnStage(driver);
    return levels->HasClearedMaxLevel();
}

bool StartSecondRun(engine::testing::Driver& driver) {
    if (!StartLateGame(driver)) {
        return false;
    }
    auto* relics = RelicManager::Instance();
    auto* levels = LevelManager::Instance();
    Game* game = Game::Instance();
    if (!relics || !game || !relics->IsCurrentPurchaseFree()) {
        return false;
    }
    relics->TryPurchase(kFreeRelic);
    levels->ClaimNGReward();
    if (game->Rebirth() != RebirthRsp::Success) {
        return false;
    }
    for (int i = 0; i < kRebirthFrames && game->IsRebirthRunning(); ++i) {
        driver.Step();
    }
    driver.Run(1.0);
    return !game->IsRebirthRunning() && levels->NGCount() == 2;
}

}  // namespace Tolvo
