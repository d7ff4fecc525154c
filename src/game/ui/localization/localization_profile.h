#pragma once
// The localisation profile: every text key with its simplified and traditional Chinese text, in
// the order the designers wrote them. It is compiled in as the asset
// "text/LocalizationProfile.json" = {"entries":[{"key":..,"zhCN":..,"zhHant":..},..]}.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/localization/localization.h"

namespace Tolvo::LocalizationSystem {

struct LocalizedEntry {
    std::string key;
    std::string zhCN;
    std::string zhHant;
};
BOOST_DESCRIBE_STRUCT(LocalizedEntry, (), (key, zhCN, zhHant))

struct LocalizationProfile {
    std::vector<LocalizedEntry> entries;

    // The entry's text in a language: traditional falls back to simplified, simplified to the key.
    static std::string Resolve(const LocalizedEntry& entry, Language lang);
    // The first entry of the key, resolved; the key itself when there is none.
    std::string GetText(std::string_view key, Language lang) const;

    // The profile in a JSON text; nothing (and an error in the log) when it cannot be read.
    static std::optional<LocalizationProfile> FromJson(std::string_view json);
    // The compiled-in profile; nothing (and a line in the log) when it is missing or unreadable.
    static std::optional<LocalizationProfile> LoadAsset();
};
BOOST_DESCRIBE_STRUCT(LocalizationProfile, (), (entries))

}  // namespace Tolvo::LocalizationSystem
