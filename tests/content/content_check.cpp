#include "content/content_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "base/table_loader.h"
#include "content/rounded_rectangles.h"
#include "engine/audio/audio_clip_loader.h"
#include "engine/resources/assets.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/minigame/mini_game_types.h"
#include "game/platform/platform_build_profile.h"

// Qt's headers come last: their keywords would clash with the game's names.
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace content {

using namespace Tolvo;

namespace {

constexpr int kGuideQuestEvent = 1007;     // OnQuestChange: the step's int is a quest id
constexpr int kAchievementLastLevel = 18;  // an achievement is granted on the 18th boss

// The multi-parry factors are indexed by the number deflected: none for one, then two steps.
constexpr std::size_t kMultiParryFactors = 3;
// The kit's rounded rectangle: the one template whose Rectangle sets its own radius.
constexpr std::string_view kRoundRectTemplate = "scenes/kit/RoundRect.qml";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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

// The indices of a text's placeholders ({0}, {1:F0}), sorted, each once per use.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        const auto close = text.find('}', i);
        if (close == std::string::npos) {
            break;
        }
        out.push_back(text.substr(i, close - i + 1));
        i = close;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Collects problems; every check names where it looked.
class Checker {
public:
    explicit Checker(const Content& content) : c(content), t(*content.tables) {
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
    }

    std::vector<std::string> Run() {
        problems = c.loadErrors;
        Texts();
        Sounds();
        Effects();
        Levels();
        Quests();
        Guide();
        Items();
        Skills();
        Buildings();
        Others();
        Activities();
        MiniGames();
        CodeNames();
        BuiltPictures();
        DistinctItemIcons();
        DistinctThingNames();
        DistinctSkillIcons();
        DistinctBookCovers();
        DistinctSounds();
        return problems;
    }

private:
    template <class... Args>
    void Fail(fmt::format_string<Args...> format, Args&&... args) {
        problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // A key that must resolve; an optional one may be empty.
    void Key(const std::string& where, const std::string& field, const std::string& key,
             bool optional = false) {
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

    void Picture(const std::string& where, const std::string& field, const std::string& path,
                 bool optional = false) {
        if (path.empty()) {
            if (!optional) {
                Fail("{}: {} has no picture", where, field);
            }
            return;
        }
        const std::string_view asset =
            std::string_view(path).starts_with("qrc:/") ? std::string_view(path).substr(5) : path;
        if (!engine::AssetExists(asset)) {
            Fail("{}: {} names the picture '{}', which is not in the assets", where, field, path);
        }
    }

    void Template(const std::string& where, const std::string& field, const std::string& name) {
        if (!engine::AssetExists("scenes/" + name + ".qml")) {
            Fail("{}: {} names the template '{}', which is not in scenes/", where, field, name);
        }
    }

    // One reward or cost line: it names something that exists and is written the way the
    // resource road expects.
    void Line(const std::string& where, const ResourceEntry& line, bool allowEmpty = false) {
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
                    Fail("{}: names the currency {}, which the economy table lacks", where,
                         line.id);
                }
                break;
            case ResourceType::Treasure:
                Fail("{}: a treasure line is announced but never stored", where);
                break;
            case ResourceType::Undefine:
                Fail("{}: a line without a type", where);
                break;
        }
        if (line.unitAmount && !(line.type == ResourceType::Currency &&
                                 line.id == static_cast<int>(CurrencyID::Coin))) {
            Fail("{}: only coin may count hours of income", where);
        }
        if (!(line.amount > base::BigDouble(0))) {
            Fail("{}: an amount of {} grants nothing", where, line.amount.ToString());
        }
    }

    void Lines(const std::string& where, const std::vector<ResourceEntry>& lines, bool cost) {
        std::set<std::pair<ResourceType, int>> seen;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line(fmt::format("{} line {}", where, i + 1), lines[i]);
            if (cost && !seen.insert({lines[i].type, lines[i].id}).second) {
                Fail("{}: names {} twice in one cost list", where, lines[i].id);
            }
        }
    }

    void Texts() {
        std::set<std::string> seen;
        for (const auto& entry : c.texts.entries) {
            const auto file = c.textFiles.find(entry.key);
            const std::string where = fmt::format(
                "{} key '{}'", file == c.textFiles.end() ? "texts:" : file->second, entry.key);
            if (!seen.insert(entry.key).second) {
                Fail("{} is written twice", where);
            }
            if (entry.zhCN.empty() || entry.zhHant.empty()) {
                Fail("{} has an empty text in a language", where);
            }
            if (Placeholders(entry.zhCN) != Placeholders(entry.zhHant)) {
                Fail("{}: placeholders differ between the simplified and the traditional text",
                     where);
            }
            for (const auto& [other, thing, name] : kSecondNames) {
                if (entry.zhCN.find(other) != std::string::npos) {
                    Fail("{}: calls the {} '{}', which the game calls '{}'", where, thing, other,
                         name);
                }
            }
        }
        for (const auto& use : c.templateTexts) {
            Key(use.where, "a label", use.name);
        }
    }

    void Sounds() {
        auto clips = [&](const char* list, const std::vector<SFXClipEntry>& entries) {
            std::set<std::string> names;
            for (const auto& entry : entries) {
                const std::string where =
                    fmt::format("SFXAssetTable.json {} '{}'", list, entry.name);
                if (!names.insert(entry.name).second) {
                    Fail("{}: named twice", where);
                }
                if (entry.clips.empty()) {
                    Fail("{}: has no clip", where);
                }
                for (const auto& clip : entry.clips) {
                    if (!c.decodedClips.contains(clip)) {
                        Fail("{}: the clip '{}' is missing or cannot be decoded", where, clip);
                    }
                }
            }
        };
        clips("clips", c.sounds.clips);
        clips("bgms", c.sounds.bgms);
        if (std::none_of(c.sounds.bgms.begin(), c.sounds.bgms.end(), [&](const auto& entry) {
                return entry.name == c.sounds.defaultLooperMusic;
            })) {
            Fail("SFXAssetTable.json: the default music '{}' is no music entry",
                 c.sounds.defaultLooperMusic);
        }
        for (const auto& use : c.soundUses) {
            if (!sounds.contains(use.name)) {
                Fail("{}: plays the sound '{}', which the sound table lacks", use.where, use.name);
            }
        }
    }

    void Effects() {
        std::set<std::string> names;
        for (const auto& row : c.effects.entries) {
            const std::string where = fmt::format("VFXAssetTable.json '{}'", row.name);
            if (!names.insert(row.name).second) {
                Fail("{}: named twice", where);
            }
            Template(where, "scene", row.scene);
        }
        for (const auto& use : c.effectUses) {
            if (!effects.contains(use.name)) {
                Fail("{}: shows the effect '{}', which the effect table lacks", use.where,
                     use.name);
            }
        }
        for (const auto& use : c.templatePictures) {
            Picture(use.where, "a picture", use.name);
        }
        for (const auto& use : c.roundedRectangles) {
            Fail(
                "{}: a Rectangle with the radius '{}' keeps its corner picture while hidden; "
                "write RoundRect with 'corner: {}'",
                use.where, use.name, use.name);
        }
    }

    void Levels() {
        const LevelTable& levels = t.table_level;
        if (levels.maxLevel <= kAchievementLastLevel) {
            Fail("LevelTable.json: maxLevel {} leaves the achievement of level {} out of reach",
                 levels.maxLevel, kAchievementLastLevel);
        }
        if (levels.autoAtkUnlock < 1 || levels.autoAtkUnlock > levels.maxLevel) {
            Fail("LevelTable.json: autoAtkUnlock {} is no level of the run", levels.autoAtkUnlock);
        }
        const std::pair<const char*, const LvPiecewiseConfig*> curves[] = {
            {"minionHPs", &levels.minionHPs},
            {"minionRewards", &levels.minionRewards},
            {"minionGroupRewards", &levels.minionGroupRewards},
            {"bossHPs", &levels.bossHPs},
            {"bossRewards", &levels.bossRewards},
            {"bossSpecialRewards", &levels.bossSpecialRewards}};
        for (const auto& [name, curve] : curves) {
            if (curve->explicitList.empty()) {
                Fail("LevelTable.json: the curve {} has no values", name);
            }
        }
        for (std::size_t i = 1; i < levels.ngConfigs.size(); ++i) {
            if (levels.ngConfigs[i].ng <= levels.ngConfigs[i - 1].ng) {
                Fail("LevelTable.json: ngConfigs row {} does not ascend", i + 1);
            }
        }
        // Damage prints every digit and the largest unit is 1e8: keep the hardest boss readable.
        const int lastNg = levels.ngConfigs.empty() ? 0 : levels.ngConfigs.back().ng;
        if (!(levels.GetBossHP(levels.maxLevel, lastNg) < base::BigDouble(1e12))) {
            Fail("LevelTable.json: the last boss of the last rebirth step has {} hit points",
                 levels.GetBossHP(levels.maxLevel, lastNg).ToString());
        }
        if (static_cast<int>(levels.levelConfigs.size()) != levels.maxLevel) {
            Fail("LevelTable.json: {} level rows for maxLevel {}", levels.levelConfigs.size(),
                 levels.maxLevel);
        }
        std::map<std::string, int> bossNames;
        std::map<std::string, int> bossModels;
        for (std::size_t i = 0; i < levels.levelConfigs.size(); ++i) {
            const LevelConfig& level = levels.levelConfigs[i];
            const std::string where = fmt::format("LevelTable.json level {}", level.ID);
            if (level.ID != static_cast<int>(i) + 1) {
                Fail("{}: row {} should be level {}", where, i + 1, i + 1);
            }
            Key(where, "levelName", level.levelName);
            Key(where, "levelDesc", level.levelDesc);
            Key(where, "minionName", level.minionName);
            Key(where, "bossName", level.bossName);
            Key(where, "bossInitDesc", level.bossInitDesc);
            Key(where, "bossNextDesc", level.bossNextDesc);
            Picture(where, "minionModel.model", level.minionModel.model);
            Picture(where, "bossModel.model", level.bossModel.model);
            if (level.bossBattleTime <= 0) {
                Fail("{}: bossBattleTime {} falls back to the default", where,
                     level.bossBattleTime);
            }
            for (const auto& resist : level.bossResistances) {
                if (resist.type == SkillStyle::Default || resist.resistant < 0 ||
                    resist.resistant >= 100) {
                    Fail("{}: a resistance must name a style and stay below 100 %", where);
                }
            }
            // Each level has a boss of its own: a name and a figure no other level uses.
            if (auto [it, fresh] = bossNames.emplace(level.bossName, level.ID); !fresh) {
                Fail("{}: the boss '{}' is level {}'s already", where, level.bossName, it->second);
            }
            if (auto [it, fresh] = bossModels.emplace(level.bossModel.model, level.ID); !fresh) {
                Fail("{}: the boss figure '{}' is level {}'s already", where, level.bossModel.model,
                     it->second);
            }
        }
        // Neighbouring levels may send the same minions, but a boss never looks like one.
        std::map<std::string, int> minionModels;
        for (const LevelConfig& level : levels.levelConfigs) {
            minionModels.emplace(level.minionModel.model, level.ID);
        }
        for (const LevelConfig& level : levels.levelConfigs) {
            if (auto it = minionModels.find(level.bossModel.model); it != minionModels.end()) {
                Fail("LevelTable.json level {}: the boss figure '{}' is the minion of level {}",
                     level.ID, level.bossModel.model, it->second);
            }
        }
    }

    void Quests() {
        const auto& quests = t.table_quest.MainQuests;
        const int maxLevel = t.table_level.maxLevel;
        if (!quests.empty() && quests.front().type != QuestType::MinionKill) {
            Fail(
                "QuestTable.json quest 1: the first quest must count minions (no check runs at "
                "a rebirth)");
        }
        for (std::size_t i = 0; i < quests.size(); ++i) {
            const QuestConfig& quest = quests[i];
            const std::string where = fmt::format("QuestTable.json quest {}", quest.ID);
            if (quest.ID != static_cast<int>(i) + 1) {
                Fail("{}: row {} should be quest {} (the line runs 1..N without gaps)", where,
                     i + 1, i + 1);
            }
            Key(where, "description", quest.description);
            Key(where, "explainDesc", quest.explainDesc);
            if (const auto* text = Text(quest.description)) {
                for (const auto& placeholder : Placeholders(text->zhCN)) {
                    if (placeholder.rfind("{0", 0) != 0 && placeholder.rfind("{1", 0) != 0) {
                        Fail("{}: description uses {}, but only {{0}} and {{1}} are given", where,
                             placeholder);
                    }
                }
            }
            if (quest.functionUnlock.enable) {
                Key(where, "functionUnlock.desc", quest.functionUnlock.desc);
                Picture(where, "functionUnlock.icon", quest.functionUnlock.icon);
            }
            Lines(where + " rewards", quest.rewards, false);
            for (const auto& reward : quest.rewards) {
                // The line replays every run: a single-copy item still owned blocks the claim.
                const ItemData* item =
                    reward.type == ResourceType::Item ? t.table_item.GetItem(reward.id) : nullptr;
                if (item && Inventory::IsSingleOwnershipItem(item)) {
                    Fail("{}: rewards the single-copy item {}, which blocks the claim in run two",
                         where, reward.id);
                }
            }
            if (quest.type == QuestType::FinalQuest && i + 1 != quests.size()) {
                Fail("{}: a closing quest before the last row stops the line", where);
            }
            QuestTarget(where, quest, maxLevel);
        }
    }

    void QuestTarget(const std::string& where, const QuestConfig& quest, int maxLevel) {
        const double value = quest.targetValue.ToDouble();
        switch (quest.type) {
            case QuestType::Skill:
                if (!t.table_skill.GetSkillByID(quest.targetID)) {
                    Fail("{}: names the skill {}, which the skill table lacks", where,
                         quest.targetID);
                }
                break;
            case QuestType::ItemEquip:
            case QuestType::ItemOwn:
                if (!t.table_item.GetItem(quest.targetID)) {
                    Fail("{}: names the item {}, which the catalogue lacks", where, quest.targetID);
                }
                break;
            case QuestType::BossDefeat:
                if (quest.targetID < 1 || quest.targetID > maxLevel) {
                    Fail("{}: names level {}, which the run does not have", where, quest.targetID);
                }
                break;
            case QuestType::MinionKill:
                if (quest.targetID > maxLevel) {
                    Fail("{}: counts minions of level {}, which the run does not have", where,
                         quest.targetID);
                }
                break;
            case QuestType::BuildingState:
                if (const auto* row = t.table_simulation.GetBuildingConfig(quest.targetID)) {
                    if (row->unlockQuestID > quest.ID) {
                        Fail("{}: the building {} opens only at quest {}", where, quest.targetID,
                             row->unlockQuestID);
                    }
                } else {
                    Fail("{}: names the building {}, which the building table lacks", where,
                         quest.targetID);
                }
                break;
            case QuestType::StatValue:
                if (!t.table_stat.GetStatMetaData(static_cast<StatID>(quest.targetID))) {
                    Fail("{}: names the stat {}, which the stat table lacks", where,
                         quest.targetID);
                }
                break;
            case QuestType::ShopState:
                if (value > static_cast<double>(t.table_shop.levelConfigs.size())) {
                    Fail("{}: asks for shop level {}, past the last one", where, value);
                }
                break;
            case QuestType::InventoryState:
                if (value > t.table_item.InventoryMaxLevel()) {
                    Fail("{}: asks for bag level {}, past the last one", where, value);
                }
                break;
            case QuestType::FinalQuest:
                break;
        }
        if (quest.type != QuestType::FinalQuest && quest.type != QuestType::ItemEquip &&
            quest.type != QuestType::BossDefeat && !(value > 0)) {
            Fail("{}: a target of {} holds at once", where, value);
        }
    }

    void Guide() {
        const int quests = static_cast<int>(t.table_quest.MainQuests.size());
        int previous = -1;
        for (const auto& step : c.guide.steps) {
            const std::string where = fmt::format("GuideTable.json step {}", step.id);
            if (step.id <= previous) {
                Fail("{}: steps run in ascending ids", where);
            }
            previous = step.id;
            Key(where, "desc", step.desc);
            Key(where, "screenText", step.screenText, true);
            Picture(where, "screenIcon", step.screenIcon, true);
            if (step.trigger.evt == kGuideQuestEvent && step.trigger.intData > quests) {
                Fail("{}: waits for quest {}, which the line does not have", where,
                     step.trigger.intData);
            }
        }
    }

    void Items() {
        const ItemDatabase& items = t.table_item;
        for (const ItemData* item : items.AllItems()) {
            const std::string where = fmt::format("ItemDatabase.json item {}", item->ID);
            Key(where, "name", item->name);
            Key(where, "description", item->description);
            Picture(where, "icon", item->icon);
            if (const auto* material = dynamic_cast<const MaterialItem*>(item)) {
                Key(where, "usageDec", material->usageDec);
            }
            if (const auto* book = dynamic_cast<const BookItem*>(item)) {
                if (!t.table_skill.GetSkillByID(book->skillID)) {
                    Fail("{}: teaches the skill {}, which the skill table lacks", where,
                         book->skillID);
                }
            }
        }
        for (const auto& relic : items.relics) {
            const std::string where = fmt::format("ItemDatabase.json relic {}", relic.ID);
            Key(where, "name", relic.name);
            Key(where, "description", relic.description);
            Key(where, "functionDesc", relic.functionDesc);
            Picture(where, "icon", relic.icon);
        }
        for (const auto& row : items.itemCategoryNames) {
            Key(fmt::format("ItemDatabase.json category {}", static_cast<int>(row.category)),
                "displayName", row.displayName);
        }
        for (const auto& row : items.itemSubTypeNames) {
            Key(fmt::format("ItemDatabase.json sub type {}", static_cast<int>(row.subType)),
                "displayName", row.displayName);
        }
        for (const auto& row : items.inventoryLevelConfigs) {
            Lines(fmt::format("ItemDatabase.json bag level {} costs", row.level), row.costs, true);
        }
        Picture("ItemDatabase.json", "book_part_common_tex", items.book_part_common_tex);
        Picture("ItemDatabase.json", "goods_part_common_tex", items.goods_part_common_tex);
        for (int id : items.rareItemAnnouncementPool) {
            if (!items.GetItem(id)) {
                Fail(
                    "ItemDatabase.json rareItemAnnouncementPool: names the item {}, which the "
                    "catalogue lacks",
                    id);
            }
        }
    }

    void Skills() {
        const SkillDatabase& skills = t.table_skill;
        if (!skills.GetSkillByID(skills.defaultSkillID)) {
            Fail("SkillDatabase.json: the default skill {} is no row", skills.defaultSkillID);
        }
        for (const auto& skill : skills.skills) {
            const std::string where = fmt::format("SkillDatabase.json skill {}", skill.ID);
            Key(where, "name", skill.name);
            Key(where, "description", skill.description);
            Picture(where, "icon", skill.icon);
            if (!skills.GetQualityConstant(skill.quality)) {
                Fail("{}: its quality {} has no quality row", where,
                     static_cast<int>(skill.quality));
            }
        }
        for (const auto& style : skills.styleConfigs) {
            Key(fmt::format("SkillDatabase.json style {}", static_cast<int>(style.style)), "name",
                style.name);
        }
    }

    void Buildings() {
        const SimulationTable& sim = t.table_simulation;
        const int quests = static_cast<int>(t.table_quest.MainQuests.size());
        Picture("SimulationTable.json", "icon_constructing", sim.icon_constructing);
        for (const auto& row : sim.buildings) {
            const std::string where = fmt::format("SimulationTable.json building {}", row.ID);
            Key(where, "displayName", row.displayName);
            Key(where, "description", row.description);
            Picture(where, "texture", row.texture);
            if (row.unlockQuestID < 2 || row.unlockQuestID > quests) {
                Fail("{}: unlockQuestID {} is no later quest of the line", where,
                     row.unlockQuestID);
            }
            for (const auto& requirement : row.upgradeRequirements) {
                Lines(fmt::format("{} threshold {} costs", where, requirement.levelThreshold),
                      requirement.costs, true);
            }
        }
    }

    // What the activity and leaderboard rules demand of their tables: day rows numbered 1..N
    // (an empty check-in row would start a new round on every query), stages that grow, a row
    // for every club task and for the two entry points of the entrance page, and a
    // presentation for each of the three boards.
    void Activities() {
        const ActivityTable& activity = t.table_activity;
        if (activity.dailyCheckinRewards.empty()) {
            Fail("ActivityTable.json check-in: no day");
        }
        for (std::size_t i = 0; i < activity.dailyCheckinRewards.size(); ++i) {
            const auto& row = activity.dailyCheckinRewards[i];
            if (row.id != static_cast<int>(i) + 1) {
                Fail("ActivityTable.json check-in: row {} should be day {} (1..N without gaps)",
                     i + 1, i + 1);
            }
            if (!row.firstRoundReward || !row.firstRoundReward->reward || !row.generalReward ||
                !row.generalReward->reward) {
                Fail("ActivityTable.json check-in day {}: both rewards must be set", row.id);
            }
        }
        for (std::size_t i = 0; i < activity.dailyShareRewards.size(); ++i) {
            if (activity.dailyShareRewards[i].id != static_cast<int>(i) + 1) {
                Fail("ActivityTable.json share: row {} should be share {} (1..N without gaps)",
                     i + 1, i + 1);
            }
        }
        int previous = 0;
        for (const auto& row : activity.inviterRewards) {
            if (row.requireAmount < 1 || row.requireAmount <= previous) {
                Fail(
                    "ActivityTable.json invitation stage {}: requireAmount {} must be at least 1 "
                    "and above the stage before",
                    row.stageID, row.requireAmount);
            }
            previous = row.requireAmount;
        }
        for (const UserClubInteractType type :
             {UserClubInteractType::Join, UserClubInteractType::Like, UserClubInteractType::Comment,
              UserClubInteractType::Post}) {
            if (std::none_of(activity.dailyInteractRewards.begin(),
                             activity.dailyInteractRewards.end(),
                             [type](const auto& row) { return row.id == type; })) {
                Fail("ActivityTable.json club: no row for task {}", static_cast<int>(type));
            }
        }
        for (const EntrySource source : {EntrySource::QuickAccess, EntrySource::Desktop}) {
            if (std::none_of(activity.dailyEntranceRewards.begin(),
                             activity.dailyEntranceRewards.end(),
                             [source](const auto& row) { return row.source == source; })) {
                Fail("ActivityTable.json entrance: no row for entry point {}",
                     static_cast<int>(source));
            }
        }
        const auto& coin = activity.dailyCoinReward;
        if (!coin || coin->type != ResourceType::Currency ||
            coin->id != static_cast<int>(CurrencyID::Coin) || !coin->unitAmount) {
            Fail("ActivityTable.json dailyCoinReward: must be coin counted in hours of income");
        }

        const RankingTable& ranking = t.table_ranking;
        Key("RankingTable.json", "defaultPlayerName", ranking.defaultPlayerName);
        Picture("RankingTable.json", "defaultPlayerAvatar", ranking.defaultPlayerAvatar);
        for (std::size_t i = 0; i < ranking.defaultAvatars.size(); ++i) {
            Picture(fmt::format("RankingTable.json defaultAvatars line {}", i + 1), "picture",
                    ranking.defaultAvatars[i]);
        }
        for (const RankingType type :
             {RankingType::TotalLevels, RankingType::HighestPower, RankingType::BestClearTime}) {
            const std::string where =
                fmt::format("RankingTable.json board {}", static_cast<int>(type));
            const RankingTypeMetaData* meta = ranking.GetMeta(type);
            if (!meta) {
                Fail("{}: no presentation", where);
                continue;
            }
            Picture(where, "badge", meta->badge);
            Key(where, "leaderBoardTitle", meta->leaderBoardTitle);
            Key(where, "rankingTitle", meta->rankingTitle);
            Key(where, "rankingExplain", meta->rankingExplain);
        }
    }

    void Others() {
        for (const auto& currency : t.table_economy.currencies) {
            const std::string where =
                fmt::format("EconomyTable.json currency {}", static_cast<int>(currency.id));
            Key(where, "displayName", currency.displayName);
            Key(where, "description", currency.description);
            Picture(where, "icon", currency.icon);
        }
        for (const auto& meta : t.table_stat.metadata) {
            const std::string where =
                fmt::format("StatTable.json stat {}", static_cast<int>(meta.id));
            Key(where, "displayName", meta.displayName);
            Key(where, "description", meta.description, true);
            Picture(where, "icon", meta.icon);
        }
        for (const auto& reward : t.table_reward.rewardMap) {
            const std::string where = fmt::format("RewardTable.json gift '{}'", reward.id);
            Key(where, "name", reward.name);
            Picture(where, "icon", reward.icon);
            Line(where, reward.reward);
        }
        for (const auto& level : t.table_shop.levelConfigs) {
            for (const auto& entry : level.itemUnlockList) {
                if (entry.id > 0 && !t.table_item.GetItem(entry.id)) {
                    Fail("ShopTable.json level {}: unlocks the item {}, which the catalogue lacks",
                         level.level, entry.id);
                }
            }
        }
        for (const auto& merchant : t.table_merchant.merchantPrototypes) {
            const std::string where = fmt::format("MerchantTable.json merchant {}", merchant.ID);
            Key(where, "name", merchant.name);
            Picture(where, "icon", merchant.icon);
        }
        for (std::size_t i = 0; i < t.table_merchant.timelyStories.size(); ++i) {
            Key(fmt::format("MerchantTable.json story {}", i + 1), "text",
                t.table_merchant.timelyStories[i]);
        }
        std::map<int, int> standards;
        for (const auto& treasure : t.table_treasure.tsItems) {
            const std::string where = fmt::format("TreasureTable.json treasure {}", treasure.id);
            Key(where, "name", treasure.name);
            Key(where, "description", treasure.description);
            Picture(where, "icon", treasure.icon);
            // A draw holds only treasures of levels up to the current one: past the last level a
            // row is never found, and a level's standard find must be its only one.
            if (treasure.unlockLevel < 1 || treasure.unlockLevel > t.table_level.maxLevel) {
                Fail("{}: unlockLevel {} is no level of the run (1..{})", where,
                     treasure.unlockLevel, t.table_level.maxLevel);
            }
            if (SharesTagBit(treasure.tag, TreasureTag::LevelStandard)) {
                const auto [owner, fresh] = standards.emplace(treasure.unlockLevel, treasure.id);
                if (!fresh) {
                    Fail("{}: level {} already has the standard find treasure {}", where,
                         treasure.unlockLevel, owner->second);
                }
            }
        }
        for (const auto& raw : t.table_treasure.raws) {
            const std::string where = fmt::format("TreasureTable.json stone {}", raw.id);
            Key(where, "name", raw.name);
            Key(where, "desc", raw.desc);
            Picture(where, "icon", raw.icon);
        }
        // A talent is told apart by its picture: the card's colour tells the rarity.
        std::map<std::string, int> talentIcons;
        for (const auto& talent : t.table_talent.talentPool) {
            const int id = static_cast<int>(talent.id);
            const std::string where = fmt::format("TalentTable.json talent {}", id);
            Key(where, "name", talent.name);
            Key(where, "desc", talent.desc);
            Key(where, "story", talent.story);
            Picture(where, "icon", talent.icon);
            const auto [owner, fresh] = talentIcons.emplace(talent.icon, id);
            if (!fresh && !talent.icon.empty()) {
                Fail("{}: icon '{}' looks like talent {}", where, talent.icon, owner->second);
            }
        }
        for (const auto& rarity : t.table_talent.rarityMetas) {
            Picture(fmt::format("TalentTable.json rarity {}", static_cast<int>(rarity.rarity)),
                    "icon", rarity.icon);
        }
        for (const auto& skin : t.table_skin.skins) {
            const std::string where =
                fmt::format("SkinTable.json skin {}", static_cast<int>(skin.id));
            Key(where, "name", skin.name);
            Key(where, "desc", skin.desc);
            if (skin.asset && !skin.asset->portraitTemplate.empty()) {
                Template(where, "asset.portraitTemplate", skin.asset->portraitTemplate);
            }
            Line(where + " unlockCost", skin.unlockCost, true);
            if (skin.unlockType == SkinUnlockType::LevelReached &&
                (skin.reqLevel < 1 || skin.reqLevel > t.table_level.maxLevel)) {
                Fail("{}: reqLevel {} is no level of the run (1..{}), so the skin never opens",
                     where, skin.reqLevel, t.table_level.maxLevel);
            }
            for (const auto& effect : skin.effects) {
                Key(where, "effects.description", effect.description);
            }
        }
        for (const auto& realm : t.table_cultivation.cultivationDesign) {
            const std::string where = fmt::format("CultivationTable.json realm {}", realm.id);
            Key(where, "name", realm.name);
            for (const auto& stage : realm.stages) {
                Key(fmt::format("{} stage {}", where, stage.id), "name", stage.name);
            }
        }
        auto display = [&](const std::string& where, const std::optional<RewardDisplayData>& d) {
            if (d) {
                Display(where, *d);
            }
        };
        const ActivityTable& activity = t.table_activity;
        for (const auto& row : activity.dailyShareRewards) {
            display(fmt::format("ActivityTable.json share {}", row.id), row.display);
        }
        for (const auto& row : activity.dailyCheckinRewards) {
            display(fmt::format("ActivityTable.json check-in day {} first round", row.id),
                    row.firstRoundReward);
            display(fmt::format("ActivityTable.json check-in day {}", row.id), row.generalReward);
        }
        for (const auto& row : activity.inviterRewards) {
            if (row.reward) {
                Line(fmt::format("ActivityTable.json invitation stage {}", row.stageID),
                     *row.reward);
            }
        }
        for (const auto& row : activity.dailyInteractRewards) {
            const std::string where =
                fmt::format("ActivityTable.json club task {}", static_cast<int>(row.id));
            display(where, row.display);
            Key(where, "desc", row.desc);
        }
        for (const auto& row : activity.dailyEntranceRewards) {
            const std::string where =
                fmt::format("ActivityTable.json entrance {}", static_cast<int>(row.source));
            display(where, row.display);
            Key(where, "desc", row.desc);
        }
        for (const auto& sub : c.subUIs.subs) {
            Template(fmt::format("SubUITable.json sub-UI {}", static_cast<int>(sub.id)),
                     "templateName", sub.templateName);
        }
        const GlobalParamTable& params = t.table_params;
        Picture("GlobalParamsTable.json", "battleBG", params.battleBG);
    }

    // An item is told apart by its icon alone: the picture in the frame of its quality.
    void DistinctItemIcons() {
        std::map<std::pair<std::string, int>, int> owners;
        for (const ItemData* item : t.table_item.AllItems()) {
            const int quality = static_cast<int>(item->quality);
            const auto [owner, fresh] = owners.emplace(std::pair{item->icon, quality}, item->ID);
            if (!fresh) {
                Fail(
                    "ItemDatabase.json item {}: icon '{}' in the quality {} frame looks like item "
                    "{}",
                    item->ID, item->icon, quality, owner->second);
            }
        }
    }

    // A player tells an item or a relic by its name: two things of one name read as one thing.
    void DistinctThingNames() {
        std::map<std::string, std::string> owners;
        auto claim = [&](const std::string& key, const std::string& where) {
            const auto* text = Text(key);
            if (!text || text->zhCN.empty()) {
                return;
            }
            const auto [owner, fresh] = owners.emplace(text->zhCN, where);
            if (!fresh) {
                Fail("{}: the name '{}' is the name of {}", where, text->zhCN, owner->second);
            }
        };
        for (const ItemData* item : t.table_item.AllItems()) {
            claim(item->name, fmt::format("ItemDatabase.json item {}", item->ID));
        }
        for (const auto& relic : t.table_item.relics) {
            claim(relic.name, fmt::format("ItemDatabase.json relic {}", relic.ID));
        }
    }

    // A skill is told apart by its icon: styles share a seal, but no two skills share a picture.
    void DistinctSkillIcons() {
        std::map<std::string, int> owners;
        for (const auto& skill : t.table_skill.skills) {
            const auto [owner, fresh] = owners.emplace(skill.icon, skill.ID);
            if (!fresh) {
                Fail("SkillDatabase.json skill {}: icon '{}' looks like skill {}", skill.ID,
                     skill.icon, owner->second);
            }
        }
    }

    // A manual is told apart by its cover, whatever its quality: the cover carries the motif of
    // the skill it teaches.
    void DistinctBookCovers() {
        std::map<std::string, int> owners;
        for (const auto& book : t.table_item.books) {
            const auto [owner, fresh] = owners.emplace(book.icon, book.ID);
            if (!fresh) {
                Fail("ItemDatabase.json book {}: cover '{}' is the cover of book {}", book.ID,
                     book.icon, owner->second);
            }
        }
    }

    // Every named sound is heard as itself: no two entries play the same clips, and no two
    // clips are the same recording under two names.
    void DistinctSounds() {
        std::map<std::vector<std::string>, std::string> byClips;
        std::map<std::size_t, std::string> byRecording;
        std::set<std::string> heard;
        for (const auto* list : {&c.sounds.clips, &c.sounds.bgms}) {
            for (const auto& entry : *list) {
                const auto [other, fresh] = byClips.emplace(entry.clips, entry.name);
                if (!fresh && !entry.clips.empty()) {
                    Fail("SFXAssetTable.json '{}': plays the same clips as '{}'", entry.name,
                         other->second);
                }
                for (const auto& clip : entry.clips) {
                    if (!heard.insert(clip).second) {
                        continue;
                    }
                    const auto bytes = engine::ReadAsset("audio/" + clip + ".wav");
                    if (!bytes) {
                        continue;  // a clip that is missing or not a WAV is reported above
                    }
                    const auto [same, first] =
                        byRecording.emplace(std::hash<std::string>{}(*bytes), clip);
                    if (!first) {
                        Fail("SFXAssetTable.json '{}': the clip '{}' is the same recording as '{}'",
                             entry.name, clip, same->second);
                    }
                }
            }
        }
    }

    void Display(const std::string& where, const RewardDisplayData& d) {
        if (d.reward) {
            Line(where, *d.reward);
        }
        Key(where, "overrideName", d.overrideName, true);
        Picture(where, "overrideIcon", d.overrideIcon, true);
    }

    // The mini games' rows and the gesture parry settings: what they name exists, every shape of
    // the gesture database has a glyph to print on its bullets (a shape without one is never
    // spawned), and the mechanics that default to none are authored.
    void MiniGames() {
        const MiniGameTable& table = t.table_minigames;
        static const std::vector<MiniGameEntry> kNone;
        const auto& games = table.minigames ? *table.minigames : kNone;
        if (std::none_of(games.begin(), games.end(),
                         [](const auto& game) { return game.id == MiniGameID::GestureParry; })) {
            Fail("MiniGameTable.json: no row for the gesture parry game");
        }
        for (const auto& game : games) {
            const std::string where =
                fmt::format("MiniGameTable.json game {}", static_cast<int>(game.id));
            // A view is never loaded from a bundle here: without a template the game never starts.
            Template(where, "viewTemplate", game.viewTemplate);
            Picture(where, "icon", game.icon, true);
            Key(where, "name", game.name);
            for (std::size_t i = 0; i < game.rewards.size(); ++i) {
                Display(fmt::format("{} rewards line {}", where, i + 1), game.rewards[i]);
            }
        }
        if (!table.configGP) {
            Fail("MiniGameTable.json: no configGP, so the gesture parry game cannot be played");
            return;
        }
        const GestureParryConfig& gp = *table.configGP;
        const std::string where = "MiniGameTable.json configGP";
        struct Named {
            const char* field;
            std::string name;
            bool sound;
        };
        std::vector<Named> names = {{"fxOnHurt", gp.fxOnHurt, false},
                                    {"sfxOnHurt", gp.sfxOnHurt, true},
                                    {"fxParry", gp.fxParry, false},
                                    {"sfxParry", gp.sfxParry, true}};
        if (gp.perfectParry) {
            names.push_back({"perfectParry.fx", gp.perfectParry->fx, false});
            names.push_back({"perfectParry.sfx", gp.perfectParry->sfx, true});
        }
        for (const auto& [field, name, sound] : names) {
            if (!(sound ? sounds : effects).contains(name)) {
                Fail("{}: {} names the {} '{}', which the {} table lacks", where, field,
                     sound ? "sound" : "effect", name, sound ? "sound" : "effect");
            }
        }
        std::set<std::string> glyphs;
        for (const auto& glyph : gp.gestureConfigs) {
            glyphs.insert(glyph.name);
            Picture(fmt::format("{} gesture '{}'", where, glyph.name), "glyph", glyph.glyph);
        }
        std::set<std::string> shapes;
        for (const auto& entry : c.gestures.gestures) {
            if (shapes.insert(entry.name).second && !glyphs.contains(entry.name)) {
                Fail("GestureDatabase.json shape '{}': {}.gestureConfigs has no glyph of that name",
                     entry.name, where);
            }
        }
        // A perfect parry is judged inside the radius, but a bullet hits at the collider's.
        if (!gp.perfectParry || !(gp.perfectParry->radius > gp.colliderRadius)) {
            Fail("{}: perfectParry.radius must be authored and exceed colliderRadius {}", where,
                 gp.colliderRadius);
        }
        if (!gp.multiParry || gp.multiParry->bonusFactors.size() < kMultiParryFactors) {
            Fail("{}: multiParry.bonusFactors needs {} entries or more", where, kMultiParryFactors);
        }
        if (!gp.combo) {
            Fail("{}: combo is not authored", where);
        }
    }

    // Text keys and pictures the code names as literals.
    void CodeNames() {
        for (const auto& use : c.codeTexts) {
            Key(use.where, "the code", use.name);
        }
        for (const auto& use : c.codePictures) {
            Picture(use.where, "the code", use.name);
        }
    }

    // Pictures whose paths the code builds from a row, and those of the build profiles.
    void BuiltPictures() {
        // The step label's emblem (cultivation_step_label.cpp).
        for (const auto& realm : t.table_cultivation.cultivationDesign) {
            Picture(fmt::format("CultivationTable.json realm {}", realm.id), "the emblem",
                    fmt::format("art/cultivation/realm_{}.svg", realm.id));
        }
        for (const auto& profile : c.profiles) {
            const auto& resource = profile->resourceName;
            const std::string where =
                "platform/" + resource.substr(resource.find('/') + 1) + ".json";
            Picture(where, "cover_img", profile->cover_img);
            Picture(where, "app_icon", profile->app_icon);
            for (const auto& intro : profile->entrance_intros) {
                Picture(where, "entrance_intros.introImg", intro.introImg);
            }
        }
    }

    const LocalizationSystem::LocalizedEntry* Text(const std::string& key) const {
        const auto it = texts.find(key);
        return it == texts.end() ? nullptr : it->second;
    }

    const Content& c;
    const TableManager& t;
    std::map<std::string, const LocalizationSystem::LocalizedEntry*> texts;
    std::set<std::string> sounds;
    std::set<std::string> effects;
    std::vector<std::string> problems;
};

// A picture built from a literal list, as in model: ["a", "b"] ... "qrc:/art/x_" + modelData +
// ".svg": each name of the list is one picture.
void CollectListPictures(const std::string& text, const std::string& where, Content& content) {
    static const std::regex built(
        R"re(model:\s*\[([^\]]*)\][^\[\]]*?"qrc:/(art/[^"]+)"\s*\+\s*modelData\s*\+\s*"([^"]+)")re");
    static const std::regex quoted(R"re("([a-z0-9_]+)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), built), end; it != end; ++it) {
        const std::string names = (*it)[1].str();
        for (std::sregex_iterator name(names.begin(), names.end(), quoted); name != end; ++name) {
            content.templatePictures.push_back(
                {(*it)[2].str() + (*name)[1].str() + (*it)[3].str(),
                 fmt::format("{} list '{}'", where, (*name)[1].str())});
        }
    }
}

