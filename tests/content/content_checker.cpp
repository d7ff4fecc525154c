/*
 * Tests the names and amounts that content rows use against the loaded content, and gathers a
 * readable message for each fault instead of stopping at the first. The constructor indexes text
 * keys, sound and effect names and the hero's starting stats once, while pictures and templates
 * are looked up in the assets on demand. The checks return nothing and report through Fail, which
 * appends to one shared problem list. Lines and Display both go through Line, so cost lists and
 * reward cells meet the same rules. The text index points into the Content given at construction,
 * which must outlive the checker.
 */
#include "content/content_checker.h"

#include <algorithm>
#include <string_view>

#include "base/enum_names.h"
#include "engine/resources/assets.h"
#include "game/core/tables/table_manager.h"

namespace content {

using namespace Tolvo;

// The braces and any format part stay in each result, and sorting lets two texts be compared
// whatever their word order: "{1:F0} of {0}" gives "{0}", "{1:F0}".
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            continue;
        }
        // A doubled brace stands for a literal one, so both are stepped over: "{{0}}" yields
        // nothing.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        const auto close = text.find('}', i);
        // Without a closing brace from here on, no later opening brace can be closed either, so
        // the scan ends.
        if (close == std::string::npos) {
            break;
        }
        out.push_back(text.substr(i, close - i + 1));
        i = close;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The load errors are copied, so failed checks never alter content. content.tables is dereferenced
// here and must not be null.
Checker::Checker(const Content& content)
    : c(content), t(*content.tables), problems(content.loadErrors) {
    for (const auto& entry : c.texts.entries) {
        texts.emplace(entry.key, &entry);
    }
    for (const auto& entry : c.sounds.clips) {
        sounds.insert(entry.name);
    }
    for (const auto& entry : c.sounds.bgms) {
        sounds.insert(entry.name);
    }
    for (const auto& entry : c.effects.entries) {
        effects.insert(entry.name);
    }
    for (const auto& stat : t.table_stat.characterInitialStats) {
        if (stat) {
            heroStats.insert(stat->id);
        }
    }
}

void Checker::Key(const std::string& where, const std::string& field, const std::string& key,
                  bool optional) {
    if (key.empty()) {
        if (!optional) {
            Fail("{}: {} has no text key", where, field);
        }
        return;
    }
    if (!texts.contains(key)) {
        Fail("{}: {} names the text key '{}', which no text file has", where, field, key);
    }
}

void Checker::Picture(const std::string& where, const std::string& field, const std::string& path,
                      bool optional) {
    if (path.empty()) {
        if (!optional) {
            Fail("{}: {} has no picture", where, field);
        }
        return;
    }
    // Assets are looked up without the scheme, so "qrc:/a/b.png" is sought as "a/b.png"; the
    // message still shows the path as written.
    const std::string_view asset =
        std::string_view(path).starts_with("qrc:/") ? std::string_view(path).substr(5) : path;
    if (!engine::AssetExists(asset)) {
        Fail("{}: {} names the picture '{}', which is not in the assets", where, field, path);
    }
}

void Checker::Template(const std::string& where, const std::string& field,
                       const std::string& name) {
    if (!engine::AssetExists("scenes/" + name + ".qml")) {
        Fail("{}: {} names the template '{}', which is not in scenes/", where, field, name);
    }
}

void Checker::Line(const std::string& where, const ResourceEntry& line, bool allowEmpty) {
    if (allowEmpty && line.type == ResourceType::Undefine) {
        return;
    }
    switch (line.type) {
        case ResourceType::Item:
            if (!t.table_item.GetItem(line.id)) {
                Fail("{}: names the item {}, which the catalogue lacks", where, line.id);
            }
            break;
        case ResourceType::Currency:
            if (!t.table_economy.GetCurrencyConfig(static_cast<CurrencyID>(line.id))) {
                Fail("{}: names the currency {}, which the economy table lacks", where, line.id);
            }
            break;
        case ResourceType::Treasure:
            Fail("{}: a treasure line is announced but never stored", where);
            break;
        case ResourceType::Undefine:
            Fail("{}: a line without a type", where);
            break;
    }
    // The type is tested as well as the id, or an item whose number equals Coin's would pass.
    if (line.unitAmount &&
        !(line.type == ResourceType::Currency && line.id == static_cast<int>(CurrencyID::Coin))) {
        Fail("{}: only coin may count hours of income", where);
    }
    if (!(line.amount > base::BigDouble(0))) {
        Fail("{}: an amount of {} grants nothing", where, line.amount.ToString());
    }
}

void Checker::Lines(const std::string& where, const std::vector<ResourceEntry>& lines, bool cost) {
    std::set<std::pair<ResourceType, int>> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line(fmt::format("{} line {}", where, i + 1), lines[i]);
        // For a reward list nothing is inserted and repeats pass. In a cost list type and id
        // together form the key: item 5 beside currency 5 is accepted, a second item 5 is
        // reported.
        if (cost && !seen.insert({lines[i].type, lines[i].id}).second) {
            Fail("{}: names {} twice in one cost list", where, lines[i].id);
        }
    }
}

void Checker::Display(const std::string& where, const RewardDisplayData& d) {
    if (d.reward) {
        Line(where, *d.reward);
    }
    Key(where, "overrideName", d.overrideName, true);
    Picture(where, "overrideIcon", d.overrideIcon, true);
}

void Checker::HeroStat(const std::string& where, const std::string& field, StatID id) {
    // None is refused on its own, so it fails even if the stat table were to list it.
    if (id == StatID::None || !heroStats.contains(id)) {
        Fail("{}: {} names the stat {}, which StatTable.json characterInitialStats lacks", where,
             field, static_cast<int>(id));
    }
}

void Checker::RelicEffect(const std::string& where, const std::string& field, RelicEffectID id) {
    if (id == RelicEffectID::None || base::EnumName(id).empty()) {
        Fail("{}: {} names the effect {}, which the game does not know", where, field,
             static_cast<int>(id));
    }
}

const LocalizationSystem::LocalizedEntry* Checker::Text(const std::string& key) const {
    const auto it = texts.find(key);
    return it == texts.end() ? nullptr : it->second;
}

}  // namespace content
