#pragma once
// Signals deliver to a snapshot of their slots, so a slot may connect, disconnect or even destroy
// the signal's owner while it runs; the running slot is kept alive until it returns.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace base {

namespace detail {
struct SlotState {
    bool connected = true;
    virtual ~SlotState() = default;
};
}  // namespace detail

// A handle to one connection; copying it does not copy the connection.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotState> slot) : mSlot(std::move(slot)) {}

    void Disconnect() {
        if (auto slot = mSlot.lock()) {
            slot->connected = false;
        }
        mSlot.reset();
    }
    bool Connected() const {
        auto slot = mSlot.lock();
        return slot && slot->connected;
    }

private:
    std::weak_ptr<detail::SlotState> mSlot;
};

// Disconnects when it goes out of scope: the usual way for an object to listen.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : mConnection(std::move(connection)) {}  // NOLINT
    ScopedConnection(ScopedConnection&& other) noexcept
        : mConnection(std::exchange(other.mConnection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            mConnection.Disconnect();
            mConnection = std::exchange(other.mConnection, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { mConnection.Disconnect(); }

    void Disconnect() { mConnection.Disconnect(); }
    bool Connected() const { return mConnection.Connected(); }

private:
    Connection mConnection;
};

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { DisconnectAll(); }

    Connection Connect(Slot slot) {
        Prune();
        auto state = std::make_shared<Entry>(std::move(slot));
        mSlots.push_back(state);
        return Connection(state);
    }

    void DisconnectAll() {
        for (auto& slot : mSlots) {
            slot->connected = false;
        }
        mSlots.clear();
    }

    // Calls every slot connected at the moment of the call, in connection order. A slot
    // disconnected by an earlier one during this delivery is skipped.
    void Emit(Args... args) const {
        if (mSlots.empty()) {
            return;
        }
        const auto snapshot = mSlots;
        for (const auto& slot : snapshot) {
            if (slot->connected) {
                slot->call(args...);
            }
        }
    }

    bool Empty() const {
        for (const auto& slot : mSlots) {
            if (slot->connected) {
                return false;
            }
        }
        return true;
    }

private:
    struct Entry : detail::SlotState {
        explicit Entry(Slot fn) : call(std::move(fn)) {}
        Slot call;
    };

    void Prune() {
        std::erase_if(mSlots, [](const auto& slot) { return !slot->connected; });
    }

    std::vector<std::shared_ptr<Entry>> mSlots;
};

}  // namespace base
