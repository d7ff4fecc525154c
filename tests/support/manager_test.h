#pragma once
// What every manager test stands on: a scene with the save, the shipped tables and the texts,
// then the test's own managers, each on a node of its own, then a game whose start hook stays
// off (no such test is about it); the save and the tables are loaded last.
//
//     void SetUp() override {
//         AddCore();
//         wallet = AddManager<Tolvo::WalletManager>("wallet");
//         LoadCore();
//         wallet->Init();
//     }

#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace gametest {

class ManagerTest : public ::testing::Test {
protected:
    template <class Manager>
    Manager* AddManager(const char* name) {
        return &driver.GetScene().CreateNode(name).AddComponent<Manager>();
    }
    void AddCore() {
        save = AddManager<Tolvo::SaveManager>("save");
        tables = AddManager<Tolvo::TableManager>("tables");
        AddManager<Tolvo::LocalizationSystem::LocalizationManager>("texts");
    }
    void LoadCore() {
        game = AddManager<Tolvo::Game>("game");
        game->SetEnabled(false);
        save->Init();
        tables->Init();
    }

    engine::testing::Driver driver;
    Tolvo::SaveManager* save = nullptr;
    Tolvo::TableManager* tables = nullptr;
    Tolvo::Game* game = nullptr;
};

}  // namespace gametest
