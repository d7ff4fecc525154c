#pragma once
// The player's hands and eyes on the game: presses and strokes through the driver's real
// hit-testing, what the screen shows by name, and the game time they take. The screen is looked
// at for faults as the time passes.

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace engine {
class Component;
class Node;
}  // namespace engine
namespace engine::testing {
class Driver;
}

namespace campaign {

class FaultWatch;

class Hands {
public:
    // Screens step at a phone's pace.
    static constexpr double kFrame = 0.05;
    // What a press opened has come up after this long.
    static constexpr double kAfterPress = 0.3;

    explicit Hands(FaultWatch& watch) : mWatch(watch) {}

    // The game now being played (a new one on each start).
    void Hold(engine::testing::Driver& driver) { mDriver = &driver; }
    engine::testing::Driver& Driver() const { return *mDriver; }

    // Game time played since the first start.
    double Now() const { return mPlayed; }
    // Time the player spends away from the game.
    void Away(double seconds) { mPlayed += seconds; }
    // Steps the game, the screen looked at every half second of it, so a pop-up the game shows
    // for a moment (a toast, a reward, a level's banner) is seen too.
    void Wait(double seconds, double frame = kFrame);

    // A press on the named node, looked at once what it opened has come up. True when the press
    // reached that node.
    bool Press(std::string_view name, double after = kAfterPress);
    // The same for a node in hand, which need not have a name of its own.
    bool Press(engine::Node& node, double after = kAfterPress);
    bool Press(engine::Component& control, double after = kAfterPress);
    // A bare press and release, neither waited on nor looked at.
    bool Tap(std::string_view name);
    // A stroke of the finger, one point a frame.
    void Drag(const std::vector<base::Vec2>& path);

    bool Visible(std::string_view name) const;
    // Whether the red dot of a badge shows.
    bool Lit(std::string_view badge) const;
    // A button of the right row, unfolding the row first when the button is folded away.
    bool PressSideEntry(std::string_view name);

    void ScanScreen();
    // A fault of the game the player saw, noted with the time.
    void Fault(const std::string& text);

private:
    static constexpr double kScanEvery = 0.5;
    static constexpr double kScanAfterPressEvery = 0.2;

    void LookAfterPress();

    FaultWatch& mWatch;
    engine::testing::Driver* mDriver = nullptr;
    double mPlayed = 0;
    double mSinceScan = 0;
};

}  // namespace campaign
