/*
 * Draws an iris mask over a white scene and probes single pixels: black where the mask covers,
 * white inside its hole. Each test sets radius, aspect or centre and then grabs a new picture,
 * since an earlier picture keeps the earlier shape.
 */
#include "engine/render/iris_mask.h"

#include <gtest/gtest.h>

#include "engine/render/iris_mask_item.h"
#include "render_fixture.h"

namespace {

using testsupport::NearColor;

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

class IrisMaskTest : public testsupport::RenderFixture {
protected:
    engine::IrisMask AddIris(QRectF rect = QRectF(0, 0, kSide, kSide)) {
        return engine::IrisMask(Add<engine::render::IrisMaskItem>(rect));
    }
};

TEST_F(IrisMaskTest, ClosedCoversAllAndOpenShowsAll) {
    engine::IrisMask iris = AddIris();
    // The corners lie farthest from the centre, so they are the last pixels an opening hole
    // reaches.
    const QPoint probes[] = {{0, 0}, {99, 0}, {0, 99}, {99, 99}, {50, 50}};
    iris.SetRadius(0);
    QImage shot = Grab();
    for (const QPoint p : probes) {
        EXPECT_TRUE(NearColor(shot.pixel(p), kBlack)) << p.x() << "," << p.y();
    }
    iris.SetRadius(engine::IrisMask::kOpen);
    shot = Grab();
    for (const QPoint p : probes) {
        EXPECT_TRUE(NearColor(shot.pixel(p), kWhite)) << p.x() << "," << p.y();
    }
}

TEST_F(IrisMaskTest, OpenRadiusReachesTheCornersOfAPortraitScreen) {
    // 700 x 1500 scaled down: the corners lie 1.18 widths from the centre.
    engine::IrisMask iris = AddIris(QRectF(0, 0, 42, 90));
    // Height over width keeps the hole round on this item. In widths, a corner is 0.5 across and
    // 45 / 42 = 1.07 down from the centre, which gives the 1.18 above.
    iris.SetAspect(90.f / 42.f);
    iris.SetRadius(engine::IrisMask::kOpen);
    const QImage shot = Grab();
    EXPECT_TRUE(NearColor(shot.pixel(0, 0), kWhite));
    EXPECT_TRUE(NearColor(shot.pixel(41, 89), kWhite));
    iris.SetRadius(1.1f);
    EXPECT_TRUE(NearColor(Grab().pixel(0, 0), kBlack)) << "just short of the corner";
}

TEST_F(IrisMaskTest, AspectShapesAndCenterPlacesTheHole) {
    engine::IrisMask iris = AddIris();
    iris.SetRadius(0.3f);
    iris.SetAspect(2);  // the hole is 30 wide and 15 high on each side of the centre
    QImage shot = Grab();
    EXPECT_TRUE(NearColor(shot.pixel(50, 50), kWhite));
    EXPECT_TRUE(NearColor(shot.pixel(75, 50), kWhite));
    // 20 pixels above the centre is outside the half-height of 15, while the 25 pixels to the
    // right lie within 30.
    EXPECT_TRUE(NearColor(shot.pixel(50, 30), kBlack));

    iris.SetAspect(0);
    iris.SetRadius(0.1f);
    iris.SetCenter({0.25f, 0.75f});  // y up: the upper left quarter
    shot = Grab();
    EXPECT_TRUE(NearColor(shot.pixel(25, 25), kWhite));
    // The mirrored spot, which would be white if y ran downwards.
    EXPECT_TRUE(NearColor(shot.pixel(25, 75), kBlack));
    EXPECT_TRUE(NearColor(shot.pixel(50, 50), kBlack));
}

}  // namespace
