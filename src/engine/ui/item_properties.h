#pragma once
// The values a template's designer sets on an item beyond its ids (a delay, a distance, a list of
// colour steps), read by the view that owns the item; and the font of every text under a node.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Node;

// A number property of the node's item; none when the item has no such property or it is not a
// number.
std::optional<double> NumberProperty(const Node& node, std::string_view name);
// A list or record property of the node's item as JSON text; none when the item has no such
// property or it holds neither.
std::optional<std::string> JsonProperty(const Node& node, std::string_view name);
// Gives every text item of the subtree, inactive ones included, the font family; its size and
// weight stay. Answers how many texts were given it.
int SetFontFamilyUnder(Node& root, std::string_view family);

}  // namespace engine