// A rounded rectangle is the kit's RoundRect, the one template that gives a Rectangle a radius.
void CollectRoundedRectangles(const std::string& text, const std::string& where, Content& content) {
    if (where == kRoundRectTemplate) {
        return;
    }
    for (const RoundedRectangle& found : FindRoundedRectangles(text)) {
        content.roundedRectangles.push_back(
            {found.radius, fmt::format("{}:{}", where, found.line)});
    }
}

void CollectTemplateUses(Content& content) {
    static const std::regex picture(R"re("qrc:/(art/[^"]+\.(?:svg|png))")re");
    static const std::regex sound(R"re(:\s*"((?:sfx|bgm)_[a-z0-9_]+)")re");
    static const std::regex effect(R"re(:\s*"(v?fx_[a-z0-9_]+)")re");
    static const std::regex label(R"re(\b(?:textKey|placeholderKey|hintKey):\s*"([a-z0-9_]+)")re");
    QDirIterator files(QStringLiteral(":/scenes"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const std::string text = file.readAll().toStdString();
        const std::string where = path.mid(2).toStdString();
        auto collect = [&](const std::regex& pattern, std::vector<Content::NamedUse>& into) {
            for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
                into.push_back({(*it)[1].str(), where});
            }
        };
        collect(picture, content.templatePictures);
        collect(sound, content.soundUses);
        collect(effect, content.effectUses);
        collect(label, content.templateTexts);
        CollectListPictures(text, where, content);
        CollectRoundedRectangles(text, where, content);
        // The stage names its landscapes; each needs its four layers (the foreground is a choice).
        static const std::regex landscapes(R"re(landscapeNames:\s*\[([^\]]*)\])re");
        static const std::regex quoted(R"re("([a-z_]+)")re");
        if (std::smatch list; std::regex_search(text, list, landscapes)) {
            const std::string names = list[1].str();
            for (std::sregex_iterator it(names.begin(), names.end(), quoted), end; it != end;
                 ++it) {
                for (const char* layer : {"sky", "far", "near", "ground"}) {
                    content.templatePictures.push_back(
                        {fmt::format("art/battle/{}_{}.svg", (*it)[1].str(), layer),
                         where + " landscape '" + (*it)[1].str() + "'"});
                }
            }
        }
    }
}

// Names written as literals in the game's code; the key of a designer value read from a
// template ("Read(node, "sfx_cut", ...)") is a property name and no sound, and an asset-bundle key
// ("k_vfxProfileAssetKey = "vfx_profile"") names a table, not an effect.
void CollectCodeUses(Content& content, const std::string& sourceRoot) {
    static const std::regex sound(R"re("((?:sfx|bgm)_[a-z0-9_]+)")re");
    static const std::regex effect(R"re("(v?fx_[a-z0-9_]+)")re");
    static const std::regex picture(R"re("(?:qrc:/)?(art/[^"{}]+\.(?:svg|png))")re");
    static const std::regex valueKey(R"re(Read\([^,]+,\s*"$)re");
    static const std::regex bundleKey(R"re(AssetKey\s*=\s*"$)re");
    namespace fs = std::filesystem;
    const fs::path root = fs::path(sourceRoot) / "src" / "game";
    for (const auto& file : fs::recursive_directory_iterator(root)) {
        const auto extension = file.path().extension();
        if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::istringstream lines(ReadAll(file.path().string()));
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            const auto comment = line.find("//");
            auto collect = [&](const std::regex& pattern, std::vector<Content::NamedUse>& into) {
                for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end;
                     ++it) {
                    const auto at = static_cast<std::size_t>(it->position());
                    if (comment != std::string::npos && comment < at) {
                        continue;
                    }
                    const std::string before = line.substr(0, at + 1);
                    if (std::regex_search(before, valueKey) ||
                        std::regex_search(before, bundleKey)) {
                        continue;
                    }
                    into.push_back(
                        {(*it)[1].str(),
                         fmt::format("{}:{}", fs::relative(file.path(), sourceRoot).string(),
                                     number)});
                }
            };
            collect(sound, content.soundUses);
            collect(effect, content.effectUses);
            collect(picture, content.codePictures);
        }
    }
}

// Text keys the code passes as literals to the lookup and to the views' helpers that take a key
// (SetTitle and fill take their label first), a call possibly running over lines, both sides of a
// choice included: Get("a"), Toast(ok ? "a" : "b"), SetTitle(row, "a").
void CollectCodeTexts(Content& content, const std::string& sourceRoot) {
    static const std::regex key(
        R"re((?:Localization::Get\(|\b(?:TipKey|ToastText|Toast|Tip|ShowTip|SetKey|WireUse)\()re"
        R"re(|\b(?:SetTitle|fill)\([\w.>-]+,)\s*(?:[^"();?]*\?\s*)?"([A-Za-z0-9_]+)")re"
        R"re((?:\s*:\s*"([A-Za-z0-9_]+)")?)re");
    namespace fs = std::filesystem;
    for (const auto& file :
         fs::recursive_directory_iterator(fs::path(sourceRoot) / "src" / "game")) {
        const auto extension = file.path().extension();
        if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        const std::string text = ReadAll(file.path().string());
        for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it) {
            const auto at = static_cast<std::size_t>(it->position());
            const auto lineStart = text.rfind('\n', at);
            const auto from = lineStart == std::string::npos ? 0 : lineStart + 1;
            if (text.substr(from, at - from).find("//") != std::string::npos) {
                continue;
            }
            const auto line =
                1 +
                std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(from), '\n');
            const std::string where =
                fmt::format("{}:{}", fs::relative(file.path(), sourceRoot).string(), line);
            for (const int group : {1, 2}) {
                if ((*it)[group].matched) {
                    content.codeTexts.push_back({(*it)[group].str(), where});
                }
            }
        }
    }
}

