#pragma once
// The sword family's hits. SwordFormation keeps swords hovering in fixed slots: each hit launches
// a loaded one at the enemy and a fresh sword burns into the empty slot; a hit carrying the sword
// talent's extra strike instead sends one large sword through the enemy along the hit's angle.
// SwordCaster throws one pooled sword along each hit's angle; the stage never selects it.
// Distances and speeds are in stage units.

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/tween/tween_handle.h"
#include "game/combat/stage/attack_module.h"
#include "game/combat/stage/stage_pool.h"

namespace engine {
class Binder;
}

namespace Tolvo {

class FlyingSword;

class SwordFormation : public IAttackModule {
public:
    struct Slot {
        engine::Node* pivot = nullptr;
        FlyingSword* Instance = nullptr;
        bool IsLoaded() const { return Instance != nullptr; }
    };

    std::string fxAtkCommon;
    std::string fxAtkCritical;
    std::string sfx_cut;
    std::string sfx_cut_critical;
    StagePool swordPool = std::make_shared<SimpleObjectPool>();
    float flySpeed = 20;
    float flyDistance = 10;
    float reloadTime = 0.5f;
    engine::Node* slotRoot = nullptr;
    std::vector<Slot> slots;
    float hitRandomRadius = 0.32f;
    float hitOffsetV = 0;
    std::string uniqueSword;  // the extra sword's sprite; the weapon's when empty
    base::Vec2 uniqueCreateRange{2, 4};
    float uniqueSwordSpeedFactor = 0.5f;

    // Binds the pool template (swordTemplate) and the layer swords fly in (swordLayer), the slot
    // root and its pivots (formationSlots's children, in order), and reads the designer's values
    // from this node.
    void BindParts(engine::Binder& binder);

    void OnActive() override;
    void OnDeactive() override;
    void RefreshState() override;
    void PlayAttack(IdleEnemyScene& target, const EvtArg_EnemyDamaged& hitInfo) override;

    // The sprite of the equipped weapon, or empty.
    std::string WeaponModel() const;
    // Whether a slot's reload is still pending.
    bool IsReloading(std::size_t slot) const;

protected:
    void OnStart() override;

private:
    FlyingSword* CreateSwordFor(Slot& slot);
    void Reload(std::size_t index);
    void CancelReloads();
    void LaunchExtraSword(IdleEnemyScene& target, float angle);

    std::vector<engine::TweenHandle> mReloads;
};

class SwordCaster : public IAttackModule {
public:
    std::string fxAtkCommon;
    std::string fxAtkCritical;
    std::string sfx_cut;
    std::string sfx_cut_critical;
    StagePool swordPool = std::make_shared<SimpleObjectPool>();
    float flySpeed = 20;
    float flyDistance = 10;
    float startOffset = 1;
    float startOffsetRandom = 0.2f;

    void BindParts(engine::Binder& binder);

    void OnActive() override;
    void OnDeactive() override;
    void RefreshState() override {}
    void PlayAttack(IdleEnemyScene& target, const EvtArg_EnemyDamaged& hitInfo) override;

protected:
    void OnStart() override;
};

// Where a hit effect plays: the pivot, spread at random within the radius, raised by the offset
// (both in stage units).
base::Vec2 StageHitPoint(const engine::Node& pivot, float randomRadius, float offsetV);
// Plays the hit effect of the name at a world point, scale 1; the effect, or null.
class VFXController;
VFXController* PlayStageEffect(const std::string& name, base::Vec2 point);

}  // namespace Tolvo
