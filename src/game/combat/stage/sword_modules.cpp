/*
 * Answers enemy hits with flying swords, hit effects and cut sounds. Both modules bind a sword
 * template and designer values, prewarm their pool on start, and send every sword back when
 * switched on or off. A hit takes a sword from the pool, calls Init on it and then Fire.
 * SwordFormation also remembers which slots hold a loaded sword and runs a delayed call per
 * emptied slot that marks the replacement as loaded. Distances stay in stage units until a world
 * position is computed here, where kStageUnit converts them.
 */
#include "game/combat/stage/sword_modules.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/view.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/enemy_scene.h"
#include "game/combat/stage/flying_sword.h"
#include "game/combat/stage/stage_units.h"
#include "game/combat/stage/stage_values.h"
#include "game/core/scene_random.h"
#include "game/effects/vfx_manager.h"

namespace Tolvo {

namespace {

constexpr int kDefaultPrewarm = 5;
constexpr float kExtraSwordScale = 2;

void BindTemplate(engine::Binder& binder, SimpleObjectPool& pool, const char* id,
                  engine::Node* root) {
    engine::Template original;
    binder.Required(original, id);
    pool.SetTemplate(std::move(original));
    pool.SetRoot(root);
}

void ReadHitValues(const engine::Node& node, std::string& common, std::string& critical,
                   std::string& cut, std::string& cutCritical) {
    StageValues::Read(node, "fxAtkCommon", common);
    StageValues::Read(node, "fxAtkCritical", critical);
    StageValues::Read(node, "sfx_cut", cut);
    StageValues::Read(node, "sfx_cut_critical", cutCritical);
}

void PlayCut(const std::string& cut, const std::string& cutCritical, bool isCrit) {
    if (auto* scene = BattleScene::Instance()) {
        scene->PlaySfxClip(isCrit ? cutCritical : cut, 1, !isCrit);
    }
}

// Turns the node so that its up direction points at the world point.
void AimAt(engine::Node& node, base::Vec2 point) {
    const base::Vec2 from = node.WorldPosition();
    // atan2 measures from the positive x axis, while an unturned node's up direction is at 90
    // degrees, hence the 90 taken off below. A point straight to the right gives 0 - 90 = -90;
    // under parents turned by 30 in total the local rotation becomes -120.
    const double degrees = std::atan2(point.y - from.y, point.x - from.x) * 180.0 / base::kPi;
    float parent = 0;
    for (const engine::Node* up = node.Parent(); up; up = up->Parent()) {
        parent += up->LocalRotation();
    }
    node.SetLocalRotation(static_cast<float>(degrees) - 90 - parent);
}

}  // namespace

base::Vec2 StageHitPoint(const engine::Node& pivot, float randomRadius, float offsetV) {
    // The default radius of 0.32 spreads the point up to 32 world units around the pivot.
    const base::Vec2 spread = SceneRandom().InsideUnitCircle() * (randomRadius * kStageUnit);
    return pivot.WorldPosition() + spread + base::Vec2{0, offsetV * kStageUnit};
}

VFXController* PlayStageEffect(const std::string& name, base::Vec2 point) {
    auto* vfx = VFXManager::Instance();
    if (!vfx || name.empty()) {
        return nullptr;
    }
    return vfx->GetAndPlay(name, point, 1);
}

// ---- SwordFormation

void SwordFormation::BindParts(engine::Binder& binder) {
    binder.Required(slotRoot, "formationSlots");
    engine::Node* flightLayer = nullptr;
    binder.Required(flightLayer, "swordLayer");
    BindTemplate(binder, *swordPool, "swordTemplate", flightLayer);
    // Emptied first, so that binding again does not double the slots. The pivots are plain
    // pointers to slotRoot's children and must not outlive them.
    slots.clear();
    if (slotRoot) {
        for (const auto& child : slotRoot->Children()) {
            slots.push_back(Slot{.pivot = child.get()});
        }
    }
    const engine::Node& self = GetNode();
    ReadHitValues(self, fxAtkCommon, fxAtkCritical, sfx_cut, sfx_cut_critical);
    StageValues::Read(self, "flySpeed", flySpeed);
    StageValues::Read(self, "flyDistance", flyDistance);
    StageValues::Read(self, "reloadTime", reloadTime);
    StageValues::Read(self, "hitRandomRadius", hitRandomRadius);
    StageValues::Read(self, "hitOffsetV", hitOffsetV);
    StageValues::Read(self, "uniqueSword", uniqueSword);
    StageValues::Read(self, "uniqueCreateRange", uniqueCreateRange);
    StageValues::Read(self, "uniqueSwordSpeedFactor", uniqueSwordSpeedFactor);
}

void SwordFormation::OnStart() {
    if (swordPool->HasTemplate()) {
        // One copy per slot, since OnActive takes that many at once.
        swordPool->Prewarm(slots.empty() ? kDefaultPrewarm : static_cast<int>(slots.size()));
    }
}

std::string SwordFormation::WeaponModel() const {
    return BattleScene::CurrentWeapon().sprite;
}

bool SwordFormation::IsReloading(std::size_t slot) const {
    // The list is empty until the first activation, so a slot without an entry counts as not
    // reloading.
    return slot < mReloads.size() && mReloads[slot].IsActive();
}

void SwordFormation::CancelReloads() {
    for (auto& reload : mReloads) {
        reload.Kill();
    }
    // Leaves one empty handle per slot, also when the number of slots has changed since the last
    // activation.
    mReloads.assign(slots.size(), {});
}

void SwordFormation::OnActive() {
    // On first, so that the swords made below are created on an active object.
    GetNode().SetActive(true);
    if (slotRoot) {
        slotRoot->SetActive(true);
    }
    CancelReloads();
    // Swords of an earlier activation go back before new ones are taken, so activating twice in a
    // row does not leave the old set hovering.
    ReleaseAllStopped(*swordPool);
    // Every slot is loaded at once here; the reload delay applies only after a shot.
    for (Slot& slot : slots) {
        slot.Instance = nullptr;
        if (slot.pivot) {
            if (FlyingSword* sword = CreateSwordFor(slot)) {
                sword->Idle();
                slot.Instance = sword;
            }
        }
    }
}

void SwordFormation::OnDeactive() {
    // A reload pending now would store a sword the pool hands out again later.
    CancelReloads();
    ReleaseAllStopped(*swordPool);
    for (Slot& slot : slots) {
        // The pool owns the sword again and may hand it out elsewhere, so the slot must forget it.
        slot.Instance = nullptr;
    }
    if (slotRoot) {
        slotRoot->SetActive(false);
    }
    GetNode().SetActive(false);
}

void SwordFormation::RefreshState() {
    const std::string sprite = WeaponModel();
    for (Slot& slot : slots) {
        // Without a weapon sprite the loaded swords keep the one they have.
        if (slot.Instance && slot.Instance->sr && !sprite.empty()) {
            engine::Sprite::Of(*slot.Instance->sr).SetSource(sprite);
        }
    }
}

// Leaves slot.Instance alone, because the callers differ: OnActive stores the sword at once,
// Reload after a delay, and PlayAttack may fire it without storing it. Init receives the pivot and
// comes before AimAt, which works from the sword's current world position.
FlyingSword* SwordFormation::CreateSwordFor(Slot& slot) {
    FlyingSword* sword = TakeFrom<FlyingSword>(*swordPool);
    if (!sword) {
        return nullptr;
    }
    sword->Init(swordPool, WeaponModel(), slot.pivot);
    // Formation swords always aim at the minion's pivot, also in a boss fight.
    const auto* scene = BattleScene::Instance();
    if (scene && scene->minion && scene->minion->fx_pivot) {
        AimAt(sword->GetNode(), scene->minion->fx_pivot->WorldPosition());
    }
    return sword;
}

// The new sword is shown idling right away, but the slot counts as loaded only after reloadTime.
// Until then PlayAttack passes over it. A slot is reloaded only after its loaded sword was fired,
// so it never has two reloads pending.
void SwordFormation::Reload(std::size_t index) {
    Slot& slot = slots[index];
    FlyingSword* sword = CreateSwordFor(slot);
    if (!sword) {
        return;
    }
    sword->Idle();
    if (mReloads.size() < slots.size()) {
        mReloads.resize(slots.size());
    }
    // The call holds weak references and an index: it must not keep the formation or the sword
    // alive, and a Slot reference would dangle if the slots were bound again.
    auto self = WeakAs<SwordFormation>();
    auto weakSword = sword->WeakAs<FlyingSword>();
    mReloads[index] =
        GetScene()
            .Tweens()
            .DelayedCall(reloadTime,
                         [self, weakSword, index] {
                             auto formation = self.lock();
                             auto loaded = weakSword.lock();
                             if (!formation || !loaded || !formation->GetNode().ActiveSelf() ||
                                 index >= formation->slots.size()) {
                                 return;
                             }
                             formation->slots[index].Instance = loaded.get();
                         })
            .SetUnscaled();
}

void SwordFormation::PlayAttack(IdleEnemyScene& target, const EvtArg_EnemyDamaged& hitInfo) {
    if (target.fx_pivot) {
        PlayStageEffect(hitInfo.isCrit ? fxAtkCritical : fxAtkCommon,
                        StageHitPoint(*target.fx_pivot, hitRandomRadius, hitOffsetV));
    }
    // The extra strike has its own sound and does not use up a loaded slot.
    if (hitInfo.mod == AttackModifierID::ExtraSword) {
        if (auto* scene = BattleScene::Instance()) {
            scene->PlaySfxClip("sfx_sword_swing", 1, false);
        }
        LaunchExtraSword(target, hitInfo.angle);
        return;
    }
    PlayCut(sfx_cut, sfx_cut_critical, hitInfo.isCrit);
    if (!swordPool->HasTemplate() || slots.empty()) {
        return;
    }
    // Collects the indices of the loaded slots, so that the random pick below falls on one of them
    // at the first try.
    std::vector<std::size_t> loaded;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].IsLoaded()) {
            loaded.push_back(i);
        }
    }
    base::Random& random = SceneRandom();
    if (!loaded.empty()) {
        const std::size_t index = loaded[random.Below(loaded.size())];
        FlyingSword* sword = slots[index].Instance;
        // Cleared before the launch, so that RefreshState and later hits no longer treat the
        // flying sword as this slot's.
        slots[index].Instance = nullptr;
        sword->Fire(flySpeed, flyDistance);
        Reload(index);
        return;
    }
    // No slot is loaded, as when hits come faster than reloadTime. A spare sword flies from a
    // random slot, whose pending reload carries on.
    Slot& slot = slots[random.Below(slots.size())];
    if (FlyingSword* sword = CreateSwordFor(slot)) {
        sword->Fire(flySpeed, flyDistance);
    }
}

