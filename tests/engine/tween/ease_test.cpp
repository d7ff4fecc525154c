/*
 * Checks that the built-in easing curves start at 0 and end at 1 exactly, pass through known
 * values in between, and that a caller's own function is used unchanged.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so Linear and InOutBounce must stay its first and last curves,
    // with no gaps between them.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EvaluateEase(ease, 0), 0) << i;
        EXPECT_EQ(EvaluateEase(ease, 1), 1) << i;
    }
}

TEST(EaseTest, MidpointsOfSeveralFamilies) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. InBack dips below 0 and OutElastic passes 1,
    // so results must not be clamped to that range.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.2928932f},    {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    }
}

TEST(EaseTest, CustomCurveIsUsedAsGiven) {
    const Easing steps([](float t) { return t < 0.5f ? 0.f : 1.f; });
    EXPECT_EQ(steps(0.4f), 0);
    EXPECT_EQ(steps(0.6f), 1);
    EXPECT_FALSE(steps.IsLinear());
    EXPECT_TRUE(Easing().IsLinear());
}

}  // namespace
}  // namespace engine
