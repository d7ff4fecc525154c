// The GM console over the running game: parsing that refuses anything but whole, finite numbers,
// the commands' effects and answers, the panel's pages and buttons, and the journey from the
// settings to "add coin 100" by taps; every button tapped, and commands typed and sent with Return.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/big_double.h"
#include "engine/ui/controls.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_events.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/gm/gm_console.h"
#include "game/gm/gm_parse.h"
#include "game/gm/ui_gm_panel.h"
#include "game/platform/platform_sdk.h"
#include "game/platform/review/app_review_trigger.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/setting/ui_setting.h"
#include "support/log_capture.h"

namespace {

using Tolvo::CurrencyID;
using Tolvo::GMConsole;

TEST(GMParse, OnlyWholeLocaleFreeFiniteNumbers) {
    // The int and double parsers judge the same text separately. "1e6" is a whole value but not
    // written as an int, 99999999999 is past int's range yet fits a double, and "1e999" is past a
    // double's range and is refused instead of becoming infinity.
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

// Runs commands against a started game and catches their answers in a list instead of on the
// screen. The base fixture supplies the game and the driver that advances its time.
class GMConsoleTest : public progressiontest::GameScreenTest {
protected:
    void SetUp() override {
        // Goes first, because the managers used on the next lines belong to the game it sets up.
        GameScreenTest::SetUp();
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        GMConsole::SetToast([this](const std::string& msg) { toasts.push_back(msg); });
        driver->Run(0.2);
    }
    void TearDown() override {
        // The toast function holds a pointer to this fixture, so it is taken out before the
        // fixture goes away.
        GMConsole::SetToast({});
        // A static flag that some commands switch on; left set, it would carry over into later
        // tests.
        Tolvo::PlatformSDK::SKIP_REWARD_AD = false;
        GameScreenTest::TearDown();
    }
    // Gives the last answer of one command, or an empty text if it had none. Older toasts are
    // dropped first, so an answer can't be mistaken for that of the command before.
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
    // A malformed command can fail at different points, and the answer shows which: the verb, the
    // number of arguments, the target, or the value. A stat id that doesn't exist gets the usage
    // text, while a bad value for a valid stat is quoted back.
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
    // Read once before all the rows, some of which try to set this very balance; it must be
    // unchanged after the last one.
    const double coin = Balance(CurrencyID::Coin);
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.command), c.answer) << c.command;
    }
    EXPECT_EQ(Balance(CurrencyID::Coin), coin);
    // Blanks alone are no command and get no answer. An unknown target of "do" is silent too,
    // unlike those of "add" and "clear".
    EXPECT_EQ(Run("   "), "");
    EXPECT_EQ(Run("do nothing"), "");
}

TEST_F(GMConsoleTest, CurrencyCommandsGrantSpendAndSet) {
    // Upper and lower case don't matter in the verb or the target, and the amount may be written
    // with an exponent.
    Run("SET Coin 1e6");
    EXPECT_EQ(Balance(CurrencyID::Coin), 1e6);
    Run("set coin 30");
    // Spending more than the balance is refused as a whole: with 30 coins, -50 leaves 30 and
    // doesn't stop at 0.
    EXPECT_EQ(Run("add coin -50"), "Not enough coin");
    // The smallest 64-bit integer has no positive counterpart in that type, so turning the amount
    // around to spend it is the risky step. It must end as a plain refusal; the 32-bit minimum is
    // tried further down.
    EXPECT_EQ(Run("add coin -9223372036854775808"), "Not enough coin");
    EXPECT_EQ(Balance(CurrencyID::Coin), 30);
    Run("add coin 0");
    EXPECT_EQ(Balance(CurrencyID::Coin), 30);
    // A negative amount goes through as spending: 30 - 20 leaves 10, and the answer names the
    // amount without its sign.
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
    // A count of zero and a count that is no number both add nothing; "many" doesn't fall back to
    // one item.
    Run("add item " + id + " 0");
    Run("add item " + id + " many");
    EXPECT_EQ(inventory->GetItemCount(materials.front().ID), before);
    Run("add item " + id + " 3");
    EXPECT_EQ(inventory->GetItemCount(materials.front().ID), before + 3);
    // The first refusal ends a run: a huge count of an unknown item answers once, at once.
    EXPECT_EQ(Run("add item 424242 2147483647"), "item not exist: 424242");
}

