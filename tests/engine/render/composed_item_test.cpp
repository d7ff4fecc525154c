#include "engine/render/composed_item.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace {

using testsupport::NearColor;

// A look of one colour over the whole item, counting how often it is built.
class SwatchItem : public engine::render::ComposedItem {
public:
    using ComposedItem::ComposedItem;
    void SetColor(QColor color) {
        mColor = color;
        Invalidate();
    }
    int builds = 0;

protected:
    Frame Compose(qreal /*devicePixelRatio*/) override {
        ++builds;
        QImage image(boundingRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(mColor);
        return {image, boundingRect()};
    }

private:
    QColor mColor = Qt::red;
};

class ComposedItemTest : public testsupport::RenderFixture {};

// An icon-sized look, which stays while hidden.
TEST_F(ComposedItemTest, HiddenLookIsBuiltOnlyOnceItShowsAndThenInTheSameFrame) {
    constexpr int kIconSide = 60;
    auto* parent = Add<QQuickItem>();
    auto* swatch = new SwatchItem(parent);
    swatch->setSize(QSizeF(kIconSide, kIconSide));
    parent->setVisible(false);
    Grab();
    swatch->SetColor(Qt::blue);
    Grab();
    EXPECT_EQ(swatch->builds, 0);

    parent->setVisible(true);
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xff0000ff));
    EXPECT_EQ(swatch->builds, 1);

    // Shown and hidden again without a change: the built look stays and is not rebuilt.
    parent->setVisible(false);
    Grab();
    parent->setVisible(true);
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xff0000ff));
    EXPECT_EQ(swatch->builds, 1);
}

// A larger look (a backdrop, a panel) is let go while hidden, so a closed page holds no pictures,
// and is built again, unchanged, when it shows.
TEST_F(ComposedItemTest, LargeHiddenLookIsLetGoAndBuiltAgainWhenItShows) {
    auto* parent = Add<QQuickItem>();
    auto* swatch = new SwatchItem(parent);
    swatch->setSize(QSizeF(3 * kSide, 3 * kSide));
    swatch->SetColor(Qt::blue);
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xff0000ff));
    EXPECT_EQ(swatch->builds, 1);

    parent->setVisible(false);
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), mWindow->color().rgba()));
    parent->setVisible(true);
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xff0000ff));
    EXPECT_EQ(swatch->builds, 2);
}

// An opaque look is drawn as opaque, covering what lies under it; a look with see-through pixels
// still lets it show through.
TEST_F(ComposedItemTest, OpaqueLooksCoverAndSeeThroughLooksBlend) {
    struct Case {
        QColor look;
        QRgb seen;
    };
    for (const Case& c :
         {Case{QColor(0, 0, 255), 0xff0000ff}, Case{QColor::fromRgbF(0, 0, 1, 0.5), 0xff7f0080}}) {
        auto* under = Add<SwatchItem>();
        auto* over = Add<SwatchItem>();
        over->SetColor(c.look);
        EXPECT_TRUE(NearColor(Grab().pixel(50, 50), c.seen))
            << c.look.name(QColor::HexArgb).toStdString();
        delete over;
        delete under;
    }
}

}  // namespace