void SwordFormation::LaunchExtraSword(IdleEnemyScene& target, float angle) {
    if (!swordPool->HasTemplate() || !target.fx_pivot) {
        return;
    }
    FlyingSword* sword = TakeFrom<FlyingSword>(*swordPool);
    if (!sword) {
        return;
    }
    sword->Init(swordPool, uniqueSword.empty() ? WeaponModel() : uniqueSword, nullptr);
    // Sorted here, so the designer may give the range's ends in either order.
    const float low = std::min(uniqueCreateRange.x, uniqueCreateRange.y);
    const float high = std::max(uniqueCreateRange.x, uniqueCreateRange.y);
    const float d = SceneRandom().Range(low, high);
    // At angle 0 the direction is straight up, so d = 3 puts the sword 300 world units below the
    // pivot, with the enemy ahead of it.
    const base::Vec2 direction = base::Vec2{0, 1}.Rotated(-angle);
    sword->GetNode().SetWorldPosition(target.fx_pivot->WorldPosition() -
                                      direction * (d * kStageUnit));
    sword->GetNode().SetLocalScale(kExtraSwordScale);
    // The defaults give 20 * 0.5 = 10. The lower limit keeps the speed above zero even if a
    // designer value is zero or negative.
    sword->Fire(std::max(flySpeed * uniqueSwordSpeedFactor, 0.01f), flyDistance, angle);
}

