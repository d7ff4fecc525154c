#pragma once
// One weapon family's presentation of the hero's hits on the stage. The battle scene keeps one
// module active at a time and switches the others off.

#include "engine/scene/component.h"
#include "game/combat/battle/battle_events.h"

namespace Tolvo {

class IdleEnemyScene;

class IAttackModule : public engine::Component {
public:
    // The module becomes the active one: its object on, its pooled effects reset.
    virtual void OnActive() = 0;
    // No longer active: every pooled effect back, its object off.
    virtual void OnDeactive() = 0;
    // Still active, but the equipment changed: re-read the weapon sprite.
    virtual void RefreshState() = 0;
    // Shows one hit on the target.
    virtual void PlayAttack(IdleEnemyScene& target, const EvtArg_EnemyDamaged& hitInfo) = 0;
};

}  // namespace Tolvo
