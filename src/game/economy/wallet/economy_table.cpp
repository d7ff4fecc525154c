/*
 * Finds a currency's row through an index from id to position, and turns the keys stored in a row
 * into localised text. The index is built by Init or by the first lookup and is not refreshed
 * afterwards, so a change to the rows needs another Init.
 */
#include "game/economy/wallet/economy_table.h"

#include "game/ui/localization/localization.h"

namespace Tolvo {

std::string CurrencyMetadata::GetDisplayName() const {
    return Localization::Get(displayName);
}

std::string CurrencyMetadata::GetTypeName() const {
    return Localization::Get(typeName);
}

std::string CurrencyMetadata::GetDesc() const {
    return Localization::Get(description);
}

void EconomyTable::Init() {
    BuildLookup();
}

void EconomyTable::BuildLookup() const {
    // Replaces any earlier index with an empty one, so ids whose rows are gone do not survive a
    // rebuild.
    mLookups.emplace();
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        mLookups->emplace(currencies[i].id, i);  // keeps the first row of an id
    }
}

const CurrencyMetadata* EconomyTable::GetCurrencyConfig(CurrencyID id) const {
    if (!mLookups) {
        BuildLookup();
    }
    const auto it = mLookups->find(id);
    return it == mLookups->end() ? nullptr : &currencies[it->second];
}

std::string EconomyTable::GetCurrencyTypeName(CurrencyID id) const {
    const auto* config = GetCurrencyConfig(id);
    if (!config || config->typeName.empty()) {
        return Localization::Get("common_currency");
    }
    return config->GetTypeName();
}

}  // namespace Tolvo
