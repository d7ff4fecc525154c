#pragma once
// The rounded plain rectangles of a template. The software renderer keeps a corner picture for
// every rectangle with a radius, shown or not, so templates round a rectangle through the kit's
// RoundRect, which drops its radius while hidden; a `Rectangle` with its own radius is a fault.

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct RoundedRectangle {
    int line = 0;
    std::string radius;  // the value written, as written
};

// Each non-zero `radius:` that a `Rectangle` object sets on itself, in the order written.
// Comments and strings are skipped; another type's radius (a particle system's circle, a kit
// item's own property) is not a rectangle's.
std::vector<RoundedRectangle> FindRoundedRectangles(std::string_view text);

}  // namespace content
