/*
 * Gives the cultivation tests a running set of managers on a small ladder they lay themselves.
 * Set-up loads the core and starts listening for change events; a test then calls Ladder or
 * TenSteps, which overwrites the loaded table and initialises the managers from it. After that a
 * test moves the player with SetRun, edits the save through Record, and reads back what the
 * manager announced from heard. Since Ladder initialises the managers again, it can be called
 * several times in one test.
 */
#pragma once
// A scene with the save, the tables, texts, the run, the hero's stats and the cultivation manager,
// and a Game whose start hook stays off. Each test lays a small ladder of its own over the
// shipped one.

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "support/manager_test.h"

namespace cultivationtest {

// What the manager announced, copied out of each payload.
struct Heard {
    std::vector<Tolvo::EvtArg_CultivationChange> changes;
    // A payload of another type gives null here and is skipped. The copy lets a test read a change
    // after the event call has returned.
    void Hear(Tolvo::EventArg arg) {
        if (const auto* change = arg.As<Tolvo::EvtArg_CultivationChange>()) {
            changes.push_back(*change);
        }
    }
};

// The defaults describe a step that opens in any run and passes for certain, so a test spells out
// just the values it is about. The realm and stage numbers are derived from the id, which keeps
// the three consistent.
inline Tolvo::CVStep Step(int id, double expNeed, double expPerGain = 10, int unlockNG = 0,
                          float passProb = 1, double power = 100) {
    Tolvo::CVStep step;
    step.id = id;
    step.levelID = Tolvo::CultivationTable::GetLevelID(id);
    step.stageID = Tolvo::CultivationTable::GetStageID(id);
    step.expNeed = expNeed;
    step.expPerGain = expPerGain;
    step.unlockNG = unlockNG;
    step.passProb = passProb;
    step.power = power;
    return step;
}

inline Tolvo::CVMilestone Milestone(int id, int level, float ratio, bool premium = false,
                                    std::vector<Tolvo::CVStatEntry> stats = {}) {
    return {id, level, ratio, premium, std::move(stats)};
}

class CultivationTest : public gametest::ManagerTest {
protected:
    void SetUp() override {
        AddCore();
        levels = AddManager<Tolvo::LevelManager>("levels");
        attributes = AddManager<Tolvo::AttributeManager>("attributes");
        cultivation = AddManager<Tolvo::CultivationManager>("cultivation");
        // Loading comes after the managers are added and before any of them is initialised, which
        // is left to Ladder.
        LoadCore();
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnCultivationChange, &heard,
                                            &Heard::Hear);
    }
    void TearDown() override {
        // The listener is a member of the fixture, so it has to be removed before the fixture is
        // destroyed, or the event manager would keep a dangling pointer.
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnCultivationChange, &heard,
                                           &Heard::Hear);
    }

    // Lays the ladder and starts the managers on it.
    void Ladder(std::vector<Tolvo::CVStep> steps, std::vector<Tolvo::CVMilestone> milestones = {},
                double gainInterval = 5, float failLossRatio = 0.3f) {
        // A reference to the loaded table itself, so the managers see the rows laid here.
        auto& table = tables->table_cultivation;
        table.gainInterval = gainInterval;
        table.failLossRatio = failLossRatio;
        table.offlineDiscount = 0.5f;
        table.totalSteps = std::move(steps);
        table.milestones = std::move(milestones);
        // The table is initialised once its rows are in place, and the managers after it, because
        // they read the ladder while starting.
        table.Init();
        levels->Init();
        attributes->Init();
        cultivation->Init();
        attributes->PostInit();
        // Drops whatever was announced during start-up, so that a test can count its own changes
        // from zero.
        heard.changes.clear();
    }
    // Ten steps of 1000 each (the tenth 50000), all open on the first run.
    void TenSteps(std::vector<Tolvo::CVMilestone> milestones = {}) {
        std::vector<Tolvo::CVStep> steps;
        // Three steps to a stage: the first gets 101001, the third 101003, the fourth 102001 and
        // the tenth 104001, alone in its stage.
        for (int i = 1; i <= 10; ++i) {
            steps.push_back(
                Step(100000 + 1000 * ((i - 1) / 3 + 1) + (i - 1) % 3 + 1, i == 10 ? 50000 : 1000));
        }
        Ladder(std::move(steps), std::move(milestones));
    }
    // Writes the level and the run straight into the save, then initialises the level manager
    // again so that it takes them up. Call it after Ladder or TenSteps when both are needed.
    void SetRun(int level, int ng) {
        save->Data()->level->current_level = level;
        save->Data()->ng->ng_count = ng;
        levels->Init();
    }
    // A reference into the live save: writing through it skips the manager's cap and sends no
    // event.
    Tolvo::CultivationSave& Record() { return *save->Data()->cultivation; }
    int CurrentId() { return Record().current_step_id; }

    Tolvo::LevelManager* levels = nullptr;
    Tolvo::AttributeManager* attributes = nullptr;
    Tolvo::CultivationManager* cultivation = nullptr;
    Heard heard;
};

}  // namespace cultivationtest
