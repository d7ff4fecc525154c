#include "game/core/pause_controller.h"

#include "base/log.h"

namespace Tolvo {

void PauseController::RequestPause(const RequesterKey& requester) {
    if (requester.IsNull()) {
        base::LogError("GamePauseManager.RequestPause: requester is null");
        return;
    }
    ++_requests[requester];
    Update();
}

void PauseController::Resume(const RequesterKey& requester) {
    if (requester.IsNull()) {
        base::LogError("GamePauseManager.Resume: requester is null");
        return;
    }
    const auto it = _requests.find(requester);
    if (it == _requests.end()) {
        base::LogWarning("GamePauseManager.Resume called but requester {} was not in pause list",
                         requester.ToString());
    } else if (--it->second <= 0) {
        _requests.erase(it);
    }
    Update();
}

void PauseController::ClearRequester(const RequesterKey& requester) {
    if (requester.IsNull()) {
        return;
    }
    _requests.erase(requester);
    Update();
}

void PauseController::ClearAll() {
    if (_requests.empty()) {
        return;
    }
    _requests.clear();
    Update();
}

PauseController::PauseHandle PauseController::GetHandle(const RequesterKey& requester) {
    RequestPause(requester);
    return PauseHandle(requester, this);
}

void PauseController::Update() {
    const bool paused = !_requests.empty();
    if (paused != mIsPaused) {
        mIsPaused = paused;
        OnPauseChanged.Emit(paused);
    }
}

}  // namespace Tolvo
