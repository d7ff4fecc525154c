/*
 * Calls the steps of a game module through its base class, to show that a module may override just
 * those it needs.
 */
#include "game/core/game_modules.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace {

// Fills in one step; the others stay the base's empty ones.
struct Ticker : Tolvo::GameModule {
    float elapsed = 0;
    void OnUpdate(float dt) override { elapsed += dt; }
};

TEST(GameModule, AModuleFillsInTheStepsItNeedsAndTheRestDoNothing) {
    engine::testing::Driver driver;
    auto& ticker = driver.GetScene().CreateNode("ticker").AddComponent<Ticker>();
    Tolvo::GameModule& module = ticker;
    module.Init();
    module.PostInit();
    module.OnUpdate(0.25f);
    module.OnLateUpdate(0.25f);
    module.OnUpdate(0.5f);
    module.UnInit();
    // Only the two updates count: 0.25 + 0.5. The late update's 0.25 must not be added.
    EXPECT_FLOAT_EQ(ticker.elapsed, 0.75f);
}

}  // namespace