TEST_F(GMConsoleTest, TheStatBlockAddsEachTime) {
    auto* attributes = Tolvo::AttributeManager::Instance();
    // Taken before any command, since the later checks count up from this value.
    const double attack = attributes->GetStatValue(Tolvo::StatID::Attack).ToDouble();
    EXPECT_EQ(Run("set nb 0"), "NIUB attributes applied!");
    // Runs the same block a second time. The sum of both is 10000, so each run adds 5000 instead
    // of setting a fixed value; the 12.5 added next makes it 10012.5.
    Run("set nb 0");
    EXPECT_EQ(attributes->GetStatValue(Tolvo::StatID::Attack).ToDouble(), attack + 10000);
    EXPECT_EQ(Run("add stat 4 12.5"), "Add Attack 12.5");
    EXPECT_EQ(attributes->GetStatValue(Tolvo::StatID::Attack).ToDouble(), attack + 10012.5);

    // Stats are big numbers: values past a double's range are taken as they are written.
    for (const char* big : {"1e400", "2.5e1000"}) {
        // Both texts parse, so the result can be used directly. A double ends near 1.8e308, which
        // is why the expected value has to be a big number as well.
        const base::BigDouble value = *base::BigDouble::TryParse(big);
        EXPECT_EQ(Run(std::string("add stat 4 ") + big), "Add Attack " + value.ToString()) << big;
        // At least, not equal: the new value is added on top of the attack the stat already had.
        EXPECT_GE(attributes->GetStatValue(Tolvo::StatID::Attack), value) << big;
    }
    for (const char* bad : {"inf", "nan", "1e400x"}) {
        EXPECT_EQ(Run(std::string("add stat 4 ") + bad), std::string("Invalid value: ") + bad);
    }
}

TEST_F(GMConsoleTest, SaveRecordsAreEditedAndAnnounced) {
    auto* data = Tolvo::SaveManager::Instance()->Data();
    EXPECT_EQ(Run("add offlinetime 90"), "Offline Time: 90.0s");
    // The time adds up and stops at zero: 90 - 500 would be -410 and becomes 0.
    EXPECT_EQ(Run("add offlinetime -500"), "Offline Time: 0.0s");
    EXPECT_EQ(Run("set checkin 4"), "Daily Checkin Count set to: 4");
    EXPECT_EQ(data->activity->daily_checkin->claim_count, 4);
    EXPECT_EQ(Run("set comment 1"), "Comment status: True, Time reset.");
    EXPECT_TRUE(data->platform->ask_review->has_recommended);
    // The argument 2 turns the flag on here, while the same 2 given to "set ad" next leaves it
    // off.
    EXPECT_EQ(Run("set skipad 2"), "Skip Ad: True");
    EXPECT_TRUE(Tolvo::PlatformSDK::SKIP_REWARD_AD);
    Run("set ad 2");
    EXPECT_FALSE(Tolvo::PlatformSDK::SKIP_REWARD_AD);
    EXPECT_EQ(Run("clear pendinggift"), "Pending gifts cleared: 0");
    EXPECT_EQ(Run("set invcapacity 2"), "Inventory Capacity Level set to: 2");
    EXPECT_EQ(Run("do refreshmerchant"), "Merchant wave refreshed!");
    // Put in by hand, so that the reset has something to clear.
    data->mini_game->gesture_parry->today_high_score = 77;
    EXPECT_EQ(Run("set mggprewards 0"), "Minigame - GestureParry reward reset");
    EXPECT_EQ(data->mini_game->gesture_parry->today_high_score, 0);
}

