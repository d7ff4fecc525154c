// The texts: each key written once with both scripts and the same placeholders, one name for
// each thing, and every key that a template or the code names.

#include <set>
#include <string>
#include <string_view>

#include "content/checks/topics.h"
#include "content/content_checker.h"

namespace content {

namespace {

// One thing, one name: the words players have met for the main currency, the luck stat, relics
// and two tokens besides the names the game gives them.
struct SecondName {
    std::string_view other;
    std::string_view thing;
    std::string_view name;
};
constexpr SecondName kSecondNames[] = {
    {"金币", "coin", "灵石"},
    {"福缘", "luck stat", "气运"},
    {"运气", "luck stat", "气运"},
    {"遗珍", "relic", "法宝"},
    {"圣物", "relic", "法宝"},
    {"遗宝", "relic", "法宝"},
    {"刷新令", "shop refresh token", "寻宝令"},
    {"道果", "rebirth token", "轮回印"},
};

}  // namespace

void CheckTexts(Checker& check) {
    const Content& c = check.Data();
    std::set<std::string> seen;
    for (const auto& entry : c.texts.entries) {
        const auto file = c.textFiles.find(entry.key);
        const std::string where = fmt::format(
            "{} key '{}'", file == c.textFiles.end() ? "texts:" : file->second, entry.key);
        if (!seen.insert(entry.key).second) {
            check.Fail("{} is written twice", where);
        }
        if (entry.zhCN.empty() || entry.zhHant.empty()) {
            check.Fail("{} has an empty text in a language", where);
        }
        if (Placeholders(entry.zhCN) != Placeholders(entry.zhHant)) {
            check.Fail("{}: placeholders differ between the simplified and the traditional text",
                       where);
        }
        for (const auto& [other, thing, name] : kSecondNames) {
            if (entry.zhCN.find(other) != std::string::npos) {
                check.Fail("{}: calls the {} '{}', which the game calls '{}'", where, thing, other,
                           name);
            }
        }
    }
    for (const auto& use : c.templateTexts) {
        check.Key(use.where, "a label", use.name);
    }
}

void CheckCodeTexts(Checker& check) {
    for (const auto& use : check.Data().codeTexts) {
        check.Key(use.where, "the code", use.name);
    }
}

}  // namespace content
