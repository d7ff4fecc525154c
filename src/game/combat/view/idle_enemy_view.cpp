#include "game/combat/view/idle_enemy_view.h"

#include "engine/ui/label.h"

namespace Tolvo {

void IdleEnemyView::Bind(engine::Binder& b) {
    b.Required(displayName, "displayName");
    engine::Node* node = nullptr;
    b.Optional(node, "avatar");
    avatar = node ? engine::Sprite::Of(*node) : engine::Sprite();
    node = nullptr;
    b.Optional(node, "head");
    head = node ? engine::Sprite::Of(*node) : engine::Sprite();
}

void IdleEnemyView::Init() {}

void IdleEnemyView::ResetState() {}

void IdleEnemyView::OnDamage(const EvtArg_EnemyDamaged& /*args*/) {}

void IdleEnemyView::OnDead(const EvtArg_EnemyDead& /*args*/) {}

void IdleEnemyView::OnRespawn() {}

void IdleEnemyView::ShowRewardPopup(const ResourceEntry& /*data*/, engine::Node* /*startPoint*/) {}

void IdleEnemyView::ShowRewardPopAtWpos(const ResourceEntry& /*reward*/, base::Vec3 /*point*/) {}

}  // namespace Tolvo
