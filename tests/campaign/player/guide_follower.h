#pragma once
// The new-player guide, followed by its hand: a tap where it points, its tips read, its claims
// taken, and what a step waits for (coin, a kill, a boss, a quest) played for. With restarts on,
// the player quits on each step and starts again, and notes where the guide resumed.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "campaign/player_bot.h"

namespace engine {
class Node;
}

namespace campaign {

struct Player;

class GuideFollower {
public:
    // The game left as the absence says and started again; false when it did not start.
    using Restart = std::function<bool(const Absence& absence)>;

    GuideFollower(Player& player, Restart restart)
        : mPlayer(player), mRestart(std::move(restart)) {}
    // False (with the reason noted) when the guide strands the player.
    bool Follow();

private:
    // Where the hand points on a step.
    struct Pointed {
        int step = 0;
        engine::Node* target = nullptr;
        std::string name;
    };
    // The guide's last step points nowhere: it waits on the quest line.
    static constexpr int kLastStep = 17000;
    // A step still on after this much play is waiting for something: a quit then too.
    static constexpr double kWaitingQuitAfter = 3;
    // How soon a fresh start must show the way on.
    static constexpr double kWayShownWithin = 3;
    // A step that shows no hand this long strands a player who goes by the hand.
    static constexpr double kLongestHandless = 120;
    static constexpr int kMostPressesOnAStep = 40;
    static constexpr double kLongestStep = 1800;
    static constexpr int kMostRounds = 4000;
    // Time and taps on the step now shown.
    struct OnStep {
        int step = -1;
        double started = 0;
        double handless = 0;
        double lastLook = 0;
        int presses = 0;
        int rounds = 0;  // things done on the step
    };

    void Arrive(int step);
    // A fault when the step shows the player no hand for long; false when it strands them.
    bool StillLed();
    // One thing done on the step: the first of these routines that fits it.
    void Act(int step);
    void CloseTip();
    void Claim();
    static bool WaitsOnTheQuest(const Pointed& pointed);
    void PlayForTheQuest();
    void UpgradeTheFist(engine::Node& button);
    void ChallengeTheBoss(engine::Node& button);
    void PressWhereTheHandPoints(engine::Node& target);
    bool BossPreviewOpen() const;
    void PlayOn();

    std::optional<GuideQuit> QuitPoint(int step);
    bool QuitAndResume(int step, GuideQuit when);
    static bool ShowsTheWay();

    Player& mPlayer;
    Restart mRestart;
    OnStep mOn;
    std::set<std::pair<int, GuideQuit>> mQuitOn;
};

}  // namespace campaign
