// The picture cache keeps what items draw and a bounded amount of what they no longer draw.

#include "engine/render/picture_cache.h"

#include <vector>

#include "render_fixture.h"

namespace engine::render {
namespace {

class PictureCacheTest : public testsupport::RenderFixture {};

// The same picture, drawn again from the cache, shares the pixels it was drawn with.
bool Cached(const QString& source, QSize size, const QImage& before) {
    return Picture(source, size).cacheKey() == before.cacheKey();
}

TEST_F(PictureCacheTest, DropsTheOldestPicturesNothingHoldsOnceTheyPassTheBudget) {
    const QString source = SolidSvg("plain.svg", "#336699");
    // Each size is 4 MB of pixels; ten of them are well past what idle pictures may take.
    auto size = [](int i) { return QSize(1024, 1024 + i); };
    const QImage held = Picture(source, size(0));
    std::vector<qint64> keys;
    for (int i = 1; i < 10; ++i) {
        keys.push_back(Picture(source, size(i)).cacheKey());
    }
    EXPECT_TRUE(Cached(source, size(0), held)) << "a picture an item holds is never dropped";
    const QImage newest = Picture(source, size(9));
    EXPECT_EQ(newest.cacheKey(), keys.back()) << "the newest idle picture is kept";
    EXPECT_NE(Picture(source, size(1)).cacheKey(), keys.front()) << "the oldest idle one went";
}

TEST_F(PictureCacheTest, TrimmingDropsWhatHoldersLetGoWithoutWaitingForANewPicture) {
    const QString source = SolidSvg("let_go.svg", "#996633");
    auto size = [](int i) { return QSize(1024, 1000 + i); };
    constexpr int kHeld = 6;
    std::vector<QImage> held;
    held.reserve(kHeld);
    for (int i = 0; i < kHeld; ++i) {
        held.push_back(Picture(source, size(i)));
    }
    const qint64 oldest = held.front().cacheKey();
    held.clear();
    TrimPictureCache();
    EXPECT_NE(Picture(source, size(0)).cacheKey(), oldest);
}

// A cut is drawn at the size it shows at, whatever the whole picture would take, and is shared.
TEST_F(PictureCacheTest, ACutTakesTheShownPixelsOnlyAndIsShared) {
    const QString source = SolidSvg("wide.svg", "#336699");
    const QRectF placement(-100, -20, 300, 140);
    const QImage cut = PictureCut(source, QSize(100, 100), placement);
    EXPECT_EQ(cut.size(), QSize(100, 100));
    EXPECT_EQ(QColor(cut.pixel(50, 50)), QColor("#336699"));
    EXPECT_TRUE(PictureCut(source, QSize(100, 100), placement).cacheKey() == cut.cacheKey());
    EXPECT_NE(PictureCut(source, QSize(100, 100), placement.translated(10, 0)).cacheKey(),
              cut.cacheKey())
        << "another placement is another cut";
}

// An opaque picture comes without an alpha channel, so an item showing it as opaque shares the
// cache's pixels instead of holding a copy; one with see-through pixels keeps its alpha.
TEST_F(PictureCacheTest, OpaquePicturesComeWithoutAlphaAndSeeThroughOnesKeepIt) {
    const QString solid = SolidSvg("opaque.svg", "#336699");
    const QString dot =
        WriteSvg("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                            R"(<circle cx="50" cy="50" r="30" fill="#336699"/></svg>)");
    for (const QImage& opaque : {Picture(solid, QSize(40, 40)),
                                 PictureCut(solid, QSize(40, 40), QRectF(-10, 0, 80, 40))}) {
        EXPECT_EQ(opaque.format(), QImage::Format_RGB32);
        EXPECT_EQ(WithoutAlphaWhenOpaque(opaque).cacheKey(), opaque.cacheKey());
    }
    const QImage seeThrough = Picture(dot, QSize(40, 40));
    EXPECT_EQ(seeThrough.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(WithoutAlphaWhenOpaque(seeThrough).cacheKey(), seeThrough.cacheKey());
}

// A canvas shown at half the design size keeps a quarter of the idle pictures' budget, since each
// of its pictures is a quarter of the pixels.
TEST_F(PictureCacheTest, TheIdleBudgetShrinksWithTheCanvas) {
    const QString source = SolidSvg("budget.svg", "#663399");
    auto size = [](int i) { return QSize(1024, 128 + i); };  // half a megabyte each
    auto oldestKeptAmongFive = [&] {
        constexpr int kPictures = 5;
        std::vector<qint64> keys;
        keys.reserve(kPictures);
        for (int i = 0; i < kPictures; ++i) {
            keys.push_back(Picture(source, size(i)).cacheKey());
        }
        return Picture(source, size(0)).cacheKey() == keys.front();
    };
    EXPECT_TRUE(oldestKeptAmongFive()) << "2.5 MB of idle pictures fit a design-size canvas";
    ClearPictureCache();
    ScaleIdlePictureBudget(0.5);
    EXPECT_FALSE(oldestKeptAmongFive()) << "but not a canvas at half the size";
    ScaleIdlePictureBudget(1);
}

}  // namespace
}  // namespace engine::render
