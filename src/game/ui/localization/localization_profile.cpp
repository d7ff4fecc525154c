/*
 * Loads the profile from its JSON asset and picks an entry's text for a language. A missing asset
 * is logged as a warning and unreadable JSON as an error; both come back as nullopt.
 */
#include "game/ui/localization/localization_profile.h"

#include <algorithm>

#include "base/json_codec.h"
#include "base/log.h"
#include "engine/resources/assets.h"

namespace Tolvo::LocalizationSystem {

std::string LocalizationProfile::Resolve(const LocalizedEntry& entry, Language lang) {
    // An empty translation falls through: ZhHant without zhHant text gives zhCN, and if that is
    // empty too, the key.
    if (lang == Language::ZhHant && !entry.zhHant.empty()) {
        return entry.zhHant;
    }
    return entry.zhCN.empty() ? entry.key : entry.zhCN;
}

std::string LocalizationProfile::GetText(std::string_view key, Language lang) const {
    if (key.empty()) {
        return std::string(key);
    }
    // Scans the entries in order without an index, so the cost grows with the profile and a
    // repeated key yields its first entry.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const LocalizedEntry& entry) { return entry.key == key; });
    return it == entries.end() ? std::string(key) : Resolve(*it, lang);
}

std::optional<LocalizationProfile> LocalizationProfile::FromJson(std::string_view json) {
    auto profile = base::DeserializeJson<LocalizationProfile>(json);
    if (!profile) {
        base::LogError("[Localization] the profile cannot be read: {}", profile.error().ToString());
        return std::nullopt;
    }
    return std::move(*profile);
}

std::optional<LocalizationProfile> LocalizationProfile::LoadAsset() {
    const std::string path = "text/" + std::string(Localization::ProfileResourcesPath) + ".json";
    const auto text = engine::ReadAsset(path);
    if (!text) {
        base::LogWarning("[Localization] no profile at {}: every key shows itself", path);
        return std::nullopt;
    }
    return FromJson(*text);
}

}  // namespace Tolvo::LocalizationSystem
