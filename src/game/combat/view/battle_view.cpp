/*
 * Drives the battle tab: taps and buttons go out to the battle manager and the pop-ups, while
 * battle events come in through the Handle methods and change the display. Refresh rewrites the
 * slow-changing texts, and OnFrame keeps the attack speed, boss countdown and buff timer current.
 * Two display states are kept here: the boss or minion layout, switched by ToggleBossMode, and the
 * speed buff, started by its event and cleared by ResetSpeedBuffDisplay. Init wires the buttons
 * and sets both states to off. OnHide and OnShow push and withdraw one request on the battle
 * stage.
 */
#include "game/combat/view/battle_view.h"

#include <algorithm>

#include "base/text_format.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/label.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stat/stat_table.h"
#include "game/combat/view/battle_exp_view.h"
#include "game/combat/view/boss_escape_confirm.h"
#include "game/combat/view/idle_enemy_view.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/effects/vfx_controller.h"
#include "game/effects/vfx_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/quest/view/quest_detail_view.h"
#include "game/progression/skill/skill_manager.h"
#include "game/ui/framework/ui_function.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Localization;

constexpr float kVignetteFade = 0.4f;
constexpr float kSpeedPunch = 0.5f;
constexpr float kSpeedPunchTime = 0.1f;
constexpr float kCritPunch = 0.8f;
constexpr float kCritPunchTime = 0.15f;
constexpr float kQuestBreathScale = 1.1f;
constexpr float kQuestBreathTime = 0.5f;

UIOverlay* Overlay() {
    auto* manager = UIManager::Instance();
    return manager ? manager->Overlay() : nullptr;
}

UIGame* MainScreen() {
    auto* manager = UIManager::Instance();
    return manager ? manager->GameUI() : nullptr;
}

// Accepts null, so optional nodes can be passed without a check at the call.
void SetShown(engine::Node* node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

engine::Sprite SpriteOf(engine::Node* node) {
    return node ? engine::Sprite::Of(*node) : engine::Sprite();
}

}  // namespace

void BattleView::OnCreate() {
    engine::Binder binder(GetNode());
    Bind(binder);
    mBound = binder.ReportErrors();
}

void BattleView::Bind(engine::Binder& b) {
    b.Required(battleTouch, "battleTouch");
    b.Required(levelRoot, "levelRoot");
    b.Required(levelTitle, "levelTitle");
    b.Required(levelDesc, "levelDesc");
    b.Required(minionView, "minionView");
    b.Required(bossView, "bossView");
    b.Required(bossRoot, "bossRoot");
    b.Optional(countDownTimer, "countDownTimer");
    b.Optional(countDownLine, "countDownLine");
    b.Optional(questRoot, "questRoot");
    b.Optional(mainQuestRoot, "mainQuestRoot");
    b.Optional(mainQuestDesc, "mainQuestDesc");
    b.Optional(btnQuestDetail, "btnQuestDetail");
    b.Optional(infoRoot, "infoRoot");
    b.Optional(attackSpeedLabel, "attackSpeedLabel");
    b.Optional(critLabel, "critLabel");
    b.Optional(skillLabel, "skillLabel");
    engine::Node* node = nullptr;
    b.Optional(node, "weaponTypeIcon");
    weaponTypeIcon = SpriteOf(node);
    b.Optional(btnSpeedBuff, "btnSpeedBuff");
    b.Optional(speedTxt, "speedTxt");
    // Cleared before reuse so that the weapon icon's node cannot be carried over to the timer
    // frame.
    node = nullptr;
    b.Required(node, "speedTimerFrame");
    mSpeedTimerNode = node ? node->Ref() : engine::NodeRef();
    speedTimerFrame = SpriteOf(node);
    b.Optional(btnEscape, "btnEscape");
    b.Optional(btnPreAutoAtk, "btnPreAutoAtk");
}

void BattleView::Wire(UIButton* button, void (BattleView::*handler)()) {
    // Optional buttons missing from the layout arrive as null and are skipped.
    if (!button) {
        return;
    }
    button->AddCallback(*this, handler);
}

void BattleView::Init() {
    Wire(battleTouch, &BattleView::OnBattleTouch);
    Wire(btnQuestDetail, &BattleView::OnClickQuest);
    Wire(btnSpeedBuff, &BattleView::OnClickSpeedBuff);
    Wire(btnPreAutoAtk, &BattleView::OnClickPreAutoAtk);
    Wire(btnEscape, &BattleView::OnClickBtnEscape);
    if (minionView) {
        minionView->Init();
    }
    if (bossView) {
        bossView->Init();
    }
    mAPSUpdateTimer = 0;
    // Starts from a known state, with no buff shown and the minion layout up, whatever the layout
    // had active.
    ResetSpeedBuffDisplay();
    ToggleBossMode(false);
}

