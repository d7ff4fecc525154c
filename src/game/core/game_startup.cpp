// Start-up up to the login's answer: the platform, the foundations that load while the login is
// out, the road of a failed login and the preload road of the hosts that start the game early.

#include "base/log.h"
#include "game/audio/sfx_manager.h"
#include "game/core/game.h"
#include "game/core/game_overlay.h"
#include "game/core/manager_hooks.h"
#include "game/core/tables/table_manager.h"
#include "game/core/util_functions.h"
#include "game/effects/vfx_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/analytics/analytics_game.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"

namespace Tolvo {

// Runs no further than the request to the platform; the rest of start-up hangs on its answer in
// OnPlatformReady.
void Game::OnStart() {
    Analytics::AnalyticsGame::Initialize();
    if (auto* ui = UIManager::Instance()) {
        ui->PreloadPanel(PanelID::UIOverlay);
    }
    ShowLoading(Localization::Get("bootstrap_starting"), 0.1f);
    // The callbacks hold a weak handle, so a late answer neither keeps this object alive nor runs
    // on one already destroyed.
    auto weak = WeakAs<Game>();
    PlatformSDK::Init([weak](const PlatformLaunchContext& context) {
        if (auto self = weak.lock()) {
            self->OnPlatformReady(context);
        }
    });
}

void Game::OnPlatformReady(const PlatformLaunchContext& context) {
    // Any code but zero ends start-up here: the state never reaches Prepare, no foundation is
    // loaded and the player gets a tip.
    if (context.code != 0) {
        base::LogError("Platform init fails: {}", context.msg);
        if (auto* overlay = CurrentOverlay()) {
            overlay->ShowPopupTips(Localization::Get("platform_init_fail"), -1);
        }
        return;
    }
    ChangeGameState(GameState::Prepare);
    if (context.mode == PlatformLaunchMode::PreLoad) {
        StartPreload();
        return;
    }
    // Offline play needs no login answer, so the foundations and GameInitialize run straight
    // through in this call.
    if (OFFLINE) {
        StartFoundations();
        GameInitialize();
        HideLoading();
        return;
    }
    ShowLoading(Localization::Get("bootstrap_stage_1"), 0.23f);
    auto weak = WeakAs<Game>();
    // The login goes out before the foundations load, so that the two waits overlap. An answer
    // that arrives after loading goes directly to OnLogin; an earlier one is parked in
    // mPendingLogin.
    PlatformSDK::Login([weak](bool success) {
        if (auto self = weak.lock()) {
            // An answer that comes before the foundations waits for them.
            if (self->mFoundationsReady) {
                self->OnLogin(success);
            } else {
                self->mPendingLogin = success;
            }
        }
    });
    UtilFunctions::MarkTime("NetworkingStart-LocalInit parallel init begin");
    StartFoundations();
    if (auto* ui = UIManager::Instance()) {
        ui->PreloadPanel(PanelID::UIGame);
    }
    UtilFunctions::MarkTime("NetworkingStart-LocalInit parallel init done");
    // The optional tells "no answer yet" from a parked failure, which is a held false and must
    // still be handled. It is cleared before OnLogin so that one answer is used once.
    if (mPendingLogin) {
        const bool success = *mPendingLogin;
        mPendingLogin.reset();
        OnLogin(success);
    }
}

// The save manager goes first, ahead of the localization step that loads the saved settings. The
// ready flag is set last: raised earlier, it would let a login answer start a bootstrap on
// half-loaded foundations.
void Game::StartFoundations() {
    CallManagerHook<SaveManager>(ManagerHook::Init, &SaveManager::Init);
    CallManagerHook<LocalizationSystem::LocalizationManager>(
        ManagerHook::Init, &LocalizationSystem::LocalizationManager::LoadSettingSave);
    CallManagerHook<TableManager>(ManagerHook::Init, &TableManager::Init);
    CallManagerHook<VFXManager>(ManagerHook::Init, &VFXManager::Init);
    CallManagerHook<SFXManager>(ManagerHook::Init, &SFXManager::Init);
    mFoundationsReady = true;
}

// Picks exactly one road: the failure screen, the local bootstrap, the cloud bootstrap or its
// delayed form.
void Game::OnLogin(bool success) {
    if (!success) {
        base::LogError("[Game] Platform Login Failed");
        HandleLoginFailure();
        return;
    }
    base::LogInfo("[Game] Platform login success");
    // Routines still running on this object end here, so a repeated login answer cannot leave two
    // bootstraps side by side.
    StopAllRoutines();
    if (SKIP_CLOUD) {
        StartRoutine(LocalBootstrap());
        return;
    }
    const auto* network = NetworkManager::Instance();
    // Without a network manager both flags are false, which leads to the ordinary cloud bootstrap.
    // Either flag alone is enough to delay it.
    const bool registered = network && network->IsRegisterUser();
    const bool delayed = network && network->DelayInitCloudSync();
    if (!registered && !delayed) {
        StartRoutine(CloudBootstrap());
        return;
    }
    base::LogInfo("[Game] Cloud bootstrap is delayed. New register:{}, Set delay:{}", registered,
                  delayed);
    StartRoutine(DelayedCloudBootstrap());
}

// The ban message needs both the network manager, for the reason, and the overlay, to show it.
// Lacking either, even a ban ends in the general network error.
void Game::HandleLoginFailure() {
    const auto* network = NetworkManager::Instance();
    auto* overlay = CurrentOverlay();
    if (network && overlay &&
        network->LastLoginFailReason() == NetworkManager::LoginFailReason::Banned) {
        // A banned account cannot play: the only way out ends the game.
        overlay->ShowMessageBox(
            Localization::Get("login_account_title"), Localization::Get("login_account_banned"),
            [](bool) { PlatformSDK::Exit(); }, false, true);
        return;
    }
    ShowBlockingErrorLoading(Localization::Get("common_network_error"));
}

// Enters the managers before any login. Services and the post-start step wait until the host
// reports PostLoad and the login that follows succeeds.
void Game::StartPreload() {
    StartFoundations();
    EnterManagers();
    HideLoading();
    auto weak = WeakAs<Game>();
    PlatformSDK::OnPreloadComplete([weak](const PlatformLaunchContext& context) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (context.code != 0) {
            base::LogError("Feed game fail on postload step: {}", context.msg);
            return;
        }
        if (context.mode != PlatformLaunchMode::PostLoad) {
            return;
        }
        // No parking of the answer is needed on this road, because StartFoundations has already
        // returned before the login is sent.
        PlatformSDK::Login([weak](bool success) {
            auto game = weak.lock();
            if (!game) {
                return;
            }
            if (!success) {
                base::LogError("[Game] Platform Login Failed");
                game->HandleLoginFailure();
                return;
            }
            base::LogInfo("[Game] Platform silient Login returns success");
            game->HideLoading();
            game->EnterServices();
            game->EnterPostStart();
        });
    });
}

}  // namespace Tolvo
