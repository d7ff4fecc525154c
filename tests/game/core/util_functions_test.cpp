/*
 * Tests free helpers for random choice, colour text, boot timing, flying nodes, enum lists and
 * curves. Helpers that draw at random are checked by properties that hold for any draw, and those
 * that depend on time are moved along by the driver's clock or steps, so no test waits in real
 * time.
 */
#include "game/core/util_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe/enum.hpp>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/tween/node_tweens.h"
#include "game/core/util_math.h"
#include "support/log_capture.h"

namespace {

namespace Util = Tolvo::UtilFunctions;
using engine::testing::Driver;

TEST(UtilFunctions, WeightedRandomSkipsZeroWeightsAndReportsNoChoice) {
    Driver driver;
    EXPECT_EQ(Util::WeightedRandom(std::vector<int>{0, 0}), -1);
    EXPECT_EQ(Util::WeightedRandom(std::vector<int>{}), -1);
    // The draw is random, so it is repeated: index 0 in the first list and index 1 in the second
    // weigh nothing and must not turn up in any round.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Util::WeightedRandom(std::vector<int>{0, 5}), 1);
        EXPECT_NE(Util::WeightedRandom(std::vector<int>{3, 0, 2}), 1);
    }
}

TEST(UtilFunctions, RGBToHexClampsAndRoundsAlphaToEven) {
    struct Case {
        int r, g, b;
        float a;
        const char* hex;
    };
    // In the first case 300 is cut to 255 (FF), -5 to 0 and 16 gives 10. Alpha 0.5 makes 127.5,
    // which rounds to the even 128, written 80.
    for (const Case& c : {Case{300, -5, 16, 0.5f, "#FF001080"}, Case{0, 0, 0, -1.f, "#00000000"},
                          Case{10, 171, 255, 2.f, "#0AABFFFF"}}) {
        EXPECT_EQ(Util::RGBToHex(c.r, c.g, c.b, c.a), c.hex);
    }
}

TEST(UtilFunctions, BootMarksCountRealMillisecondsFromTheFirstMark) {
    Driver driver;
    testsupport::LogCapture log;
    // The first mark is kept between calls, so the test clears it before and after itself. The 3
    // seconds before the first mark do not count, the 0.25 after it give 250ms, and a reset makes
    // the next mark zero again.
    Util::ResetBootTimer();
    driver.Clock().AdvanceSeconds(3);
    Util::MarkTime("tables");
    driver.Clock().AdvanceSeconds(0.25);
    Util::MarkTime("sound");
    Util::ResetBootTimer();
    driver.Clock().AdvanceSeconds(1);
    Util::MarkTime("again");
    EXPECT_TRUE(log.Contains(base::LogLevel::Info, "[BOOT] tables @ 0ms"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Info, "[BOOT] sound @ 250ms"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Info, "[BOOT] again @ 0ms"));
    Util::ResetBootTimer();
}

// Distance of p from the line through a and b.
float OffLine(base::Vec2 p, base::Vec2 a, base::Vec2 b) {
    // With a unit direction the cross product is the distance itself: for a line from (0, 0) to
    // (10, 0) and the point (0, 5) it gives 5. The points a and b must differ, or there is no
    // direction.
    const base::Vec2 d = (b - a).Normalized();
    const base::Vec2 v = p - a;
    return std::abs(v.x * d.y - v.y * d.x);
}

TEST(UtilFunctions, CurveFlyBendsAwayFromTheLineAndLandsExactly) {
    Driver driver;
    engine::Node& coin = driver.GetScene().CreateNode("coin");
    coin.SetSize({30, 30});
    const base::Vec2 from{100, 200};
    const base::Vec2 to{500, 900};
    // Left running, this move would pull the coin towards the origin for five seconds and still
    // count as a tween at the end.
    engine::MoveTo(coin, {0, 0}, 5.0);  // stopped by the fly
    Util::CurveFly(coin, from, to, 1.f, engine::Ease::Linear);
    EXPECT_NEAR(coin.WorldPosition().x, from.x, 0.01);
    EXPECT_NEAR(coin.WorldPosition().y, from.y, 0.01);
    float farthest = 0;
    // 70 steps of 1/60 make about 1.17 seconds, enough to finish a flight of one.
    for (int i = 0; i < 70; ++i) {
        driver.Step(1.0 / 60);
        farthest = std::max(farthest, OffLine(coin.WorldPosition(), from, to));
    }
    // The way is (400, 700), about 806 long, so the coin has to stray more than about 64 from the
    // straight line.
    const float distance = (to - from).Length();
    // The bend is at least 0.4 x 0.25 of the distance, turned by at most 27 degrees.
    EXPECT_GT(farthest, 0.08f * distance);
    EXPECT_EQ(coin.WorldPosition(), to);
    EXPECT_FALSE(engine::IsTweening(coin));
}

// The values are out of numeric order on purpose of the check below: the list must follow the
// declaration, 3, 1, 7, not the size.
enum class Quality { Common = 3, Rare = 1, Legend = 7 };
BOOST_DESCRIBE_ENUM(Quality, Common, Rare, Legend)

TEST(UtilFunctions, EnumsShuffledCopiesAndBezier) {
    Driver driver;
    EXPECT_EQ(Util::EnumToNumaberList<Quality>(), (std::vector<int>{3, 1, 7}));

    const std::vector<int> source{1, 2, 3, 4, 5, 6};
    const std::vector<int> copy = Util::Shuffled(source);
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(std::is_permutation(copy.begin(), copy.end(), source.begin()));

    const base::Vec2 p0{0, 0}, p1{10, 20}, p2{40, 0};
    EXPECT_EQ(Tolvo::UtilMath::QuadraticBezier(p0, p1, p2, 0), p0);
    EXPECT_EQ(Tolvo::UtilMath::QuadraticBezier(p0, p1, p2, 1), p2);
    // Halfway the weights are 1/4, 1/2 and 1/4: x is 5 + 10 = 15 and y is 10 + 0 = 10.
    EXPECT_EQ(Tolvo::UtilMath::QuadraticBezier(p0, p1, p2, 0.5f), (base::Vec2{15, 10}));
}

}  // namespace
