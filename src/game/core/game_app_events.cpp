// The application's own events: focus, pause and quit handed to the platform, the time away counted
// on return, and the pause and mask around a rewarded advertisement.

#include "base/log.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/core/game.h"
#include "game/core/game_overlay.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

void Game::OnAppQuit() {
    base::LogInfo("[Game] Application quitting");
    PlatformSDK::NotifyAppSwitchEnd(false, "quit");
}

void Game::OnAppFocus(bool focused) {
    PlatformSDK::NotifyAppSwitchEnd(focused, "focus");
}

void Game::OnAppPause(bool paused) {
    PlatformSDK::NotifyAppSwitchEnd(!paused, "pause");
}

void Game::HandleAppSwitchEnd(EventArg arg) {
    const auto* change = arg.As<EvtArg_AppSwitchEnd>();
    if (!change) {
        return;
    }
    auto* save = SaveManager::Instance();
    if (!change->focus) {
        if (!mIsAdPlaying && save) {
            save->MarkAppBackgrounded();
        }
        PlatformSDK::AnalyticsUserUpdate(nullptr);
        return;
    }
    // The time away is counted first; the gift check does not wait on an advertisement.
    if (!mIsAdPlaying && save) {
        PlatformSDK::CancelPushNotification(PushNotificationID::ReturnReminder);
        const double total = save->AccumulateBackgroundedOfflineTime(MaxOfflineTimeMins() * 60);
        if (total > 0) {
            OfflineTimeSeconds = total;
            base::LogInfo("[Game] Accumulated backgrounded offline, total {}s", total);
        }
    }
    if (const auto* network = NetworkManager::Instance(); network && network->IsConnected()) {
        CheckPlatformRewards();
    }
}

void Game::HandleAdBegin(EventArg arg) {
    if (const auto* begin = arg.As<EvtArg_AdBegin>(); begin && !begin->has_ad) {
        if (auto* overlay = CurrentOverlay()) {
            overlay->ShowPopupTips(Localization::Get("ad_not_config"), -1);
        }
        return;
    }
    if (auto* network = NetworkManager::Instance()) {
        network->ReportAdWatch("begin");
    }
    mIsAdPlaying = true;
    mPauseMgr.RequestPause(this);
    if (auto* battle = BattleManager::Instance()) {
        battle->RequestPause(this);
    }
    if (auto* overlay = CurrentOverlay()) {
        overlay->ShowBlockMask();
    }
}

void Game::HandleAdReturn(EventArg arg) {
    mIsAdPlaying = false;
    mPauseMgr.Resume(this);
    if (auto* battle = BattleManager::Instance()) {
        battle->RequestResume(this);
    }
    auto* overlay = CurrentOverlay();
    if (overlay) {
        overlay->HideBlockMask();
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->RefreshCurrentBgm();
    }
    const auto* result = arg.As<EvtArg_AdReturn>();
    if (!result) {
        return;
    }
    // The back end hears of a finished watch whether or not there is a screen to toast on.
    if (result->result == AdPlayStage::Complete) {
        if (auto* network = NetworkManager::Instance()) {
            network->ReportAdWatch("complete");
        }
    } else if (overlay && result->result == AdPlayStage::Cancel) {
        overlay->ShowPopupTips(Localization::Get("ad_cancel"), -1);
    } else if (overlay && result->result == AdPlayStage::Error) {
        overlay->ShowPopupTips(Localization::Get("ad_error"), -1);
    }
}

}  // namespace Tolvo
