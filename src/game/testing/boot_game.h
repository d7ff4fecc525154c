#pragma once
// The whole game on the desktop build, a moment after entering, for the pictures that start from a
// fresh first run. Unless a picture asks otherwise, the player is past the new-player guide, so
// its hand and tips stay off the pictures.

#include <optional>

#include "game/ui/localization/localization.h"

namespace engine::testing {
class Driver;
}

namespace Tolvo {

class UIGame;
class UIOverlay;

struct BootOptions {
    // How long the start-up runs before anything is done to the game.
    double enterSeconds = 3.0;
    // Whether the new-player guide is done; a picture of the guide itself keeps it.
    bool guideDone = true;
    // Run after the guide is done, for the screens that settle once it closes.
    double settleSeconds = 0;
    // The language the picture is taken in, as UseScreenLanguage has it; the game's own when
    // unset.
    std::optional<LocalizationSystem::Language> language;
    // The battle level to bring the run to; 0 keeps the first level.
    int level = 0;
    // The minor-protection gate over the game, as the programs carry it.
    bool minorGate = false;
    // The window turned on its side before the game starts.
    bool landscape = false;
};

// The main screen once the game plays (and has reached the level asked); null otherwise.
UIGame* BootGame(engine::testing::Driver& driver, const BootOptions& options = {});

// The overlay alone, with the texts and the panel manager it needs and no game, for the boxes and
// the loading shown before the game starts; null when it could not be made.
UIOverlay* BootOverlay(engine::testing::Driver& driver);

}  // namespace Tolvo
