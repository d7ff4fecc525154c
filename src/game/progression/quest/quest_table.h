#pragma once
// The main quest line's design table: one row per quest, numbered 1 to N, each watching one
// condition and paying its rewards, or standing for a feature that opens at that point.

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "base/big_double.h"
#include "game/core/jump_id.h"
#include "game/economy/resource_entry.h"

namespace Tolvo {

enum class QuestType {
    Skill = 0,
    ItemEquip = 1,
    ItemOwn = 2,
    BossDefeat = 3,
    MinionKill = 4,
    BuildingState = 5,
    StatValue = 6,
    ShopState = 7,
    InventoryState = 8,
    FinalQuest = 999,
};
BOOST_DESCRIBE_ENUM(QuestType, Skill, ItemEquip, ItemOwn, BossDefeat, MinionKill, BuildingState,
                    StatValue, ShopState, InventoryState, FinalQuest)

// A feature the quest opens: shown in place of its rewards.
struct QuestUnlockFunction {
    bool enable = false;
    std::string icon;  // a picture under assets
    std::string desc;  // localisation key

    std::string GetDesc() const;
};
BOOST_DESCRIBE_STRUCT(QuestUnlockFunction, (), (enable, icon, desc))

struct QuestConfig {
    int ID = 0;
    std::string description;  // {0} the target's name, {1} the progress
    QuestType type = QuestType::MinionKill;
    int targetID = 0;  // what is measured; its meaning depends on the type
    base::BigDouble targetValue;
    std::vector<ResourceEntry> rewards;
    QuestUnlockFunction functionUnlock;
    JumpID destination = JumpID::None;
    std::string explainDesc;

    std::string GetDesc() const;
    std::string GetExplainDesc() const;
};
BOOST_DESCRIBE_STRUCT(QuestConfig, (),
                      (ID, description, type, targetID, targetValue, rewards, functionUnlock,
                       destination, explainDesc))

struct QuestTable {
    std::vector<QuestConfig> MainQuests;

    // The first row with that id, or none.
    const QuestConfig* GetQuestConfig(int id) const;
};
BOOST_DESCRIBE_STRUCT(QuestTable, (), (MainQuests))

}  // namespace Tolvo
