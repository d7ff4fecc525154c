#include <gtest/gtest.h>

#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/save/save_store_fixture.h"

namespace {

// Balances and owned items, with their levels and what is worn, come back after a restart.
struct EconomyRestart : savetest::SaveStoreTest {
    Tolvo::WalletManager* wallet = nullptr;
    Tolvo::Inventory* inventory = nullptr;
    void Enter() {
        auto& scene = driver->GetScene();
        scene.CreateNode("tables").AddComponent<Tolvo::TableManager>().Init();
        wallet = &scene.CreateNode("wallet").AddComponent<Tolvo::WalletManager>();
        inventory = &scene.CreateNode("inventory").AddComponent<Tolvo::Inventory>();
        save->Init();
        wallet->Init();
        inventory->Init();
    }
};

TEST_F(EconomyRestart, CoinItemsAndTheWornWeaponSurviveARestart) {
    Enter();
    wallet->AddCurrency(Tolvo::CurrencyID::Coin, base::BigDouble::TryParse("1.25E+40").value(), "",
                        false);
    wallet->OnUpdate(0.25f);  // announced and recorded; the save is only marked
    inventory->AddItem(1003, 4, false);
    inventory->EquipItem(inventory->slots.back());  // written at once, wallet record included
    Restart(base::kTicksPerSecond * 30);
    Enter();
    EXPECT_EQ(wallet->GetBalance(Tolvo::CurrencyID::Coin),
              base::BigDouble::TryParse("1.25E+40").value());
    ASSERT_EQ(inventory->slots.size(), 1u);
    EXPECT_EQ(inventory->slots[0]->Level, 4);
    EXPECT_TRUE(inventory->slots[0]->IsEquiped);
    EXPECT_EQ(inventory->CurrentWeapon, inventory->slots[0]->Prototype);
}

}  // namespace
