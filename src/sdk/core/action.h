#pragma once
// The handlers of the SDK's events. An Action is a callable with an identity: its copies compare
// equal, so the handler given to an On* call is the one the matching Off* call removes. A list
// calls its handlers from a snapshot, in registration order, so a handler may add or remove
// handlers (itself included) while it runs.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Veltra {

template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}  // NOLINT: "no handler", as callers write it
    template <class F>
    requires(!std::same_as<std::decay_t<F>, Action> && std::invocable<F&, Args...>)
        Action(F fn)  // NOLINT: any callable is a handler
        : mFn(std::make_shared<const std::function<void(Args...)>>(std::move(fn))) {}

    explicit operator bool() const { return mFn && *mFn; }
    // Calling an empty action does nothing.
    void operator()(Args... args) const {
        if (*this) {
            (*mFn)(std::forward<Args>(args)...);
        }
    }
    friend bool operator==(const Action& a, const Action& b) { return a.mFn == b.mFn; }

private:
    std::shared_ptr<const std::function<void(Args...)>> mFn;
};

template <class... Args>
class ActionList {
public:
    void Add(Action<Args...> action) {
        if (action) {
            mActions.push_back(std::move(action));
        }
    }
    // Removes the most recent registration of the handler; nothing when it is not registered.
    void Remove(const Action<Args...>& action) {
        const auto found = std::find(mActions.rbegin(), mActions.rend(), action);
        if (found != mActions.rend()) {
            mActions.erase(std::next(found).base());
        }
    }
    void Invoke(Args... args) const {
        const auto snapshot = mActions;
        for (const auto& action : snapshot) {
            action(args...);
        }
    }
    void Clear() { mActions.clear(); }
    bool Empty() const { return mActions.empty(); }
    std::size_t Size() const { return mActions.size(); }

private:
    std::vector<Action<Args...>> mActions;
};

}  // namespace Veltra
