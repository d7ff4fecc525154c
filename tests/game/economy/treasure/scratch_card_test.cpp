// The scratch card: its coverage grid, and a cover that wears away under a dragged pointer.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/economy/treasure/scratch/scratch_card_mask.h"

namespace {

using ScratchCard::ScratchCardGrid;
using ScratchCard::ScratchCardImageMask;

// Centred on the origin, so local points run from -w/2 to w/2 and from -h/2 to h/2.
engine::Rect Card(float w, float h) {
    return {-w / 2, -h / 2, w, h};
}

TEST(ScratchCardGrid, SizeFollowsAspectBrushAndScaleWithinItsBounds) {
    struct Case {
        float w, h;
        base::Vec2 brush;
        int scale;
        int columns, rows;
    };
    const std::vector<Case> cases = {
        {300, 300, {0.25f, 0.25f}, 2, 8, 8},   {1000, 500, {0.25f, 0.25f}, 2, 16, 8},
        {300, 300, {0.25f, 0.01f}, 2, 8, 64},   // rows stop at 64
        {3000, 10, {0.01f, 0.25f}, 2, 256, 8},  // columns stop at 256
        {300, 300, {0.25f, 0.25f}, 1, 4, 4},
    };
    for (const Case& c : cases) {
        const auto grid = ScratchCardGrid::Generate(Card(c.w, c.h), c.brush, c.scale, {});
        EXPECT_EQ(grid.Width(), c.columns) << c.w << "x" << c.h;
        EXPECT_EQ(grid.Height(), c.rows) << c.w << "x" << c.h;
    }
    // Same size keeps the visited cells; another size starts clean.
    auto grid = ScratchCardGrid::Generate(Card(300, 300), {0.25f, 0.25f}, 2, {});
    // 63 % 8 is 7, so this marks the top right cell of the 8 x 8 grid, the one read back below.
    ASSERT_TRUE(grid.SetVisited(7, 63 % 8, true));
    EXPECT_TRUE(
        ScratchCardGrid::Generate(Card(300, 300), {0.25f, 0.25f}, 2, grid).GetVisited(7, 7));
    // Twice the width gives 16 x 8 cells, so the old grid no longer fits and its mark is dropped.
    EXPECT_EQ(
        ScratchCardGrid::Generate(Card(600, 300), {0.25f, 0.25f}, 2, grid).GetVisitedPercent(), 0);
}

TEST(ScratchCardGrid, CellsUseFloorYUpAndIgnoreEverythingOutside) {
    auto grid = ScratchCardGrid::Generate(Card(300, 300), {0.25f, 0.25f}, 2, {});
    const engine::Rect rect = Card(300, 300);
    EXPECT_EQ(grid.LocalPointToCell(rect, {-150, -150}), std::make_pair(0, 0));
    EXPECT_EQ(grid.LocalPointToCell(rect, {149, 149}), std::make_pair(7, 7));
    // Half a unit outside gives -0.5 / 37.5, about -0.013. Truncation would turn that into column
    // 0 and let a point beside the card mark it.
    EXPECT_EQ(grid.LocalPointToCell(rect, {-150.5f, 0}).first, -1) << "floor, not truncation";
    EXPECT_FALSE(grid.SetVisited(-1, 0, true));
    EXPECT_FALSE(grid.SetVisited(8, 0, true));
    EXPECT_FALSE(grid.GetVisited(0, 64));
    EXPECT_TRUE(grid.SetVisited(3, 7, true));
    EXPECT_FALSE(grid.SetVisited(3, 7, true)) << "a bit that is already set does not change";
    // One cell of 64 counts: neither the refused writes nor the repeated one may add to the share.
    EXPECT_FLOAT_EQ(grid.GetVisitedPercent(), 1.f / 64);
    EXPECT_FALSE(ScratchCardGrid().Valid());
    // With no cells the share is a plain 0, not the result of dividing by zero.
    EXPECT_EQ(ScratchCardGrid().GetVisitedPercent(), 0);
}

// The first two values are the lower left corner of the brush in 0..1 mask coordinates, the last
// two the reciprocals of its size. On the 400 x 200 card the brush is 0.25 * 200 = 50 units
// square, which is 0.125 of the width and 0.25 of the height, hence the scales 8 and 4.
TEST(ScratchCardMask, OffsetScaleCentresTheBrushInTheMasksCoordinates) {
    const auto v =
        ScratchCardImageMask::CalculateOffsetScale(Card(400, 200), {0, 0}, {0.25f, 0.25f});
    // 0.25 of the height wide is 0.125 of the width.
    EXPECT_FLOAT_EQ(v[0], 0.5f - 0.0625f);
    EXPECT_FLOAT_EQ(v[1], 0.5f - 0.125f);
    EXPECT_FLOAT_EQ(v[2], 8.f);
    EXPECT_FLOAT_EQ(v[3], 4.f);
    const auto top =
        ScratchCardImageMask::CalculateOffsetScale(Card(400, 200), {0, 100}, {0.25f, 0.25f});
    EXPECT_FLOAT_EQ(top[1], 1.f - 0.125f) << "y runs up";
}

// The appraisal card, 420 x 420 on the canvas with a cover picture, dragged across by real pointer
// events.
struct ScratchCardOnScreen : testing::Test {
    engine::testing::Driver driver;
    engine::Node* card = nullptr;
    ScratchCardImageMask* mask = nullptr;
    // Each report in order, as progress and revealed flag; the tests look at the last entry or at
    // the count.
    std::vector<std::pair<float, bool>> heard;

