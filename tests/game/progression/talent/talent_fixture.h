#pragma once
// A scene with the save on a folder that outlives it, the shipped tables and texts, the level
// manager, a Game whose start hook stays off, and the talent manager started on the save, with a
// small table a test may use instead of the shipped one.

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/progression/talent/talent_manager.h"
#include "game/save/save_store_fixture.h"
#include "game/ui/localization/localization_manager.h"

namespace talenttest {

using Tolvo::TalentEntry;
using Tolvo::TalentID;
using Tolvo::TalentRarity;

inline TalentEntry Row(TalentID id, float weight = 1, TalentRarity rarity = TalentRarity::Mortal,
                       float effect = 1) {
    TalentEntry row;
    row.id = id;
    row.name = "talent_row_name";
    row.effect = effect;
    row.rarity = rarity;
    row.weight = weight;
    return row;
}

struct ChangeCount {
    int raised = 0;
    void Hear(Tolvo::EventArg) { ++raised; }
};

class TalentTest : public savetest::SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        Enter();
    }
    void TearDown() override { Listen(false); }

    // Starts the managers as the game enters, on the save of the current scene.
    void Enter() {
        Listen(false);
        auto& scene = driver->GetScene();
        tables = &scene.CreateNode("tables").AddComponent<Tolvo::TableManager>();
        scene.CreateNode("texts").AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
        levels = &scene.CreateNode("levels").AddComponent<Tolvo::LevelManager>();
        game = &scene.CreateNode("game").AddComponent<Tolvo::Game>();
        game->SetEnabled(false);
        talents = &scene.CreateNode("talents").AddComponent<Tolvo::TalentManager>();
        save->Init();
        tables->Init();
        levels->Init();
        Listen(true);
        talents->Init();
    }
    void Listen(bool on) {
        if (on) {
            Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnTalentChange, &changes,
                                                &ChangeCount::Hear);
        } else {
            Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnTalentChange, &changes,
                                               &ChangeCount::Hear);
        }
    }

    Tolvo::TalentSave& Record() { return *save->Data()->ng->ng_talent; }
    void SetNG(int count) {
        save->Data()->ng->ng_count = count;
        levels->Init();
    }
    // Swaps in a small table and reloads the manager from the save.
    void UseTable(std::vector<TalentEntry> pool, int candidates = 3) {
        table = {};
        table.rollCandidateCount = candidates;
        table.defaultRarityIcon = "art/talent/rarity_hidden.svg";
        table.talentPool = std::move(pool);
        talents->SetTable(&table);
        talents->Init();
    }
    std::vector<TalentID> Offered() const {
        std::vector<TalentID> ids;
        for (const auto& entry : talents->PendingCandidates()) {
            ids.push_back(entry.id);
        }
        return ids;
    }

    Tolvo::TableManager* tables = nullptr;
    Tolvo::LevelManager* levels = nullptr;
    Tolvo::Game* game = nullptr;
    Tolvo::TalentManager* talents = nullptr;
    Tolvo::TalentTable table;
    ChangeCount changes;
};

}  // namespace talenttest
