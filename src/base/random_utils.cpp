#include "base/random_utils.h"

#include <cstdint>

namespace base {

int WeightedRandom(std::span<const int> weights, Random& random) {
    // Summed in 64 bits, so many large weights cannot overflow into a negative total.
    std::int64_t sum = 0;
    for (const int weight : weights) {
        sum += weight;
    }
    std::int64_t rest =
        sum > 0 ? static_cast<std::int64_t>(random.Below(static_cast<std::uint64_t>(sum))) : 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (rest < weights[i]) {
            return static_cast<int>(i);
        }
        rest -= weights[i];
    }
    return -1;
}

}  // namespace base
