#pragma once
// A scene with the save, the shipped tables and texts, the wallet, the level manager, the relic
// manager and a Game whose start hook stays off, for the relic and rebirth rules.

#include <gtest/gtest.h>

#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/relic/relic_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "support/manager_test.h"

namespace relictest {

// Relics of the shipped catalogue.
inline constexpr int kHourglass = 6001;  // 3 tokens, boss time
inline constexpr int kBag = 6002;        // 4 tokens, bag slots
inline constexpr int kHammer = 6003;     // 6 tokens, crafting and upgrade protection

class RelicTest : public gametest::ManagerTest {
protected:
    void SetUp() override {
        AddCore();
        wallet = AddManager<Tolvo::WalletManager>("wallet");
        levels = AddManager<Tolvo::LevelManager>("levels");
        relics = AddManager<Tolvo::RelicManager>("relics");
        LoadCore();
        wallet->Init();
    }

    // The run `ngCount`, with its last level cleared or not, loaded by the managers.
    void StartRun(int ngCount, bool cleared) {
        auto& data = *save->Data();
        data.ng->ng_count = ngCount;
        data.level->current_level = cleared ? tables->table_level.maxLevel : 1;
        data.level->has_cleared_max_level = cleared;
        levels->Init();
        relics->Init();
    }
    void GiveTokens(int amount) {
        wallet->AddCurrency(Tolvo::CurrencyID::NgToken, amount, "test", false);
    }
    double Tokens() const { return wallet->GetBalance(Tolvo::CurrencyID::NgToken).ToDouble(); }
    std::vector<int> SavedIds() const {
        std::vector<int> ids;
        for (const auto& entry : *save->Data()->inventory->relics) {
            ids.push_back(entry.id);
        }
        return ids;
    }

    Tolvo::WalletManager* wallet = nullptr;
    Tolvo::LevelManager* levels = nullptr;
    Tolvo::RelicManager* relics = nullptr;
};

}  // namespace relictest
