// The GM console over the running game: parsing that refuses anything but whole, finite numbers,
// the commands' effects and answers, the panel's pages and buttons, and the journey from the
// settings to "add coin 100" by taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/gm/gm_console.h"
#include "game/gm/ui_gm_panel.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/setting/ui_setting.h"

namespace {

using Tolvo::CurrencyID;
using Tolvo::GMConsole;

TEST(GMParse, OnlyWholeLocaleFreeFiniteNumbers) {
    const struct {
        const char* text;
        bool isInt;
        bool isDouble;
    } cases[] = {
        {"12", true, true},      {"+12", true, true},   {"-7", true, true},
        {"12x", false, false},   {"1e6", false, true},  {"1,5", false, false},
        {"0.5", false, true},    {"nan", false, false}, {"inf", false, false},
        {"1e999", false, false}, {"", false, false},    {"99999999999", false, true},
    };
    for (const auto& c : cases) {
        int n = 0;
        double d = 0;
        EXPECT_EQ(Tolvo::GMParse::Int(c.text, n), c.isInt) << c.text;
        EXPECT_EQ(Tolvo::GMParse::Double(c.text, d), c.isDouble) << c.text;
    }
}

class GMConsoleTest : public progressiontest::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        GMConsole::SetToast([this](const std::string& msg) { toasts.push_back(msg); });
        driver->Run(0.2);
    }
    void TearDown() override {
        GMConsole::SetToast({});
        Tolvo::PlatformSDK::SKIP_REWARD_AD = false;
        GameScreenTest::TearDown();
    }
    std::string Run(const std::string& command) {
        toasts.clear();
        GMConsole::Execute(command);
        driver->Run(0.3);  // the wallet's notices
        return toasts.empty() ? std::string() : toasts.back();
    }
    double Balance(CurrencyID id) const {
        return Tolvo::WalletManager::Instance()->GetBalance(id).ToDouble();
    }

    std::vector<std::string> toasts;
};

TEST_F(GMConsoleTest, MalformedCommandsOnlyAnswerWithATip) {
    const struct {
        const char* command;
        const char* answer;
    } cases[] = {
        {"fly me", "unknown command: fly"},
        {"add coin", "usage: add [target] [value] (opt: amount)"},
        {"add gold 5", "unknown add target: gold"},
        {"remove", "usage: remove [target] [value]"},
        {"clear", "usage: clear [target]"},
        {"clear moon", "unknown clear target: moon"},
        {"set", "usage: set [target] [value]"},
        {"set coin nan", "Invalid Coin amount: nan"},
        {"set coin 1e999", "Invalid Coin amount: 1e999"},
        {"set quest 3x", "Invalid quest ID: 3x"},
        {"add stat 9999 5", "usage: add stat [id] [value]"},
        {"add stat 4", "usage: add stat [id] [value]"},
        {"add stat 4 lots", "Invalid value: lots"},
        {"set skilllv 8", "usage: set skilllv [id] [level]"},
        {"set sim open", "usage: set sim lock"},
        {"do", "usage: do [target]"},
        {"add item abc", "item not exist: abc"},
        {"add skill 424242", "skill not exist: 424242"},
        {"remove skill 424242", "remove skill failed: 424242"},
    };
    const double coin = Balance(CurrencyID::Coin);
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.command), c.answer) << c.command;
    }
    EXPECT_EQ(Balance(CurrencyID::Coin), coin);
    EXPECT_EQ(Run("   "), "");
    EXPECT_EQ(Run("do nothing"), "");
}

