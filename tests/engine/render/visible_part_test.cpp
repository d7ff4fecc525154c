/*
 * Checks how a picture is cut down to the part that shows and where that part is then drawn. Two
 * tests give the geometry functions fixed numbers. The last one grows a real sprite and keeps a
 * repaint counter over its empty border, so that repainting more than the part would be noticed.
 */
#include "engine/render/visible_part.h"

#include <gtest/gtest.h>

#include <QTransform>
#include <vector>

#include "engine/render/sprite_item.h"
#include "render_fixture.h"
#include "repaint_counter.h"

namespace {

using engine::render::PlaceOfPart;
using engine::render::VisiblePart;

struct PartCase {
    const char* name;
    QImage::Format format;
    std::vector<QPoint> visible;
    QRect part;
};

// The margin is two pixels on each side: a pixel at (9, 4) gives x 7 to 11 and y 2 to 6, a 5 by 5
// part. With nothing visible, or no alpha to judge by, the part is the whole picture rather than
// an empty rectangle.
TEST(VisiblePartTest, KeepsTheVisiblePixelsWithAClearMargin) {
    const std::vector<PartCase> cases = {
        {"one pixel inside", QImage::Format_ARGB32_Premultiplied, {{9, 4}}, QRect(7, 2, 5, 5)},
        {"two pixels apart",
         QImage::Format_ARGB32_Premultiplied,
         {{5, 3}, {12, 6}},
         QRect(3, 1, 12, 8)},
        {"margin cut at the edges",
         QImage::Format_ARGB32_Premultiplied,
         {{0, 0}, {19, 9}},
         QRect(0, 0, 20, 10)},
        {"nothing visible", QImage::Format_ARGB32_Premultiplied, {}, QRect(0, 0, 20, 10)},
        {"no alpha channel", QImage::Format_RGB32, {}, QRect(0, 0, 20, 10)},
    };
    for (const PartCase& c : cases) {
        QImage image(20, 10, c.format);
        image.fill(Qt::transparent);
        for (const QPoint& at : c.visible) {
            // Alpha 1 is the faintest a pixel can be and still counts as visible.
            image.setPixel(at, qRgba(0, 0, 1, 1));
        }
        EXPECT_EQ(VisiblePart(image), c.part) << c.name;
    }
}

// The picture is shown at twice its size, so the part's offset (3, 2) becomes (6, 4) from (10,
// 20), and its side of 5 becomes 10.
TEST(VisiblePartTest, PlacesThePartWhereTheWholePictureWouldShowIt) {
    EXPECT_EQ(PlaceOfPart(QRectF(10, 20, 40, 20), QSize(20, 10), QRect(3, 2, 5, 5)),
              QRectF(16, 24, 10, 10));
}

using testsupport::RepaintCounter;

class VisiblePartDrawTest : public testsupport::RenderFixture {};

// A growing picture whose middle alone shows repaints its middle alone, and draws it as before.
TEST_F(VisiblePartDrawTest, AGrowingPictureRepaintsItsVisiblePartAlone) {
    mWindow->setColor(Qt::white);
    auto* corner = new RepaintCounter(mWindow->contentItem());
    corner->setPosition({12, 12});
    corner->setSize({10, 10});
    auto* item = Add<engine::render::SpriteItem>();
    item->setProperty("source",
                      WriteSvg("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" )"
                                          R"(height="100"><rect x="40" y="40" width="20" )"
                                          R"(height="20" fill="#ff0000"/></svg>)"));
    Grab();
    corner->repaints = 0;
    // Grown by 1.1 about its centre, the red square spans 39 to 61, well clear of the counter at
    // 12 to 22.
    for (const qreal scale : {1.02, 1.05, 1.1}) {
        item->setScale(scale);
        const QImage picture = Grab();
        EXPECT_TRUE(testsupport::NearColor(picture.pixel(50, 50), 0xffff0000)) << scale;
        EXPECT_TRUE(testsupport::NearColor(picture.pixel(50, 35), 0xffffffff)) << scale;
    }
    EXPECT_EQ(corner->repaints, 0);
}

}  // namespace
