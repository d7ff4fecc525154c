#pragma once
// A scene with the save, the shipped tables, texts, the wallet, the inventory and a Game whose
// start hook stays off, for the economy's rules.

#include <gtest/gtest.h>

#include <vector>

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "support/manager_test.h"

namespace economytest {

// Item ids of the shipped catalogue.
inline constexpr int kIronSword = 1001;
inline constexpr int kBronzeSword = 1002;
inline constexpr int kJadeSword = 1003;    // blue
inline constexpr int kDragonSword = 1006;  // single copy, survives a rebirth
inline constexpr int kRobe = 1301;
inline constexpr int kChainArmour = 1302;  // needs some body power
inline constexpr int kVipInvitation = 2001;
inline constexpr int kVase = 2101;  // goods of three parts
inline constexpr int kWood = 3001;
inline constexpr int kCharm = 4001;   // unique, lost at a rebirth
inline constexpr int kHammer = 4002;  // the craft tool
inline constexpr int kTaiji = 4003;   // unique with options
inline constexpr int kSwordBook = 5001;

struct InventoryHeard {
    int raised = 0;
    bool lastHadPayload = false;
    Tolvo::InventoryChangeReason reason{};
    Tolvo::ItemPtr mainItem;
    void Hear(Tolvo::EventArg arg) {
        ++raised;
        const auto* change = arg.As<Tolvo::EvtArg_InventoryChange>();
        lastHadPayload = change != nullptr;
        if (change) {
            reason = change->reason;
            mainItem = change->mainItem;
        }
    }
};

class EconomyTest : public gametest::ManagerTest {
protected:
    void SetUp() override {
        AddCore();
        wallet = AddManager<Tolvo::WalletManager>("wallet");
        inventory = AddManager<Tolvo::Inventory>("inventory");
        LoadCore();
        wallet->Init();
        inventory->Init();
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnInventoryChange, &heard,
                                            &InventoryHeard::Hear);
    }
    void TearDown() override {
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnInventoryChange, &heard,
                                           &InventoryHeard::Hear);
    }

    Tolvo::ItemPtr Add(int id, int level = 0) {
        EXPECT_TRUE(inventory->AddItem(id, level, true)) << id;
        return inventory->slots.back();
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& item : inventory->slots) {
            ids.push_back(item->Prototype->ID);
        }
        return ids;
    }
    const std::vector<Tolvo::ItemSave>& Saved() const { return *save->Data()->inventory->items; }

    Tolvo::WalletManager* wallet = nullptr;
    Tolvo::Inventory* inventory = nullptr;
    InventoryHeard heard;
};

}  // namespace economytest
