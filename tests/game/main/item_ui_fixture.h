/*
 * Builds a playable main screen for item tests without running the whole game start. The member
 * initialisers create the save and table components; SetUp then adds the other components,
 * initialises them in a fixed order and shows the screen through the UI manager. Tests work
 * through the pointers that SetUp fills and use Add and Coin as shortcuts.
 */
#pragma once
// The main screen over the save, the shipped tables and texts, the wallet, the inventory and a
// Game whose start hook stays off, with the desktop adapter answering advertisements.

#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/panels.h"

namespace itemuitest {

inline constexpr int kIronSword = 1001;
inline constexpr int kBronzeSword = 1002;
inline constexpr int kJadeSword = 1003;    // blue
inline constexpr int kDragonSword = 1006;  // single copy
inline constexpr int kRobe = 1301;
inline constexpr int kVipInvitation = 2001;
inline constexpr int kVase = 2101;  // goods of three parts
// A part's id is the goods' id with one digit appended: 2101 gives 21011.
inline constexpr int kVasePart1 = kVase * 10 + 1;
inline constexpr int kWood = 3001;
inline constexpr int kHammer = 4002;  // the craft tool

struct MainScreenTest : testing::Test {
    // Must stay the first member: save and tables below are made in its scene, and members are
    // initialised in the order of declaration.
    engine::testing::Driver driver;
    Tolvo::SaveManager& save =
        driver.GetScene().CreateNode("save").AddComponent<Tolvo::SaveManager>();
    Tolvo::TableManager& tables =
        driver.GetScene().CreateNode("tables").AddComponent<Tolvo::TableManager>();
    Tolvo::WalletManager* wallet = nullptr;
    Tolvo::Inventory* inventory = nullptr;
    Tolvo::UIManager* manager = nullptr;
    Tolvo::UIGame* game = nullptr;

    void SetUp() override {
        auto& scene = driver.GetScene();
        scene.CreateNode("texts").AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
        wallet = &scene.CreateNode("wallet").AddComponent<Tolvo::WalletManager>();
        inventory = &scene.CreateNode("inventory").AddComponent<Tolvo::Inventory>();
        scene.CreateNode("game").AddComponent<Tolvo::Game>().SetEnabled(false);
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        // The build has to be set before this call.
        Tolvo::PlatformSDK::Init({});
        // The save comes first and the tables second, so that the wallet and the inventory start
        // with both in place.
        save.Init();
        tables.Init();
        wallet->Init();
        inventory->Init();
        // Registration precedes the first use of a panel: PreloadPanel and Show find panels by
        // their ID.
        Tolvo::RegisterGamePanels();
        manager = &scene.CreateNode("ui").AddComponent<Tolvo::UIManager>();
        manager->PreloadPanel(Tolvo::PanelID::UIOverlay);
        game = dynamic_cast<Tolvo::UIGame*>(manager->Show(Tolvo::PanelID::UIGame));
        // Stops here if the panel is missing or of another type, because the tests use game
        // unchecked.
        ASSERT_NE(game, nullptr);
        driver.Step();
    }
    void TearDown() override { Tolvo::PlatformSDK::Shutdown(); }

    // Returns the last slot, so it suits items that AddItem puts in a new slot at the end. A
    // refused item fails the test but does not stop it.
    Tolvo::ItemPtr Add(int id, int level = 0) {
        EXPECT_TRUE(inventory->AddItem(id, level, true)) << id;
        return inventory->slots.back();
    }
    double Coin() const { return wallet->GetBalance(Tolvo::CurrencyID::Coin).ToDouble(); }
};

}  // namespace itemuitest
