/*
 * Draws polylines through their handle and reads pixels on and beside the stroke. Each test adds
 * an item filling the 100 x 100 window, sets colour and width, changes the points and grabs a
 * frame to see the effect.
 */
#include "engine/render/polyline.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/polyline_item.h"
#include "render_fixture.h"

namespace {

using testsupport::NearColor;

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kRed = 0xffff0000;

class PolylineTest : public testsupport::RenderFixture {};

// Point y counts from the bottom edge, so a point at y = 10 lands on pixel row 90.
TEST_F(PolylineTest, DrawsAlongThePointsWithYUp) {
    engine::Polyline line(Add<engine::render::PolylineItem>());
    line.SetColor({1, 0, 0, 1});
    line.SetWidth(4);
    const std::vector<base::Vec2> points{{10, 10}, {90, 10}};
    line.SetPoints(points);
    // Appending keeps the points already set, which makes three in all and adds the upright leg.
    line.AppendPoint({90, 90});
    EXPECT_EQ(line.PointCount(), 3);
    const QImage shot = Grab();
    EXPECT_TRUE(NearColor(shot.pixel(50, 90), kRed)) << "the first leg runs along the bottom";
    EXPECT_TRUE(NearColor(shot.pixel(90, 50), kRed)) << "the second leg climbs the right side";
    EXPECT_TRUE(NearColor(shot.pixel(50, 10), kWhite));
    EXPECT_TRUE(NearColor(shot.pixel(50, 50), kWhite));
    // A width of 4 around row 90 reaches 2 to either side, so row 95 lies outside.
    EXPECT_TRUE(NearColor(shot.pixel(50, 95), kWhite)) << "past half the width";
}

TEST_F(PolylineTest, OnePointIsADotAndClearingRemovesTheLine) {
    engine::Polyline line(Add<engine::render::PolylineItem>());
    line.SetColor({1, 0, 0, 1});
    line.SetWidth(10);
    line.AppendPoint({50, 50});
    // A width of 10 gives the dot a reach of 5, and 2 off its centre is well inside.
    EXPECT_TRUE(NearColor(Grab().pixel(52, 50), kRed));
    line.ClearPoints();
    EXPECT_EQ(line.PointCount(), 0);
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), kWhite));
}

}  // namespace
