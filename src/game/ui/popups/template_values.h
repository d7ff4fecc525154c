#pragma once
// Designer values that a template declares as properties of an item, read by the views that
// the template carries. A missing property reads as empty.

#include <string>
#include <vector>

#include "base/math.h"

namespace engine {
class Node;
}

namespace Tolvo::TemplateValues {

std::string String(const engine::Node& node, const char* property);
std::vector<std::string> Strings(const engine::Node& node, const char* property);
std::vector<int> Ints(const engine::Node& node, const char* property);
// A number or a colour property; the fallback when the item lacks it.
double Number(const engine::Node& node, const char* property, double fallback);
base::Color Color(const engine::Node& node, const char* property, base::Color fallback);
std::vector<float> Floats(const engine::Node& node, const char* property);

}  // namespace Tolvo::TemplateValues