// The rest of the console's commands, each with its answer and, where it has one, its effect.
TEST_F(GMConsoleTest, EveryOtherCommandAnswersAndDoesItsWork) {
    auto* data = Tolvo::SaveManager::Instance()->Data();
    // The rows run in this order on one save. The refused "set checkinround x" and "set ng two"
    // come after valid ones, so the checks below also show that a refusal keeps the 3 and the 2
    // set before.
    const struct {
        const char* command;
        const char* answer;
    } rows[] = {
        {"add crittime 2", "Added 2 hours of crit accumulation to all weapons"},
        {"add cvexp 40", "Cultivation Exp added: 40"},
        {"clear skin", "All Skins Reset (Default Owned)"},
        {"clear cv", "Cultivation Module Reset"},
        {"clear talent", "Talent Selection Reset"},
        {"clear treasure", "All Treasures Cleared"},
        {"clear relic", "All Relics Cleared"},
        {"clear dailyinteract", "Daily Interact Records Cleared"},
        {"set checkinround 3", "Daily Checkin Round set to: 3"},
        {"set checkinround x", "Invalid checkin round: x"},
        {"set dailycoin 0", "Daily coin reset"},
        {"set ng 2", "NG Count set to: 2"},
        {"set ng two", "Invalid NG count: two"},
        {"set invitecount x", "Invalid param: x"},
        {"set simlv 1", "usage: set simlv [id] [level]"},
        {"set simlv 99999 3", "Invalid building id/level: 99999 / 3"},
        {"set guide 99999", "Invalid guide step ID: 99999"},
        {"set share x", "Invalid share count: x"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Run(row.command), row.answer) << row.command;
    }
    EXPECT_EQ(data->activity->daily_checkin->claim_round, 3);
    EXPECT_EQ(data->activity->daily_coin->daily_coin_times, 0);
    EXPECT_EQ(data->ng->ng_count, 2);
    // From here on the commands are judged by what they change, and their answers are not looked
    // at.
    Run("add exp 50");
    EXPECT_EQ(Balance(CurrencyID::BattleExp), 50);
    Run("add vip 7");
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), 7);
    Run("set invitecount 3");
    EXPECT_EQ(data->platform->inviter_reward_stage, 3);
    Run("set share 2");
    EXPECT_EQ(data->activity->daily_share->share_count, 2);
}

TEST_F(GMConsoleTest, SkillsAreFoundByIdOrTableNameNotByTheirShownName) {
    auto* skills = Tolvo::SkillManager::Instance();
    const auto& table = skills->Table()->skills;
    // Compares addresses, not ids: a held skill points at its row in the table, so the row has to
    // be passed by reference and not as a copy.
    const auto owned = [&](const Tolvo::SkillData& data) {
        for (const auto& skill : skills->SkillList()) {
            if (skill && skill->Prototype == &data) {
                return true;
            }
        }
        return false;
    };
    // A skill not held whose table name no earlier row contains, and whose shown name differs.
    const Tolvo::SkillData* pick = nullptr;
    for (std::size_t i = 0; i < table.size() && !pick; ++i) {
        bool shadowed = false;
        // A row counts as shadowed when an earlier name contains its own: "Fire" after "FireStorm"
        // would be, and a search by part of the name could stop at the earlier row.
        for (std::size_t j = 0; j < i; ++j) {
            shadowed = shadowed || table[j].name.find(table[i].name) != std::string::npos;
        }
        const std::string shown = Tolvo::Localization::Get(table[i].name);
        // The shown name must also be free of blanks, because it is typed as one argument and a
        // blank would split it in two.
        if (!shadowed && !owned(table[i]) && shown != table[i].name &&
            shown.find(' ') == std::string::npos) {
            pick = &table[i];
        }
    }
    ASSERT_NE(pick, nullptr);
    const std::string shown = Tolvo::Localization::Get(pick->name);
    EXPECT_EQ(Run("add skill " + shown), "skill not exist: " + shown);
    EXPECT_FALSE(owned(*pick));
    Run("add skill " + pick->name);
    EXPECT_TRUE(owned(*pick));
    // Tried while the skill is held, so the refusal comes from the name and not from the skill
    // being absent.
    EXPECT_EQ(Run("remove skill " + shown), "remove skill failed: " + shown);
    EXPECT_TRUE(owned(*pick));
    Run("remove skill " + std::to_string(pick->ID));
    EXPECT_FALSE(owned(*pick));
}

