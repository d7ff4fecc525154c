#include "sdk/ui/sdk_texts.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>

#include "base/log.h"
#include "engine/resources/assets.h"
#include "engine/scene/node.h"
#include "engine/ui/item_properties.h"
#include "engine/ui/label.h"

namespace Veltra::Texts {

namespace {

constexpr std::string_view kProfile = "text/LocalizationProfile.json";
constexpr std::string_view kOwnPrefix = "sdk_";

struct Entry {
    std::string simplified;
    std::string traditional;
};

using Table = std::map<std::string, Entry, std::less<>>;

// Only the SDK's own keys of the profile; an empty table when it is missing or unreadable.
Table LoadTable() {
    Table table;
    const auto text = engine::ReadAsset(kProfile);
    if (!text) {
        base::LogWarning("[Veltra] no text profile: the SDK's texts read as their keys");
        return table;
    }
    const auto profile = nlohmann::json::parse(*text, nullptr, false);
    if (profile.is_discarded() || !profile.contains("entries") || !profile["entries"].is_array()) {
        base::LogError("[Veltra] the text profile is unreadable");
        return table;
    }
    for (const auto& entry : profile["entries"]) {
        const std::string key = entry.value("key", std::string());
        if (key.starts_with(kOwnPrefix)) {
            table.insert_or_assign(key, Entry{entry.value("zhCN", std::string()),
                                              entry.value("zhHant", std::string())});
        }
    }
    return table;
}

const Table& OwnTable() {
    static const Table table = LoadTable();
    return table;
}

Script& Current() {
    static Script script = Script::Simplified;
    return script;
}

void ApplyTo(engine::Node& node) {
    if (const auto key = engine::TextProperty(node, "textKey"); key && !key->empty()) {
        node.GetOrAddComponent<engine::Label>().SetText(Get(*key));
    }
    for (const auto& child : node.Children()) {
        ApplyTo(*child);
    }
}

}  // namespace

void SetScript(Script script) {
    Current() = script;
}

Script CurrentScript() {
    return Current();
}

std::string Get(std::string_view key) {
    const Table& table = OwnTable();
    const auto it = table.find(key);
    if (it == table.end()) {
        return std::string(key);
    }
    const Entry& entry = it->second;
    if (Current() == Script::Traditional && !entry.traditional.empty()) {
        return entry.traditional;
    }
    return entry.simplified.empty() ? std::string(key) : entry.simplified;
}

void ApplyUnder(engine::Node& root) {
    ApplyTo(root);
}

}  // namespace Veltra::Texts
