#pragma once
// The merchant street's design table: the wave length and slot counts, the merchant looks, the
// two card badges, the daily call limit, the story of each wave of the day, and the numbers that
// turn an item's shop odds into a seller price and a buyer reward.

#include <boost/describe.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/animation_curve.h"
#include "base/clock.h"

namespace Tolvo {

enum class MerchantType;

// One merchant look. Looks are drawn uniformly; weight is kept for the designers.
struct MerchantPrototype {
    int ID = 0;        // valid when above 0
    std::string name;  // localisation key
    std::string icon;  // portrait, resource path
    int weight = 100;

    std::string GetName() const;
};
BOOST_DESCRIBE_STRUCT(MerchantPrototype, (), (ID, name, icon, weight))

struct MerchantIntRange {
    int x = 0;
    int y = 0;
};
BOOST_DESCRIBE_STRUCT(MerchantIntRange, (), (x, y))

struct MerchantTable {
    float interval = 240;  // minutes of one wave
    int initialBuyerCount = 2;
    int initialSellerCount = 1;
    std::vector<MerchantPrototype> merchantPrototypes;
    std::string sellMark;  // badge of a seller card
    std::string buyMark;   // badge of a buyer card
    int dailySummonTimesLimit = 1;
    std::vector<std::string> timelyStories;  // one key per wave of the day
    double priceFactor = 1.2;
    int skillExtraQuality = 1;
    int equipmentExtraQuality = 1;
    base::AnimationCurve priceExchangeCurve;  // buyer reward over the expected-refresh range
    MerchantIntRange vipTokenRange;
    MerchantIntRange expectedRefreshRateRange;
    int vipTokenRewardHardCap = 0;
    float buyerPriceOverflowGain = 0;
    int buyerPriceRoundStep = 0;
    int skillBackoffQuality = 2;
    int equipmentBackoffQuality = 2;
    float buyerQualityAutoBalanceStrength = 1;
    float buyerQualityAutoBalanceJitter = 0.1f;

    // Builds the prototype lookups; the earliest row of an id wins, with a warning.
    void Init();
    const MerchantPrototype* GetPrototype(int id) const;
    // The valid looks in table order; a new list the caller may reorder.
    std::vector<const MerchantPrototype*> GetPrototypes() const;
    // The wave length, 240 minutes when not positive, rounded to whole milliseconds.
    base::Ticks IntervalTicks() const;
    int GetSpawnCount(MerchantType type) const;
    // Empty outside the list.
    std::string GetTimelyStory(int index) const;

private:
    // Points into merchantPrototypes, so a copied or moved table builds its own again.
    struct Lookup {
        Lookup() = default;
        Lookup(const Lookup&) {}
        Lookup& operator=(const Lookup&) {
            built = false;
            byId.clear();
            list.clear();
            return *this;
        }
        bool built = false;
        std::map<int, const MerchantPrototype*> byId;
        std::vector<const MerchantPrototype*> list;
    };
    void BuildLookup() const;
    void EnsureLookup() const;
    mutable Lookup mPrototypeLookup;
};
BOOST_DESCRIBE_STRUCT(MerchantTable, (),
                      (interval, initialBuyerCount, initialSellerCount, merchantPrototypes,
                       sellMark, buyMark, dailySummonTimesLimit, timelyStories, priceFactor,
                       skillExtraQuality, equipmentExtraQuality, priceExchangeCurve, vipTokenRange,
                       expectedRefreshRateRange, vipTokenRewardHardCap, buyerPriceOverflowGain,
                       buyerPriceRoundStep, skillBackoffQuality, equipmentBackoffQuality,
                       buyerQualityAutoBalanceStrength, buyerQualityAutoBalanceJitter))

}  // namespace Tolvo
