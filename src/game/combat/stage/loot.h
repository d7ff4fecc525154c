#pragma once
// The loot of a slain minion: one sprite per reward line jumps out of the enemy to the ground,
// bounces, waits a moment and is collected, which announces OnLoot so the battle screen can show
// the amount. Presentation only: the battle manager granted the rewards when the minion died.

#include <functional>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "game/core/event_arg.h"
#include "game/core/simple_object_pool.h"
#include "game/economy/resource_entry.h"

namespace engine {
class Binder;
class Node;
}  // namespace engine

namespace Tolvo {

class LootItem;

class LootController : public engine::Component {
public:
    engine::Node* dropPivot = nullptr;   // where loot starts; the centre of the landing area
    engine::Node* groundLine = nullptr;  // its height is the ground's
    SimpleObjectPool defaultLootPool;
    SimpleObjectPool treasureLootPool;  // optional: without a template, treasure uses the default
    base::Vec2 dropRange{0.6f, 2.2f};   // stage units, like the jump heights
    float bigJumpPower = 1;
    base::Vec2 bigJumpTime{0.4f, 0.6f};
    float landJumpPower = 0.4f;
    float landJumpTime = 0.25f;
    float bigJumpXRatio = 0.9f;

    // Binds the pivots and the pool templates (lootTemplate, treasureLootTemplate) of the stage
    // and reads the designer's values from this node.
    void BindParts(engine::Binder& binder);

    void SpawnLoot(const ResourceEntry& data);
    SimpleObjectPool& GetPool(ResourceType rt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleEnemyDead(EventArg arg);
    void OnPickUp(LootItem& item);
    void OnRecycle(LootItem& item);
};

class LootItem : public engine::Component {
public:
    enum class State { Drop = 0, Ready = 1, PickUp = 2 };
    using Callback = std::function<void(LootItem&)>;

    engine::Node* icon = nullptr;  // found among the children at creation when not set
    State CurrentState = State::Drop;
    ResourceEntry BindingReward;

    void Init(const ResourceEntry& reward, Callback rc, Callback pc);
    void OnLanded();
    void PickUp();
    void PickLost();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Recycle();

    engine::SequenceHandle mPickUpAnim;
    Callback mOnRecycle;
    Callback mOnPickUp;
};

}  // namespace Tolvo