TEST_F(GMConsoleTest, OfflineTimeGoesToTheSaveAloneForTheNextEntry) {
    auto* data = Tolvo::SaveManager::Instance()->Data();
    // The running game's own figure, which the command must leave alone; only the value in the
    // save changes.
    const double running = game->OfflineTimeSeconds;
    EXPECT_EQ(Run("add offlinetime 600"), "Offline Time: 600.0s");
    EXPECT_EQ(data->pending_offline_seconds, 600);
    EXPECT_EQ(game->OfflineTimeSeconds, running);
    EXPECT_EQ(Run("clear offlinetime"), "Offline Time Cleared");
    EXPECT_EQ(data->pending_offline_seconds, 0);
}

// A control whose manager is missing does nothing and so announces nothing, and nothing breaks.
TEST_F(GMConsoleTest, WithoutItsManagerAControlAnnouncesNothing) {
    // The panel is opened while the managers still exist, so its buttons are there to be tapped
    // once they are gone.
    auto* panel = dynamic_cast<Tolvo::UIGMPanel*>(
        Tolvo::UIManager::Instance()->Show(Tolvo::PanelID::UIGM, {}));
    ASSERT_NE(panel, nullptr);
    driver->Run(0.3);
    Tolvo::QuestManager::Instance()->GetNode().Destroy();
    Tolvo::BattleManager::Instance()->GetNode().Destroy();
    Tolvo::GuideManager::Instance()->GetNode().Destroy();
    // Gives the destroyed nodes time to go; the three checks below make sure that the instances
    // really are null before a button is tapped.
    driver->Run(0.1);
    ASSERT_EQ(Tolvo::QuestManager::Instance(), nullptr);
    ASSERT_EQ(Tolvo::BattleManager::Instance(), nullptr);
    ASSERT_EQ(Tolvo::GuideManager::Instance(), nullptr);
    // Valid numbers, so that silence can't be explained by an input that was refused.
    panel->gmSetQuest.input->SetText("2");
    panel->gmSetLevel.input->SetText("3");
    for (Tolvo::UIButton* button :
         {panel->gmSetQuest.btn, panel->gmSetLevel.btn, panel->gmFinishGuide}) {
        toasts.clear();
        ASSERT_TRUE(Tap(*button));
        driver->Run(0.3);
        // front() is safe to write here because the message is evaluated only when the check
        // fails, and then the list has an entry.
        EXPECT_TRUE(toasts.empty()) << toasts.front();
    }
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
        // Round 0 ends on the developer page and round 1 back on the first one, so just one of the
        // two pages is active after each round.
        EXPECT_EQ(panel->devRoot->ActiveSelf(), round == 0);
        EXPECT_EQ(panel->gmRoot->ActiveSelf(), round == 1);
        // A pause that separates the two rounds, so the next three taps count as a run of their
        // own.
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
    // 31 is a proper number and is refused for its range; the answer differs from the one for a
    // text that is no number.
    panel->gmSetCrit.input->SetText("31");
    ASSERT_TRUE(Tap(*panel->gmSetCrit.btn));
    driver->Run(0.3);
    EXPECT_EQ(toasts.back(), "[GM] 暴击率基础值超出范围了");

    // A confirmed wipe of every currency.
    ASSERT_TRUE(Tap(*panel->gmClearAllCurrency));
    // The wipe asks first: the message box needs a moment to open, and nothing is cleared until
    // its OK button is tapped.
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
    // Opening the GM panel from the settings also closes the settings.
    EXPECT_FALSE(Tolvo::UIManager::Instance()->Get(Tolvo::PanelID::UISetting)->IsShowing());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap(*panel->btnSwitcher));
        driver->Run(0.1);
    }
    ASSERT_TRUE(panel->devRoot->ActiveInHierarchy());
    // The tap gives the field the focus that typing needs, and the step after it lets the tap take
    // effect before text arrives.
    ASSERT_TRUE(Tap(*panel->cmdInput));
    driver->Step();
    ASSERT_TRUE(driver->Type("add coin 100"));
    driver->Step();
    // Read right before the command is sent, so that the difference of 100 belongs to it.
    const double coin = Balance(CurrencyID::Coin);
    ASSERT_TRUE(Tap(*panel->btnExecuteCmd));
    driver->Run(0.4);
    EXPECT_EQ(Balance(CurrencyID::Coin), coin + 100);
    ASSERT_TRUE(Tap(*panel->btnClose));
    driver->Run(0.2);
    EXPECT_FALSE(panel->IsShowing());
}

