#pragma once
// The content check's reporting core. Each topic's checks report through one Checker, which
// also answers the questions they share: does a text key, picture, template, sound or effect
// exist, and is a reward or cost line sound.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "content/content_check.h"

namespace Tolvo {
struct ResourceEntry;
struct RewardDisplayData;
enum class StatID;
enum class RelicEffectID;
}  // namespace Tolvo

namespace content {

// The indices of a text's placeholders ({0}, {1:F0}), sorted, each once per use.
std::vector<std::string> Placeholders(const std::string& text);

// Collects problems; every check names where it looked.
class Checker {
public:
    explicit Checker(const Content& content);

    const Content& Data() const { return c; }
    const Tolvo::TableManager& Tables() const { return t; }
    // Everything found so far, the load errors first.
    std::vector<std::string> TakeProblems() { return std::move(problems); }

    template <class... Args>
    void Fail(fmt::format_string<Args...> format, Args&&... args) {
        problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // A key that must resolve; an optional one may be empty.
    void Key(const std::string& where, const std::string& field, const std::string& key,
             bool optional = false);
    void Picture(const std::string& where, const std::string& field, const std::string& path,
                 bool optional = false);
    void Template(const std::string& where, const std::string& field, const std::string& name);
    // One reward or cost line: it names something that exists and is written the way the
    // resource road expects.
    void Line(const std::string& where, const Tolvo::ResourceEntry& line, bool allowEmpty = false);
    void Lines(const std::string& where, const std::vector<Tolvo::ResourceEntry>& lines, bool cost);
    // A reward cell: its line, and the name and picture that may stand in for the line's own.
    void Display(const std::string& where, const Tolvo::RewardDisplayData& d);
    // A stat a row grants or asks for: one the hero has. The loader takes any number.
    void HeroStat(const std::string& where, const std::string& field, Tolvo::StatID id);
    // The effect of a relic or a skin: one the game reads, never None.
    void RelicEffect(const std::string& where, const std::string& field, Tolvo::RelicEffectID id);

    // The entry of a text key, or null.
    const Tolvo::LocalizationSystem::LocalizedEntry* Text(const std::string& key) const;
    bool HasSound(const std::string& name) const { return sounds.contains(name); }
    bool HasEffect(const std::string& name) const { return effects.contains(name); }

private:
    const Content& c;
    const Tolvo::TableManager& t;
    std::map<std::string, const Tolvo::LocalizationSystem::LocalizedEntry*> texts;
    std::set<std::string> sounds;
    std::set<std::string> effects;
    // The hero's stats: the stat table's characterInitialStats, which the hero starts from.
    std::set<Tolvo::StatID> heroStats;
    std::vector<std::string> problems;
};

}  // namespace content