TEST_F(GMConsoleTest, CurrencyCommandsGrantSpendAndSet) {
    Run("SET Coin 1e6");
    EXPECT_EQ(Balance(CurrencyID::Coin), 1e6);
    Run("set coin 30");
    EXPECT_EQ(Run("add coin -50"), "Not enough coin");
    EXPECT_EQ(Balance(CurrencyID::Coin), 30);
    Run("add coin 0");
    EXPECT_EQ(Balance(CurrencyID::Coin), 30);
    EXPECT_EQ(Run("add coin -20"), "Removed 20 Coin");
    EXPECT_EQ(Balance(CurrencyID::Coin), 10);
    EXPECT_EQ(Run("add coin -2147483648"), "Not enough coin");
    Run("add ngtoken 4");
    EXPECT_EQ(Balance(CurrencyID::NgToken), 4);
    EXPECT_EQ(Run("set vip 250"), "VIP Token set to: 250");
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), 250);
}

TEST_F(GMConsoleTest, ItemsComeOneAtATimeAndOnlyForAPositiveCount) {
    auto* inventory = Tolvo::Inventory::Instance();
    const auto& materials = game->Tables()->table_item.materials;
    ASSERT_FALSE(materials.empty());
    const std::string id = std::to_string(materials.front().ID);
    const int before = inventory->GetItemCount(materials.front().ID);
    Run("add item " + id + " 0");
    Run("add item " + id + " many");
    EXPECT_EQ(inventory->GetItemCount(materials.front().ID), before);
    Run("add item " + id + " 3");
    EXPECT_EQ(inventory->GetItemCount(materials.front().ID), before + 3);
}

TEST_F(GMConsoleTest, TheStatBlockAddsEachTime) {
    auto* attributes = Tolvo::AttributeManager::Instance();
    const double attack = attributes->GetStatValue(Tolvo::StatID::Attack).ToDouble();
    EXPECT_EQ(Run("set nb 0"), "NIUB attributes applied!");
    Run("set nb 0");
    EXPECT_EQ(attributes->GetStatValue(Tolvo::StatID::Attack).ToDouble(), attack + 10000);
    EXPECT_EQ(Run("add stat 4 12.5"), "Add Attack 12.5");
    EXPECT_EQ(attributes->GetStatValue(Tolvo::StatID::Attack).ToDouble(), attack + 10012.5);
}

TEST_F(GMConsoleTest, SaveRecordsAreEditedAndAnnounced) {
    auto* data = Tolvo::SaveManager::Instance()->Data();
    EXPECT_EQ(Run("add offlinetime 90"), "Offline Time: 90.0s");
    EXPECT_EQ(Run("add offlinetime -500"), "Offline Time: 0.0s");
    EXPECT_EQ(Run("set checkin 4"), "Daily Checkin Count set to: 4");
    EXPECT_EQ(data->activity->daily_checkin->claim_count, 4);
    EXPECT_EQ(Run("set comment 1"), "Comment status: True, Time reset.");
    EXPECT_TRUE(data->platform->ask_review->has_recommended);
    EXPECT_EQ(Run("set skipad 2"), "Skip Ad: True");
    EXPECT_TRUE(Tolvo::PlatformSDK::SKIP_REWARD_AD);
    Run("set ad 2");
    EXPECT_FALSE(Tolvo::PlatformSDK::SKIP_REWARD_AD);
    EXPECT_EQ(Run("clear pendinggift"), "Pending gifts cleared: 0");
    EXPECT_EQ(Run("set invcapacity 2"), "Inventory Capacity Level set to: 2");
    EXPECT_EQ(Run("do refreshmerchant"), "Merchant wave refreshed!");
    data->mini_game->gesture_parry->today_high_score = 77;
    EXPECT_EQ(Run("set mggprewards 0"), "Minigame - GestureParry reward reset");
    EXPECT_EQ(data->mini_game->gesture_parry->today_high_score, 0);
}

