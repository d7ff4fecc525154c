/*
 * Draws the battle manager's current enemy as a health bar with a trailing part, and pops a number
 * for each hit. All the bar's updates go through SetHealth, which reads the health afresh instead
 * of taking it from the event: set-up and respawn snap the bar, damage and death animate it. The
 * numbers come from a pool and return to it when their animation ends or the view is disabled.
 */
#include "game/combat/view/idle_enemy_view.h"

#include "base/text_format.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/label.h"
#include "game/combat/battle/battle_manager.h"
#include "game/ui/framework/ui_function.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// A missing optional node becomes an empty sprite, which SetHealth detects with IsValid.
engine::Sprite SpriteOf(engine::Node* node) {
    return node ? engine::Sprite::Of(*node) : engine::Sprite();
}

}  // namespace

void IdleEnemyView::Bind(engine::Binder& b) {
    b.Required(displayName, "displayName");
    engine::Node* node = nullptr;
    b.Optional(node, "avatar");
    avatar = SpriteOf(node);
    node = nullptr;
    b.Optional(node, "head");
    head = SpriteOf(node);
    node = nullptr;
    b.Required(node, "face");
    face = SpriteOf(node);
    node = nullptr;
    b.Optional(node, "skin");
    skin = SpriteOf(node);
    b.Optional(valueTxt, "valueTxt");
    engine::Template numbers;
    b.Required(numbers, "damageTemplate");
    damagePopup.SetTemplate(numbers);
    engine::Node* root = nullptr;
    b.Required(root, "damageRoot");
    damagePopup.SetRoot(root);
    const DamagePopProfiles profiles = LoadDamagePopProfiles();
    commonDmgProfile = profiles.normal;
    critDmgProfile = profiles.critical;
}

void IdleEnemyView::OnDisable() {
    UIFunction::FlushAndKillTweens(&damagePopup);
}

float IdleEnemyView::HealthRatio() {
    auto* battle = BattleManager::Instance();
    if (!battle) {
        return 0;
    }
    const IdleEnemy& enemy = battle->CurrentEnemy();
    const double max = enemy.MaxHP.ToDouble();
    // Written as a negation so that a NaN maximum also ends here, before the division.
    if (!(max > 0)) {
        return 0;
    }
    // Divides as doubles and narrows only the result, so large health values lose no precision
    // beforehand. 150 of 200 gives 0.75, which SetHealth shows as 75.0%.
    const auto ratio = static_cast<float>(enemy.CurrentHP.ToDouble() / max);
    // Health below zero after a killing blow, or above the maximum, still gives a fill between 0
    // and 1.
    return ratio < 0 ? 0.f : (ratio > 1 ? 1.f : ratio);
}

void IdleEnemyView::SetHealth(bool animated) {
    if (!face.IsValid() || !BattleManager::Instance()) {
        return;
    }
    const float ratio = HealthRatio();
    face.SetFillAmount(ratio);
    if (valueTxt) {
        valueTxt->SetText(base::Format("{0:F1}%", ratio * 100));
    }
    if (!skin.IsValid()) {
        return;
    }
    // Stops the previous trail first; otherwise two tweens would write the same fill, and a snap
    // could be overwritten by an older hit.
    mTrail.Kill();
    mTrail = {};
    if (!animated) {
        skin.SetFillAmount(ratio);
        return;
    }
    // The tween works on its own copy of the sprite handle, not on this view. It starts from the
    // fill shown now, so a hit during a running trail continues smoothly: a trail at 0.9 with
    // health now at 0.5 waits delayTime, then runs from 0.9 to 0.5.
    engine::Sprite trail = skin;
    mTrail = GetScene()
                 .Tweens()
                 .Value<float>(skin.FillAmount(), ratio, followTime,
                               [trail](const float& value) mutable { trail.SetFillAmount(value); })
                 .SetEase(engine::Ease::OutQuad);
    if (delayTime > 0) {
        mTrail.SetDelay(delayTime);
    }
}

void IdleEnemyView::Init() {
    SetHealth(false);
}

void IdleEnemyView::ResetState() {
    SetHealth(false);
}

void IdleEnemyView::OnRespawn() {
    SetHealth(false);
}

void IdleEnemyView::OnDamage(const EvtArg_EnemyDamaged& args) {
    SetHealth(true);
    PopDamage(args);
}

void IdleEnemyView::PopDamage(const EvtArg_EnemyDamaged& args) {
    // A hidden view takes no number from the pool, since OnDisable has already done its clean-up
    // by then.
    if (!damagePopup.HasTemplate() || !GetNode().ActiveInHierarchy()) {
        return;
    }
    engine::Node* item = damagePopup.Get();
    if (!item) {
        return;
    }
    // Copies of the template are numbers by nature; the first use gives them their component.
    auto& popup = item->GetOrAddComponent<DamagePopup>();
    // Moves a reused number to the end of its siblings, so the newest hit is drawn on top.
    item->SetAsLastSibling();
    const DamagePopProfile& profile = args.isCrit ? critDmgProfile : commonDmgProfile;
    auto weak = WeakAs<IdleEnemyView>();
    engine::NodeRef ref = item->Ref();
    popup.Play(base::Format("- {0:F0}", args.damage), profile, [weak, ref] {
        auto self = weak.lock();
        auto node = ref.lock();
        // The view or the number may be gone when the animation ends, and a number already
        // switched off must not be released again.
        if (self && node && node->ActiveSelf()) {
            self->damagePopup.Release(node.get());
        }
    });
}

// The event isn't needed: the bar trails down to whatever health the current enemy has now.
void IdleEnemyView::OnDead(const EvtArg_EnemyDead& /*args*/) {
    SetHealth(true);
}

void IdleEnemyView::ShowRewardPopup(const ResourceEntry& data, engine::Node* startPoint) {
    auto* manager = UIManager::Instance();
    UIGame* main = manager ? manager->GameUI() : nullptr;
    if (main && GetNode().ActiveInHierarchy()) {
        main->ShowRewardPopup(data, startPoint);
    }
}

void IdleEnemyView::ShowRewardPopAtWpos(const ResourceEntry& reward, base::Vec2 worldPosition) {
    auto* manager = UIManager::Instance();
    UIGame* main = manager ? manager->GameUI() : nullptr;
    if (main && GetNode().ActiveInHierarchy()) {
        main->ShowRewardPopAtWpos(reward, worldPosition);
    }
}

}  // namespace Tolvo
