/*
 * Keeps a count of pause requests for each requester and derives the paused state from whether the
 * map has entries. Each change of the map ends in Update, which signals only real transitions.
 */
#include "game/core/pause_controller.h"

#include <fmt/format.h>

#include "base/log.h"

namespace Tolvo {

std::string Requester::ToString() const {
    if (const auto* name = std::get_if<std::string>(&mKey)) {
        return *name;
    }
    return fmt::format("{:#x}", std::get<std::uintptr_t>(mKey));
}

void PauseController::RequestPause(const Requester& requester) {
    if (requester.IsNull()) {
        base::LogError("GamePauseManager.RequestPause: requester is null");
        return;
    }
    // A new requester starts at 0, so this makes 1. Requests nest: two from the same requester
    // need two calls of Resume.
    ++_requests[requester];
    Update();
}

void PauseController::Resume(const Requester& requester) {
    if (requester.IsNull()) {
        base::LogError("GamePauseManager.Resume: requester is null");
        return;
    }
    const auto it = _requests.find(requester);
    if (it == _requests.end()) {
        base::LogWarning("GamePauseManager.Resume called but requester {} was not in pause list",
                         requester.ToString());
    } else if (--it->second <= 0) {
        // Entries at zero must go, because a mere entry means paused.
        _requests.erase(it);
    }
    Update();
}

void PauseController::ClearRequester(const Requester& requester) {
    if (requester.IsNull()) {
        return;
    }
    // Drops all of the requester's requests at once, whatever the count.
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

PauseController::PauseHandle PauseController::GetHandle(const Requester& requester) {
    RequestPause(requester);
    return PauseHandle(requester, this);
}

void PauseController::Update() {
    const bool paused = !_requests.empty();
    if (paused != mIsPaused) {
        // Stored before the signal, so a listener that asks IsPaused sees the new state.
        mIsPaused = paused;
        OnPauseChanged.Emit(paused);
    }
}

}  // namespace Tolvo
