#pragma once
// The threshold field of the burn-in: smooth fractal noise, equalised so that a dissolve amount
// of a removes about the fraction a of the picture.

#include <QSize>
#include <vector>

namespace engine::render {

// One value in [0, 1] per pixel, row by row. `cellsAcross` sets the grain along the longer side.
std::vector<float> DissolveNoise(QSize size, double cellsAcross);

}  // namespace engine::render
