/*
 * Shared ground for the quest tests. Free functions build table rows and rewards in memory, while
 * the fixture wires up the managers, empties the quest and building tables and records the quest
 * changes it hears. A test puts its rows in the tables, calls Start, moves the line on with Kill
 * or with calls on the managers, then compares Saved and heard with what it expects.
 */
#pragma once
// A scene with the save store, the shipped tables and texts, the wallet, the level manager, the
// inventory, a Game whose start hook stays off, and the quest line with the buildings, started
// on small tables that a test fills in before Start.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "support/manager_test.h"

namespace questtest {

using Tolvo::QuestChangeReason;
using Tolvo::QuestType;

// Both ids must exist in the shipped item table, since tests put these items in the bag and look
// up the name of the first.
inline constexpr int kIronSword = 1001;
inline constexpr int kRobe = 1301;

inline Tolvo::ResourceEntry Coin(double amount) {
    return {Tolvo::ResourceType::Currency, static_cast<int>(Tolvo::CurrencyID::Coin),
            base::BigDouble(amount)};
}
inline Tolvo::ResourceEntry Item(int id) {
    return {Tolvo::ResourceType::Item, id, base::BigDouble(1)};
}

// Only these fields are set. A test that needs a destination writes it on the returned row. The
// value is a double so that a fractional threshold such as 2.9 can be passed.
inline Tolvo::QuestConfig Quest(int id, QuestType type, int target, double value,
                                std::vector<Tolvo::ResourceEntry> rewards = {}) {
    Tolvo::QuestConfig row;
    row.ID = id;
    row.description = "quest_01_desc";
    row.type = type;
    row.targetID = target;
    row.targetValue = base::BigDouble(value);
    row.rewards = std::move(rewards);
    return row;
}

// The building opens when the line reaches unlockQuest, not when that quest is claimed: with 2 it
// turns Ready on the claim of quest 1, with 1 it can be bought right after Start.
inline Tolvo::BuildingData BuildingRow(int id, Tolvo::BuildingType type, int unlockQuest) {
    Tolvo::BuildingData row;
    row.ID = id;
    row.type = type;
    row.unlockQuestID = unlockQuest;
    row.displayName = "building_tavern_name";
    row.initialProduction = 10;
    row.evenDiff = 2;
    row.oddDiff = 3;
    return row;
}

// Keeps the changes in the order they were delivered, which the tests compare as a whole. An
// argument of another type is skipped.
struct QuestHeard {
    std::vector<std::pair<int, QuestChangeReason>> changes;
    void Hear(Tolvo::EventArg arg) {
        if (const auto* change = arg.As<Tolvo::EvtArg_QuestChange>()) {
            changes.emplace_back(change->questID, change->reason);
        }
    }
};

class QuestTest : public gametest::ManagerTest {
protected:
    void SetUp() override {
        AddCore();
        wallet = AddManager<Tolvo::WalletManager>("wallet");
        levels = AddManager<Tolvo::LevelManager>("levels");
        inventory = AddManager<Tolvo::Inventory>("inventory");
        quests = AddManager<Tolvo::QuestManager>("quests");
        buildings = AddManager<Tolvo::SimulationManager>("buildings");
        LoadCore();
        // Emptied after loading, so that a test meets only its own quests and buildings; items and
        // skills stay as shipped.
        tables->table_quest.MainQuests.clear();
        tables->table_simulation.buildings.clear();
        wallet->Init();
        levels->Init();
        inventory->Init();
    }
    void TearDown() override {
        // The listener is a member of this fixture, so it must be gone from the static event
        // manager before the fixture is destroyed.
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnQuestChange, &heard,
                                           &QuestHeard::Hear);
        quests->UnInit();
        buildings->UnInit();
    }

    // Starts the line and the buildings as Game does, then listens after them.
    void Start() {
        quests->Init();
        buildings->Init();
        // A quest that is already met completes in here, before heard listens, so Start never
        // records that change. A test that wants it repeats these steps and listens before
        // PostInit.
        quests->PostInit();
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnQuestChange, &heard,
                                            &QuestHeard::Hear);
    }
    // The live save record: what a test writes here before Init is what the quest line resumes
    // from.
    Tolvo::QuestSave& Saved() { return *save->Data()->quest; }
    // Raises the event alone, with no battle behind it; the quest line takes it as one kill on the
    // current level.
    void Kill() { Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnEnemyDead); }

    Tolvo::WalletManager* wallet = nullptr;
    Tolvo::LevelManager* levels = nullptr;
    Tolvo::Inventory* inventory = nullptr;
    Tolvo::QuestManager* quests = nullptr;
    Tolvo::SimulationManager* buildings = nullptr;
    QuestHeard heard;
};

}  // namespace questtest
