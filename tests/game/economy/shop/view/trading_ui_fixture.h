/*
 * Builds a scene with the save, the tables, the economy managers and the main screen, for tests
 * that tap real buttons. The save and table components come with the fixture; SetUp adds the rest
 * and starts them by hand: tables before the wallet, the wallet before the shop, and the managers
 * before the screen is shown. Tests act through the driver and the manager pointers, and compare
 * balances and tip counts before and after a step. TearDown stops the shop before the platform
 * layer shuts down.
 */
#pragma once
// The main screen with the shop, the treasure appraisal and the level manager over the shipped
// tables, texts and a fresh save; the desktop adapter answers advertisements at once.

#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "game/combat/level/level_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/shop_table.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/panels.h"

namespace tradingtest {

struct TradingScreenTest : testing::Test {
    engine::testing::Driver driver;
    // Bound while the fixture is constructed, so driver has to stay declared above save and
    // tables.
    Tolvo::SaveManager& save =
        driver.GetScene().CreateNode("save").AddComponent<Tolvo::SaveManager>();
    Tolvo::TableManager& tables =
        driver.GetScene().CreateNode("tables").AddComponent<Tolvo::TableManager>();
    Tolvo::WalletManager* wallet = nullptr;
    Tolvo::Inventory* inventory = nullptr;
    Tolvo::LevelManager* levels = nullptr;
    Tolvo::ShopManager* shop = nullptr;
    Tolvo::TreasureManager* treasures = nullptr;
    Tolvo::UIManager* manager = nullptr;
    Tolvo::UIGame* game = nullptr;

    // Before the managers start: a test may change the tables here.
    virtual void Prepare() {}

    void SetUp() override {
        auto& scene = driver.GetScene();
        scene.CreateNode("texts").AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
        wallet = &scene.CreateNode("wallet").AddComponent<Tolvo::WalletManager>();
        inventory = &scene.CreateNode("inventory").AddComponent<Tolvo::Inventory>();
        levels = &scene.CreateNode("levels").AddComponent<Tolvo::LevelManager>();
        shop = &scene.CreateNode("shop").AddComponent<Tolvo::ShopManager>();
        treasures = &scene.CreateNode("treasures").AddComponent<Tolvo::TreasureManager>();
        scene.CreateNode("game").AddComponent<Tolvo::Game>().SetEnabled(false);
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        Tolvo::PlatformSDK::Init({});
        save.Init();
        tables.Init();
        Prepare();
        wallet->Init();
        inventory->Init();
        levels->Init();
        // Needs an initialised wallet, and comes before the shop starts so that the shop already
        // finds ten refresh tokens.
        Give(Tolvo::CurrencyID::ShopRefreshToken, 10);
        shop->Init();
        treasures->Init();
        Tolvo::RegisterGamePanels();
        manager = &scene.CreateNode("ui").AddComponent<Tolvo::UIManager>();
        // Tips() reads the overlay through the manager, so it is loaded before a test counts tips.
        manager->PreloadPanel(Tolvo::PanelID::UIOverlay);
        game = dynamic_cast<Tolvo::UIGame*>(manager->Show(Tolvo::PanelID::UIGame));
        ASSERT_NE(game, nullptr);
        driver.Step();
    }
    void TearDown() override {
        shop->UnInit();
        Tolvo::PlatformSDK::Shutdown();
    }

    void Give(Tolvo::CurrencyID id, double amount) { wallet->AddCurrency(id, amount, "", true); }
    double Balance(Tolvo::CurrencyID id) const { return wallet->GetBalance(id).ToDouble(); }
    // Adds waiting and playing tips, so a tip that moves from the queue onto the screen leaves the
    // sum unchanged.
    std::size_t Tips() const {
        return manager->Overlay()->QueuedTips() + manager->Overlay()->PlayingTips();
    }
    // False for a null node, and for one whose parent is switched off even if it is active itself.
    bool Shown(const engine::Node* node) const { return node && node->ActiveInHierarchy(); }
};

}  // namespace tradingtest
