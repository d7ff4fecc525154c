#pragma once
// The coverage grid of a scratch card: one bit per cell, one 64-bit word per column, so a card
// has at most 256 columns and 64 rows. How much of a card is scratched is the share of visited
// cells; the painted pixels play no part.

#include <cstdint>
#include <utility>
#include <vector>

#include "base/math.h"
#include "engine/scene/node.h"

namespace ScratchCard {

class ScratchCardGrid {
public:
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxRows = 64;

    ScratchCardGrid() = default;
    ScratchCardGrid(int width, int height, std::vector<std::uint64_t> cells);

    // Columns from the card's aspect and the brush width, rows from the brush height, each times
    // the grid scale; a previous grid of the same size is kept with its visited cells.
    static ScratchCardGrid Generate(const engine::Rect& rect, base::Vec2 brushScale, int gridScale,
                                    const ScratchCardGrid& previous);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool Valid() const { return mWidth > 0 && mHeight > 0; }
    const std::vector<std::uint64_t>& Cells() const { return mCells; }

    float GetVisitedPercent() const;
    // Cells outside the grid read as not visited and never change.
    bool GetVisited(int x, int y) const;
    // True only when the bit changed.
    bool SetVisited(int x, int y, bool value);
    void ClearVisited();
    // The cell under a point of the card's local coordinates (y up); may lie outside the grid.
    std::pair<int, int> LocalPointToCell(const engine::Rect& rect, base::Vec2 point) const;
    // The cell's centre and size.
    engine::Rect CalculateCellRect(const engine::Rect& containerRect, int x, int y) const;

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint64_t> mCells;
};

}  // namespace ScratchCard
