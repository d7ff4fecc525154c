#pragma once
// Draws engine items in an offscreen window and reads back pixels. Pictures the tests need are
// written as small SVG files into a temporary folder.

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace testsupport {

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kSide = 100;

    RenderFixture();
    ~RenderFixture() override;

    // Puts the item into the window over the whole area (or the given rectangle).
    template <class T>
    T* Add(QRectF rect = QRectF(0, 0, kSide, kSide)) {
        auto* item = new T(mWindow->contentItem());
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
        return item;
    }
    QImage Grab();
    // Writes an SVG document into the temporary folder and returns its path.
    QString WriteSvg(const std::string& name, const std::string& svg);
    // A 100 x 100 picture of one colour, e.g. "#ff0000".
    QString SolidSvg(const std::string& name, const std::string& fill);

    std::unique_ptr<QQuickWindow> mWindow;
    QTemporaryDir mFolder;
};

// Colours compare within a small tolerance per channel.
::testing::AssertionResult NearColor(QRgb actual, QRgb expected, int tolerance = 6);

}  // namespace testsupport
