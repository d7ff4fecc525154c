/*
 * Steps a three-frame sprite animation at 60 engine frames a second, once without looping and once
 * with it, and checks the frame on show, the time of the completion callback and whether playing
 * goes on.
 */
#include "game/effects/simple_sprite_anim.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/testing/driver.h"
#include "game/effects/effect_template.h"

namespace {

using Tolvo::SimpleSpriteAnim;

const std::vector<std::string> kFrames{"qrc:/art/vfx/ink_splash_0.svg",
                                       "qrc:/art/vfx/ink_splash_1.svg",
                                       "qrc:/art/vfx/ink_splash_2.svg"};

TEST(SimpleSpriteAnimTest, ThreeFramesAtTwelveFpsEndOnTheLastFrameOrLoop) {
    for (const bool loop : {false, true}) {
        engine::testing::Driver driver;
        engine::Node* node = driver.GetScene().InstantiateSource(
            "import Moxian.Engine\nSprite { width: 64; height: 64 }", "anim");
        ASSERT_NE(node, nullptr);
        auto& anim = node->AddComponent<SimpleSpriteAnim>();
        anim.SetFrames(kFrames);
        anim.SetLoop(loop);
        // The node starts inactive so that the check after Play proves that Play itself wakes it.
        node->SetActive(false);
        int completions = 0;
        int step = 0;
        int completedInStep = 0;
        anim.Play([&] {
            ++completions;
            // step is raised only after Driver::Step returns, so a callback during the step with
            // index 14 records 15.
            completedInStep = step + 1;
        });
        EXPECT_TRUE(node->ActiveSelf());

        std::vector<int> shown;
        for (; step < 30; ++step) {  // 0.5 s
            // The frame is read before the step, so shown[i] is what is visible after i steps.
            shown.push_back(anim.CurrentFrame());
            EXPECT_EQ(Tolvo::SpriteOf(*node).Source(),
                      kFrames[static_cast<std::size_t>(anim.CurrentFrame())]);
            driver.Step(1.0 / 60);
        }
        // Five engine frames a period.
        EXPECT_EQ(shown[4], 0);
        EXPECT_EQ(shown[5], 1);
        EXPECT_EQ(shown[10], 2);
        // After 15 steps, three periods of five, the loop is back at frame 0 while the single run
        // holds its last frame.
        EXPECT_EQ(shown[15], loop ? 0 : 2);
        // Index 29 is in the sixth period, so the loop shows frame 2 of its second round.
        EXPECT_EQ(shown[29], 2);
        EXPECT_EQ(completions, loop ? 0 : 1);
        if (!loop) {
            EXPECT_EQ(completedInStep, 15);  // 0.25 s
        }
        EXPECT_EQ(anim.IsPlaying(), loop);
    }
}

}  // namespace
