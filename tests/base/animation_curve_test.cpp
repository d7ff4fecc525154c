/*
 * Pins down how a curve of keyed values behaves: evaluation between and outside its keys, tangent
 * scaling, key order and the JSON form. Most expected values can be worked by hand from the cubic
 * Hermite basis, where s is the position within a segment from 0 to 1. The small described struct
 * exists so that the curve is serialized as a member, which also lets the tests check field paths
 * in error texts.
 */
#include "base/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/json_codec.h"

namespace curve_test {

struct Profile {
    float duration = 1;
    base::AnimationCurve flyCurve = base::AnimationCurve::Linear(0, 0, 1, 1);
};
// The names listed here appear as the JSON keys, so renaming a member changes the texts expected
// below.
BOOST_DESCRIBE_STRUCT(Profile, (), (duration, flyCurve))

}  // namespace curve_test

namespace {

using base::AnimationCurve;

TEST(AnimationCurve, EvaluatesTheHelperCurves) {
    // The third row has s = (3.5 - 2) / (4 - 2) = 0.75, hence 10 + 0.75 * 10 = 17.5. A curve
    // without keys evaluates to 0.
    const struct {
        AnimationCurve curve;
        float time;
        float value;
    } cases[] = {
        {AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {AnimationCurve::Linear(0, 1, 1, 0), 0.75f, 0.25f},
        {AnimationCurve::Linear(2, 10, 4, 20), 3.5f, 17.5f},
        {AnimationCurve::Constant(0, 1, 1), 0.3f, 1},
        // Hermite basis with flat tangents: -2s^3 + 3s^2 at s = 0.25.
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        // Held flat outside the keys.
        {AnimationCurve::Linear(0, 0, 1, 1), -3, 0},
        {AnimationCurve::Linear(0, 0, 1, 1), 7, 1},
        {AnimationCurve(), 0.5f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time), c.value) << c.time;
    }
}

TEST(AnimationCurve, ScalesTangentsToTheSegmentLength) {
    // Out-tangent 2 over a unit segment: h10(0.5) * 2 + h01(0.5) = 0.25 + 0.5.
    const AnimationCurve unit({{0, 0, 0, 2}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(unit.Evaluate(0.5f), 0.75f);
    // Slope 1 over a segment two long rises 0.25 by its middle.
    const AnimationCurve wide({{0, 0, 0, 1}, {2, 0, 0, 0}});
    // At s = 0.5 the basis h10 is 0.125, times slope 1 and length 2 gives 0.25; without the length
    // factor it would be 0.125.
    EXPECT_FLOAT_EQ(wide.Evaluate(1), 0.25f);
}

TEST(AnimationCurve, KeepsKeysInTimeOrder) {
    // The peak at time 1 is given first on purpose. Flat tangents put each segment's middle
    // halfway between its keys, hence 5 on both sides.
    AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 5);

    // A key at a time already present replaces the old one: three keys plus two additions make
    // four, and the value at 1 drops from 10 to 4.
    curve.AddKey({1, 4, 0, 0});
    curve.AddKey({3, 8, 0, 0});
    ASSERT_EQ(curve.Keys().size(), 4u);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 8);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve steps({{0, 1, 0, inf}, {1, 5, 0, 0}});
    // Just before the next key the value is still 1, with no blend towards 5; the jump comes
    // exactly at that key.
    EXPECT_FLOAT_EQ(steps.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(steps.Evaluate(1), 5);
}

TEST(AnimationCurve, TravelsAsAnArrayOfKeys) {
    curve_test::Profile profile;
    const std::string text = base::SerializeJson(profile);
    EXPECT_EQ(text,
              R"({"duration":1.0,"flyCurve":[{"time":0.0,"value":0.0,"inTangent":1.0,)"
              R"("outTangent":1.0},{"time":1.0,"value":1.0,"inTangent":1.0,"outTangent":1.0}]})");

    const auto read = base::DeserializeJson<curve_test::Profile>(
        R"({"flyCurve":[{"time":1,"value":2},{"time":0,"value":1}]})");
    ASSERT_TRUE(read) << read.error().ToString();
    // The keys came in reverse order and without tangents. Equality shows that they were sorted
    // and that missing tangents read as zero, which is what EaseInOut has.
    EXPECT_EQ(read->flyCurve, AnimationCurve::EaseInOut(0, 1, 1, 2));

    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"flyCurve":[{"time":0},{"time":"1"}]})",
         "flyCurve[1].time: expected number, got string"},
        {R"({"flyCurve":[{"time":0,"valeu":1}]})", "flyCurve[0].valeu: unknown field"},
        {R"({"flyCurve":{"time":0}})", "flyCurve: expected array, got object"},
    };
    // Errors name the path down to the array index, and a misspelled field is refused, not
    // ignored.
    for (const auto& c : cases) {
        const auto bad = base::DeserializeJson<curve_test::Profile>(c.text);
        ASSERT_FALSE(bad);
        EXPECT_EQ(bad.error().ToString(), c.error);
    }
}

}  // namespace
