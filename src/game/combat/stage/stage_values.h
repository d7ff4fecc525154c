#pragma once
// Designer values of the stage's templates: plain QML properties on a node's item, read once when
// a component binds. A property the template leaves out keeps the code's default.

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace engine {
class Node;
}

namespace Tolvo::StageValues {

void Read(const engine::Node& node, std::string_view name, float& value);
void Read(const engine::Node& node, std::string_view name, int& value);
void Read(const engine::Node& node, std::string_view name, bool& value);
void Read(const engine::Node& node, std::string_view name, std::string& value);
// A point property (Qt.point or Qt.vector2d).
void Read(const engine::Node& node, std::string_view name, base::Vec2& value);
// A list of whole numbers, and a list of texts.
void Read(const engine::Node& node, std::string_view name, std::vector<int>& value);
void Read(const engine::Node& node, std::string_view name, std::vector<std::string>& value);
// A list of colours ("#rrggbb" texts or QML colours).
void Read(const engine::Node& node, std::string_view name, std::vector<base::Color>& value);

}  // namespace Tolvo::StageValues
