/*
 * Answers queries for merchant looks, wave length, slot counts and stories from the loaded table.
 * Lookups of looks go through a cached index of pointers into merchantPrototypes, built by Init or
 * by the first query that finds none. Adding or removing rows afterwards can leave those pointers
 * dangling, so BuildLookup has to run again after such a change.
 */
#include "game/economy/merchant/merchant_table.h"

#include <cmath>

#include "base/log.h"
#include "game/economy/merchant/merchant_types.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {
constexpr float kDefaultIntervalMinutes = 240;
}

std::string MerchantPrototype::GetName() const {
    return Localization::Get(name);
}

void MerchantTable::Init() {
    BuildLookup();
}

void MerchantTable::BuildLookup() const {
    mPrototypeLookup = Lookup{};
    // Set even when no row turns out valid, so that an empty table is not scanned again at every
    // query.
    mPrototypeLookup.built = true;
    for (const auto& row : merchantPrototypes) {
        if (row.ID <= 0) {
            continue;
        }
        if (!mPrototypeLookup.byId.emplace(row.ID, &row).second) {
            base::LogWarning(
                "[MerchantTable] Duplicate merchant prototype id found: {}. Keeping earliest "
                "entry.",
                row.ID);
            continue;
        }
        mPrototypeLookup.list.push_back(&row);
    }
}

void MerchantTable::EnsureLookup() const {
    if (!mPrototypeLookup.built) {
        BuildLookup();
    }
}

const MerchantPrototype* MerchantTable::GetPrototype(int id) const {
    if (id <= 0) {
        return nullptr;
    }
    EnsureLookup();
    const auto it = mPrototypeLookup.byId.find(id);
    return it == mPrototypeLookup.byId.end() ? nullptr : it->second;
}

std::vector<const MerchantPrototype*> MerchantTable::GetPrototypes() const {
    EnsureLookup();
    return mPrototypeLookup.list;
}

base::Ticks MerchantTable::IntervalTicks() const {
    const double minutes = interval > 0 ? interval : kDefaultIntervalMinutes;
    // Rounding happens on milliseconds, before the change to ticks, so the result is a whole
    // number of milliseconds: 0.5 minutes gives 30000 ms.
    const double ms = std::round(minutes * 60'000.0);
    return static_cast<base::Ticks>(ms) * base::kTicksPerMillisecond;
}

int MerchantTable::GetSpawnCount(MerchantType type) const {
    switch (type) {
        case MerchantType::Seller:
            return initialSellerCount < 0 ? 0 : initialSellerCount;
        case MerchantType::Buyer:
            return initialBuyerCount < 0 ? 0 : initialBuyerCount;
        default:
            return 0;
    }
}

std::string MerchantTable::GetTimelyStory(int index) const {
    if (index < 0 || index >= static_cast<int>(timelyStories.size())) {
        return {};
    }
    return Localization::Get(timelyStories[static_cast<std::size_t>(index)]);
}

}  // namespace Tolvo
