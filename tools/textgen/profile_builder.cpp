/*
 * Gathers the texts of all key files into one list of entries, derives the second language through
 * the caller's converter, lays the overrides on top and then checks the result. The steps depend
 * on that order: overrides look up entries already collected, and the checks must see the final
 * texts. Problems with the content are appended to a shared error list instead of stopping the
 * run, so one pass can report many of them, and entries may be present beside errors. Turning the
 * entries into JSON is a separate step left to the caller.
 */
#include "profile_builder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

namespace textgen {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kKeyFilePrefix = "keys_";
constexpr const char* kOverridesFile = "overrides_zhHant.json";

struct TextFile {
    std::filesystem::path path;
    std::vector<std::pair<std::string, std::string>> texts;  // in the order written
};

// Compares plain ASCII ranges, so the locale plays no part. Digits and underscores may stand
// anywhere, even first.
bool IsLowerSnake(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A text of a view's own code takes the view's type name: "code_" + the type name (a capital,
// then letters and digits) + "_" + digits, as in "code_ConflictSummaryView_000".
bool IsCodeKeyOfAType(std::string_view key) {
    constexpr std::string_view prefix = "code_";
    if (!key.starts_with(prefix)) {
        return false;
    }
    const std::string_view rest = key.substr(prefix.size());
    // Splits at the last underscore, so "ConflictSummaryView_000" gives the type
    // "ConflictSummaryView" and the number "000". An underscore left in the type, as in "A_B_0",
    // fails the letters-and-digits test below.
    const auto split = rest.rfind('_');
    // Refuses an empty type or an empty number; type[0] below relies on the first, and all_of
    // would accept an empty number.
    if (split == std::string_view::npos || split == 0 || split + 1 == rest.size()) {
        return false;
    }
    const std::string_view type = rest.substr(0, split);
    const std::string_view number = rest.substr(split + 1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isAlnum = [&](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return type[0] >= 'A' && type[0] <= 'Z' && std::all_of(type.begin(), type.end(), isAlnum) &&
           std::all_of(number.begin(), number.end(), isDigit);
}

bool IsKeyName(const std::string& key) {
    return IsLowerSnake(key) || IsCodeKeyOfAType(key);
}

// One flat object of key -> text. The JSON reader keeps only the last of a doubled key, so
// doubles are caught while parsing.
bool ReadTextFile(const std::filesystem::path& path, TextFile& out,
                  std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path.string() + ": cannot be read");
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::set<std::string> seen;
    // Depth 1 means the keys of the outermost object; the same name inside a nested object is no
    // double. Returning true keeps every value in the parsed result.
    const auto onEvent = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1) {
            const auto key = parsed.get<std::string>();
            if (!seen.insert(key).second) {
                errors.push_back(path.string() + ": duplicate key '" + key + "'");
            }
        }
        return true;
    };
    // With exceptions off, a syntax error comes back as a discarded value and ends up as an
    // ordinary error entry.
    const Json json = Json::parse(buffer.str(), onEvent, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        errors.push_back(path.string() + ": not a JSON object of key -> text");
        return false;
    }
    out.path = path;
    for (const auto& [key, value] : json.items()) {
        // One bad value costs only its own key: the other texts are still read and the function
        // still returns true, as it does after a duplicate. Callers must look at the errors too,
        // not just at the result.
        if (!value.is_string()) {
            errors.push_back(path.string() + ": the text of '" + key + "' is not a string");
            continue;
        }
        out.texts.emplace_back(key, value.get<std::string>());
    }
    return true;
}

std::vector<std::filesystem::path> KeyFiles(const std::filesystem::path& textDir) {
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(textDir)) {
        const std::string name = item.path().filename().string();
        if (item.is_regular_file() && name.starts_with(kKeyFilePrefix) && name.ends_with(".json")) {
            files.push_back(item.path());
        }
    }
    // Directory iteration has no fixed order. Sorting makes the profile's order repeatable and
    // decides which of two files counts as the first owner of a shared key.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Describe(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) {
        text += (text.empty() ? "" : " ") + item;
    }
    return text.empty() ? "none" : text;
}

