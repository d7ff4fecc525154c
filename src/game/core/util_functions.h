#pragma once
// Small functions every module leans on: start-up timing marks, weighted and shuffled draws from
// the scene's random source, colour texts and the curved fly of a collected item.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/enum_names.h"
#include "base/math.h"
#include "base/random_utils.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "game/core/scene_random.h"

namespace engine {
class Node;
}

namespace Tolvo::UtilFunctions {

// Logs "[BOOT] <label> @ <n>ms", counted on the scene's real clock from the first mark.
void MarkTime(std::string_view label);
// The next mark starts the count anew.
void ResetBootTimer();

// An index drawn with chance proportional to its weight; -1 when all weights are zero.
int WeightedRandom(std::span<const int> weights);

// "#RRGGBBAA": channels clamped to [0, 255], alpha clamped to [0, 1] and scaled to 255 with
// halves rounded to even.
std::string RGBToHex(int r, int g, int b, float a);

// Flies the node from `from` to `to` (world positions) along a randomly bent Catmull-Rom curve
// and leaves it exactly on `to`. Stops the node's running tweens first.
engine::TweenHandle CurveFly(engine::Node& obj, base::Vec2 from, base::Vec2 to, float time,
                             engine::Easing ease);

// Every value of a described enumeration as an integer, in declaration order.
template <base::DescribedEnum E>
std::vector<int> EnumToNumaberList() {
    std::vector<int> numbers;
    for (const E value : base::EnumValues<E>()) {
        numbers.push_back(static_cast<int>(static_cast<std::underlying_type_t<E>>(value)));
    }
    return numbers;
}

// A shuffled copy; the list itself is left as it is.
template <class T>
std::vector<T> Shuffled(const std::vector<T>& list) {
    return base::Shuffled(list, SceneRandom());
}

}  // namespace Tolvo::UtilFunctions