// The panel as a tester meets it: reached from the settings, every control tapped, inputs and
// commands typed. Its answers still go to the screen's toasts; the test also keeps their texts,
// since the screen stacks a few at once.
class GMPanelJourney : public progressiontest::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        // Replaces the console's toast function but does its job as well: the text is kept for the
        // test and shown on the overlay, where Answer looks for it.
        GMConsole::SetToast([this](const std::string& msg) {
            toasts.push_back(msg);
            Tolvo::UIManager::Instance()->Overlay()->ShowPopupTips(msg);
        });
        driver->Run(0.2);
        Tolvo::UIManager::Instance()->Show(Tolvo::PanelID::UISetting, {});
        driver->Run(0.4);
        ASSERT_TRUE(driver->Tap("btnGM"));
        driver->Run(0.4);
        panel = dynamic_cast<Tolvo::UIGMPanel*>(
            Tolvo::UIManager::Instance()->Get(Tolvo::PanelID::UIGM));
        // A fatal failure in SetUp keeps the test's body from running, so the tests can use panel
        // without checking it again.
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->IsShowing());
    }
    void TearDown() override {
        GMConsole::SetToast({});
        Tolvo::PlatformSDK::SKIP_REWARD_AD = false;
        GameScreenTest::TearDown();
    }
    // The newest answer, once the screen shows a toast.
    std::string Answer() {
        driver->Run(0.3);
        // Checks that a toast is on the screen, whichever one it is; the text itself comes from
        // the list, whose last entry is the newest.
        EXPECT_NE(driver->Find("msg"), nullptr);
        return toasts.empty() ? std::string() : toasts.back();
    }
    void ToDeveloperPage() {
        // Three taps in quick succession swap the page; the short run between them keeps the taps
        // apart without breaking the series.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(Tap(*panel->btnSwitcher));
            driver->Run(0.1);
        }
        ASSERT_TRUE(panel->devRoot->ActiveInHierarchy());
    }
    // Empties the field, then taps it and types as the input method does.
    void TypeInto(engine::InputField& field, const std::string& text) {
        // Typing goes into the field as it stands, so text left from an earlier command has to go
        // first.
        field.SetText("");
        ASSERT_TRUE(Tap(field));
        driver->Step();
        ASSERT_TRUE(driver->Type(text));
        driver->Step();
    }
    // Taps a control and gives the answer it left.
    std::string TapAndRead(engine::Component& control) {
        // EXPECT and not ASSERT, since ASSERT leaves the function without a value and compiles
        // only in one that returns void.
        EXPECT_TRUE(Tap(control)) << control.GetNode().Name();
        return Answer();
    }
    void Confirm() {
        // Waits for the message box to open, and after the tap for the confirmed action to run.
        driver->Run(0.4);
        ASSERT_TRUE(driver->Tap("msgBoxBtnOK"));
        driver->Run(0.4);
    }
    double Balance(CurrencyID id) const {
        return Tolvo::WalletManager::Instance()->GetBalance(id).ToDouble();
    }

    Tolvo::UIGMPanel* panel = nullptr;
    std::vector<std::string> toasts;
};

