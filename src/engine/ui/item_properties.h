#pragma once
// The values a template's designer sets on an item beyond its ids (a delay, a distance, a list of
// colour steps), read by the view that owns the item; and the font of every text under a node.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace engine {

class Node;

// A number property of the node's item; none when the item has no such property or it is not a
// number.
std::optional<double> NumberProperty(const Node& node, std::string_view name);
// A list or record property of the node's item as JSON text; none when the item has no such
// property or it holds neither.
std::optional<std::string> JsonProperty(const Node& node, std::string_view name);
// The other designer values, each none when the item has no such property. A flag reads as its
// truth (a number is true unless zero); a text reads any value's text form; a colour reads a
// colour or a colour name ("#rrggbb", "gold"), none when it names no colour; a point reads a point
// or a 2D vector. In a list every entry is read so, an unreadable entry as its type's default.
std::optional<bool> FlagProperty(const Node& node, std::string_view name);
std::optional<std::string> TextProperty(const Node& node, std::string_view name);
std::optional<base::Color> ColorProperty(const Node& node, std::string_view name);
std::optional<base::Vec2> PointProperty(const Node& node, std::string_view name);
std::optional<std::vector<double>> NumberListProperty(const Node& node, std::string_view name);
std::optional<std::vector<std::string>> TextListProperty(const Node& node, std::string_view name);
std::optional<std::vector<base::Color>> ColorListProperty(const Node& node, std::string_view name);
// Gives every text item of the subtree, inactive ones included, the font family; its size and
// weight stay. Answers how many texts were given it.
int SetFontFamilyUnder(Node& root, std::string_view family);
// Whether the node's item has the property at all, whatever its value.
bool HasProperty(const Node& node, std::string_view name);
// Writes a number property the template reads back (an offset, a phase); nothing without an item.
void SetNumberProperty(Node& node, std::string_view name, double value);

}  // namespace engine
