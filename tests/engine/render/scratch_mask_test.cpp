/*
 * Scratches a cover lying over a green window and checks both the drawn pixels and the cover
 * values the mask reports. The fixture's item and handle refer to the same mask: stamps and clears
 * go in through the handle, and the result is read through CoverAt or from a grabbed frame.
 */
#include "engine/render/scratch_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/scratch_mask_item.h"
#include "render_fixture.h"

namespace {

using testsupport::NearColor;

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kTreasure = 0xff00ff00;

// A green "treasure" lies under a cover over the whole window.
class ScratchMaskTest : public testsupport::RenderFixture {
protected:
    ScratchMaskTest() {
        mWindow->setColor(QColor::fromRgba(kTreasure));
        mItem = Add<engine::render::ScratchMaskItem>();
        // The handle starts out empty and is bound only once the item exists; the mask size is set
        // through it after that.
        mMask = engine::ScratchMask(mItem);
        mMask.SetMaskSize(64, 64);
    }

    engine::render::ScratchMaskItem* mItem = nullptr;
    engine::ScratchMask mMask;
};

TEST_F(ScratchMaskTest, StampRevealsTheCentreAndKeepsTheCorners) {
    QImage shot = Grab();
    EXPECT_TRUE(NearColor(shot.pixel(50, 50), kWhite)) << "a new mask is unscratched";
    // The first two numbers place the stamp and the last two divide its size: 4 gives a quarter of
    // the mask, from 0.375 to 0.625, centred on 0.5.
    mMask.DrawBrush({0.375f, 0.375f, 4, 4});
    shot = Grab();
    EXPECT_TRUE(NearColor(shot.pixel(50, 50), kTreasure));
    for (const QPoint corner : {QPoint(2, 2), QPoint(97, 2), QPoint(2, 97), QPoint(97, 97)}) {
        EXPECT_TRUE(NearColor(shot.pixel(corner), kWhite)) << corner.x() << "," << corner.y();
    }
    // Cover is 0 where scratched away and 1 where untouched.
    EXPECT_FLOAT_EQ(mMask.CoverAt({0.5f, 0.5f}), 0.f);
    EXPECT_FLOAT_EQ(mMask.CoverAt({0.05f, 0.95f}), 1.f);
}

TEST_F(ScratchMaskTest, OffsetRunsUpFromTheBottomEdge) {
    mMask.DrawBrush({0, 0, 4, 4});
    EXPECT_FLOAT_EQ(mMask.CoverAt({0.12f, 0.12f}), 0.f);
    EXPECT_FLOAT_EQ(mMask.CoverAt({0.12f, 0.88f}), 1.f);
    // Mask heights count from the bottom, so 0.12 up is pixel row 88.
    EXPECT_TRUE(NearColor(Grab().pixel(12, 88), kTreasure));
}

TEST_F(ScratchMaskTest, ClearingRestoresTheCover) {
    const QString base = SolidSvg("red.svg", "#ff0000");
    mMask.DrawBrush({0.375f, 0.375f, 4, 4});
    // Clearing to a colour covers the scratch with that colour, here blue, and not with the white
    // a new mask has.
    mMask.Clear({0, 0, 1, 1});
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xff0000ff));

    mItem->setProperty("base", base);
    EXPECT_TRUE(mMask.HasBase());
    mMask.ClearToBase();
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xffff0000));

    mMask.DrawBrush({0.375f, 0.375f, 4, 4});
    // The stamp made just before must be gone, as a change of size does not carry scratches over.
    mMask.SetMaskSize(32, 32);
    EXPECT_TRUE(NearColor(Grab().pixel(50, 50), 0xffff0000)) << "a new size starts unscratched";
}

TEST_F(ScratchMaskTest, DegenerateStampsChangeNothing) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // A zero, a negative, a not-a-number and an infinite value, then a stamp wholly outside the
    // mask. The finite offsets of 0.4 lie close enough to the centre that a stamp drawn by mistake
    // at a quarter of the size would uncover the point checked below.
    for (const auto& vector :
         {std::array<float, 4>{0.4f, 0.4f, 0, 4}, std::array<float, 4>{0.4f, 0.4f, 4, -1},
          std::array<float, 4>{kNan, 0.4f, 4, 4}, std::array<float, 4>{0.4f, 0.4f, kInf, 4},
          std::array<float, 4>{3, 3, 4, 4}}) {
        mMask.DrawBrush(vector);
    }
    EXPECT_FLOAT_EQ(mMask.CoverAt({0.5f, 0.5f}), 1.f);
}

}  // namespace