TEST_F(GMPanelJourney, AClearedReviewRecordBringsThePromptAnewAfterAWonBossPastLevelFour) {
    // Plays out a won boss challenge at level 5 by raising its event directly, then tells whether
    // the review prompt is showing. The result stays alive until the lambda returns, past the run
    // that follows the event.
    const auto wonBoss = [&] {
        Tolvo::BattleManager::Instance()->DebugSetLevel(5);
        driver->Run(0.2);
        Tolvo::EvtArg_BossChallengeResult result{
            Tolvo::LevelManager::Instance()->CurrentLevel(), true, {}};
        Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnConfirmBossResult, &result);
        driver->Run(0.4);
        return ui->IsSubUIActive(Tolvo::SUID::AppReview);
    };
    // Rated once already: a won boss brings nothing.
    Tolvo::SaveManager::Instance()->Data()->platform->ask_review->has_recommended = true;
    // Called after the flag was set by hand, so the trigger starts from a record that is already
    // rated.
    Tolvo::Game::Instance()->AppReviewer()->Init();
    EXPECT_FALSE(wonBoss());
    EXPECT_EQ(TapAndRead(*panel->gmClearAppReview), "[GM] App Review data cleared!");
    ASSERT_TRUE(Tap(*panel->btnClose));
    driver->Run(0.2);
    // The trigger isn't initialised again after the clearing: the button alone must be enough to
    // bring the prompt back.
    EXPECT_TRUE(wonBoss());
}

TEST_F(GMPanelJourney, ReturnOrKeypadEnterRunsTheCommandAndMalformedOnesOnlyAnswer) {
    ToDeveloperPage();
    TypeInto(*panel->cmdInput, "add coin 100");
    const double coin = Balance(CurrencyID::Coin);
    ASSERT_TRUE(driver->PressKey(engine::testing::Driver::Key::Return));
    driver->Run(0.4);
    EXPECT_EQ(Balance(CurrencyID::Coin), coin + 100);
    // Nothing is typed in between, so the command is still in the field after Return and the
    // second key runs it again: 100 and then 200 coins more.
    ASSERT_TRUE(driver->PressKey(engine::testing::Driver::Key::KeypadEnter));
    driver->Run(0.4);
    EXPECT_EQ(Balance(CurrencyID::Coin), coin + 200);

    const struct {
        const char* command;
        const char* answer;
    } cases[] = {
        {"fly", "unknown command: fly"},
        {"do", "usage: do [target]"},
        {"add coin", "usage: add [target] [value] (opt: amount)"},
        {"set coin 12x", "Invalid Coin amount: 12x"},
        {"set coin inf", "Invalid Coin amount: inf"},
        {"set level 1.5", "Invalid level ID: 1.5"},
        {"add relic many", "Invalid relic ID: many"},
        {"set skilllv 1 high", "usage: set skilllv [id] [level]"},
        {"clear", "usage: clear [target]"},
    };
    for (const auto& c : cases) {
        TypeInto(*panel->cmdInput, c.command);
        ASSERT_TRUE(driver->PressKey(engine::testing::Driver::Key::Return));
        EXPECT_EQ(Answer(), c.answer) << c.command;
    }
    // Blanks alone run nothing: the last answer stays.
    TypeInto(*panel->cmdInput, "   ");
    // The count is compared, because the last text alone would look the same if the answer had
    // been repeated.
    const std::size_t answers = toasts.size();
    ASSERT_TRUE(Tap(*panel->btnExecuteCmd));
    driver->Run(0.3);
    EXPECT_EQ(toasts.size(), answers);
    EXPECT_EQ(Balance(CurrencyID::Coin), coin + 200);
}

