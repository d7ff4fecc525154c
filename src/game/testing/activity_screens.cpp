#include "game/testing/activity_screens.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/online/activity/view/email_view.h"
#include "game/online/activity/view/user_inviter_view.h"
#include "game/online/server_gift.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

UIGame* BootGame(engine::testing::Driver& driver) {
    PlatformSDK::SetBuild(EditorPlatformBuild());
    Game& game = BuildGameScene(driver.GetScene());
    driver.Run(3.0);
    // A player past the new-player guide, whose pointing hand would lie over the pop-ups.
    if (auto* guide = GuideManager::Instance()) {
        guide->CompleteAllGuides();
    }
    auto* manager = UIManager::Instance();
    return game.CurrentGameState() == GameState::Playing && manager ? manager->GameUI() : nullptr;
}

}  // namespace

void RegisterActivityScreens() {
    const auto screen = [](const char* name, void (*prepare)(UIGame&, engine::testing::Driver&)) {
        for (const auto& [suffix, language] :
             {std::pair{"", Language::ZhCN}, std::pair{"_hant", Language::ZhHant}}) {
            const Language lang = language;
            engine::testing::RegisterScreen(
                std::string(name) + suffix, [prepare, lang](engine::testing::Driver& driver) {
                    UIGame* ui = BootGame(driver);
                    if (!ui) {
                        return false;
                    }
                    LocalizationSystem::LocalizationManager::Instance()->SetLanguage(lang);
                    prepare(*ui, driver);
                    driver.Run(0.5);
                    return true;
                });
        }
    };
    // Two days taken, the third open.
    screen("daily_checkin", [](UIGame& ui, engine::testing::Driver& driver) {
        auto* activities = ActivityManager::Instance();
        for (int day = 0; day < 2; ++day) {
            activities->TryClaimCheckin();
            driver.Clock().Advance(base::kTicksPerDay);
            driver.Step();
        }
        ui.dailyCheckinPop->Show();
    });
    // Today taken: the marker in place of the button.
    screen("daily_checkin_done", [](UIGame& ui, engine::testing::Driver&) {
        ActivityManager::Instance()->TryClaimCheckin();
        ui.dailyCheckinPop->Show();
    });
    // Three letters waiting.
    screen("email", [](UIGame& ui, engine::testing::Driver&) {
        const std::vector<std::optional<ServerGiftItem>> gifts = {
            ServerGiftItem{"gift_coin_small", 1}, ServerGiftItem{"gift_vip_token", 2},
            ServerGiftItem{"gift_craft_tool", 1}};
        Game::Instance()->CachePlatformGifts(&gifts);
        ui.emailPanel->Show();
    });
    // The second of three stages, reached and ready to claim.
    screen("inviter", [](UIGame& ui, engine::testing::Driver&) {
        if (auto* save = SaveManager::Instance(); save && save->Data()) {
            save->Data()->platform->inviter_reward_stage = 4;
            save->Data()->activity->inviter->claim_stage = 1;
        }
        ui.inviterPop->Show();
    });
    screen("email_empty", [](UIGame& ui, engine::testing::Driver&) { ui.emailPanel->Show(); });
}

}  // namespace Tolvo
