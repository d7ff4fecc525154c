// The bootstraps that follow a login: the local one, and the cloud one before or after entry,
// with the handling of their result and of the later background synchronisations.

#include <memory>
#include <optional>

#include "base/log.h"
#include "game/core/game.h"
#include "game/core/game_overlay.h"
#include "game/core/manager_hooks.h"
#include "game/core/util_functions.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

// The cloud manager a cloud bootstrap runs on; without it or the save store, start-up stops behind
// the blocking error.
CloudSyncManager* BootstrapCloud(Game& game) {
    auto* cloud = CloudSyncManager::Instance();
    // A null return means the error was already reported, so a caller only has to end its routine,
    // and the game is not entered.
    if (!SaveManager::Instance() || !cloud) {
        base::LogError("[Game] SaveManager instance missing");
        game.ShowBlockingErrorLoading(Localization::Get("common_network_error"));
        return nullptr;
    }
    return cloud;
}

}  // namespace

base::Routine Game::LocalBootstrap() {
    ShowLoading(Localization::Get("bootstrap_stage_4"), 1.0f);
    // Without this wait the full bar would be shown and hidden again in the same step.
    co_await base::WaitSeconds{0.5};
    HideLoading();
    GameInitialize();
}

// The result travels through a shared slot. The callback holds its own share, so it can still
// write after the waiting routine has ended. A slot left empty means that no answer came.
void Game::StartCloudBootstrap(CloudSyncManager& cloud,
                               std::shared_ptr<std::optional<CloudSyncResult>> result,
                               bool confirmOverride) {
    // The bootstrap runs as the cloud manager's own routine; the caller waits for its end.
    cloud.StartRoutine(
        cloud.Bootstrap([result](CloudSyncResult rsp) { *result = rsp; }, confirmOverride));
}

bool Game::CloudBootstrapRunning(const std::optional<CloudSyncResult>& result) {
    const auto* cloud = CloudSyncManager::Instance();
    // The wait ends on an answer, but also when the manager is gone or its bootstrap stopped
    // without calling back. In those cases the slot is still empty, which HandleBootstrapResult
    // reports as a failure.
    return !result && cloud && cloud->IsBootstrapping();
}

base::Routine Game::CloudBootstrap() {
    auto* cloud = BootstrapCloud(*this);
    if (!cloud) {
        co_return;
    }
    ShowLoading(Localization::Get("bootstrap_stage_2"), 0.6f);
    // The manager is initialised before its bootstrap starts; the delayed bootstrap keeps the same
    // order.
    CallManagerHook<CloudSyncManager>(ManagerHook::Init, &CloudSyncManager::Init);
    const auto result = std::make_shared<std::optional<CloudSyncResult>>();
    StartCloudBootstrap(*cloud, result, false);
    // The test comes before the first wait, so a bootstrap that answers at once costs no frame.
    while (CloudBootstrapRunning(*result)) {
        co_await base::NextFrame{};
    }
    ShowLoading(Localization::Get("bootstrap_stage_4"), 1.0f);
    // The player's answer to a conflict is awaited here, without a time limit.
    if (const auto answer = HandleBootstrapResult(*result)) {
        while (!answer->has_value()) {
            co_await base::NextFrame{};
        }
        // The outer optional tells whether an answer was given, the inner one holds it. The double
        // dereference is valid only after the loop, and the inner value may still be absent.
        HandleConflictResolution(**answer);
    }
    HideLoading();
    GameInitialize();
}

base::Routine Game::DelayedCloudBootstrap() {
    UtilFunctions::MarkTime("CloudBootstrapDelay begin (skip cloud pull)");
    auto* cloud = BootstrapCloud(*this);
    if (!cloud) {
        co_return;
    }
    ShowLoading(Localization::Get("bootstrap_stage_4"), 1.0f);
    CallManagerHook<CloudSyncManager>(ManagerHook::Init, &CloudSyncManager::Init);
    UtilFunctions::MarkTime(
        "Delayed CloudSync Bootstrap. Only CloudSyncManager.Init done (no pull)");
    HideLoading();
    // The game is entered before the cloud bootstrap starts, so play does not wait for the
    // network. That bootstrap then runs with confirmOverride true, where the awaited one passes
    // false.
    GameInitialize();
    const auto result = std::make_shared<std::optional<CloudSyncResult>>();
    StartCloudBootstrap(*cloud, result, true);
    while (CloudBootstrapRunning(*result)) {
        co_await base::NextFrame{};
    }
    // Only this routine waits for the choice; the game has been entered already.
    if (const auto answer = HandleBootstrapResult(*result)) {
        while (!answer->has_value()) {
            co_await base::NextFrame{};
        }
        HandleConflictResolution(**answer);
    }
}

