#pragma once
// The current enemy as the battle screen shows it: its name, its picture for a boss, its health
// bar, whose trailing part follows each hit after a short delay, and a floating number for each
// hit. The battle screen keeps one for the minion and one for the boss; each reads the battle
// manager's current enemy.

#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/view.h"
#include "game/combat/battle/battle_events.h"
#include "game/combat/stage/damage_popup.h"
#include "game/ui/framework/ui_item_pool.h"

namespace engine {
class Label;
}

namespace Tolvo {

class IdleEnemyView : public engine::View {
public:
    engine::Label* displayName = nullptr;
    engine::Sprite avatar;  // optional, not drawn by code
    engine::Sprite head;    // optional: the boss picture the battle screen sets

    // The health bar: `face` is the current share, `skin` the trailing share behind it.
    engine::Sprite face;
    engine::Sprite skin;
    engine::Label* valueTxt = nullptr;  // optional
    float delayTime = 0.15f;
    float followTime = 0.35f;

    // The floating damage numbers, one profile for normal hits and one for crits.
    UIItemPool damagePopup;
    DamagePopProfile commonDmgProfile;
    DamagePopProfile critDmgProfile;

    // Set the bar at once.
    void Init();
    void ResetState();
    void OnRespawn();
    // Move the bar, the trailing part with its delay.
    void OnDamage(const EvtArg_EnemyDamaged& args);
    void OnDead(const EvtArg_EnemyDead& args);
    // The main screen's reward pop-ups, while this view shows: at a point of the canvas, or
    // rising from a point of the battle stage.
    void ShowRewardPopup(const ResourceEntry& data, engine::Node* startPoint);
    void ShowRewardPopAtWpos(const ResourceEntry& reward, base::Vec2 worldPosition);

    float HealthShown() const { return face.FillAmount(); }
    float TrailShown() const { return skin.FillAmount(); }

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override { mTrail.Kill(); }
    // Numbers still flying stop and go back to the pool.
    void OnDisable() override;

private:
    // The enemy's share of health in [0, 1]; 0 without a battle manager or a maximum.
    static float HealthRatio();
    void SetHealth(bool animated);
    void PopDamage(const EvtArg_EnemyDamaged& args);

    engine::TweenHandle mTrail;
};

}  // namespace Tolvo
