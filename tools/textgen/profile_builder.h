#pragma once
// Builds the localisation profile from the key files: every key once, a traditional text for each
// (derived, or taken from the overrides), and the same placeholders in both languages.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace textgen {

struct Entry {
    std::string key;
    std::string zhCN;
    std::string zhHant;
};

// Simplified text in, traditional text out.
using Converter = std::function<std::string(const std::string&)>;

struct BuildResult {
    std::vector<Entry> entries;
    std::vector<std::string> errors;  // each names the file and the key
};

// Reads every keys_*.json of the folder (by file name) and the optional overrides_zhHant.json.
BuildResult BuildProfile(const std::filesystem::path& textDir, const Converter& toTraditional);

// {"entries":[{"key":..,"zhCN":..,"zhHant":..},..]}
std::string ProfileJson(const std::vector<Entry>& entries);

// The items "{0}", "{1:F0}" of a composite text, in order; "{{" and "}}" are not items. An
// error text when the braces are malformed.
struct Placeholders {
    std::vector<std::string> items;
    std::string error;
};
Placeholders ScanPlaceholders(const std::string& text);

}  // namespace textgen
