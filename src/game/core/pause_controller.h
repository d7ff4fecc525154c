#pragma once
// Counted pause requests per requester: paused while any requester holds a request. Requesters
// are compared by identity; the fixed text keys of the game are identities of their own.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/signal.h"

namespace Tolvo {

// Who asks: an object, or one of the game's fixed key texts ("rebirth_pause").
class Requester {
public:
    Requester() = default;
    Requester(const void* object) : mKey(reinterpret_cast<std::uintptr_t>(object)) {}  // NOLINT
    Requester(std::string_view name) : mKey(std::string(name)) {}                      // NOLINT
    Requester(const char* name) : mKey(std::string(name)) {}                           // NOLINT

    bool IsNull() const {
        const auto* pointer = std::get_if<std::uintptr_t>(&mKey);
        return pointer && *pointer == 0;
    }
    std::string ToString() const;
    friend bool operator<(const Requester& a, const Requester& b) { return a.mKey < b.mKey; }
    friend bool operator==(const Requester& a, const Requester& b) = default;

private:
    std::variant<std::uintptr_t, std::string> mKey = std::uintptr_t{0};
};

class PauseController {
public:
    // Disposing the handle (destroying it) resumes once for its requester.
    class PauseHandle {
    public:
        PauseHandle(Requester requester, PauseController* manager)
            : _requester(std::move(requester)), _manager(manager) {}
        PauseHandle(PauseHandle&& other) noexcept
            : _requester(other._requester), _manager(std::exchange(other._manager, nullptr)) {}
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
        Requester _requester;
        PauseController* _manager;
    };

    base::Signal<bool> OnPauseChanged;

    bool IsPaused() const { return mIsPaused; }
    void RequestPause(const Requester& requester);
    void Resume(const Requester& requester);
    void ClearRequester(const Requester& requester);
    void ClearAll();
    [[nodiscard]] PauseHandle GetHandle(const Requester& requester);

private:
    void Update();

    std::map<Requester, int> _requests;
    bool mIsPaused = false;
};

}  // namespace Tolvo
