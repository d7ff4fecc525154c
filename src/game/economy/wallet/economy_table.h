#pragma once
// The display rows of the currencies and the economy's global numbers. Every value comes from the
// asset; the table sets no defaults of its own.

#include <boost/describe.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "game/economy/resource_entry.h"

namespace Tolvo {

struct CurrencyMetadata {
    CurrencyID id = CurrencyID::None;
    std::string displayName;  // localisation keys
    std::string typeName;
    std::string description;
    std::string icon;   // resource path of the picture
    base::Color color;  // amounts and reward pop-ups of this currency

    std::string GetDisplayName() const;
    std::string GetTypeName() const;
    std::string GetDesc() const;
};
BOOST_DESCRIBE_STRUCT(CurrencyMetadata, (), (id, displayName, typeName, description, icon, color))

struct EconomyTable {
    std::vector<CurrencyMetadata> currencies;
    double maxOfflineTimeMins = 0;      // base cap of offline time
    int ngTokenRewardAmount = 0;        // rebirth tokens of one run's reward
    int refreshPointTransformRate = 0;  // spent refresh tokens per refresh point

    // Builds the lookup; the first row of an id wins.
    void Init();
    // The row of a currency, or null; builds the lookup first when needed.
    const CurrencyMetadata* GetCurrencyConfig(CurrencyID id) const;
    // The localised type name, or "common_currency" when there is none.
    std::string GetCurrencyTypeName(CurrencyID id) const;

private:
    void BuildLookup() const;
    mutable std::optional<std::map<CurrencyID, std::size_t>> mLookups;  // row index by id
};
BOOST_DESCRIBE_STRUCT(EconomyTable, (),
                      (currencies, maxOfflineTimeMins, ngTokenRewardAmount,
                       refreshPointTransformRate))

}  // namespace Tolvo
