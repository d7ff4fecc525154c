/*
 * Draws sprites in the test window and checks tint, fill, placement and effects by reading single
 * pixels or counting them over the whole frame. AddSprite creates the item, gives it a source and
 * returns the handle through which a test changes the look before grabbing again. Pictures come
 * from SVG files written by the fixture or from pixels registered in memory under a name. The
 * expected coordinates follow from the item's rectangle in the 100 x 100 window, so changing a
 * rectangle means working out its sample points anew.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include "engine/render/memory_pictures.h"
#include "engine/render/sprite_item.h"
#include "render_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::FillMethod;
using engine::FillOrigin;
using testsupport::NearColor;

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlue = 0xff0000ff;

class SpriteTest : public testsupport::RenderFixture {
protected:
    // The window's content item owns the new item, so the returned handle may be copied or dropped
    // freely. The source is set by property name, the same way a QML template sets it.
    engine::Sprite AddSprite(const QString& source, QRectF rect = QRectF(0, 0, kSide, kSide)) {
        auto* item = Add<engine::render::SpriteItem>(rect);
        item->setProperty("source", source);
        return engine::Sprite(item);
    }
};

TEST_F(SpriteTest, TintMultipliesColourAndAlpha) {
    engine::Sprite sprite(AddSprite(SolidSvg("white.svg", "#ffffff")));
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), kWhite));
    sprite.SetColor({1, 0, 0, 1});
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xffff0000));
    // Each tint replaces the one before: red times blue would be black. Half-transparent blue over
    // white leaves red and green at about 255 x 0.5 = 128, or 0x80.
    sprite.SetColor({0, 0, 1, 0.5f});
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xff8080ff));
}

// One fill setting together with pixels that must show the picture and pixels that must show the
// white window. Either list may be empty, as for a full bar or an empty ring.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    std::vector<QPoint> filled;
    std::vector<QPoint> empty;
};

// GoogleTest finds this overload through the argument's type and prints the case's name in its
// messages instead of the raw bytes.
void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.name;
}

class SpriteFillTest : public SpriteTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SpriteFillTest, KeepsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    engine::Sprite sprite = AddSprite(SolidSvg("blue.svg", "#0000ff"));
    // Method, origin and direction only say how the picture is cut; the amount set next decides
    // how much of it stays.
    sprite.SetFill(c.method, c.origin, c.clockwise);
    sprite.SetFillAmount(c.amount);
    const QImage shot = Grab();
    for (const QPoint p : c.filled) {
        EXPECT_TRUE(NearColor(shot.pixel(p), kBlue)) << p.x() << "," << p.y();
    }
    for (const QPoint p : c.empty) {
        EXPECT_TRUE(NearColor(shot.pixel(p), kWhite)) << p.x() << "," << p.y();
    }
}

// The middle of each quarter of the window, far from the lines where a quarter or three-quarter
// ring is cut, so softened edges cannot affect the samples.
const QPoint kTopLeft(25, 25), kTopRight(75, 25), kBottomLeft(25, 75), kBottomRight(75, 75);

// The samples sit close to the expected cut. Half of 100 pixels ends between columns 49 and 50; a
// quarter from the bottom fills rows 75 to 99, so row 80 shows and row 70 does not. A clockwise
// quarter from the top sweeps the top right, and three quarters from the bottom leave only the
// bottom right empty. The last argument turns each name into part of the test's name, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fills, SpriteFillTest,
                         ::testing::Values(FillCase{"HalfFromLeft",
                                                    FillMethod::Horizontal,
                                                    FillOrigin::Left,
                                                    true,
                                                    0.5f,
                                                    {{2, 50}, {49, 50}},
                                                    {{50, 50}, {97, 50}}},
                                           FillCase{"HalfFromRight",
                                                    FillMethod::Horizontal,
                                                    FillOrigin::Right,
                                                    true,
                                                    0.5f,
                                                    {{50, 50}, {97, 50}},
                                                    {{2, 50}, {49, 50}}},
                                           FillCase{"QuarterFromBottom",
                                                    FillMethod::Vertical,
                                                    FillOrigin::Bottom,
                                                    true,
                                                    0.25f,
                                                    {{50, 80}},
                                                    {{50, 70}, {50, 10}}},
                                           FillCase{"QuarterFromTop",
                                                    FillMethod::Vertical,
                                                    FillOrigin::Top,
                                                    true,
                                                    0.25f,
                                                    {{50, 20}},
                                                    {{50, 30}, {50, 90}}},
                                           FillCase{"QuarterRingFromTopClockwise",
                                                    FillMethod::Radial360,
                                                    FillOrigin::Top,
                                                    true,
                                                    0.25f,
                                                    {kTopRight},
                                                    {kTopLeft, kBottomLeft, kBottomRight}},
                                           FillCase{"QuarterRingFromTopAnticlockwise",
                                                    FillMethod::Radial360,
                                                    FillOrigin::Top,
                                                    false,
                                                    0.25f,
                                                    {kTopLeft},
                                                    {kTopRight, kBottomLeft, kBottomRight}},
                                           FillCase{"ThreeQuartersFromBottomClockwise",
                                                    FillMethod::Radial360,
                                                    FillOrigin::Bottom,
                                                    true,
                                                    0.75f,
                                                    {kBottomLeft, kTopLeft, kTopRight},
                                                    {kBottomRight}},
                                           FillCase{
                                               "EmptyRing",
                                               FillMethod::Radial360,
                                               FillOrigin::Left,
                                               true,
                                               0.f,
                                               {},
                                               {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
                                           FillCase{"FullBar",
                                                    FillMethod::Horizontal,
                                                    FillOrigin::Left,
                                                    true,
                                                    1.f,
                                                    {{1, 50}, {98, 50}},
                                                    {}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SpriteTest, FlipAndFitPlaceThePicture) {
    const QString halves =
        WriteSvg("halves.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
                 "<rect width='100' height='100' fill='#ff0000'/>"
                 "<rect x='100' width='100' height='100' fill='#0000ff'/></svg>");
    engine::Sprite sprite = AddSprite(halves);
    // Without an aspect set, the 2:1 picture is stretched over the square, so even a pixel near
    // the top is covered.
    EXPECT_TRUE(NearColor(Grab().pixel(10, 10), 0xffff0000));
    sprite.SetFlip(true, false);
    EXPECT_TRUE(NearColor(Grab().pixel(10, 10), kBlue));
    // Fitted, the picture is 100 x 50 and takes rows 25 to 75, leaving row 10 white. The flip set
    // earlier still holds, so blue is on the left.
    sprite.SetAspect(engine::SpriteAspect::Fit);
    const QImage fitted = Grab();
    EXPECT_TRUE(NearColor(fitted.pixel(10, 10), kWhite)) << "a 2:1 picture leaves the top empty";
    EXPECT_TRUE(NearColor(fitted.pixel(10, 50), kBlue));
    EXPECT_TRUE(NearColor(fitted.pixel(90, 50), 0xffff0000));
}

// A cropped picture is drawn for the part that shows: the middle of three bands, whether drawn
// plain, tinted or flipped.
TEST_F(SpriteTest, CropShowsTheMiddleOfTheShape) {
    const QString bands =
        WriteSvg("bands.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='100'>"
                 "<rect width='100' height='100' fill='#ff0000'/>"
                 "<rect x='100' width='100' height='100' fill='#00ff00'/>"
                 "<rect x='200' width='100' height='100' fill='#0000ff'/></svg>");
    engine::Sprite sprite = AddSprite(bands);
    // At full height the picture is 300 wide and the window shows its columns 100 to 199, exactly
    // the green band. The samples at 2 and 97 would catch a shift of a few pixels to either side.
    sprite.SetAspect(engine::SpriteAspect::Crop);
    const QImage plain = Grab();
    EXPECT_TRUE(NearColor(plain.pixel(2, 50), 0xff00ff00));
    EXPECT_TRUE(NearColor(plain.pixel(97, 50), 0xff00ff00));

    sprite.SetColor({1, 1, 1, 0.5F});
    // Half-transparent green over white gives about 127 in red and blue; the wider tolerance
    // allows for rounding in the blend.
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xff7fff7f, 8)) << "tinted";
    // The tint is taken back first so that the flip is checked by itself. A cut taken from the
    // wrong end of the picture would show red or blue here.
    sprite.SetColor({1, 1, 1, 1});
    sprite.SetFlip(true, false);
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xff00ff00)) << "flipped";
}

// Looks at every pixel, so a result equal to width times height means the whole frame has that
// colour.
int CountNear(const QImage& image, QRgb colour, int tolerance = 6) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += NearColor(image.pixel(x, y), colour, tolerance) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(SpriteTest, BurnInRemovesAboutTheFadeAmountAndLightsTheFront) {
    engine::Sprite sprite = AddSprite(SolidSvg("blue.svg", "#0000ff"));
    const int all = kSide * kSide;
    sprite.SetFadeAmount(0);
    // A fade of 0 must leave all 10000 pixels as they were, without any glow along an edge.
    EXPECT_EQ(CountNear(Grab(), kBlue), all);
    sprite.SetFadeAmount(0.5f);
    const QImage half = Grab();
    const int burnt = CountNear(half, kWhite);
    // The bounds are wide, 3000 to 6000 of 10000 pixels, because the burning front takes up pixels
    // that are neither picture nor bare window.
    EXPECT_GT(burnt, all * 3 / 10);
    EXPECT_LT(burnt, all * 6 / 10);
    int embers = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const QRgb p = half.pixel(x, y);
            // Neither the picture nor the window passes: blue has no red in it, and white has too
            // much blue.
            embers += qRed(p) > 200 && qGreen(p) > 90 && qBlue(p) < 150 ? 1 : 0;
        }
    }
    EXPECT_GT(embers, all / 50) << "the burning front glows in the ember colour";
    sprite.SetFadeAmount(1);
    // At the full amount the glowing front has to be gone along with the picture.
    EXPECT_EQ(CountNear(Grab(), kWhite), all);
}

TEST_F(SpriteTest, OutlineAndGlowSurroundTheShape) {
    // The shape covers 30 to 69. An outline of 4 adds 26 to 29 on the left, so column 27 is inside
    // it and column 24 beyond.
    engine::Sprite sprite = AddSprite(SolidSvg("blue.svg", "#0000ff"), QRectF(30, 30, 40, 40));
    sprite.SetOutline({1, 0, 0, 1}, 4);
    QImage shot = Grab();
    EXPECT_TRUE(NearColor(shot.pixel(50, 50), kBlue));
    EXPECT_TRUE(NearColor(shot.pixel(27, 50), 0xffff0000)) << "inside the outline";
    EXPECT_TRUE(NearColor(shot.pixel(24, 50), kWhite)) << "past the outline";

    // A width of 0 takes the outline away, otherwise it would hide the glow at column 26.
    sprite.SetOutline({1, 0, 0, 1}, 0);
    sprite.SetGlow({0, 1, 0, 1}, 12);
    shot = Grab();
    const QRgb near = shot.pixel(26, 50);
    const QRgb far = shot.pixel(10, 50);
    // Green light over white leaves the green channel full and lowers the others, so a drop in red
    // reveals the glow. Column 26 is 4 away from the shape, while column 10 is 20 away and beyond
    // the glow's 12.
    EXPECT_LT(qRed(near), 230) << "the glow tints the background near the shape";
    EXPECT_GT(qGreen(near), 240);
    EXPECT_TRUE(NearColor(far, kWhite));
}

TEST_F(SpriteTest, ShiftedOutlineCopiesSitBesideTheShapeOnBothSides) {
    engine::Sprite sprite = AddSprite(SolidSvg("blue.svg", "#0000ff"), QRectF(40, 40, 20, 20));
    // The copies take the outline's colour even though its width is 0, so the red seen below comes
    // from the shift alone.
    sprite.SetOutline({1, 0, 0, 1}, 0);
    // The shape covers 40 to 59, so the copies cover 46 to 65 and 34 to 53. Columns 63 and 36 each
    // lie in one copy only and outside the picture, and column 68 lies past both.
    sprite.SetOutlineDistance({6, 0});
    EXPECT_EQ(sprite.OutlineDistance().x, 6.f);
    const QImage shot = Grab();
    EXPECT_TRUE(NearColor(shot.pixel(50, 50), kBlue)) << "the picture stays on top";
    EXPECT_TRUE(NearColor(shot.pixel(63, 50), 0xffff0000)) << "copy shifted right";
    EXPECT_TRUE(NearColor(shot.pixel(36, 50), 0xffff0000)) << "copy shifted left";
    EXPECT_TRUE(NearColor(shot.pixel(50, 37), kWhite)) << "no vertical shift";
    EXPECT_TRUE(NearColor(shot.pixel(68, 50), kWhite)) << "nothing past the shift";
}

TEST_F(SpriteTest, ShineBrightensOnlyAlongTheBand) {
    // A dark grey leaves room to brighten: its channels are at 32, and the band has to lift them
    // above 200.
    engine::Sprite sprite = AddSprite(SolidSvg("dark.svg", "#202020"));
    sprite.SetShineAngle(0);
    sprite.SetShine({1, 1, 1, 1}, 0, 0.2f, 0.5f);
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xff202020)) << "no glow, no shine";
    // Only the value after the colour differs from the call before, so the brightening is due to
    // it.
    sprite.SetShine({1, 1, 1, 1}, 1, 0.2f, 0.5f);
    const QImage shot = Grab();
    EXPECT_GT(qRed(shot.pixel(50, 50)), 200);
    // Equal colours 40 rows apart show that the band runs straight up and down at angle 0.
    EXPECT_TRUE(NearColor(shot.pixel(50, 10), shot.pixel(50, 50))) << "a vertical band";
    EXPECT_TRUE(NearColor(shot.pixel(5, 50), 0xff202020));
}

TEST_F(SpriteTest, MotionBlurSmearsAlongTheAngle) {
    engine::Sprite sprite = AddSprite(SolidSvg("blue.svg", "#0000ff"), QRectF(45, 20, 10, 60));
    // The bar covers columns 45 to 54, so this pixel is white until the blur reaches it.
    EXPECT_TRUE(NearColor(Grab().pixel(60, 50), kWhite));
    sprite.SetMotionBlur(20, 0);
    const QImage shot = Grab();
    EXPECT_LT(qRed(shot.pixel(60, 50)), 220) << "smeared sideways";
    // Red is 255 in the window and 0 in the bar. A value between the two limits means a mix, not
    // the bar itself moved or widened.
    EXPECT_GT(qRed(shot.pixel(60, 50)), 20);
    EXPECT_TRUE(NearColor(shot.pixel(50, 10), kWhite)) << "not along the bar";
}

TEST_F(SpriteTest, HandleOfAGoneItemDoesNothing) {
    // This item is made without a source, since only the handle's link to it matters here.
    auto* item = Add<engine::render::SpriteItem>();
    engine::Sprite sprite(item);
    EXPECT_TRUE(sprite.IsValid());
    delete item;
    EXPECT_FALSE(sprite.IsValid());
    sprite.SetColor({1, 0, 0, 1});
    sprite.SetFillAmount(0.5f);
    // The 0.5 set on the gone item is not remembered; reading gives the default of 1.
    EXPECT_EQ(sprite.FillAmount(), 1.f);
    // A handle is valid only for a sprite item: one made from any other item or from null behaves
    // like that of a deleted one.
    EXPECT_FALSE(engine::Sprite(mWindow->contentItem()).IsValid());
    EXPECT_FALSE(engine::Sprite(nullptr).IsValid());
}

TEST_F(SpriteTest, UnreadableSourceDrawsNothingAndIsReportedOnce) {
    // Capturing begins before the sprites exist, so a report made as early as setting the source
    // is caught too.
    testsupport::LogCapture log;
    AddSprite(mFolder.filePath("missing.svg"));
    // The second sprite has the same source at another size, so the single report must be kept per
    // source and not per item or size.
    AddSprite(mFolder.filePath("missing.svg"), QRectF(0, 0, 50, 50));
    EXPECT_EQ(CountNear(Grab(), kWhite), kSide * kSide);
    int reports = 0;
    // Only lines naming the file are counted, which keeps unrelated log output from upsetting the
    // result.
    for (const auto& line : log.Lines()) {
        reports += line.text.find("missing.svg") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(SpriteTest, TemplateSetsTheLookFromQml) {
    QQmlEngine qml;
    QQmlComponent component(&qml);
    const QString source = SolidSvg("blue.svg", "#0000ff");
    component.setData(("import QtQuick\nimport Moxian.Engine 1.0\n"
                       "Sprite { width: 100; height: 100; source: '" +
                       source.toUtf8() +
                       "'\n color: '#ff0000'; fillMethod: Sprite.Horizontal; fillAmount: 0.5 }"),
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(object.get());
    // This sets the visual parent only; the object stays owned by the unique pointer above.
    item->setParentItem(mWindow->contentItem());
    const QImage shot = Grab();
    // Blue times red is 0 in each colour channel while alpha stays full, hence opaque black. The
    // fill of 0.5 keeps the left half, so column 80 shows the window.
    EXPECT_TRUE(NearColor(shot.pixel(20, 50), 0xff000000)) << "blue tinted red is black";
    EXPECT_TRUE(NearColor(shot.pixel(80, 50), kWhite));
    // The implicit width comes from the picture's own 100 pixels, not from the width set in the
    // template.
    EXPECT_EQ(item->implicitWidth(), 100);
    // Takes the item out of the window while the component and engine that made it still exist.
    object.reset();
}

}  // namespace

namespace {

// A picture made at run time from plain pixels is drawn by name, sized, and forgotten.
TEST_F(SpriteTest, AMemoryPictureFromPixelsIsDrawnByNameAndForgotten) {
    // Four bytes a pixel in the order red, green, blue, alpha: 2 x 1 pixels need 8 bytes, here two
    // opaque blue ones.
    engine::ImageData pixels{2, 1, {0, 0, 255, 255, 0, 0, 255, 255}};
    engine::render::AddMemoryPicture("memory:blue", pixels);
    EXPECT_TRUE(engine::render::HasMemoryPicture("memory:blue"));
    EXPECT_EQ(engine::render::PictureSize("memory:blue"), (base::Vec2{2, 1}));
    // The name is registered before a sprite uses it as its source, and removed only after the
    // frame has been grabbed.
    AddSprite("memory:blue");
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), kBlue));
    engine::render::RemoveMemoryPicture("memory:blue");
    EXPECT_FALSE(engine::render::HasMemoryPicture("memory:blue"));
    // Pixels shorter than their size make no picture.
    engine::render::AddMemoryPicture("memory:short", engine::ImageData{4, 4, {1, 2, 3}});
    // A 4 x 4 picture needs 64 bytes and gets 3, so the name stays unknown instead of standing for
    // a partly filled picture.
    EXPECT_FALSE(engine::render::HasMemoryPicture("memory:short"));
}

}  // namespace