// The panel's labels and answers follow a change of script while it is open.
TEST_F(GMPanelJourney, ThePanelSpeaksTheChosenScript) {
    using Tolvo::LocalizationSystem::Language;
    using Tolvo::LocalizationSystem::LocalizationManager;
    LocalizationManager::Instance()->SetLanguage(Language::ZhHant);
    // The labels take the new language with the next frame.
    driver->Step();
    EXPECT_EQ(driver->Read("gmSkipAD"), "免廣告");
    // A text that is no number brings out an answer, which shows that the messages follow the
    // language as well as the labels.
    TypeInto(*panel->gmSetLevel.input, "three");
    EXPECT_EQ(TapAndRead(*panel->gmSetLevel.btn), "[GM] 關卡數無效");
    // Checks the way back and also leaves the language as the other tests expect it, with their
    // answers in the simplified script.
    LocalizationManager::Instance()->SetLanguage(Language::ZhCN);
    driver->Step();
    EXPECT_EQ(driver->Read("gmSkipAD"), "免广告");
}

TEST_F(GMPanelJourney, EveryButtonOfBothPagesDoesItsWork) {
    auto* levels = Tolvo::LevelManager::Instance();
    TypeInto(*panel->gmSetLevel.input, "3");
    EXPECT_EQ(TapAndRead(*panel->gmSetLevel.btn), "[GM] 关卡已设为 3");
    EXPECT_EQ(levels->CurrentLevel(), 3);
    TypeInto(*panel->gmSetLevel.input, "three");
    EXPECT_EQ(TapAndRead(*panel->gmSetLevel.btn), "[GM] 关卡数无效");

    TypeInto(*panel->gmSetQuest.input, "2");
    EXPECT_EQ(TapAndRead(*panel->gmSetQuest.btn), "[GM] 任务已设为 2");
    EXPECT_EQ(Tolvo::QuestManager::Instance()->CurrentQuest()->ID, 2);
    TypeInto(*panel->gmSetQuest.input, "x2");
    EXPECT_EQ(TapAndRead(*panel->gmSetQuest.btn), "[GM] 任务ID无效");
    // An empty quest box is not an error: it completes the current quest, whereas "x2" is refused
    // as an id.
    panel->gmSetQuest.input->SetText("");
    EXPECT_EQ(TapAndRead(*panel->gmSetQuest.btn), "[GM] 当前任务已标记为完成");

    panel->gmAddItem.input->SetText("");
    EXPECT_EQ(TapAndRead(*panel->gmAddItem.btn), "[GM] 请输入物品ID");
    const auto& material = game->Tables()->table_item.materials.front();
    // Counted before the tap, which adds a single item of the typed id.
    const int items = Tolvo::Inventory::Instance()->GetItemCount(material.ID);
    TypeInto(*panel->gmAddItem.input, std::to_string(material.ID));
    ASSERT_TRUE(Tap(*panel->gmAddItem.btn));
    driver->Run(0.4);
    EXPECT_EQ(Tolvo::Inventory::Instance()->GetItemCount(material.ID), items + 1);

    TypeInto(*panel->gmSetCrit.input, "12.5");
    EXPECT_EQ(TapAndRead(*panel->gmSetCrit.btn), "[GM] 暴击基础值设为 12.5%");
    TypeInto(*panel->gmSetCrit.input, "lots");
    EXPECT_EQ(TapAndRead(*panel->gmSetCrit.btn), "[GM] 暴击率输入无效");

    // The button is a toggle, so two taps bring the flag back to off.
    EXPECT_EQ(TapAndRead(*panel->gmSkipAD), "[GM] 免广切换: ON");
    EXPECT_EQ(TapAndRead(*panel->gmSkipAD), "[GM] 免广切换: OFF");
    EXPECT_FALSE(Tolvo::PlatformSDK::SKIP_REWARD_AD);
    EXPECT_EQ(TapAndRead(*panel->gmFinishGuide), "[GM] 新手引导已跳过并完成");
    EXPECT_EQ(TapAndRead(*panel->gmAddCultivationExp), "[GM] 获得修为x100万");

    // All three balances are read before the first grant, so each later sum also shows that the
    // other two grants didn't touch it.
    const double coin = Balance(CurrencyID::Coin);
    const double tokens = Balance(CurrencyID::NgToken);
    const double vip = Balance(CurrencyID::ShopVipToken);
    for (auto* grant : {panel->gmAddCoin, panel->gmAddNgToken, panel->gmAddVipToken}) {
        ASSERT_TRUE(Tap(*grant)) << grant->GetNode().Name();
        driver->Run(0.4);
    }
    EXPECT_EQ(Balance(CurrencyID::Coin), coin + 1e7);
    EXPECT_EQ(Balance(CurrencyID::NgToken), tokens + 10);
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), vip + 3000);

    // Clears the VIP tokens and nothing else: the coins must still be there afterwards, which the
    // wipe of all currencies then takes.
    ASSERT_TRUE(Tap(*panel->gmClearVIP));
    Confirm();
    EXPECT_EQ(Answer(), "[GM] 奇货居声望已重置");
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), 0);
    EXPECT_GT(Balance(CurrencyID::Coin), 0);
    ASSERT_TRUE(Tap(*panel->gmClearAllCurrency));
    Confirm();
    EXPECT_EQ(Answer(), "[GM] 所有货币数值已清零");
    // The battle goes on earning underneath: the wipe shows as balances far below the grants.
    EXPECT_LT(Balance(CurrencyID::Coin), 1e6);
    EXPECT_LT(Balance(CurrencyID::NgToken), 10);

    auto& review = *Tolvo::SaveManager::Instance()->Data()->platform->ask_review;
    review.has_recommended = true;
    // Values other than a new record's, so that the reset is visible in both fields.
    review.recommend_show_count = 3;
    EXPECT_EQ(TapAndRead(*panel->gmClearAppReview), "[GM] App Review data cleared!");
    // Fetched again from the save instead of reusing the reference above, so the check holds even
    // if clearing puts a new record in place of the old one.
    const auto& fresh = *Tolvo::SaveManager::Instance()->Data()->platform->ask_review;
    EXPECT_FALSE(fresh.has_recommended);
    EXPECT_EQ(fresh.recommend_show_count, 0);

    // The developer page.
    ToDeveloperPage();
    // Starts just before the developer buttons, so the lines looked for below can't come from the
    // start of the game.
    testsupport::LogCapture log;
    EXPECT_EQ(TapAndRead(*panel->btnDeleteSkills), "Skills Cleared");
    EXPECT_EQ(TapAndRead(*panel->btnDeleteItems), "Inventory Cleared");
    EXPECT_TRUE(Tolvo::SaveManager::Instance()->Data()->inventory->items->empty());
    // This button and the next one write to the log and not to a toast, so they are tapped without
    // reading an answer.
    ASSERT_TRUE(Tap(*panel->btnLogDevice));
    ASSERT_TRUE(Tap(*panel->btnLogLocalRev));
    EXPECT_TRUE(log.Contains("[Device] sdk:"));
    EXPECT_TRUE(log.Contains("Debug Save Key Info:\nrevision: "));
    ASSERT_TRUE(Tap(*panel->btnClose));
    driver->Run(0.2);
    EXPECT_FALSE(panel->IsShowing());
}

}  // namespace
