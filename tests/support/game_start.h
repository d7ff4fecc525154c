#pragma once
// The whole game started as the programs start it: its scene built on a test driver, stepped
// until it plays. Header only: the support library does not link the game, the suites that
// include this do.

#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "support/game_start.h"

namespace testsupport {

// Builds the game's scene (without the cloud) and steps up to 600 frames until it plays; the
// caller sets the platform build first and checks the state reached.
inline Tolvo::Game& PlayGame(engine::testing::Driver& driver) {
    Tolvo::Game& game = Tolvo::BuildGameScene(driver.GetScene(), {.skipCloud = true});
    for (int i = 0; i < 600 && game.CurrentGameState() != Tolvo::GameState::Playing; ++i) {
        driver.Step();
    }
    return game;
}

}  // namespace testsupport
