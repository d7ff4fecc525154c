/*
 * Records which cells of a card have been scratched and maps points to cells and cells to
 * rectangles. Generate picks the size, LocalPointToCell finds the cell under a point, SetVisited
 * marks it and GetVisitedPercent turns the marks into progress. Points off the card yield indices
 * that SetVisited and GetVisited reject.
 */
#include "game/economy/treasure/scratch/scratch_card_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace ScratchCard {

ScratchCardGrid::ScratchCardGrid(int width, int height, std::vector<std::uint64_t> cells)
    : mWidth(width), mHeight(height), mCells(std::move(cells)) {
    mCells.resize(static_cast<std::size_t>(std::max(mWidth, 0)), 0);
}

// The card's aspect goes into the column count so that equal brush scales give roughly square
// cells. A 400 by 200 card with brush 0.25, 0.25 and grid scale 2 gets 2 * 4 * 2 = 16 columns and
// 4 * 2 = 8 rows, each cell 25 by 25. The rectangle's height must not be zero.
ScratchCardGrid ScratchCardGrid::Generate(const engine::Rect& rect, base::Vec2 brushScale,
                                          int gridScale, const ScratchCardGrid& previous) {
    const auto g = static_cast<float>(gridScale);
    // Clamped as floats before the cast, so a tiny brush cannot overflow the integer.
    const float columns = std::clamp(rect.width / rect.height * (1.f / brushScale.x) * g, 1.f,
                                     static_cast<float>(kMaxColumns));
    const float rows = std::clamp((1.f / brushScale.y) * g, 1.f, static_cast<float>(kMaxRows));
    const int width = static_cast<int>(columns);
    const int height = static_cast<int>(rows);
    if (previous.mWidth == width && previous.mHeight == height) {
        return previous;
    }
    return {width, height, std::vector<std::uint64_t>(static_cast<std::size_t>(width), 0)};
}

// The result is a fraction from 0 to 1: 96 of 128 cells give 0.75. Whole words are counted, so
// bits at or above mHeight must stay zero; SetVisited refuses such rows.
float ScratchCardGrid::GetVisitedPercent() const {
    if (!Valid() || mCells.empty()) {
        return 0;
    }
    int visited = 0;
    for (std::uint64_t word : mCells) {
        visited += std::popcount(word);
    }
    return static_cast<float>(visited) / static_cast<float>(mWidth * mHeight);
}

bool ScratchCardGrid::GetVisited(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return false;
    }
    return (mCells[static_cast<std::size_t>(x)] >> y & 1ULL) != 0;
}

bool ScratchCardGrid::SetVisited(int x, int y, bool value) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return false;
    }
    std::uint64_t& word = mCells[static_cast<std::size_t>(x)];
    // The 64-bit literal is needed for the upper rows, and a height of at most 64 keeps the shift
    // defined.
    const std::uint64_t bit = 1ULL << y;
    const std::uint64_t before = word;
    word = value ? word | bit : word & ~bit;
    return word != before;
}

void ScratchCardGrid::ClearVisited() {
    std::fill(mCells.begin(), mCells.end(), 0);
}

std::pair<int, int> ScratchCardGrid::LocalPointToCell(const engine::Rect& rect,
                                                      base::Vec2 point) const {
    if (!Valid() || rect.width <= 0 || rect.height <= 0) {
        return {-1, -1};
    }
    const float cw = rect.width / static_cast<float>(mWidth);
    const float ch = rect.height / static_cast<float>(mHeight);
    // Floor, not truncation: a point just left of or below the card is outside it.
    const float column = std::floor((point.x - rect.xMin) / cw);
    const float row = std::floor((point.y - rect.yMin) / ch);
    const auto toCell = [](float v) {
        // Keeps the cast within what an int can hold; -1 and 256 both still lie outside a grid
        // built by Generate.
        return static_cast<int>(std::clamp(v, -1.f, static_cast<float>(kMaxColumns)));
    };
    return {toCell(column), toCell(row)};
}

// xMin and yMin of the result hold the centre, not a corner: column 0 of 25-wide cells starting at
// -200 gives -187.5.
engine::Rect ScratchCardGrid::CalculateCellRect(const engine::Rect& containerRect, int x,
                                                int y) const {
    const float cw = containerRect.width / static_cast<float>(std::max(mWidth, 1));
    const float ch = containerRect.height / static_cast<float>(std::max(mHeight, 1));
    return {containerRect.xMin + cw * (static_cast<float>(x) + 0.5f),
            containerRect.yMin + ch * (static_cast<float>(y) + 0.5f), cw, ch};
}

}  // namespace ScratchCard
