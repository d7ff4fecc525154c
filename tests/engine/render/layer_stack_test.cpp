#include "engine/render/layer_stack_item.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_item.h"
#include "render_fixture.h"

namespace {

using testsupport::NearColor;

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;

// A red square over the whole stack and a half-transparent blue one over its middle.
class LayerStackTest : public testsupport::RenderFixture {
protected:
    LayerStackTest() : mStack(Add<engine::render::LayerStackItem>()) {
        mBack = Layer(SolidSvg("red.svg", "#ff0000"), QRectF(0, 0, kSide, kSide));
        mFront = Layer(SolidSvg("blue.svg", "#0000ff"), QRectF(25, 25, 50, 50));
        mFront->setOpacity(0.5);
    }
    engine::render::SpriteItem* Layer(const QString& source, QRectF rect) {
        auto* item = new engine::render::SpriteItem(mStack);
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
        item->setProperty("source", source);
        return item;
    }

    engine::render::LayerStackItem* mStack;
    engine::render::SpriteItem* mBack = nullptr;
    engine::render::SpriteItem* mFront = nullptr;
};

// The stack shows what its layers would on their own, as one picture built once.
TEST_F(LayerStackTest, ShowsItsLayersBlendedAndBuildsThemOnce) {
    const QImage shot = Grab();
    EXPECT_TRUE(NearColor(shot.pixel(10, 10), kRed));
    EXPECT_TRUE(NearColor(shot.pixel(50, 50), 0xff7f0080));
    EXPECT_EQ(mStack->Builds(), 1);
    Grab();
    EXPECT_EQ(mStack->Builds(), 1);

    // Taken out of the stack, a layer draws itself again.
    mFront->setOpacity(1);
    mFront->setParentItem(mWindow->contentItem());
    mBack->setVisible(false);
    const QImage alone = Grab();
    EXPECT_TRUE(NearColor(alone.pixel(10, 10), kWhite));
    EXPECT_TRUE(NearColor(alone.pixel(50, 50), kBlue));
}

// Each kind of change to a layer shows in the frame it is made.
TEST_F(LayerStackTest, ChangedLayerShowsInTheSameFrame) {
    Grab();
    struct Case {
        const char* change;
        void (*apply)(engine::render::SpriteItem& front);
        QPoint at;
        QRgb seen;
    };
    const Case cases[] = {
        {"moved", [](auto& f) { f.setPosition(QPointF(0, 0)); }, QPoint(10, 10), 0xff7f0080},
        {"faded", [](auto& f) { f.setOpacity(1); }, QPoint(10, 10), kBlue},
        {"tinted", [](auto& f) { f.setProperty("color", QColor(Qt::black)); }, QPoint(10, 10),
         0xff000000},
        {"hidden", [](auto& f) { f.setVisible(false); }, QPoint(10, 10), kRed},
    };
    int builds = mStack->Builds();
    for (const Case& c : cases) {
        c.apply(*mFront);
        EXPECT_TRUE(NearColor(Grab().pixel(c.at), c.seen)) << c.change;
        EXPECT_EQ(mStack->Builds(), ++builds) << c.change;
    }
}

// Drawn items inside a stack or inside another drawn item are torn down with their parent without
// reaching back into it.
TEST_F(LayerStackTest, ParentsGoWithTheirDrawnChildren) {
    Grab();
    auto* outer = Add<engine::render::SpriteItem>();
    auto* inner = new engine::render::SpriteItem(outer);
    inner->setSize(QSizeF(kSide, kSide));
    Grab();
    delete outer;
    delete mStack;
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), kWhite));
}

}  // namespace
