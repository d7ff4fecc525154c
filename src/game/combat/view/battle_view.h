#pragma once
// The battle tab of the main screen: the heads-up display over the battle stage. A tap on the
// battle area is one attack; it shows the level, the current enemy, the attack speed, the crit
// rate, the weapon family and, during a boss fight, the countdown and the escape button. It
// offers the speed buff and, before auto-attack is unlocked, an advertisement that switches it on
// early. The main screen forwards the battle events while this is the active tab.

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/combat/battle/battle_events.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/subui/navigation.h"

namespace engine {
class Label;
}

namespace Tolvo {

class IdleEnemyView;
class VFXController;

class BattleView : public UINavigationPage {
public:
    UIButton* battleTouch = nullptr;
    engine::Node* levelRoot = nullptr;
    engine::Label* levelTitle = nullptr;
    engine::Label* levelDesc = nullptr;
    IdleEnemyView* minionView = nullptr;
    IdleEnemyView* bossView = nullptr;
    engine::Node* bossRoot = nullptr;
    engine::Label* countDownTimer = nullptr;  // optional
    engine::Node* countDownLine = nullptr;    // optional, not driven by code
    engine::Node* questRoot = nullptr;        // optional
    engine::Node* mainQuestRoot = nullptr;    // optional
    engine::Label* mainQuestDesc = nullptr;   // optional
    UIButton* btnQuestDetail = nullptr;       // optional
    engine::Node* infoRoot = nullptr;         // optional, not driven by code
    engine::Label* attackSpeedLabel = nullptr;
    engine::Label* critLabel = nullptr;
    engine::Label* skillLabel = nullptr;
    engine::Sprite weaponTypeIcon;
    UIButton* btnSpeedBuff = nullptr;
    engine::Label* speedTxt = nullptr;
    engine::Sprite speedTimerFrame;
    UIButton* btnEscape = nullptr;
    UIButton* btnPreAutoAtk = nullptr;
    std::string fxSpeedBuff = "fx_screen_stroke";
    float mAPSUpdateInterval = 0.1f;

    // The main screen's post-init.
    void Init();
    void OnShow() override;
    void OnHide() override;
    void Refresh();

    // Battle events, forwarded by the main screen.
    void HandleEnemyHit(const EvtArg_EnemyDamaged& evt);
    void HandleEnemyDead(const EvtArg_EnemyDead& evt);
    void HandleEnemySpawn();
    // A collected loot sprite: its reward rises from where it was picked up.
    void HandleLoot(const EvtArg_Loot& evt);
    void HandleBossStart();
    void HandleBossEnd() {}
    void HandleBossConfirm();
    void HandleSpeedBuffActive(const EvtArg_SpeedBuff& evt);

    bool IsBossMode() const { return mBossMode; }
    bool HasSpeedBuffEffect() const { return !mSpeedBuffVFX.expired(); }

    // Button handlers.
    void OnBattleTouch();
    void OnClickSpeedBuff();
    void OnClickPreAutoAtk();
    void OnClickBtnEscape();
    void OnClickQuest();

protected:
    void OnCreate() override;
    void OnFrame(double dt) override;

private:
    void Bind(engine::Binder& b);
    void ToggleBossMode(bool on);
    // The enemy the battle manager fights now: the boss view during a challenge.
    IdleEnemyView* CurrentEnemyView() const;
    void RefreshSpeedButtons();
    void RefreshAttackSpeedText();
    void RefreshQuestLine();
    void UpdateSpeedBuffDisplay();
    void ResetSpeedBuffDisplay();
    void Wire(UIButton* button, void (BattleView::*handler)());

    engine::NodeRef mSpeedTimerNode;
    std::weak_ptr<VFXController> mSpeedBuffVFX;
    float mAPSUpdateTimer = 0;
    bool mBossMode = false;
    bool mBuffShown = false;
    bool mBound = false;
};

}  // namespace Tolvo