    void SetUp() override {
        card = driver.GetScene().Instantiate("treasure/TreasureScratchPanel", nullptr);
        ASSERT_NE(card, nullptr);
        engine::Node* face = card->FindRecursive("faceController");
        ASSERT_NE(face, nullptr);
        mask = &face->AddComponent<ScratchCardImageMask>();
        // Connected before the first frame, so reports from the start on are recorded.
        mask->RevealProgressChanged.Connect(
            [this](float p, bool revealed) { heard.emplace_back(p, revealed); });
        driver.Step();
    }
    // Takes card coordinates with the origin in the centre, -210 to 210 each way, and returns the
    // scene position that the driver and DrawAt expect.
    base::Vec2 At(float x, float y) const { return mask->GetNode().LocalToScene({x, y}); }
};

TEST_F(ScratchCardOnScreen, ADragWearsTheCoverAwayAndCountsCellsOnly) {
    ASSERT_EQ(mask->Grid().Width(), 8);
    EXPECT_EQ(mask->TargetTextureSize().x, 420);
    const engine::ScratchMask& cover = mask->Image();
    // CoverAt takes 0..1 coordinates across the card; near 1 the cover is intact, near 0 it is
    // worn off.
    EXPECT_GT(cover.CoverAt({0.5f, 0.5f}), 0.9f);

    // A press and a tap stamp nothing.
    driver.Press(At(0, 0));
    driver.Release(At(0, 0));
    EXPECT_TRUE(heard.empty());

    // A drag across the middle row: the cover is gone there and kept above.
    const std::vector<base::Vec2> path = {At(-200, 0), At(-100, 0), At(0, 0), At(100, 0),
                                          At(200, 0)};
    driver.DragPath(path);
    EXPECT_LT(cover.CoverAt({0.5f, 0.5f}), 0.1f);
    EXPECT_GT(cover.CoverAt({0.5f, 0.95f}), 0.9f);
    ASSERT_FALSE(heard.empty());
    EXPECT_GT(heard.back().first, 0);
    EXPECT_FALSE(heard.back().second);
    EXPECT_FLOAT_EQ(heard.back().first, mask->GetRevealProgress());

    // Going over the same cells again says nothing new.
    const std::size_t events = heard.size();
    driver.DragPath(path);
    // Reports follow newly visited cells, and the second pass finds its cells already set.
    EXPECT_EQ(heard.size(), events);

    mask->Restore();
    // Restore itself sends a report, so a listener falls back to zero without asking.
    EXPECT_EQ(heard.back(), std::make_pair(0.f, false));
    EXPECT_GT(cover.CoverAt({0.5f, 0.5f}), 0.9f);
}

// The card has 8 x 8 cells of 420 / 8 = 52.5 units, and each stamp goes to a cell centre, the
// first at -183.75. 47 / 64 is 0.734 and 48 / 64 exactly 0.75, so the threshold itself already
// counts as revealed.
TEST_F(ScratchCardOnScreen, RevealedFromFortyEightOfSixtyFourCells) {
    // Stamping cell by cell: 47 cells is not yet 0.75.
    int stamped = 0;
    for (int y = 0; y < 8 && stamped < 48; ++y) {
        for (int x = 0; x < 8 && stamped < 48; ++x) {
            mask->DrawAt(At(-210 + 52.5f * (static_cast<float>(x) + 0.5f),
                            -210 + 52.5f * (static_cast<float>(y) + 0.5f)));
            ++stamped;
            // The stamps bypass the pointer, so the report is triggered by hand after each one.
            mask->OnRevealProgressChanged();
            EXPECT_EQ(heard.back().second, stamped >= 48) << stamped;
        }
    }
    // A stamp outside the card marks nothing.
    EXPECT_FALSE(mask->DrawAt(At(230, 0)));
}

TEST_F(ScratchCardOnScreen, SwitchedOffTheCardForgetsItsScratchesAndAZeroSizedOneIsNotSetUp) {
    driver.DragPath(std::vector<base::Vec2>{At(-200, 0), At(200, 0)});
    ASSERT_GT(mask->GetRevealProgress(), 0);
    mask->GetNode().SetActive(false);
    EXPECT_FALSE(mask->HasTargetTexture());
    // No frame runs before the checks below: switching the node on has to set the mask up again at
    // once.
    mask->GetNode().SetActive(true);
    EXPECT_EQ(mask->GetRevealProgress(), 0);
    EXPECT_TRUE(mask->HasTargetTexture());

    engine::Node& flat = driver.GetScene().CreateNode("flat");
    // Without a width there is no aspect to build columns from; the mask then stays without
    // texture or grid and reports 0.
    flat.SetSize({0, 300});
    auto& none = flat.AddComponent<ScratchCardImageMask>();
    driver.Step();
    EXPECT_FALSE(none.HasTargetTexture());
    EXPECT_FALSE(none.Grid().Valid());
    EXPECT_EQ(none.GetRevealProgress(), 0);
}

}  // namespace