// Which key file writes each text key, so a text fault names the file to open.
void CollectTextFiles(Content& content, const std::string& sourceRoot) {
    namespace fs = std::filesystem;
    for (const auto& file : fs::directory_iterator(fs::path(sourceRoot) / "assets" / "text")) {
        const std::string name = file.path().filename().string();
        if (!name.starts_with("keys_") || file.path().extension() != ".json") {
            continue;
        }
        QFile json(QString::fromStdString(file.path().string()));
        if (!json.open(QIODevice::ReadOnly)) {
            content.loadErrors.push_back("assets/text/" + name + ": unreadable");
            continue;
        }
        const QJsonObject keys = QJsonDocument::fromJson(json.readAll()).object();
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            content.textFiles.emplace(it.key().toStdString(), "assets/text/" + name);
        }
    }
}

template <class Record>
Record LoadAssetRecord(const std::string& file, std::vector<std::string>& errors) {
    const auto text = engine::ReadAsset(file);
    if (!text) {
        errors.push_back(file + ": missing");
        return {};
    }
    auto loaded = base::LoadRecord<Record>(file, *text);
    if (!loaded) {
        errors.push_back(loaded.error().ToString());
        return {};
    }
    return std::move(*loaded);
}

}  // namespace

Content LoadContent(const TableManager& tables, const std::string& sourceRoot) {
    Content content;
    content.tables = &tables;
    content.loadErrors = tables.LoadErrors();
    content.guide = LoadAssetRecord<GuideTable>("tables/GuideTable.json", content.loadErrors);
    content.sounds =
        LoadAssetRecord<SFXAssetTable>(std::string(kLocalSFXTablePath), content.loadErrors);
    content.effects =
        LoadAssetRecord<VFXTableFile>(std::string(kLocalVFXTablePath), content.loadErrors);
    content.subUIs = LoadAssetRecord<SubUITable>("tables/SubUITable.json", content.loadErrors);
    if (auto profile = LocalizationSystem::LocalizationProfile::LoadAsset()) {
        content.texts = std::move(*profile);
    } else {
        content.loadErrors.push_back("text/LocalizationProfile.json: missing or unreadable");
    }
    engine::AudioClipLoader loader(engine::QtResourceReader(), "audio/",
                                   engine::QtLastingResources());
    for (const auto* list : {&content.sounds.clips, &content.sounds.bgms}) {
        for (const auto& entry : *list) {
            for (const auto& clip : entry.clips) {
                if (loader.Load(clip)) {
                    content.decodedClips.insert(clip);
                }
            }
        }
    }
    CollectTemplateUses(content);
    CollectCodeUses(content, sourceRoot);
    CollectCodeTexts(content, sourceRoot);
    CollectTextFiles(content, sourceRoot);
    if (auto gestures = GestureDatabase::LoadAsset()) {
        content.gestures = std::move(*gestures);
    } else {
        content.loadErrors.push_back(gestures.error());
    }
    for (const auto& file : engine::ListAssets("platform")) {
        // platform/<Name>.json is the resource PlatformProfile/<Name>.
        const auto name = std::filesystem::path(file).stem().string();
        if (auto profile = LoadBuildProfile("PlatformProfile/" + name)) {
            content.profiles.push_back(std::move(profile));
        } else {
            content.loadErrors.push_back(file + ": the build profile does not load");
        }
    }
    return content;
}

std::vector<std::string> CheckContent(const Content& content) {
    return Checker(content).Run();
}

}  // namespace content