std::shared_ptr<Game::ConflictAnswer> Game::HandleBootstrapResult(
    const std::optional<CloudSyncResult>& result) {
    // Empty when the bootstrap ended without calling back. The null returned here, as in each case
    // but a conflict, tells the caller that there is no answer to wait for.
    if (!result) {
        base::LogError("[Game] cloud bootstrap rsp gets null");
        ShowBlockingErrorLoading(Localization::Get("common_network_error"));
        return nullptr;
    }
    if (result->state == CloudSyncResult::State::Conflict) {
        // A shared slot: the dialog may answer after the routine that waits for it has ended.
        auto answer = std::make_shared<ConflictAnswer>();
        // Without an overlay nobody can choose, so the slot is filled at once with an absent
        // answer; left unfilled, it would keep the caller waiting forever.
        if (auto* overlay = CurrentOverlay()) {
            overlay->ShowConflictQueryBox(&*result, [answer](const CloudSyncResult* rsp) {
                // A choice that failed leaves the dialog open with the conflict pending again:
                // keep waiting for the next choice.
                const auto* cloud = CloudSyncManager::Instance();
                // The wait goes on only for a failed choice whose conflict is still pending. A
                // null answer, a success, or a failure with no conflict pending fills the slot and
                // ends it.
                if (rsp && rsp->state != CloudSyncResult::State::Success && cloud &&
                    cloud->ConflictInfo() && cloud->ConflictInfo()->IsPending()) {
                    base::LogWarning("[Game] conflict choice failed; the dialog waits again");
                    return;
                }
                *answer = rsp ? std::optional<CloudSyncResult>(*rsp) : std::nullopt;
            });
        } else {
            *answer = std::optional<CloudSyncResult>();
        }
        return answer;
    }
    if (result->state == CloudSyncResult::State::BlockingError) {
        base::LogError(
            "[Game] cloud bootstrap rsp error. state:{}, source:{}, detail:{}, senario:{}",
            NameOf(result->state), NameOf(result->source), NameOf(result->detail),
            NameOf(result->senario));
        ShowBlockingErrorLoading(Localization::Get("common_network_error"));
        return nullptr;
    }
    // Reached by every state other than a conflict or a blocking error, so it is not proof of a
    // success; the log line tells which state it was.
    base::LogWarning("Game bootstrap complete. state:{}, source:{}, detail:{}",
                     NameOf(result->state), NameOf(result->source), NameOf(result->detail));
    return nullptr;
}

void Game::HandleConflictResolution(const std::optional<CloudSyncResult>& answer) {
    // An absent answer and a failed one both end in the blocking error, but are logged apart. A
    // success needs no further step here.
    if (!answer) {
        base::LogError("[Game] bootstrap conflict got null resolve rsp");
        ShowBlockingErrorLoading(Localization::Get("common_network_error"));
    } else if (answer->state != CloudSyncResult::State::Success) {
        base::LogError(
            "[Game] cloud conflict revols fail. state:{}, source:{}, detail:{}, "
            "senario:{}",
            NameOf(answer->state), NameOf(answer->source), NameOf(answer->detail),
            NameOf(answer->senario));
        ShowBlockingErrorLoading(Localization::Get("common_network_error"));
    }
}

void Game::HandleCloudSyncResult(const std::optional<CloudSyncResult>& data) {
    if (!data) {
        return;
    }
    if (data->state == CloudSyncResult::State::Conflict) {
        if (auto* overlay = CurrentOverlay()) {
            // No callback is passed, since no routine waits for this choice.
            overlay->ShowConflictQueryBox(&*data, nullptr);
        }
        return;
    }
    if (data->state == CloudSyncResult::State::BlockingError) {
        // A blocking error from a backend switch is only logged. From another senario it becomes a
        // passing tip instead of the blocking screen the bootstraps use. States that are neither a
        // conflict nor a blocking error pass without a word.
        if (data->senario == CloudSyncSenario::SwitchBackend) {
            base::LogWarning(
                "[CloudSync] Suppress blocking error tip for background sync. senario:{}, "
                "detail:{}",
                NameOf(data->senario), NameOf(data->detail));
            return;
        }
        if (auto* overlay = CurrentOverlay()) {
            overlay->ShowPopupTips(Localization::Get("common_network_error"), -1);
        }
    }
}

}  // namespace Tolvo