namespace {

// The dissolve fades a revealed card out over its duration and brings it back when restored.
TEST_F(ScratchCardOnScreen, DissolveFadesTheRevealedCardAndARestoreBringsItBack) {
    auto& dissolve = mask->GetNode().AddComponent<ScratchCard::ScratchCardDissolve>();
    driver.Step();
    EXPECT_FLOAT_EQ(mask->GetNode().Opacity(), 1.f);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            mask->DrawAt(At(-210 + 52.5f * (static_cast<float>(x) + 0.5f),
                            -210 + 52.5f * (static_cast<float>(y) + 0.5f)));
        }
    }
    // With all 64 cells stamped, this one report starts the fade at once, before any further
    // frame.
    mask->OnRevealProgressChanged();
    EXPECT_TRUE(dissolve.Fading());
    driver.Run(0.25);
    EXPECT_GT(mask->GetNode().Opacity(), 0.3f);
    EXPECT_LT(mask->GetNode().Opacity(), 0.7f);
    // 0.65 seconds have now passed, which has to outlast the whole fade; the check above caught it
    // about halfway at 0.25.
    driver.Run(0.4);
    EXPECT_FLOAT_EQ(mask->GetNode().Opacity(), 0.f);
    EXPECT_FALSE(dissolve.Fading());
    mask->Restore();
    // Restoring sets the opacity back directly; no frame runs in between.
    EXPECT_FLOAT_EQ(mask->GetNode().Opacity(), 1.f);
}

}  // namespace
