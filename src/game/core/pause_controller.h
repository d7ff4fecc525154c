#pragma once
// Counted pause requests per requester: paused while any requester holds a request. Requesters
// are compared by identity; the fixed text keys of the game are identities of their own.

#include <map>
#include <string>
#include <utility>

#include "base/signal.h"
#include "game/core/requester_key.h"

namespace Tolvo {

class PauseController {
public:
    // Disposing the handle (destroying it) resumes once for its requester.
    class PauseHandle {
    public:
        PauseHandle(RequesterKey requester, PauseController* manager)
            : _requester(std::move(requester)), _manager(manager) {}
        PauseHandle(PauseHandle&& other) noexcept
            : _requester(std::move(other._requester)),
              _manager(std::exchange(other._manager, nullptr)) {}
        PauseHandle(const PauseHandle&) = delete;
        PauseHandle& operator=(const PauseHandle&) = delete;
        PauseHandle& operator=(PauseHandle&&) = delete;
        ~PauseHandle() { Dispose(); }
        void Dispose() {
            if (auto* manager = std::exchange(_manager, nullptr)) {
                manager->Resume(_requester);
            }
        }

    private:
        RequesterKey _requester;
        PauseController* _manager;
    };

    base::Signal<bool> OnPauseChanged;

    bool IsPaused() const { return mIsPaused; }
    void RequestPause(const RequesterKey& requester);
    void Resume(const RequesterKey& requester);
    void ClearRequester(const RequesterKey& requester);
    void ClearAll();
    [[nodiscard]] PauseHandle GetHandle(const RequesterKey& requester);

private:
    void Update();

    std::map<RequesterKey, int> _requests;
    bool mIsPaused = false;
};

}  // namespace Tolvo