void BattleView::OnShow() {
    Refresh();
    if (auto* stage = BattleScene::Instance()) {
        // Withdraws the request that OnHide pushed; both must use the same key, or that request
        // would stay in force after the tab returns.
        stage->RemoveViewRequest(RequesterKey(this));
    }
    UINavigationPage::OnShow();
}

void BattleView::OnHide() {
    // The stage is hidden and silent on every other tab.
    if (auto* stage = BattleScene::Instance()) {
        stage->PushViewRequest(RequesterKey(this), false, false);
    }
    UINavigationPage::OnHide();
}

void BattleView::Refresh() {
    auto* levels = LevelManager::Instance();
    const LevelConfig* config = levels ? levels->GetCurrentConfig() : nullptr;
    // Without a current level nothing is refreshed, including the parts that do not depend on it.
    if (!config) {
        return;
    }
    RefreshSpeedButtons();
    levelTitle->SetText(base::Format("{0}{1} {2}", Localization::Get("common_level"), config->ID,
                                     config->GetLevelName()));
    levelDesc->SetText(config->GetLevelDesc());
    if (minionView && minionView->displayName) {
        minionView->displayName->SetText(config->GetMinionName());
    }
    RefreshAttackSpeedText();
    RefreshQuestLine();
    if (critLabel) {
        // The rate is a fraction: 0.125 is multiplied by 100 and shown as 12.5%.
        const double crit =
            AttributeManager::Instance() ? AttributeManager::Instance()->CurrentCrit() * 100 : 0.0;
        critLabel->SetText(base::Format("{0} {1:F1}%", Localization::Get("stat_crit"), crit));
    }
    if (skillLabel) {
        const auto* skills = SkillManager::Instance();
        const SkillPtr best = skills ? skills->GetBestMainSkill() : nullptr;
        const auto* table = skills ? skills->Table() : nullptr;
        // Both branches set text and colour, since the label may still carry the quality colour of
        // the skill shown before.
        if (best && best->Prototype && table) {
            skillLabel->SetText(base::Format("{0}", best->Prototype->GetName()));
            skillLabel->SetColor(table->GetQualityColor(best->Prototype->quality, false));
        } else {
            skillLabel->SetText(base::Format("{0}", Localization::Get("common_none")));
            skillLabel->SetColor(base::Color::White());
        }
    }
    if (weaponTypeIcon.IsValid()) {
        if (auto* tables = TableManager::Instance()) {
            const GlobalParamTable& params = tables->table_params;
            // This icon stands when no weapon is worn or its sub-type is neither Artifact nor
            // Sword.
            std::string icon = params.font_quan;
            auto* inventory = Inventory::Instance();
            if (const auto* weapon = inventory ? inventory->CurrentWeapon : nullptr) {
                if (weapon->subType == ItemSubType::Artifact) {
                    icon = params.font_zhou;
                } else if (weapon->subType == ItemSubType::Sword) {
                    icon = params.font_jian;
                }
            }
            weaponTypeIcon.SetSource(icon);
        }
    }
}

void BattleView::OnFrame(double dt) {
    // Limits the label to one timed update per mAPSUpdateInterval. With 0.1 and frames of 0.03 the
    // sum passes it on the fourth frame, at 0.12; the timer then restarts from 0 and the extra
    // 0.02 is dropped.
    mAPSUpdateTimer += static_cast<float>(dt);
    if (mAPSUpdateTimer >= mAPSUpdateInterval) {
        mAPSUpdateTimer = 0;
        RefreshAttackSpeedText();
    }
    auto* battle = BattleManager::Instance();
    if (battle && battle->CurrentStageState() == BattleStageMode::BossChallenge && countDownTimer) {
        // The clamp shows 0.0 should the remaining time drop below 0 while the challenge state
        // lasts.
        countDownTimer->SetText(base::Format("{0:F1}", std::max(0.f, battle->BossTimeRemaining())));
    }
    // Runs on each frame, outside the interval above, so the timer frame drains smoothly.
    UpdateSpeedBuffDisplay();
}

