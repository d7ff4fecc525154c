#pragma once
// Draws over lists: a weighted pick and the two shuffles (in place from the end, and a copy
// shuffled from the front), each drawing from the engine's random source.

#include <cstddef>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "base/random.h"

namespace base {

// An index drawn with chance proportional to its weight: r from [0, sum), then the first index
// whose weight exceeds what is left of r. -1 when the weights add up to nothing.
int WeightedRandom(std::span<const int> weights, Random& random);

// In place, from the end: for n from the count down to 2, swap n - 1 with a draw from [0, n).
template <std::ranges::random_access_range R>
void Shuffle(R&& items, Random& random) {
    const auto count = static_cast<int>(std::ranges::size(items));
    auto first = std::ranges::begin(items);
    for (int n = count; n >= 2; --n) {
        const int k = random.Range(0, n);
        using std::swap;
        swap(first[n - 1], first[k]);
    }
}

// A shuffled copy, the source unchanged: for i from 0 to count - 2, swap i with a draw from
// [i, count) when they differ.
template <std::ranges::random_access_range R>
std::vector<std::ranges::range_value_t<R>> Shuffled(const R& items, Random& random) {
    std::vector<std::ranges::range_value_t<R>> copy(std::ranges::begin(items),
                                                    std::ranges::end(items));
    const auto count = static_cast<int>(copy.size());
    for (int i = 0; i + 1 < count; ++i) {
        const int k = random.Range(i, count);
        if (k != i) {
            using std::swap;
            swap(copy[i], copy[k]);
        }
    }
    return copy;
}

}  // namespace base
