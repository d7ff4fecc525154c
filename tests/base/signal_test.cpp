/*
 * Pins what a signal does when a slot changes it in the middle of a delivery, by connecting,
 * disconnecting or destroying it, and when a scoped connection lets go.
 */
#include "base/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(Signal, DeliversToTheSlotsConnectedWhenItWasRaised) {
    base::Signal<int> signal;
    std::vector<int> calls;
    // Declared ahead of the first slot, which captures it by reference; it gets its connection
    // before Emit runs.
    base::Connection second;
    auto first = signal.Connect([&](int v) {
        calls.push_back(v);
        second.Disconnect();                                  // skipped in this delivery
        signal.Connect([&](int w) { calls.push_back(-w); });  // not in this delivery
    });
    second = signal.Connect([&](int v) { calls.push_back(100 + v); });
    signal.Emit(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    first.Disconnect();
    calls.clear();
    // Only the slot added during the first Emit is left, so 2 arrives once, as -2.
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<int>{-2}));
}

TEST(Signal, OwnerDestroyedInsideItsOwnSlotIsSafe) {
    struct Button {
        base::Signal<> clicked;
    };
    auto button = std::make_unique<Button>();
    int later = 0;
    // Destroys the signal while its Emit is still running.
    button->clicked.Connect([&] { button.reset(); });
    button->clicked.Connect([&] { ++later; });
    button->clicked.Emit();
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(later, 0);  // the destroyed signal delivers nothing more
}

TEST(Signal, ScopedConnectionDisconnectsOnScopeExit) {
    base::Signal<> signal;
    int calls = 0;
    {
        base::ScopedConnection scoped = signal.Connect([&] { ++calls; });
        signal.Emit();
    }
    signal.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(signal.Empty());
}

}  // namespace
