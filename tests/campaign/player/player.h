#pragma once
// What the seeded player keeps while it plays, shared by its habits, its errands and its run:
// its hands on the game, the game's screens, its dice, its report and when it means to look in
// on each feature again. What it reads of the managers only decides where to press next.

#include <optional>
#include <random>
#include <string>

#include "campaign/player/hands.h"
#include "campaign/player/pace_record.h"
#include "campaign/player_bot.h"
#include "game/progression/quest/quest_table.h"

namespace Tolvo {
class Game;
class GuideManager;
class LevelManager;
class QuestManager;
class UIGame;
}  // namespace Tolvo
namespace engine {
class Component;
class Node;
}  // namespace engine

namespace campaign {

// The game times of the next visits to the features looked in on now and then.
struct NextVisits {
    double shop = 0;
    double street = 0;
    double buildings = 0;
    double treasures = 0;
};

struct Player {
    Player(const PlayOptions& options, FaultWatch& watch)
        : options(options),
          hands(watch),
          random(static_cast<std::mt19937::result_type>(options.seed)),
          pace(report) {}

    // Notes why the player stopped; false, for the caller to return.
    bool Stuck(const std::string& why);
    double Now() const { return hands.Now(); }

    const PlayOptions& options;
    Hands hands;
    Tolvo::Game* game = nullptr;
    Tolvo::UIGame* ui = nullptr;
    std::mt19937 random;
    PlayReport report;
    PaceRecord pace;
    std::string stuck;
    NextVisits next;
    double powerAfterLoss = 0;  // the hero's power when it last lost to a boss
};

bool Shown(const engine::Component* view);
bool Shown(const engine::Node* node);

Tolvo::LevelManager& Levels();
Tolvo::GuideManager& Guide();
Tolvo::QuestManager& Quests();
double Coin();
// What the current quest asks for, while it is still to be done.
std::optional<Tolvo::QuestType> QuestAsks();

}  // namespace campaign
