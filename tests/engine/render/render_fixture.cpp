/*
 * Sets up the 100 x 100 white window the rendering tests share, writes their SVG files and
 * compares colours. Items are placed in the window, Grab renders it, and NearColor judges single
 * pixels of the result.
 */
#include "render_fixture.h"

#include <QFile>
#include <cstdlib>

#include "engine/render/picture_cache.h"
#include "engine/render/register.h"

namespace testsupport {

RenderFixture::RenderFixture() : mWindow(std::make_unique<QQuickWindow>()) {
    engine::RegisterRenderTypes();
    mWindow->setColor(Qt::white);
    mWindow->resize(kSide, kSide);
    mWindow->contentItem()->setSize(QSizeF(kSide, kSide));
}

RenderFixture::~RenderFixture() {
    // The window goes first, taking its items and the pictures they hold with it, so that clearing
    // the cache leaves nothing behind for the next test. Left to the member's own destruction, the
    // window would outlive the clearing.
    mWindow.reset();
    engine::render::ClearPictureCache();
}

QImage RenderFixture::Grab() {
    // One fixed format makes each pixel comparable with a plain 0xAARRGGBB constant.
    return mWindow->grabWindow().convertToFormat(QImage::Format_ARGB32);
}

QString RenderFixture::WriteSvg(const std::string& name, const std::string& svg) {
    QString path = mFolder.filePath(QString::fromStdString(name));
    // Writing under a name already used replaces the earlier file.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(svg.data(), static_cast<qint64>(svg.size()));
    return path;
}

QString RenderFixture::SolidSvg(const std::string& name, const std::string& fill) {
    return WriteSvg(name,
                    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                    "<rect width='100' height='100' fill='" +
                        fill + "'/></svg>");
}

::testing::AssertionResult NearColor(QRgb actual, QRgb expected, int tolerance) {
    // The limit is inclusive and applies to each channel, alpha too: with a tolerance of 6, 0x80
    // still matches 0x7a but not 0x79.
    const bool near = std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
                      std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
                      std::abs(qBlue(actual) - qBlue(expected)) <= tolerance &&
                      std::abs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
    if (near) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour " << std::hex << actual << " is not near " << expected;
}

}  // namespace testsupport