void CheckEntry(const Entry& entry, const std::string& where, std::vector<std::string>& errors) {
    if (!IsKeyName(entry.key)) {
        errors.push_back(where + ": key '" + entry.key + "' is not lower snake case");
    }
    if (entry.zhCN.empty()) {
        errors.push_back(where + ": key '" + entry.key + "' has an empty text");
    }
    const Placeholders simplified = ScanPlaceholders(entry.zhCN);
    const Placeholders traditional = ScanPlaceholders(entry.zhHant);
    // A text copied into the other language carries its fault along: report it once.
    const std::string& broken = simplified.error.empty() ? traditional.error : simplified.error;
    // Returns early because a scan that failed holds only the items before the fault, and
    // comparing such partial lists would add a misleading second error.
    if (!broken.empty()) {
        errors.push_back(where + ": key '" + entry.key + "': " + broken);
        return;
    }
    // Sorted copies let a translation reorder its items but not drop, repeat or reformat them:
    // "{0} {1}" matches "{1} {0}", while "{0}" differs from "{0} {0}" and "{1:F0}" from "{1}". The
    // message below keeps the order of the text.
    auto a = simplified.items;
    auto b = traditional.items;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b) {
        errors.push_back(where + ": key '" + entry.key + "': placeholders differ between zhCN (" +
                         Describe(simplified.items) + ") and zhHant (" +
                         Describe(traditional.items) + ")");
    }
}

}  // namespace

// Works on bytes, which suits UTF-8, since no byte of a multi-byte character can equal a brace. In
// "{{{0}}}" the first two braces are skipped as a pair, "{0}" is taken as an item and the last two
// braces are skipped again.
Placeholders ScanPlaceholders(const std::string& text) {
    Placeholders out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool doubled = i + 1 < text.size() && text[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            ++i;
            continue;
        }
        if (c == '}') {
            out.error = "a lone '}' (write '}}' for a brace)";
            return out;
        }
        if (c != '{') {
            continue;
        }
        const auto close = text.find('}', i);
        // An item needs a digit right after its brace; whatever follows up to the closing brace,
        // such as ":F0", is kept as part of the item.
        const bool indexed = i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
        if (close == std::string::npos || !indexed) {
            out.error = "a malformed placeholder at byte " + std::to_string(i) +
                        " (write '{{' for a brace)";
            return out;
        }
        out.items.push_back(text.substr(i, close - i + 1));
        // Continues after the closing brace, which would otherwise be taken for a lone one.
        i = close;
    }
    return out;
}

BuildResult BuildProfile(const std::filesystem::path& textDir, const Converter& toTraditional) {
    BuildResult result;
    std::map<std::string, std::string> owner;  // key -> file that defines it
    // Positions, not pointers, because the entries move when the vector grows.
    std::map<std::string, std::size_t> index;
    for (const auto& path : KeyFiles(textDir)) {
        TextFile file;
        if (!ReadTextFile(path, file, result.errors)) {
            continue;
        }
        for (auto& [key, text] : file.texts) {
            // The first file in name order keeps the key; a later one is reported together with
            // that owner, and its text is dropped.
            if (const auto [it, fresh] = owner.emplace(key, path.string()); !fresh) {
                result.errors.push_back(path.string() + ": key '" + key + "' is also in " +
                                        it->second);
                continue;
            }
            // Taken before the push, when the size is still the position the new entry will get.
            index[key] = result.entries.size();
            result.entries.push_back({key, text, toTraditional(text)});
        }
    }
    // Reported only if nothing else went wrong, so that an unreadable key file doesn't also
    // produce this message.
    if (result.entries.empty() && result.errors.empty()) {
        result.errors.push_back(textDir.string() + ": no keys_*.json with any key");
    }
    const auto overridesPath = textDir / kOverridesFile;
    TextFile overrides;
    if (std::filesystem::exists(overridesPath) &&
        ReadTextFile(overridesPath, overrides, result.errors)) {
        for (auto& [key, text] : overrides.texts) {
            const auto it = index.find(key);
            // An override must match a collected key, so one left behind after a key is renamed
            // shows up as an error.
            if (it == index.end()) {
                result.errors.push_back(overridesPath.string() + ": key '" + key +
                                        "' is in no keys_*.json");
                continue;
            }
            // The override is stored as written, without passing through the converter.
            result.entries[it->second].zhHant = text;
        }
    }
    for (const auto& entry : result.entries) {
        // Every entry's key was put into owner when it was collected, so the lookup finds its
        // file. A fault that came from an override is therefore reported under the key file.
        CheckEntry(entry, owner[entry.key], result.errors);
    }
    return result;
}

std::string ProfileJson(const std::vector<Entry>& entries) {
    // Starts as an explicit array so that no entries give [] instead of null.
    Json list = Json::array();
    for (const auto& entry : entries) {
        // Pairs that each begin with a string become an object, and the ordered JSON type keeps
        // the fields in this order.
        list.push_back({{"key", entry.key}, {"zhCN", entry.zhCN}, {"zhHant", entry.zhHant}});
    }
    Json profile = Json::object();
    profile["entries"] = std::move(list);
    return profile.dump(1) + "\n";
}

}  // namespace textgen