TEST_F(GMConsoleTest, ThePanelsPagesAndButtons) {
    auto* panel = dynamic_cast<Tolvo::UIGMPanel*>(
        Tolvo::UIManager::Instance()->Show(Tolvo::PanelID::UIGM, {}));
    ASSERT_NE(panel, nullptr);
    driver->Run(0.3);
    ASSERT_TRUE(panel->gmRoot->ActiveSelf());
    // Two taps, a pause, two taps: no swap. Three quick taps swap, three more swap back.
    Tap(*panel->btnSwitcher);
    driver->Run(0.2);
    Tap(*panel->btnSwitcher);
    driver->Run(1.5);
    Tap(*panel->btnSwitcher);
    driver->Run(0.2);
    Tap(*panel->btnSwitcher);
    driver->Run(0.2);
    EXPECT_TRUE(panel->gmRoot->ActiveSelf());
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) {
            Tap(*panel->btnSwitcher);
            driver->Run(0.2);
        }
        EXPECT_EQ(panel->devRoot->ActiveSelf(), round == 0);
        EXPECT_EQ(panel->gmRoot->ActiveSelf(), round == 1);
        driver->Run(1.2);
    }

    const double coin = Balance(CurrencyID::Coin);
    ASSERT_TRUE(Tap(*panel->gmAddCoin));
    driver->Run(0.4);
    EXPECT_EQ(Balance(CurrencyID::Coin), coin + 1e7);
    ASSERT_TRUE(Tap(*panel->gmSkipAD));
    EXPECT_TRUE(Tolvo::PlatformSDK::SKIP_REWARD_AD);
    EXPECT_EQ(toasts.back(), "[GM] 免广切换: ON");

    // The level box clamps: 0 to the first level, too far to the last.
    panel->gmSetLevel.input->SetText("0");
    ASSERT_TRUE(Tap(*panel->gmSetLevel.btn));
    driver->Run(0.3);
    EXPECT_EQ(toasts.back(), "[GM] 关卡已设为 1");
    panel->gmSetLevel.input->SetText("100000");
    ASSERT_TRUE(Tap(*panel->gmSetLevel.btn));
    driver->Run(0.3);
    EXPECT_EQ(toasts.back(),
              "[GM] 关卡已设为 " + std::to_string(game->Tables()->table_level.maxLevel));
    panel->gmSetCrit.input->SetText("31");
    ASSERT_TRUE(Tap(*panel->gmSetCrit.btn));
    driver->Run(0.3);
    EXPECT_EQ(toasts.back(), "[GM] 暴击率基础值超出范围了");

    // A confirmed wipe of every currency.
    ASSERT_TRUE(Tap(*panel->gmClearAllCurrency));
    driver->Run(0.4);
    ASSERT_TRUE(driver->Tap("msgBoxBtnOK"));
    driver->Run(0.4);
    EXPECT_EQ(Balance(CurrencyID::Coin), 0);
    EXPECT_EQ(toasts.back(), "[GM] 所有货币数值已清零");
}

TEST_F(GMConsoleTest, FromTheSettingsToAddCoinByTaps) {
    ASSERT_TRUE(game->GM_TOGGLE()) << "the desktop adapter is a GM build";
    Tolvo::UIManager::Instance()->Show(Tolvo::PanelID::UISetting, {});
    driver->Run(0.4);
    ASSERT_TRUE(driver->Tap("btnGM"));
    driver->Run(0.4);
    auto* panel =
        dynamic_cast<Tolvo::UIGMPanel*>(Tolvo::UIManager::Instance()->Get(Tolvo::PanelID::UIGM));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShowing());
    EXPECT_FALSE(Tolvo::UIManager::Instance()->Get(Tolvo::PanelID::UISetting)->IsShowing());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap(*panel->btnSwitcher));
        driver->Run(0.1);
    }
    ASSERT_TRUE(panel->devRoot->ActiveInHierarchy());
    ASSERT_TRUE(Tap(*panel->cmdInput));
    driver->Step();
    ASSERT_TRUE(driver->Type("add coin 100"));
    driver->Step();
    const double coin = Balance(CurrencyID::Coin);
    ASSERT_TRUE(Tap(*panel->btnExecuteCmd));
    driver->Run(0.4);
    EXPECT_EQ(Balance(CurrencyID::Coin), coin + 100);
    ASSERT_TRUE(Tap(*panel->btnClose));
    driver->Run(0.2);
    EXPECT_FALSE(panel->IsShowing());
}

}  // namespace
