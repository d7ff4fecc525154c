// A plain Rectangle that sets its own radius is found by line, whatever the layout of the
// template; a RoundRect, another type's radius and text that only looks like one are not.

#include "content/rounded_rectangles.h"

#include <gtest/gtest.h>

namespace {

using content::FindRoundedRectangles;

// The cases run in one loop, and each input is a whole template given as a string. Comparing the
// full list, not single entries, also catches extra findings, a wrong order and a rectangle
// reported twice.
TEST(RoundedRectangles, APlainRectangleWithARadiusIsFoundByLineAndNothingElseIs) {
    struct Case {
        const char* name;
        const char* qml;
        // Line number, counted from 1, and the radius text as written; an empty list means that
        // nothing may be reported.
        std::vector<std::pair<int, std::string>> found;
    };
    const Case cases[] = {
        {"own line", "Item {\n    Rectangle {\n        radius: 12\n    }\n}\n", {{3, "12"}}},
        {"one line among others",
         "Rectangle { anchors.fill: parent; radius: visible ? 6 : 0; color: \"red\" }\n",
         {{1, "visible ? 6 : 0"}}},
        {"the root, after a group and a nested object",
         "Rectangle {\n    border { width: 2 }\n    Item { }\n    radius: (height / 2)\n}\n",
         {{4, "(height / 2)"}}},
        {"a zero radius", "Rectangle { radius: 0 }\n", {}},
        {"the kit's rectangle", "RoundRect { corner: 12 }\n", {}},
        {"another type's radius", "Rectangle {\n    ParticleSystem { radius: 6 }\n}\n", {}},
        {"a property named radius", "Item {\n    property real radius: 10\n}\n", {}},
        {"a binding that reads a radius",
         "Rectangle { width: other.radius; x: a ? radius : 0 }\n",
         {}},
        {"comments and strings",
         "Rectangle {\n    // radius: 4\n    /* radius: 5 { */ text: \"radius: 6 }\"\n}\n"
         "Rectangle { radius: 7 }\n",
         {{5, "7"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, std::string>> found;
        for (const auto& rect : FindRoundedRectangles(c.qml)) {
            // RoundedRectangle has no equality operator, so its fields go into pairs, which
            // compare directly.
            found.emplace_back(rect.line, rect.radius);
        }
        EXPECT_EQ(found, c.found) << c.name;
    }
}

}  // namespace
