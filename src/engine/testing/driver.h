#pragma once
// Drives a scene the way a player would, without a display: a fixed clock and seed, steps of
// chosen length, taps and drags that go through the window's real hit-testing, typing through the
// input method, reading labels and taking pictures. Its scene speaks HTTP only to this machine
// (a stand-in mapped into its host map): a request for any other host fails as refused.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/math.h"
#include "engine/scene/scene.h"

namespace engine::testing {

struct DriverOptions {
    std::uint64_t seed = 1;
    base::Ticks start = base::kUnixEpochTicks + 1'767'225'600LL * base::kTicksPerSecond;
    std::filesystem::path dataDir;  // a fresh temporary folder when empty
    base::Vec2 windowSize{0, 0};    // the design size when zero
};

class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Scene& GetScene() { return *mScene; }
    base::ManualClock& Clock() { return mClock; }
    const std::filesystem::path& DataDir() const { return mDataDir; }

    // One frame of dt seconds: the clock moves, then the scene steps.
    void Step(double dt = 1.0 / 60);
    void Run(double seconds, double dt = 1.0 / 60);

    // The first active node of that name (or path) anywhere in the scene.
    Node* Find(std::string_view name) const;
    // Presses and releases on the centre of the named node. True when the press reached that node
    // or something inside it; false when it is missing, hidden or covered.
    bool Tap(std::string_view name);
    // The same for a node in hand, which need not have a name of its own or the first of it.
    bool Tap(const Node& node);
    bool TapAt(base::Vec2 scenePoint);
    // Presses on the node, moves by the offset in steps (one frame each), releases.
    bool Drag(std::string_view name, base::Vec2 offset, int steps = 10);
    void DragPath(std::span<const base::Vec2> scenePoints);
    void Press(base::Vec2 scenePoint);
    void Move(base::Vec2 scenePoint);
    void Release(base::Vec2 scenePoint);
    // Commits text into the focused field as the input method does, after a composing phase.
    bool Type(std::string_view text, std::string_view composing = {});
    // Presses and releases a key on the focused item; false when nothing has focus.
    enum class Key { Return, KeypadEnter };
    bool PressKey(Key key);
    // What a label shows, tags removed; empty when there is no such label.
    std::string Read(std::string_view name) const;
    bool Picture(const std::filesystem::path& file);

private:
    void SendMouse(int type, base::Vec2 scenePoint);
    Node* Grabber() const;

    base::ManualClock mClock;
    std::filesystem::path mDataDir;
    bool mOwnsDataDir = false;
    std::uint64_t mEventTimeBias = 0;  // keeps event times rising within one frame
    std::unique_ptr<Scene> mScene;
};

}  // namespace engine::testing
