// The coin "+" of the main screen in the running game: watch, multiply, take; the balance, the
// toast and the reward pop-up agree, and the coin is there after a restart.

#include <gtest/gtest.h>

#include "base/text_format.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/add_coin_panel.h"
#include "support/game_start.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::CurrencyID;

// Both runs of the game share one data folder, which lasts as long as the fixture, so the second
// run finds what the first one saved.
struct AddCoinJourney : testing::Test {
    testsupport::TempDir folder;

    std::unique_ptr<engine::testing::Driver> Start() {
        auto driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        // The build is chosen before the game starts, so that the desktop adapter answers the
        // advertisement.
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        auto& game = testsupport::PlayGame(*driver);
        EXPECT_EQ(game.CurrentGameState(), Tolvo::GameState::Playing);
        return driver;
    }
    // Runs after the drivers local to the test body are destroyed, so the platform outlives the
    // games that use it.
    void TearDown() override { Tolvo::PlatformSDK::Shutdown(); }
    static double Coin() {
        return Tolvo::WalletManager::Instance()->GetBalance(CurrencyID::Coin).ToDouble();
    }
};

TEST_F(AddCoinJourney, WatchMultiplyAndTakeAgreeOnScreenAndSurviveARestart) {
    // Kept outside the block, because it has to outlast the first game.
    double expected = 0;
    {
        // The end of this block destroys the driver and with it the first game, which stands for
        // quitting.
        auto driver = Start();
        Tolvo::UIGame* ui = Tolvo::UIManager::Instance()->GameUI();
        ASSERT_NE(ui, nullptr);
        Tolvo::UIOverlay& overlay = *Tolvo::UIManager::Instance()->Overlay();
        driver->Run(2.0);  // let the entry's own toasts pass
        const double before = Coin();

        ASSERT_TRUE(driver->Tap("btnAddCoin"));
        driver->Step();
        ASSERT_TRUE(driver->Tap("btnWatch"));
        driver->Step();
        ASSERT_TRUE(driver->Tap("btnDraw"));
        driver->Step();
        // Read before btnGet is tapped, since the tap closes the pop-up.
        const base::BigDouble pending = ui->addCoinPop->PendingAmount();
        // The drawn multiplier must have raised the amount above the default.
        EXPECT_GT(pending.ToDouble(),
                  Tolvo::Game::Instance()->Tables()->table_params.defaultAdCoinAmount);
        // Queued and playing toasts are counted together, so a toast that moves from the queue to
        // the screen does not change the sum.
        const std::size_t toasts = overlay.QueuedTips() + overlay.PlayingTips();
        ASSERT_TRUE(driver->Tap("btnGet"));
        EXPECT_FALSE(ui->addCoinPop->GetNode().ActiveSelf());
        expected = before + pending.ToDouble();
        // No step follows the tap: the balance, the closed pop-up and the toast must all be there
        // when it returns.
        EXPECT_EQ(Coin(), expected);
        EXPECT_EQ(overlay.QueuedTips() + overlay.PlayingTips(), toasts + 1);

        const auto popups = ui->rewardPopup->GetActiveItems();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(driver->Read("txt"), "+" + base::FormatFixed(pending, 0));
        // The shown coin count is read only after 0.3 s, while the wallet was right at once.
        driver->Step(0.3);
        EXPECT_EQ(driver->Read("coinCount"), base::FormatFixed(base::BigDouble(expected), 0));
        EXPECT_NE(driver->Read("msg").find("×" + base::FormatFixed(pending, 0)), std::string::npos)
            << driver->Read("msg");
    }
    auto driver = Start();
    EXPECT_EQ(Coin(), expected) << "the take is written at once";
}

}  // namespace