void BattleView::RefreshQuestLine() {
    auto* quests = QuestManager::Instance();
    if (!mainQuestRoot || !quests || quests->IsAllQuestsCompleted()) {
        SetShown(mainQuestRoot, false);
        return;
    }
    SetShown(mainQuestRoot, true);
    if (!mainQuestDesc) {
        return;
    }
    mainQuestDesc->SetText(quests->QuestDescription());
    // A breathing loop from an earlier refresh may still be running. It is stopped and the scale
    // put back to 1 first, so loops do not stack and an unclaimable quest does not stay enlarged.
    engine::KillTweens(mainQuestDesc->GetNode());
    mainQuestDesc->GetNode().SetLocalScale(1.f);
    if (quests->IsQuestClaimable) {
        mainQuestDesc->SetColor(base::Color{0, 1, 0, 1});
        UIFunction::DoBreathLoop(&mainQuestDesc->GetNode(), kQuestBreathScale, kQuestBreathTime);
    } else {
        mainQuestDesc->SetColor(base::Color::White());
    }
}

void BattleView::OnClickQuest() {
    auto* ui = UIManager::Instance();
    UIGame* game = ui ? ui->GameUI() : nullptr;
    if (game && game->questDetailPop) {
        game->questDetailPop->Show();
    }
}

void BattleView::RefreshAttackSpeedText() {
    if (!attackSpeedLabel) {
        return;
    }
    auto* battle = BattleManager::Instance();
    const float aps = battle ? battle->CurrentAPS() : 0.f;
    attackSpeedLabel->SetText(
        base::Format("{0:0.0}{1}", aps, Localization::Get("battle_atk_speed_unit")));
}

void BattleView::RefreshSpeedButtons() {
    auto* levels = LevelManager::Instance();
    // There are three states: unlocked shows the buff button; locked but ready in the battle
    // manager shows neither button; locked and not ready shows the advertisement button. A missing
    // battle manager counts as not ready.
    if (levels && levels->IsAutoAtkUnlocked()) {
        SetShown(btnSpeedBuff ? &btnSpeedBuff->GetNode() : nullptr, true);
        SetShown(btnPreAutoAtk ? &btnPreAutoAtk->GetNode() : nullptr, false);
        return;
    }
    SetShown(btnSpeedBuff ? &btnSpeedBuff->GetNode() : nullptr, false);
    auto* battle = BattleManager::Instance();
    const bool ready = battle && battle->IsAutoAtkReady();
    SetShown(btnPreAutoAtk ? &btnPreAutoAtk->GetNode() : nullptr, !ready);
}

void BattleView::UpdateSpeedBuffDisplay() {
    auto* battle = BattleManager::Instance();
    const float timer = battle ? battle->MaxSpeedBuffTimer() : 0.f;
    if (timer <= 0) {
        // A rebirth ends the buff without a word: a display still showing it is reset here.
        if (mBuffShown) {
            ResetSpeedBuffDisplay();
        }
        return;
    }
    auto* attributes = AttributeManager::Instance();
    const StatTable* table = attributes ? attributes->Table() : nullptr;
    const float duration = table ? table->focusDuration : 0.f;
    // With 15 left of a duration of 60 the frame is filled to 0.25. Without a table the duration
    // is 0 and the frame is left empty, which also avoids dividing by 0.
    speedTimerFrame.SetFillAmount(duration > 0 ? timer / duration : 0.f);
    if (speedTxt) {
        speedTxt->SetText(base::Format("{0:00.0}{1}", timer, Localization::Get("common_second")));
    }
}

// Undoes what HandleSpeedBuffActive set up. It is reached from Init, from the end event and from
// the per-frame check, so it must also work when no buff was shown.
void BattleView::ResetSpeedBuffDisplay() {
    mBuffShown = false;
    SetShown(mSpeedTimerNode.lock().get(), false);
    if (speedTxt) {
        speedTxt->SetText(Localization::Get("battle_atk_speed_buff"));
    }
    if (auto* overlay = Overlay()) {
        overlay->HideVignette(kVignetteFade);
    }
    // The effect is held weakly and may already be gone, so it is released only if it still
    // exists.
    if (auto vfx = mSpeedBuffVFX.lock()) {
        if (auto* effects = VFXManager::Instance()) {
            effects->ReleaseParticle(vfx.get());
        }
    }
    mSpeedBuffVFX.reset();
}

void BattleView::HandleSpeedBuffActive(const EvtArg_SpeedBuff& evt) {
    if (evt.isActive) {
        // Lets UpdateSpeedBuffDisplay notice a buff that ran out with no end event and clear the
        // display once, not on each frame.
        mBuffShown = true;
        SetShown(mSpeedTimerNode.lock().get(), true);
        if (auto* overlay = Overlay()) {
            overlay->ShowVignette(kVignetteFade);
        }
        // A second start event while the effect lives keeps the running one instead of layering
        // another over it.
        if (mSpeedBuffVFX.expired()) {
            if (auto* effects = VFXManager::Instance()) {
                // Over the middle of the screen, where the world camera looks.
                const base::Vec2 centre = GetNode().WorldPosition();
                if (auto* vfx = effects->GetAndPlay(fxSpeedBuff, centre, 1.f)) {
                    mSpeedBuffVFX = vfx->WeakAs<VFXController>();
                }
            }
        }
    } else {
        ResetSpeedBuffDisplay();
    }
    RefreshSpeedButtons();
}

