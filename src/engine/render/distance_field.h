#pragma once
// Exact distance from every pixel to the picture's shape (its mostly opaque pixels), the basis of
// outlines and outer glows of any width.

#include <QImage>
#include <vector>

namespace engine::render {

// Distance in pixels, row by row; 0 inside the shape, a large value when there is no shape.
std::vector<float> DistanceToShape(const QImage& premultiplied);

}  // namespace engine::render
