/*
 * Builds a small, fully known combat world and the tools to run it by hand. CombatTest creates the
 * managers and fills the tables in SetUp; a test may change the tables, then calls Start, and from
 * there moves time with Tick or TickFor. EventSpy listens to one event for as long as it lives and
 * records what was raised. The tests' expected numbers are worked out from SmallStatTable and
 * SmallLevelTable, so an edit to either has to be carried through to them.
 */
#pragma once
// A scene with the save store, the design tables and the combat managers started as the game
// starts them, on tables a test may replace before Start.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/driver.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stat/stat_table.h"
#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/save/save_manager.h"

namespace combattest {

// Each call makes new Stat objects, so a test that changes a stat through its shared pointer does
// not touch a table built by another call.
inline Tolvo::StatList Stats(std::initializer_list<std::pair<Tolvo::StatID, double>> stats) {
    Tolvo::StatList list;
    for (const auto& [id, value] : stats) {
        list.push_back(std::make_shared<Tolvo::Stat>(id, value));
    }
    return list;
}

// The values are listed from level 1 on. With a base of 1 the curve stays flat after the list,
// which is why Curve({1000}) serves all three levels.
inline Tolvo::LvPiecewiseConfig Curve(std::initializer_list<double> values, double expoBase = 1) {
    Tolvo::LvPiecewiseConfig curve;
    for (double value : values) {
        curve.explicitList.emplace_back(value);
    }
    curve.expoBase = expoBase;
    return curve;
}

// A small world: attack 100 is power 100, three levels of minions of 1000 HP.
inline Tolvo::StatTable SmallStatTable() {
    Tolvo::StatTable table;
    // With these coefficients at 0 no other stat feeds into attack, heart or insight, and power
    // stays equal to the attack of 100.
    table.coef_mastery_for_atk = 0;
    table.coef_in2_for_atk = 0;
    table.coef_in2_for_ex = 0;
    table.coef_ex2_for_ex = 0;
    table.coef_in2_for_in = 0;
    table.maxAtkSpeed = 10;
    // The third number of the first row is the speed that level 1 adds: the base of 1 below plus
    // 1.0 gives the attack speed of 2.
    table.atkSpeedLookup = {{1, 100, 1.0}, {2, 200, 1.5}};
    table.metadata = {{Tolvo::StatID::Attack, "stat_attack_name", "stat_attack_desc", ""}};
    table.characterInitialStats = Stats({{Tolvo::StatID::Attack, 100},
                                         {Tolvo::StatID::Heart, 0},
                                         {Tolvo::StatID::Insight, 0},
                                         {Tolvo::StatID::CriticalChance, 0},
                                         {Tolvo::StatID::CriticalDamage, 2},
                                         {Tolvo::StatID::AttackSpeed, 1}});
    return table;
}

// A larger `maxLevel` only adds level configs; the reward and boss curves still list three values.
// Level IDs start at 1, so the config of a level sits at index level - 1.
inline Tolvo::LevelTable SmallLevelTable(int maxLevel = 3) {
    Tolvo::LevelTable table;
    table.maxLevel = maxLevel;
    table.autoAtkUnlock = 3;
    table.respawnInterval = 0.8f;
    table.minionHPs = Curve({1000});
    table.minionRewards = Curve({10, 20, 30});
    table.bossHPs = Curve({500, 1000, 2000});
    table.bossRewards = Curve({100, 200, 300});
    table.bossSpecialRewards = Curve({5, 6, 7});
    for (int level = 1; level <= maxLevel; ++level) {
        Tolvo::LevelConfig config;
        config.ID = level;
        config.bossBattleTime = 20;
        table.levelConfigs.push_back(config);
    }
    return table;
}

// The driver's scene owns the components, and the raw pointers below only borrow them. They are
// valid from SetUp until the driver is destroyed with the fixture.
class CombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = driver.GetScene();
        save = &scene.CreateNode("save").AddComponent<Tolvo::SaveManager>();
        save->Init();
        tables = &scene.CreateNode("tables").AddComponent<Tolvo::TableManager>();
        tables->table_stat = SmallStatTable();
        tables->table_level = SmallLevelTable();
        wallet = &scene.CreateNode("wallet").AddComponent<Tolvo::WalletManager>();
        levels = &scene.CreateNode("levels").AddComponent<Tolvo::LevelManager>();
        attributes = &scene.CreateNode("attributes").AddComponent<Tolvo::AttributeManager>();
        battle = &scene.CreateNode("battle").AddComponent<Tolvo::BattleManager>();
        // The combat managers are attached but not initialised here, so a test can still replace
        // the tables before it calls Start.
        driver.Step();
    }

    // Starts the managers in the game's order.
    void Start() {
        wallet->Init();
        levels->Init();
        attributes->Init();
        battle->Init();
        // PostInit runs only after each manager has had its Init, so this second pass can rely on
        // the others being ready.
        attributes->PostInit();
        levels->PostInit();
    }

    // One frame of the game loop for the combat managers.
    void Tick(float dt) {
        // Attributes update before the battle, so a strike uses this frame's stats. The wallet
        // runs first, so coins won in this frame's battle step meet its update one frame later.
        // The driver is not stepped here.
        wallet->OnUpdate(dt);
        attributes->OnUpdate(dt);
        battle->OnUpdate(dt);
        attributes->LateSync();
    }
    void TickFor(float seconds, float dt = 0.05f) {
        // The small margin stops a rounding error in the summed floats from adding a frame: 0.9 s
        // at 0.1 s must give nine ticks. A length that is no multiple of `dt` is rounded up to
        // whole frames.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            Tick(dt);
        }
    }

    Tolvo::GameSave& Data() { return *save->Data(); }

    engine::testing::Driver driver;
    Tolvo::SaveManager* save = nullptr;
    Tolvo::TableManager* tables = nullptr;
    Tolvo::WalletManager* wallet = nullptr;
    Tolvo::LevelManager* levels = nullptr;
    Tolvo::AttributeManager* attributes = nullptr;
    Tolvo::BattleManager* battle = nullptr;
};

// Counts the raisings of one event and keeps a copy of the payloads it is told to.
template <class Payload = void>
class EventSpy {
public:
    explicit EventSpy(Tolvo::GameEvent event) : mEvent(event) {
        // The event manager is given this object's address, so the destructor has to unregister
        // it, and copying is forbidden because a copy would never have been registered.
        Tolvo::EventManager::StartListening(mEvent, this, &EventSpy::Handle);
    }
    ~EventSpy() { Tolvo::EventManager::StopListening(mEvent, this, &EventSpy::Handle); }
    EventSpy(const EventSpy&) = delete;
    EventSpy& operator=(const EventSpy&) = delete;

    int count = 0;
    // Addresses serve to compare identity. The object behind one may be gone once the event
    // returns, so read the copies in `payloads` instead.
    std::vector<const void*> addresses;
    // A vector of void cannot exist, so a spy without a payload type gets a vector of int that
    // stays empty.
    std::vector<std::conditional_t<std::is_void_v<Payload>, int, Payload>> payloads;

private:
    void Handle(Tolvo::EventArg arg) {
        ++count;
        if constexpr (!std::is_void_v<Payload>) {
            // The count has already gone up at this point, so a raising without a matching payload
            // is counted but stored nowhere, and `payloads` can be shorter than `count`.
            if (const auto* payload = arg.As<Payload>()) {
                addresses.push_back(payload);
                payloads.push_back(*payload);
            }
        }
    }
    Tolvo::GameEvent mEvent;
};

}  // namespace combattest
