// Merchant prices follow the shop's odds: an item is worth the shop refreshes one copy takes on
// average, taken past the shop's last level with no luck, so every player meets the same price.

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/shop/shop_rate_utility.h"

namespace Tolvo {

namespace {

// Clamped first, so the cast is defined for any float.
int ToInt(float value) {
    // INT_MAX rounds up to 2^31 as a float, which no longer fits an int. Half of it, 2^30, is
    // exact and fits.
    constexpr auto kMax = static_cast<float>(std::numeric_limits<int>::max()) / 2;
    return static_cast<int>(std::clamp(value, -kMax, kMax));
}

// Nearest whole number, halves to the even neighbour (the default rounding mode).
float RoundHalfEven(float value) {
    // 2.5 becomes 2 and 3.5 becomes 4, where std::round would give 3 and 4.
    return std::nearbyint(value);
}

}  // namespace

double MerchantManager::GetExpectedRefreshesForMerchantPrice(int itemID) const {
    const auto* tables = TableManager::Instance();
    if (itemID <= 0 || !tables) {
        return -1;
    }
    const ShopTable& shop = tables->table_shop;
    // With a top level of 10 this asks for level 11. The slot count is raised to at least 1, so a
    // table with 0 slots still describes a shop that offers something.
    const double result = ShopRateUtility::GetExpectedRefreshesPerCopy(
        &shop, &tables->table_item, shop.MaxShopLevel() + 1, 0, std::max(1, shop.slotAmount),
        itemID);
    // The negative value is logged and still returned; both price methods read it as unknown odds
    // and answer with a top price.
    if (result < 0) {
        base::LogWarning("[MerchantManager] Failed to evaluate expected refreshes for item {}.",
                         itemID);
    }
    return result;
}

int MerchantManager::GetSellerItemPrice(double expectedRefreshes) const {
    const auto* tables = TableManager::Instance();
    if (!tables) {
        return 0;
    }
    const int rate = tables->table_economy.refreshPointTransformRate;
    const int cap = tables->table_shop.MaxRefreshPointSaveMax();
    // A rate of 0 would divide by zero below, and a cap of 0 leaves no price a player could save
    // up for.
    if (rate <= 0 || cap <= 0) {
        return 0;
    }
    if (expectedRefreshes < 0) {
        return cap;
    }
    const auto* table = Table();
    const double factor = table ? table->priceFactor : 1.2;
    // Narrowed before the ceiling, so 6.000000000000001 costs 6 and not 7.
    const float v = std::ceil(static_cast<float>(factor * expectedRefreshes / rate));
    // Written as a negation so that NaN lands here too. An item worth 0 refreshes also costs 1.
    // With factor 1.2 and rate 10, 100 refreshes cost 12 and 101 cost 13.
    if (!(v >= 1)) {
        return 1;
    }
    // Compared as floats before the cast, so a huge or infinite value becomes the cap.
    return v >= static_cast<float>(cap) ? cap : ToInt(v);
}

int MerchantManager::GetBuyerVipMainRangeMax() const {
    const auto* table = Table();
    const MerchantIntRange range = table ? table->vipTokenRange : MerchantIntRange{};
    return std::max(0, std::max(range.x, range.y));
}

MerchantIntRange MerchantManager::NormalizeRange(MerchantIntRange range) {
    if (range.x > range.y) {
        std::swap(range.x, range.y);
    }
    return range;
}

float MerchantManager::EvaluateBuyerPriceCurve(float t) const {
    t = std::clamp(t, 0.f, 1.f);
    const auto* table = Table();
    // Without curve keys the price rises in a straight line.
    if (!table || table->priceExchangeCurve.Keys().empty()) {
        return t;
    }
    return std::clamp(table->priceExchangeCurve.Evaluate(t), 0.f, 1.f);
}

// With step 10, 25 becomes 20 and 35 becomes 40. Steps below 2 return the value unchanged, which
// also avoids dividing by 0.
int MerchantManager::RoundToStep(int value, int step) {
    if (step < 2) {
        return value;
    }
    const float n = RoundHalfEven(static_cast<float>(value) / static_cast<float>(step));
    return step * ToInt(n);
}

// Inside the refresh range the curve leads from vLo to vHi; past it the price climbs ever more
// slowly from vHi towards cap. Take refreshes 10 to 110, tokens 20 to 100, hard cap 200, step 10,
// gain 1 and no curve keys: 60 refreshes give t = 0.5 and 60 tokens, while 210 give d = 1, raw
// 163.2 and 160 tokens.
int MerchantManager::GetBuyerPrice(double expectedRefreshes) const {
    const auto* table = Table();
    if (!table) {
        return 0;
    }
    // Unknown odds pay the top of the main range, unrounded; the hard cap, at least 1, steps in
    // only if that top is not positive.
    if (expectedRefreshes < 0) {
        const int top = GetBuyerVipMainRangeMax();
        return top > 0 ? top : std::max(1, table->vipTokenRewardHardCap);
    }
    const MerchantIntRange refreshes = NormalizeRange(table->expectedRefreshRateRange);
    const MerchantIntRange tokens = NormalizeRange(table->vipTokenRange);
    const int eLo = std::max(0, refreshes.x);
    const int eHi = std::max(0, refreshes.y);
    const int vLo = std::max(0, tokens.x);
    const int vHi = tokens.y;
    // Never below vHi, so the overflow part cannot fall and the clamps get their bounds in order.
    const int cap = std::max(table->vipTokenRewardHardCap, std::max(0, vHi));
    const int step = std::max(1, table->buyerPriceRoundStep);
    if (vHi < 1 || cap < 1) {
        return 0;
    }
    int value = 0;
    // Equal ends leave no span to divide by, so the else branch pays the top of the range.
    if (eHi > eLo) {
        const float x = std::max(0.f, static_cast<float>(expectedRefreshes));
        float lo = 0;
        float hi = 0;
        float g = 0;
        if (x <= static_cast<float>(eHi)) {
            const float t =
                std::clamp((x - static_cast<float>(eLo)) / static_cast<float>(eHi - eLo), 0.f, 1.f);
            g = EvaluateBuyerPriceCurve(t);
            lo = static_cast<float>(vLo);
            hi = static_cast<float>(vHi);
        } else {
            const float d = std::max(
                0.f, (x - static_cast<float>(eHi)) / static_cast<float>(std::max(1, eHi - eLo)));
            const float gain = std::max(0.f, table->buyerPriceOverflowGain);
            // Starts at 0 when d is 0 and nears 1 as d grows; a gain of 0 holds the price at vHi.
            g = 1.f - std::exp(-gain * d);
            lo = static_cast<float>(vHi);
            hi = static_cast<float>(cap);
        }
        const float raw = lo + (hi - lo) * std::clamp(g, 0.f, 1.f);
        value = std::clamp(ToInt(RoundHalfEven(raw)), vLo, cap);
    } else {
        value = std::max(vHi, vLo);
    }
    // Clamped again because rounding can leave the range: with vLo 12 and step 10, 12 rounds to 10
    // and returns to 12. The result need not be a multiple of step.
    return std::clamp(RoundToStep(value, step), vLo, cap);
}

std::optional<BuyerItemCandidate> MerchantManager::PickWeightedBuyerCandidate(
    const std::vector<BuyerItemCandidate>& candidates, base::SeededRandom* rng,
    std::optional<float> previousQualityScore) const {
    if (candidates.empty() || !rng) {
        return std::nullopt;
    }
    const auto* table = Table();
    const float strength = table ? std::max(0.f, table->buyerQualityAutoBalanceStrength) : 0.f;
    const float jitter = table ? table->buyerQualityAutoBalanceJitter : 0.f;
    const bool active = previousQualityScore.has_value() && strength > 0;
    float target = 0;
    if (active) {
        // This extra draw happens only while balancing is active, so switching it on or off shifts
        // later results from the same seed.
        const auto r = static_cast<float>(rng->NextDouble());
        target = std::clamp((1.f - *previousQualityScore) + std::max(0.f, jitter) * (2.f * r - 1.f),
                            0.f, 1.f);
    }
    std::vector<double> weights;
    weights.reserve(candidates.size());
    double total = 0;
    for (const auto& candidate : candidates) {
        double weight = std::max(0, candidate.weight);
        if (active) {
            // After a score of 0.9, with no jitter and strength 2, the target is 0.1: a candidate
            // at 0.1 has its weight tripled, one at 0.9 gets 1.4 times.
            weight *= 1.0 + strength * std::clamp(1.f - std::fabs(candidate.qualityScore - target),
                                                  0.f, 1.f);
        }
        weights.push_back(weight);
        total += weight;
    }
    // No positive weight at all: the first candidate wins without a draw.
    if (total <= 0) {
        return candidates.front();
    }
    const double roll = rng->NextDouble() * total;
    double sum = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        sum += weights[i];
        // Weights 3 and 1 make a total of 4: a roll of 2.9 takes the first, 3.2 the second. The
        // strict comparison keeps a zero weight from winning.
        if (roll < sum) {
            return candidates[i];
        }
    }
    // Reached only if the roll is not below the summed weights.
    return candidates.front();
}

}  // namespace Tolvo
