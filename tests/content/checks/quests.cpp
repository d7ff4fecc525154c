// The quest line and the guide that leads through it.

#include <string>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"

namespace content {

using namespace Tolvo;

namespace {

// Checks that the quest line can be played from first row to last and that the guide can follow
// it. CheckQuests tests each row's place, texts and rewards, then hands it to CheckQuestTarget,
// which looks up what the quest counts in the table its type points to. CheckGuide relies on the
// ids matching the row count, which CheckQuests enforces.
constexpr int kGuideQuestEvent = 1007;  // OnQuestChange: the step's int is a quest id

// What a quest counts toward must exist in the run, and not hold from the start.
void CheckQuestTarget(Checker& check, const std::string& where, const QuestConfig& quest,
                      int maxLevel) {
    const TableManager& t = check.Tables();
    const double value = quest.targetValue.ToDouble();
    // The type decides what targetID means: a skill, an item, a level, a building or a stat. For
    // the shop and the bag the target value is tested instead, as the level asked for.
    switch (quest.type) {
        case QuestType::Skill:
            if (!t.table_skill.GetSkillByID(quest.targetID)) {
                check.Fail("{}: names the skill {}, which the skill table lacks", where,
                           quest.targetID);
            }
            break;
        case QuestType::ItemEquip:
        case QuestType::ItemOwn:
            if (!t.table_item.GetItem(quest.targetID)) {
                check.Fail("{}: names the item {}, which the catalogue lacks", where,
                           quest.targetID);
            }
            break;
        case QuestType::BossDefeat:
            if (quest.targetID < 1 || quest.targetID > maxLevel) {
                check.Fail("{}: names level {}, which the run does not have", where,
                           quest.targetID);
            }
            break;
        case QuestType::MinionKill:
            // Only the upper end is tested, unlike for a boss: a targetID of 0 or below is
            // accepted here.
            if (quest.targetID > maxLevel) {
                check.Fail("{}: counts minions of level {}, which the run does not have", where,
                           quest.targetID);
            }
            break;
        case QuestType::BuildingState:
            if (const auto* row = t.table_simulation.GetBuildingConfig(quest.targetID)) {
                // The building may open at this very quest but not later. If it opens at quest 12,
                // quest 12 may ask for it and quest 11 may not.
                if (row->unlockQuestID > quest.ID) {
                    check.Fail("{}: the building {} opens only at quest {}", where, quest.targetID,
                               row->unlockQuestID);
                }
            } else {
                check.Fail("{}: names the building {}, which the building table lacks", where,
                           quest.targetID);
            }
            break;
        case QuestType::StatValue:
            if (!t.table_stat.GetStatMetaData(static_cast<StatID>(quest.targetID))) {
                check.Fail("{}: names the stat {}, which the stat table lacks", where,
                           quest.targetID);
            }
            break;
        case QuestType::ShopState:
            // The number of rows serves as the last level: with 10 rows, 10 passes and 11 fails.
            if (value > static_cast<double>(t.table_shop.levelConfigs.size())) {
                check.Fail("{}: asks for shop level {}, past the last one", where, value);
            }
            break;
        case QuestType::InventoryState:
            if (value > t.table_item.InventoryMaxLevel()) {
                check.Fail("{}: asks for bag level {}, past the last one", where, value);
            }
            break;
        case QuestType::FinalQuest:
            break;
    }
    // Three types are exempt and may have a target of zero. The negated comparison also catches a
    // value that is not a number.
    if (quest.type != QuestType::FinalQuest && quest.type != QuestType::ItemEquip &&
        quest.type != QuestType::BossDefeat && !(value > 0)) {
        check.Fail("{}: a target of {} holds at once", where, value);
    }
}

}  // namespace

void CheckQuests(Checker& check) {
    const TableManager& t = check.Tables();
    const auto& quests = t.table_quest.MainQuests;
    const int maxLevel = t.table_level.maxLevel;
    // The empty test must come first, since front() on an empty line is undefined.
    if (!quests.empty() && quests.front().type != QuestType::MinionKill) {
        check.Fail(
            "QuestTable.json quest 1: the first quest must count minions (no check runs at "
            "a rebirth)");
    }
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const QuestConfig& quest = quests[i];
        const std::string where = fmt::format("QuestTable.json quest {}", quest.ID);
        if (quest.ID != static_cast<int>(i) + 1) {
            check.Fail("{}: row {} should be quest {} (the line runs 1..N without gaps)", where,
                       i + 1, i + 1);
        }
        check.Key(where, "description", quest.description);
        check.Key(where, "explainDesc", quest.explainDesc);
        // A key without a text gives null here, and its placeholders are skipped.
        if (const auto* text = check.Text(quest.description)) {
            for (const auto& placeholder : Placeholders(text->zhCN)) {
                // rfind with position 0 is a prefix test, so "{0}" and "{0:N0}" both pass while
                // "{2}" fails.
                if (placeholder.rfind("{0", 0) != 0 && placeholder.rfind("{1", 0) != 0) {
                    check.Fail("{}: description uses {}, but only {{0}} and {{1}} are given", where,
                               placeholder);
                }
            }
        }
        if (quest.functionUnlock.enable) {
            check.Key(where, "functionUnlock.desc", quest.functionUnlock.desc);
            check.Picture(where, "functionUnlock.icon", quest.functionUnlock.icon);
        }
        check.Lines(where + " rewards", quest.rewards, false);
        for (const auto& reward : quest.rewards) {
            // The line replays every run: a single-copy item still owned blocks the claim.
            const ItemData* item =
                reward.type == ResourceType::Item ? t.table_item.GetItem(reward.id) : nullptr;
            // The item is null for other kinds of reward and for ids the catalogue lacks, so it is
            // tested before use.
            if (item && Inventory::IsSingleOwnershipItem(item)) {
                check.Fail("{}: rewards the single-copy item {}, which blocks the claim in run two",
                           where, reward.id);
            }
        }
        // With 30 rows a closing quest passes at index 29 alone. A line without one is not
        // reported.
        if (quest.type == QuestType::FinalQuest && i + 1 != quests.size()) {
            check.Fail("{}: a closing quest before the last row stops the line", where);
        }
        CheckQuestTarget(check, where, quest, maxLevel);
    }
}

void CheckGuide(Checker& check) {
    const int quests = static_cast<int>(check.Tables().table_quest.MainQuests.size());
    // Starting at -1 lets the first step have the id 0.
    int previous = -1;
    for (const auto& step : check.Data().guide.steps) {
        const std::string where = fmt::format("GuideTable.json step {}", step.id);
        if (step.id <= previous) {
            check.Fail("{}: steps run in ascending ids", where);
        }
        // Set even after a failure, so each step is compared with its direct neighbour: in 1, 5,
        // 3, 4 only the 3 is reported.
        previous = step.id;
        check.Key(where, "desc", step.desc);
        check.Key(where, "screenText", step.screenText, true);
        check.Picture(where, "screenIcon", step.screenIcon, true);
        // The int is compared with the quest count for this event alone, because for other events
        // it need not be a quest id.
        if (step.trigger.evt == kGuideQuestEvent && step.trigger.intData > quests) {
            check.Fail("{}: waits for quest {}, which the line does not have", where,
                       step.trigger.intData);
        }
    }
}

}  // namespace content