// ---- SwordCaster

void SwordCaster::BindParts(engine::Binder& binder) {
    engine::Node* layer = nullptr;
    binder.Required(layer, "casterLayer");
    BindTemplate(binder, *swordPool, "casterSwordTemplate", layer);
    const engine::Node& self = GetNode();
    ReadHitValues(self, fxAtkCommon, fxAtkCritical, sfx_cut, sfx_cut_critical);
    StageValues::Read(self, "flySpeed", flySpeed);
    StageValues::Read(self, "flyDistance", flyDistance);
    StageValues::Read(self, "startOffset", startOffset);
    StageValues::Read(self, "startOffsetRandom", startOffsetRandom);
}

void SwordCaster::OnStart() {
    if (swordPool->HasTemplate()) {
        swordPool->Prewarm(kDefaultPrewarm);
    }
}

void SwordCaster::OnActive() {
    GetNode().SetActive(true);
    // No sword waits between hits, so activation only clears leftovers and PlayAttack takes a
    // sword when it needs one.
    ReleaseAllStopped(*swordPool);
}

void SwordCaster::OnDeactive() {
    ReleaseAllStopped(*swordPool);
    GetNode().SetActive(false);
}

void SwordCaster::PlayAttack(IdleEnemyScene& target, const EvtArg_EnemyDamaged& hitInfo) {
    if (!target.fx_pivot) {
        return;
    }
    const base::Vec2 pivot = target.fx_pivot->WorldPosition();
    PlayStageEffect(hitInfo.isCrit ? fxAtkCritical : fxAtkCommon, pivot);
    PlayCut(sfx_cut, sfx_cut_critical, hitInfo.isCrit);
    // The effect and the sound have already played, so a hit still shows and sounds without a
    // sword template.
    if (!swordPool->HasTemplate()) {
        return;
    }
    FlyingSword* sword = TakeFrom<FlyingSword>(*swordPool);
    if (!sword) {
        return;
    }
    sword->Init(swordPool, BattleScene::CurrentWeapon().sprite, nullptr);
    const base::Vec2 direction = base::Vec2{0, 1}.Rotated(-hitInfo.angle);
    // With the defaults this lies between 0.8 and 1.2, so the sword starts 80 to 120 world units
    // behind the pivot.
    const float offset = startOffset + SceneRandom().Range(-startOffsetRandom, startOffsetRandom);
    sword->GetNode().SetWorldPosition(pivot - direction * (offset * kStageUnit));
    sword->Fire(flySpeed, flyDistance, hitInfo.angle);
}

}  // namespace Tolvo
