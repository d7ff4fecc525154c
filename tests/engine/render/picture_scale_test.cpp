// Drawn items build their looks at the pixels the window shows them with.

#include "engine/render/picture_scale.h"

#include <gtest/gtest.h>

#include "engine/render/composed_item.h"
#include "render_fixture.h"

namespace engine::render {
namespace {

// Records the scale it was last built at.
class ScaleProbe : public ComposedItem {
public:
    using ComposedItem::ComposedItem;
    qreal builtAt = 0;
    int builds = 0;

protected:
    Frame Compose(qreal devicePixelRatio) override {
        builtAt = devicePixelRatio;
        ++builds;
        const QSize pixels = (boundingRect().size() * devicePixelRatio).toSize();
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        return {image, boundingRect()};
    }
};

class PictureScaleTest : public testsupport::RenderFixture {};

// A canvas scaled down to fit a small window has its looks built at the window's pixels, and a
// change of scale rebuilds the looks that show; a canvas scaled up keeps design-size looks.
TEST_F(PictureScaleTest, LooksAreBuiltAtTheCanvasScaleAndAtMostTheDesignSize) {
    auto* probe = Add<ScaleProbe>();
    const qreal dpr = mWindow->effectiveDevicePixelRatio();
    Grab();
    EXPECT_DOUBLE_EQ(probe->builtAt, dpr) << "no canvas scale: the design size";
    struct Case {
        double canvas;
        double built;
        int rebuilds;
    };
    for (const Case& c :
         {Case{0.6, 0.6, 1}, Case{0.25, 0.25, 1}, Case{1.5, 1.0, 1}, Case{1.0, 1.0, 0}}) {
        SetCanvasScale(*mWindow, c.canvas);
        EXPECT_DOUBLE_EQ(PictureScale(*mWindow), dpr * c.built);
        const int builds = probe->builds;
        Grab();
        EXPECT_DOUBLE_EQ(probe->builtAt, dpr * c.built) << c.canvas;
        EXPECT_EQ(probe->builds, builds + c.rebuilds) << c.canvas;
    }
}

}  // namespace
}  // namespace engine::render
