#include "game/testing/activity_screens.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/core/game.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/online/activity/view/daily_entrance_view.h"
#include "game/online/activity/view/daily_interact_view.h"
#include "game/online/activity/view/email_view.h"
#include "game/online/activity/view/user_inviter_view.h"
#include "game/online/leaderboard/ranking_manager.h"
#include "game/online/leaderboard/view/leaderboard_view.h"
#include "game/online/network_manager.h"
#include "game/online/server_gift.h"
#include "game/platform/platform_sdk.h"
#include "game/save/game_save.h"
#include "game/save/save_manager.h"
#include "game/testing/boot_game.h"
#include "game/testing/late_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// Long enough for every toast a set-up raised to rise, stay and fade.
constexpr double kToastsPlayOut = 2.5;

// A fresh cache of the three boards, as a pull would leave it: the page then draws without asking
// the back end. The player is signed in, and the own rows carry that id, the name the platform
// gives the game (the one a pull reports back) and what the game reported of this run.
void FillBoards(UIGame& ui, engine::testing::Driver& driver) {
    auto* ranking = RankingManager::Instance();
    auto* network = NetworkManager::Instance();
    auto* save = SaveManager::Instance();
    const NGSave* ng = save && save->Data() && save->Data()->ng ? &*save->Data()->ng : nullptr;
    if (!ranking || !network || !ng) {
        return;
    }
    network->DebugSetPlayerID("10004821");
    ui.RefreshData();
    std::string nickname;
    PlatformSDK::GetUserProfile([&nickname](bool success, std::string name, std::string) {
        if (success) {
            nickname = std::move(name);
        }
    });
    const std::int64_t now =
        (driver.Clock().UtcNow() - base::kUnixEpochTicks) / base::kTicksPerSecond;
    const std::vector<std::pair<std::string, std::string>> players = {
        {"10000231", "青云剑仙"}, {"10000587", "紫霄真人"}, {"10000912", ""},
        {"10001204", "白鹤童子"}, {"10001377", "醉里挑灯"}, {"10001530", "明月照松间"},
        {"10001688", ""},         {"10001790", "栖霞山人"}, {"10001842", "踏雪寻梅"},
        {"10001999", "一苇渡江"}};
    const auto clearTime = static_cast<double>(ng->best_ng_clear_time);
    const struct {
        RankingType type;
        double top;
        double step;
        double mine;
        int myRank;
    } boards[] = {
        {RankingType::TotalLevels, 212, -17, static_cast<double>(ng->total_levels_cleared), 58},
        {RankingType::HighestPower, 9.8e6, -7.3e5, ng->highest_power, 0},
        {RankingType::BestClearTime, 1.62e10, 3.1e9, clearTime, clearTime > 0 ? 14 : 0}};
    for (const auto& spec : boards) {
        RankingBoardData board;
        board.Type = spec.type;
        for (std::size_t i = 0; i < players.size(); ++i) {
            board.TopList.push_back({players[i].first, players[i].second, "",
                                     static_cast<int>(i) + 1,
                                     spec.top + spec.step * static_cast<double>(i)});
        }
        board.SelfInfo = {network->PlayerID(), nickname, "", spec.myRank, spec.mine};
        board.LastSyncTime = now;
        ranking->BoardCaches[spec.type] = board;
    }
}

}  // namespace

void RegisterActivityScreens() {
    // Each screen in both languages, on a fresh game or on a late run brought there by play.
    using Prepare = void (*)(UIGame&, engine::testing::Driver&);
    using Boot = UIGame* (*)(engine::testing::Driver&);
    const auto bothLanguages = [](const char* name, Prepare prepare, Boot boot) {
        RegisterInBothLanguages(name,
                                [prepare, boot](engine::testing::Driver& driver, Language lang) {
                                    UIGame* ui = boot(driver);
                                    if (!ui) {
                                        return false;
                                    }
                                    UseScreenLanguage(lang);
                                    prepare(*ui, driver);
                                    driver.Run(0.5);
                                    return true;
                                });
    };
    const auto screen = [&](const char* name, Prepare prepare) {
        bothLanguages(name, prepare,
                      [](engine::testing::Driver& driver) { return BootGame(driver); });
    };
    const auto lateScreen = [&](const char* name, Prepare prepare) {
        bothLanguages(name, prepare, [](engine::testing::Driver& driver) -> UIGame* {
            return StartLateGame(driver) ? UIManager::Instance()->GameUI() : nullptr;
        });
    };
    // Two days taken, the third open.
    screen("daily_checkin", [](UIGame& ui, engine::testing::Driver& driver) {
        auto* activities = ActivityManager::Instance();
        for (int day = 0; day < 2; ++day) {
            activities->TryClaimCheckin();
            driver.Clock().Advance(base::kTicksPerDay);
            driver.Step();
        }
        // The claims' reward toasts play out before the pop-up opens.
        driver.Run(kToastsPlayOut);
        ui.dailyCheckinPop->Show();
    });
    // Today taken: the marker in place of the button.
    screen("daily_checkin_done", [](UIGame& ui, engine::testing::Driver& driver) {
        ActivityManager::Instance()->TryClaimCheckin();
        driver.Run(kToastsPlayOut);
        ui.dailyCheckinPop->Show();
    });
    // Three letters waiting at the second level, where the mail opens.
    screen("email", [](UIGame& ui, engine::testing::Driver& driver) {
        ReachLevel(driver, 2);
        const std::vector<std::optional<ServerGiftItem>> gifts = {
            ServerGiftItem{"gift_coin_small", 1}, ServerGiftItem{"gift_vip_token", 2},
            ServerGiftItem{"gift_craft_tool", 1}};
        Game::Instance()->CachePlatformGifts(&gifts);
        ui.emailPanel->Show();
    });
    // Three friends come: the first stage claimed, the second reached and ready to claim.
    screen("inviter", [](UIGame& ui, engine::testing::Driver& driver) {
        if (auto* save = SaveManager::Instance(); save && save->Data()) {
            // The count the back end reports.
            save->Data()->platform->inviter_reward_stage = 3;
        }
        ActivityManager::Instance()->TryClaimInviterReward();
        driver.Run(kToastsPlayOut);
        ui.inviterPop->Show();
    });
    screen("email_empty", [](UIGame& ui, engine::testing::Driver& driver) {
        ReachLevel(driver, 2);
        ui.emailPanel->Show();
    });
    // Ten players on each board and the player's own row below them, at the end of a first run.
    lateScreen("leaderboard", [](UIGame& ui, engine::testing::Driver& driver) {
        FillBoards(ui, driver);
        ui.leaderboardPop->Show();
    });
    lateScreen("leaderboard_time", [](UIGame& ui, engine::testing::Driver& driver) {
        FillBoards(ui, driver);
        ui.leaderboardPop->Show();
        ui.leaderboardPop->OnClickTab(RankingType::BestClearTime);
    });
    // The desktop build offers no entry point: the gift waits behind its note.
    screen("daily_entrance",
           [](UIGame& ui, engine::testing::Driver&) { ui.dailyEntrancePop->Show(); });
    // The club before the host has reported anything: every task at nought, with its way in.
    screen("daily_club", [](UIGame& ui, engine::testing::Driver&) { ui.dailyInteractPop->Show(); });
}

}  // namespace Tolvo
