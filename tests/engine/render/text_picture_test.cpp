#include "engine/render/text_picture_item.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>
#include <utility>
#include <vector>

#include "render_fixture.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 100;

class TextPictureTest : public testsupport::RenderFixture {
protected:
    TextPictureTest() {
        mWindow->resize(kWidth, kHeight);
        mWindow->contentItem()->setSize(QSizeF(kWidth, kHeight));
    }

    // Both kinds of outlined text, the same words in the same font, at the same spot.
    QQuickItem* Load(const char* type, const char* extra) {
        auto component = std::make_unique<QQmlComponent>(&mQml);
        component->setData(QByteArray("import QtQuick\nimport Moxian.Engine 1.0\n") + type +
                               " { x: 20; y: 20; text: '- 12,345!'; font.pixelSize: 40;"
                               " font.bold: true; color: '#d8443a'; styleColor: '#1c1a17'; " +
                               extra + " }",
                           QUrl());
        auto* item = qobject_cast<QQuickItem*>(component->create());
        EXPECT_NE(item, nullptr) << component->errorString().toStdString();
        if (item) {
            item->setParentItem(mWindow->contentItem());
            mObjects.emplace_back(item);
        }
        return item;
    }

    QQmlEngine mQml;
    std::vector<std::unique_ptr<QObject>> mObjects;
};

// Shown at its own size it takes the place and the pixels of the scene's outlined text, so a
// row lays it out alike and the player sees the same number.
TEST_F(TextPictureTest, MatchesTheSceneOutlinedTextInSizeAndPixels) {
    QQuickItem* text = Load("Text", "style: Text.Outline");
    QQuickItem* picture = Load("TextPicture", "style: TextPicture.Outline");
    ASSERT_TRUE(text && picture);
    EXPECT_EQ(picture->implicitWidth(), text->implicitWidth());
    EXPECT_EQ(picture->implicitHeight(), text->implicitHeight());

    picture->setVisible(false);
    const QImage expected = Grab();
    picture->setVisible(true);
    text->setVisible(false);
    const QImage actual = Grab();
    // The fill is the same but for antialiased edges; the ink spans the same box to a pixel.
    const QRgb fill = 0xffd8443au;
    int filled = 0;
    int kept = 0;
    QRect expectedInk;
    QRect actualInk;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (expected.pixel(x, y) == fill) {
                ++filled;
                kept += testsupport::NearColor(actual.pixel(x, y), fill, 8);
            }
            if (qGray(expected.pixel(x, y)) < 200) {
                expectedInk |= QRect(x, y, 1, 1);
            }
            if (qGray(actual.pixel(x, y)) < 200) {
                actualInk |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_GT(filled, 500);
    EXPECT_GE(kept, filled * 9 / 10);
    for (const auto& [a, b] : {std::pair{expectedInk.left(), actualInk.left()},
                               std::pair{expectedInk.top(), actualInk.top()},
                               std::pair{expectedInk.right(), actualInk.right()},
                               std::pair{expectedInk.bottom(), actualInk.bottom()}}) {
        EXPECT_NEAR(a, b, 1);
    }
}

// The picture is rebuilt in the very frame its text changes, and only then: moving, growing or
// fading the number reuses it.
TEST_F(TextPictureTest, NewTextShowsInTheSameFrameAndMotionDoesNotRebuild) {
    auto* picture = qobject_cast<engine::render::TextPictureItem*>(
        Load("TextPicture", "style: TextPicture.Outline; pictureScale: 2"));
    ASSERT_NE(picture, nullptr);
    picture->setProperty("text", "1");
    const QImage one = Grab();
    EXPECT_EQ(picture->Builds(), 1);
    picture->setProperty("text", "88888");
    const QImage many = Grab();
    EXPECT_EQ(picture->Builds(), 2);
    // Past the single digit the longer number has ink; the shorter has none there.
    const int x = 20 + static_cast<int>(picture->implicitWidth()) - 10;
    EXPECT_EQ(one.pixel(x, 45), 0xffffffffu);
    int inked = 0;
    for (int y = 20; y < 70; ++y) {
        inked += many.pixel(x, y) != 0xffffffffu;
    }
    EXPECT_GT(inked, 0);

    picture->setPosition(QPointF(30, 10));
    picture->setScale(1.8);
    picture->setOpacity(0.5);
    Grab();
    picture->setProperty("color", QColor(Qt::white));
    Grab();
    EXPECT_EQ(picture->Builds(), 3);
}

}  // namespace