IdleEnemyView* BattleView::CurrentEnemyView() const {
    auto* battle = BattleManager::Instance();
    // The battle manager's state decides here, not mBossMode: the boss layout stays up until
    // HandleBossConfirm, which can come later than the end of the challenge.
    if (battle && battle->CurrentStageState() == BattleStageMode::BossChallenge) {
        return bossView;
    }
    return minionView;
}

void BattleView::HandleEnemyHit(const EvtArg_EnemyDamaged& evt) {
    IdleEnemyView* view = CurrentEnemyView();
    if (!view) {
        return;
    }
    view->OnDamage(evt);
    UIFunction::PunchText(attackSpeedLabel, kSpeedPunch, kSpeedPunchTime);
    if (evt.isCrit) {
        UIFunction::PunchText(critLabel, kCritPunch, kCritPunchTime);
        // No shake for a stage the player cannot see or hear.
        auto* stage = BattleScene::Instance();
        if (stage && stage->IsAudioActive() && stage->IsVisualActive()) {
            PlatformSDK::Vibrate("medium", true);
        }
    }
}

void BattleView::HandleEnemyDead(const EvtArg_EnemyDead& evt) {
    if (IdleEnemyView* view = CurrentEnemyView()) {
        view->OnDead(evt);
    }
}

void BattleView::HandleEnemySpawn() {
    if (IdleEnemyView* view = CurrentEnemyView()) {
        view->OnRespawn();
    }
}

void BattleView::HandleLoot(const EvtArg_Loot& evt) {
    if (minionView) {
        minionView->ShowRewardPopAtWpos(evt.reward, {evt.wpos.x, evt.wpos.y});
    }
}

void BattleView::HandleBossStart() {
    ToggleBossMode(true);
}

// The minion layout returns on the confirmation, not at the boss's end: HandleBossEnd is empty, so
// the boss screen stays up until then.
void BattleView::HandleBossConfirm() {
    ToggleBossMode(false);
}

// The boss nodes and the minion, level and quest nodes are switched as opposite sets, so the two
// enemy views are not active together.
void BattleView::ToggleBossMode(bool on) {
    mBossMode = on;
    SetShown(bossRoot, on);
    SetShown(bossView ? &bossView->GetNode() : nullptr, on);
    SetShown(btnEscape ? &btnEscape->GetNode() : nullptr, on);
    SetShown(questRoot, !on);
    SetShown(levelRoot, !on);
    SetShown(minionView ? &minionView->GetNode() : nullptr, !on);
    if (!on || !bossView) {
        return;
    }
    // Init comes before the name and picture are written, so that nothing it resets can undo them.
    bossView->Init();
    auto* levels = LevelManager::Instance();
    if (const LevelConfig* config = levels ? levels->GetCurrentConfig() : nullptr) {
        if (bossView->displayName) {
            bossView->displayName->SetText(config->GetBossName());
        }
        if (bossView->head.IsValid()) {
            bossView->head.SetSource(config->bossModel.model);
        }
    }
}

void BattleView::OnBattleTouch() {
    if (auto* battle = BattleManager::Instance()) {
        battle->PlayerAttack();
    }
}

void BattleView::OnClickSpeedBuff() {
    auto* battle = BattleManager::Instance();
    // While a buff runs the pop-up is not opened, so its advertisement cannot be started from here
    // for a buff already active.
    if (battle && battle->MaxSpeedBuffTimer() > 0) {
        if (auto* overlay = Overlay()) {
            overlay->ShowPopupTips(Localization::Get("err_already_max_speed_buff"), -1);
        }
        return;
    }
    if (auto* game = MainScreen(); game && game->battleExpPop) {
        game->battleExpPop->Show();
    }
}

void BattleView::OnClickPreAutoAtk() {
    PlatformSDK::PlayRewardAd(
        RewardSenario::UnlockAutoAtk,
        [] {
            // Captures no view: the reward reaches the battle manager even if the tab has been
            // destroyed by the time the advertisement ends.
            if (auto* battle = BattleManager::Instance()) {
                battle->SetForceAutoAtk(true);
            }
        },
        {}, -1);
}

void BattleView::OnClickBtnEscape() {
    // The challenge is not ended here; that is left to the confirmation pop-up.
    if (auto* game = MainScreen(); game && game->bossEscapePop) {
        game->bossEscapePop->Show();
    }
}

}  // namespace Tolvo
