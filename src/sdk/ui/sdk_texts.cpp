/*
 * Looks texts up in a profile that is read once, on first use, and kept for the life of the
 * process. Loading fills two tables: the SDK's own entries by key, which Get and ApplyUnder use,
 * and a map from simplified to traditional text, which InScript uses. The current script is read
 * at each lookup, so changing it leaves labels already filled as they are until ApplyUnder runs
 * again.
 */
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

// Either form may be empty when the profile's entry lacks it; Get handles the gaps.
struct Entry {
    std::string simplified;
    std::string traditional;
};

using Table = std::map<std::string, Entry, std::less<>>;
// Every simplified text of the profile with its traditional form.
using Forms = std::map<std::string, std::string, std::less<>>;

struct Profile {
    Table own;
    Forms forms;
};

// The SDK's own keys of the profile and the forms of all its texts; empty when the profile is
// missing or unreadable.
Profile LoadProfile() {
    Profile loaded;
    const auto text = engine::ReadAsset(kProfile);
    if (!text) {
        base::LogWarning("[Veltra] no text profile: the SDK's texts read as their keys");
        return loaded;
    }
    // With exceptions off, malformed JSON gives a discarded value, which the next check catches.
    const auto profile = nlohmann::json::parse(*text, nullptr, false);
    if (profile.is_discarded() || !profile.contains("entries") || !profile["entries"].is_array()) {
        base::LogError("[Veltra] the text profile is unreadable");
        return loaded;
    }
    for (const auto& entry : profile["entries"]) {
        const std::string key = entry.value("key", std::string());
        Entry forms{entry.value("zhCN", std::string()), entry.value("zhHant", std::string())};
        // Entries of every key count here, not just the SDK's own. For a repeated simplified text
        // the first traditional form stays, while a repeated key below takes the last entry. This
        // step must come before `forms` is moved from.
        if (!forms.simplified.empty() && !forms.traditional.empty()) {
            loaded.forms.emplace(forms.simplified, forms.traditional);
        }
        if (key.starts_with(kOwnPrefix)) {
            loaded.own.insert_or_assign(key, std::move(forms));
        }
    }
    return loaded;
}

// A failed load is kept as well, so the profile is not tried again and its message is logged once.
const Profile& Loaded() {
    static const Profile profile = LoadProfile();
    return profile;
}

const Table& OwnTable() {
    return Loaded().own;
}

Script& Current() {
    static Script script = Script::Simplified;
    return script;
}

// Goes depth first through the whole subtree. A node that names a key gets a label if it has none;
// other nodes keep their text.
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
    // A missing traditional form falls back to the simplified one, and a missing simplified form
    // to the key.
    if (Current() == Script::Traditional && !entry.traditional.empty()) {
        return entry.traditional;
    }
    return entry.simplified.empty() ? std::string(key) : entry.simplified;
}

std::string InScript(std::string_view text) {
    if (Current() == Script::Traditional) {
        const Forms& forms = Loaded().forms;
        if (const auto it = forms.find(text); it != forms.end()) {
            return it->second;
        }
    }
    return std::string(text);
}

void ApplyUnder(engine::Node& root) {
    ApplyTo(root);
}

}  // namespace Veltra::Texts
