#pragma once
// Utilities over lists and texts, as free functions grouped by what they work on. Draws come from
// the scene's random source.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/math.h"
#include "base/random_utils.h"
#include "game/core/scene_random.h"

namespace Tolvo {

namespace ListExtension {

// The largest element: the first, replaced by every later one that is larger. The list must not
// be empty; an empty one gives 0.
template <class T>
requires std::is_arithmetic_v<T> T Max(const std::vector<T>& list) {
    if (list.empty()) {
        return T{};
    }
    T best = list.front();
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i] > best) {
            best = list[i];
        }
    }
    return best;
}

// The last element, or T's default for an empty list.
template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

// The elements' texts joined with the delimiter.
template <class T>
std::string Join(const std::vector<T>& list, std::string_view delimiter) {
    return fmt::format("{}", fmt::join(list, delimiter));
}

// A uniformly chosen element, or T's default for an empty list.
template <class T>
T Random(const std::vector<T>& list) {
    if (list.empty()) {
        return T{};
    }
    return list[static_cast<std::size_t>(SceneRandom().Range(0, static_cast<int>(list.size())))];
}

// Reorders the list by descending weight with the weights alongside: for each i and every j
// after it, a heavier weight at j swaps places with i. Only as many elements as there are
// weights take part; weights beyond the list's length are ignored.
template <class T>
void Sort(std::vector<T>& list, std::span<double> weights) {
    const std::size_t count = std::min(list.size(), weights.size());
    for (std::size_t i = 0; i + 1 < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (weights[i] < weights[j]) {
                std::swap(weights[i], weights[j]);
                std::swap(list[i], list[j]);
            }
        }
    }
}

}  // namespace ListExtension

namespace UtilExtensions {

// A uniformly chosen element, or T's default for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return ListExtension::Random(list);
}

// In place, from the end, as the shuffle bag does.
template <class T>
void Shuffle(std::vector<T>& list) {
    base::Shuffle(list, SceneRandom());
}

template <class T>
void Swap(std::vector<T>& list, std::size_t i, std::size_t j) {
    std::swap(list[i], list[j]);
}

}  // namespace UtilExtensions

namespace StringExtension {

// Kept for callers that mark a text with a colour: the text comes back unchanged. Coloured
// texts are made with GameUtils::Colorize or ColorByTag.
inline std::string Color(std::string_view text, std::string_view /*colorName*/) {
    return std::string(text);
}
inline std::string Color(std::string_view text, base::Color /*color*/) {
    return std::string(text);
}

}  // namespace StringExtension

}  // namespace Tolvo
