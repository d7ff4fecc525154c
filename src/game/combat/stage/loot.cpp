/*
 * Turns an enemy's death event into pooled sprites that jump to the ground and are then collected
 * or fade out. The controller listens while enabled, takes one pooled object per reward entry and
 * gives its LootItem two callbacks that lead back to itself. An item goes from Drop through Ready
 * to PickUp: landing starts a short wait, the wait chooses one of two endings, and both finish by
 * recycling. Delayed callbacks hold weak references, so an item or controller that is gone by then
 * is skipped.
 */
#include "game/combat/stage/loot.h"

#include <algorithm>

#include "base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/view.h"
#include "game/combat/battle/battle_events.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/stage_units.h"
#include "game/combat/stage/stage_values.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/scene_random.h"

namespace Tolvo {

namespace {

// With the 0.3 animation after it, a sprite stays about 0.6 after landing before it is recycled.
constexpr double kLandedWait = 0.3;
constexpr double kPickUpTime = 0.3;

// Both lambdas capture a bare pointer, so the node has to be alive whenever they run; the Ref
// passed beside them tells the tween which node that is.
engine::TweenProperty<base::Vec2> WorldPositionOf(engine::Node& node) {
    engine::Node* n = &node;
    return engine::Property([n] { return n->WorldPosition(); },
                            [n](base::Vec2 v) { n->SetWorldPosition(v); }, node.Ref());
}

}  // namespace

void LootController::BindParts(engine::Binder& binder) {
    binder.Required(dropPivot, "dropPivot");
    binder.Required(groundLine, "groundLine");
    engine::Node* lootLayer = nullptr;
    binder.Required(lootLayer, "lootLayer");
    engine::Template normal;
    binder.Required(normal, "lootTemplate");
    defaultLootPool.SetTemplate(std::move(normal));
    defaultLootPool.SetRoot(lootLayer);
    // The treasure pool is optional; without its template treasure takes the default pool.
    if (engine::FindInTemplate(GetNode(), "treasureLootTemplate")) {
        engine::Template treasure;
        binder.Required(treasure, "treasureLootTemplate");
        treasureLootPool.SetTemplate(std::move(treasure));
        treasureLootPool.SetRoot(lootLayer);
    }
    const engine::Node& self = GetNode();
    StageValues::Read(self, "dropRange", dropRange);
    StageValues::Read(self, "bigJumpPower", bigJumpPower);
    StageValues::Read(self, "bigJumpTime", bigJumpTime);
    StageValues::Read(self, "landJumpPower", landJumpPower);
    StageValues::Read(self, "landJumpTime", landJumpTime);
    StageValues::Read(self, "bigJumpXRatio", bigJumpXRatio);
}

void LootController::OnEnable() {
    EventManager::StartListening(GameEvent::OnEnemyDead, this, &LootController::HandleEnemyDead);
}

void LootController::OnDisable() {
    EventManager::StopListening(GameEvent::OnEnemyDead, this, &LootController::HandleEnemyDead);
}

// Runs once to take an object and again to release it, so both calls must give the same answer: an
// item's BindingReward.type and the treasure template must not change while its sprite is out.
SimpleObjectPool& LootController::GetPool(ResourceType rt) {
    if (rt == ResourceType::Treasure && treasureLootPool.HasTemplate()) {
        return treasureLootPool;
    }
    return defaultLootPool;
}

void LootController::HandleEnemyDead(EventArg arg) {
    // A death that arrives while the scene isn't shown gets no sprites, and none are made up for
    // later.
    const auto* scene = BattleScene::Instance();
    if (!scene || !scene->IsVisualActive()) {
        return;
    }
    const auto* dead = arg.As<EvtArg_EnemyDead>();
    if (!dead || !dead->rewards) {
        return;
    }
    // Copies: a line's sprite outlives the payload.
    const std::vector<ResourceEntry> rewards = *dead->rewards;
    for (const ResourceEntry& entry : rewards) {
        SpawnLoot(entry);
    }
}

void LootController::SpawnLoot(const ResourceEntry& data) {
    if (!dropPivot || !groundLine) {
        return;
    }
    const base::Vec2 start = dropPivot->WorldPosition();
    engine::Node* object = GetPool(data.type).Get();
    if (!object) {
        return;
    }
    // A reused object already carries its LootItem, which is why Init has to undo everything the
    // previous run left behind.
    auto* item = &object->GetOrAddComponent<LootItem>();
    object->SetWorldPosition(start);
    object->SetLocalRotation(0);
    // Sprites can still be in flight when the controller goes away; both callbacks then do
    // nothing.
    auto self = WeakAs<LootController>();
    item->Init(
        data,
        [self](LootItem& loot) {
            if (auto controller = self.lock()) {
                controller->OnRecycle(loot);
            }
        },
        [self](LootItem& loot) {
            if (auto controller = self.lock()) {
                controller->OnPickUp(loot);
            }
        });
    base::Random& random = SceneRandom();
    // The distance is drawn first and its side second, so with the default range loot lands 0.6 to
    // 2.2 stage units left or right of the pivot, never directly below it.
    const float r = random.Range(dropRange.x, dropRange.y) * kStageUnit;
    const float side = random.Value() > 0.5f ? -r : r;
    const float landX = dropPivot->WorldPosition().x + side;
    const float groundY = groundLine->WorldPosition().y;
    const float x0 = object->WorldPosition().x;
    const float firstTime = random.Range(bigJumpTime.x, bigJumpTime.y);
    auto& tweens = GetScene().Tweens();
    auto weakItem = item->WeakAs<LootItem>();
    // The first jump covers bigJumpXRatio of the way and the second the rest, both ending at
    // ground height. For a landing 2 units to the right and the default 0.9, the big jump ends at
    // 1.8 units and the small hop adds 0.2.
    tweens.CreateSequence()
        .Append(tweens
                    .Jump(WorldPositionOf(*object),
                          base::Vec2{x0 + bigJumpXRatio * (landX - x0), groundY},
                          bigJumpPower * kStageUnit, 1, firstTime)
                    .SetEase(engine::Ease::Linear))
        .Append(tweens
                    .Jump(WorldPositionOf(*object), base::Vec2{landX, groundY},
                          landJumpPower * kStageUnit, 1, landJumpTime)
                    .SetEase(engine::Ease::Linear))
        .SetTarget(object->Ref())
        .OnComplete([weakItem] {
            if (auto loot = weakItem.lock()) {
                loot->OnLanded();
            }
        });
}

void LootController::OnPickUp(LootItem& item) {
    if (auto* scene = BattleScene::Instance()) {
        scene->PlaySfxClip("sfx_coin_click", 1, false);
    }
    // The pick-up point in the game camera's world, which the screens project back onto the
    // canvas.
    const base::Vec2 onCanvas = item.GetNode().WorldPosition();
    const engine::Camera* camera = engine::Camera::Main();
    const base::Vec2 world = camera ? camera->SceneToWorld(onCanvas) : onCanvas;
    // The payload lives on this stack frame, so a listener that needs it later must copy it.
    EvtArg_Loot loot{.wpos = {world.x, world.y, 0}, .reward = item.BindingReward};
    EventManager::TriggerEvent(GameEvent::OnLoot, &loot);
}

void LootController::OnRecycle(LootItem& item) {
    GetPool(item.BindingReward.type).Release(&item.GetNode());
}

// Looks for the icon in order: one already set, this node's own sprite, then the first direct
// child with a sprite. It may stay null, which the other methods check for.
void LootItem::OnCreate() {
    if (icon) {
        return;
    }
    if (engine::Sprite::Of(GetNode()).IsValid()) {
        icon = &GetNode();
        return;
    }
    for (const auto& child : GetNode().Children()) {
        if (engine::Sprite::Of(*child).IsValid()) {
            icon = child.get();
            return;
        }
    }
}

void LootItem::OnDestroy() {
    mPickUpAnim.Kill();
}

// Resets what an earlier use changed: PickLost leaves the icon transparent and PickUp leaves the
// node at scale 0. The state must return to Drop, or OnLanded would ignore the landing and the
// sprite would never be collected.
void LootItem::Init(const ResourceEntry& reward, Callback rc, Callback pc) {
    BindingReward = reward;
    mOnRecycle = std::move(rc);
    mOnPickUp = std::move(pc);
    if (icon) {
        if (const auto* game = Game::Instance()) {
            engine::Sprite::Of(*icon).SetSource(game->GetResourceIcon(reward));
        }
        icon->SetOpacity(1);
    }
    GetNode().SetLocalScale(1);
    mPickUpAnim.Kill();
    CurrentState = State::Drop;
}

void LootItem::OnLanded() {
    if (CurrentState != State::Drop) {
        return;
    }
    CurrentState = State::Ready;
    auto weak = WeakAs<LootItem>();
    mPickUpAnim = GetScene()
                      .Tweens()
                      .CreateSequence()
                      .AppendInterval(kLandedWait)
                      .AppendCallback([weak] {
                          auto self = weak.lock();
                          if (!self) {
                              return;
                          }
                          // An amount of zero or less fades away unannounced, unless the type is
                          // Undefine, which is collected whatever its amount. So 0 Treasure goes
                          // to PickLost, while 5 Treasure or 0 Undefine goes to PickUp.
                          if (self->BindingReward.amount <= base::BigDouble(0) &&
                              self->BindingReward.type != ResourceType::Undefine) {
                              self->PickLost();
                          } else {
                              self->PickUp();
                          }
                      })
                      .SetTarget(GetNode().Ref());
}

void LootItem::PickUp() {
    if (CurrentState == State::PickUp) {
        return;
    }
    // Set before the callback runs, so a nested call to PickUp or PickLost returns at once and the
    // reward is announced a single time.
    CurrentState = State::PickUp;
    if (mOnPickUp) {
        mOnPickUp(*this);
    }
    mPickUpAnim.Kill();
    auto weak = WeakAs<LootItem>();
    auto& tweens = GetScene().Tweens();
    mPickUpAnim =
        tweens.CreateSequence()
            .Append(engine::ScaleTo(GetNode(), 0.f, kPickUpTime).SetEase(engine::Ease::InBack))
            .SetTarget(GetNode().Ref())
            .OnComplete([weak] {
                if (auto self = weak.lock()) {
                    self->Recycle();
                }
            });
}

// Shares the PickUp state with the other ending, so whichever starts first shuts out the second.
// It skips mOnPickUp, hence no coin sound and no OnLoot.
void LootItem::PickLost() {
    if (CurrentState == State::PickUp) {
        return;
    }
    CurrentState = State::PickUp;
    mPickUpAnim.Kill();
    auto weak = WeakAs<LootItem>();
    auto& tweens = GetScene().Tweens();
    auto sequence = tweens.CreateSequence();
    if (icon) {
        sequence.Append(engine::FadeTo(*icon, 0.f, kPickUpTime).SetEase(engine::Ease::Linear));
    } else {
        // Without an icon there is nothing to fade, but the sequence still takes as long and still
        // recycles the item.
        sequence.AppendInterval(kPickUpTime);
    }
    mPickUpAnim = sequence.SetTarget(GetNode().Ref()).OnComplete([weak] {
        if (auto self = weak.lock()) {
            self->Recycle();
        }
    });
}

// An item that was never given a recycle callback has no pool to return to and destroys its node.
void LootItem::Recycle() {
    if (mOnRecycle) {
        mOnRecycle(*this);
    } else {
        GetNode().Destroy();
    }
}

}  // namespace Tolvo
