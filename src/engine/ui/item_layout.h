#pragma once
// The place a node's layout gives it, for views that lay out their own children (a recycling
// list) and the order in which sibling items draw. Item coordinates: the top left of the parent,
// y down, before the node's own transform.

#include "base/math.h"

namespace engine {

class Node;

// The top left of the node's layout box in its parent's item coordinates; zero without an item.
base::Vec2 LayoutPlace(const Node& node);
void SetLayoutPlace(Node& node, base::Vec2 topLeft);
// Items of a higher order draw above their siblings whatever the sibling order.
float StackingOrder(const Node& node);
void SetStackingOrder(Node& node, float order);

}  // namespace engine
