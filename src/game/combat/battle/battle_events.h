#pragma once
// The payloads of the battle's events. Each raising makes a new record, except the boss result,
// which the confirmation raises again as the same object.

#include <optional>
#include <vector>

#include "base/big_double.h"
#include "base/math.h"
#include "game/economy/resource_entry.h"

namespace Tolvo {

enum class AttackModifierID { None = 0, ExtraSword = 1 };

// A list that may be absent: a boss kill and a lost fight carry none, unlike an empty drop.
using RewardList = std::optional<std::vector<ResourceEntry>>;

struct EvtArg_EnemyDamaged {
    base::BigDouble damage;
    bool isCrit = false;
    float angle = 0;  // degrees, the hit effect's direction
    AttackModifierID mod = AttackModifierID::None;
};

struct EvtArg_SpeedBuff {
    bool isActive = false;
};

struct EvtArg_EnemyDead {
    RewardList rewards;
};

struct EvtArg_BossChallengeResult {
    int levelID = 0;
    bool success = false;
    RewardList rewards;
};

// Raised by the loot presentation when a dropped reward is picked up.
struct EvtArg_Loot {
    base::Vec3 wpos;
    ResourceEntry reward;
};

}  // namespace Tolvo
