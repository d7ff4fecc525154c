#pragma once
// The current enemy as the battle screen shows it: its name, its picture for a boss, its health
// bar and the damage numbers, and the reward pop-ups of collected loot. The battle screen keeps
// one for the minion and one for the boss; each reads the battle manager's current enemy.

#include "base/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/combat/battle/battle_events.h"

namespace engine {
class Label;
}

namespace Tolvo {

class IdleEnemyView : public engine::View {
public:
    engine::Label* displayName = nullptr;
    engine::Sprite avatar;  // optional, not drawn by code
    engine::Sprite head;    // optional: the boss picture the battle screen sets

    void Init();
    void ResetState();
    void OnDamage(const EvtArg_EnemyDamaged& args);
    void OnDead(const EvtArg_EnemyDead& args);
    void OnRespawn();
    void ShowRewardPopup(const ResourceEntry& data, engine::Node* startPoint);
    void ShowRewardPopAtWpos(const ResourceEntry& reward, base::Vec3 point);

protected:
    void Bind(engine::Binder& b) override;
};

}  // namespace Tolvo
