/*
 * Keeps the main quest line moving through one current quest. Init loads the saved id and count
 * and subscribes to game events; each handler ignores quests of other types, then asks
 * CheckCompletion to test the condition. Only the minion kill count is held here, while the other
 * conditions are read live from the managers that own them. A met condition sets IsQuestClaimable
 * and raises Completed; ClaimQuest then pays, moves the id on, saves, raises Claimed and tests the
 * next quest at once. PostInit has to follow Init, since the claimable flag is not saved and is
 * worked out again there.
 */
#include "game/progression/quest/quest_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/text_format.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_events.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stat/stat_table.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/shop/shop_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

constexpr const char* kNoActiveQuest = "No Active Quest";

bool AtLeast(double value, const base::BigDouble& target) {
    return value >= target.ToDouble();
}

std::string F0(double value) {
    return base::FormatFixed(value, 0);
}

std::string F0(const base::BigDouble& value) {
    return base::FormatFixed(value, 0);
}

std::string Ratio(const std::string& a, const std::string& b) {
    return base::Format("{0}/{1}", a, b);
}

// A building quest names a row of the building table; a row that is not there, or a building
// that does not exist, leaves the quest unmet.
BuildingPtr BuildingOfRow(int rowId) {
    const auto* tables = TableManager::Instance();
    const auto* buildings = SimulationManager::Instance();
    if (!tables || !buildings) {
        return nullptr;
    }
    // Quests store a row id while buildings are looked up by type, so the row is needed to get
    // from one to the other.
    const auto* row = tables->table_simulation.GetBuildingConfig(rowId);
    return row ? buildings->GetBuildingByType(row->type) : nullptr;
}

// A building in any other state counts as level 0, which keeps the progress text in line with the
// condition: a level 3 building that is not working reads as 0, not 3.
int WorkingLevel(const BuildingPtr& building) {
    return building && building->State() == BuildingState::Working ? building->Level() : 0;
}

// Drops the fraction, so 2.9 becomes 2. The clamp has to come before the cast, because casting a
// double outside the int range is undefined behaviour.
int Truncated(const base::BigDouble& value) {
    const double d = std::trunc(value.ToDouble());
    return static_cast<int>(std::clamp(d, -2147483648.0, 2147483647.0));
}

// The decimal text of a count; anything else reads as 0.
int ParsedCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed: from_chars stops at the first character that does not fit and still
    // reports success. "12" gives 12, while "12a", an empty text and a number too large for int
    // give 0.
    return ec == std::errc() && ptr == end ? value : 0;
}

}  // namespace

// Returns a pointer into the save data, or null when no save is loaded. The quest section is
// created on first use, so even a read through Load adds it. Callers fetch the pointer again each
// time instead of keeping it.
QuestSave* QuestManager::Save() const {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        return nullptr;
    }
    auto& data = *save->Data();
    if (!data.quest) {
        data.quest = QuestSave{};
    }
    return &*data.quest;
}

void QuestManager::Init() {
    const auto* tables = TableManager::Instance();
    // Without a table CurrentQuest finds nothing, so no quest can be completed or claimed.
    mTable = tables ? &tables->table_quest : nullptr;
    Load();
    // A second Init reloads the table pointer and the save but does not subscribe again.
    if (mListening) {
        return;
    }
    mListening = true;
    EventManager::StartListening(GameEvent::OnEnemyDead, this, &QuestManager::HandleEnemyDead);
    EventManager::StartListening(GameEvent::OnPlayerStatChange, this,
                                 &QuestManager::HandlePlayerStatChange);
    EventManager::StartListening(GameEvent::OnEndBossBattle, this,
                                 &QuestManager::HandleEndBossBattle);
    EventManager::StartListening(GameEvent::OnSkillListChange, this,
                                 &QuestManager::HandleSkillListChange);
    EventManager::StartListening(GameEvent::OnInventoryChange, this,
                                 &QuestManager::HandleInventoryChange);
    EventManager::StartListening(GameEvent::OnShopRefreshed, this,
                                 &QuestManager::HandleShopRefreshed);
    EventManager::StartListening(GameEvent::OnBuildingUpgrade, this,
                                 &QuestManager::HandleBuildingUpgrade);
    EventManager::StartListening(GameEvent::OnLevelChange, this, &QuestManager::HandleLevelChange);
}

// Load leaves IsQuestClaimable false, so a quest that was already met when the game was last saved
// becomes claimable again here. The test reads the inventory, buildings, skills and other
// managers, and one that is absent counts as unmet.
void QuestManager::PostInit() {
    CheckCompletion();
}

// Mirrors the list in Init pair for pair; a listener added there must be removed here too. Calling
// it without a prior Init, or twice, does nothing.
void QuestManager::UnInit() {
    if (!mListening) {
        return;
    }
    mListening = false;
    EventManager::StopListening(GameEvent::OnEnemyDead, this, &QuestManager::HandleEnemyDead);
    EventManager::StopListening(GameEvent::OnPlayerStatChange, this,
                                &QuestManager::HandlePlayerStatChange);
    EventManager::StopListening(GameEvent::OnEndBossBattle, this,
                                &QuestManager::HandleEndBossBattle);
    EventManager::StopListening(GameEvent::OnSkillListChange, this,
                                &QuestManager::HandleSkillListChange);
    EventManager::StopListening(GameEvent::OnInventoryChange, this,
                                &QuestManager::HandleInventoryChange);
    EventManager::StopListening(GameEvent::OnShopRefreshed, this,
                                &QuestManager::HandleShopRefreshed);
    EventManager::StopListening(GameEvent::OnBuildingUpgrade, this,
                                &QuestManager::HandleBuildingUpgrade);
    EventManager::StopListening(GameEvent::OnLevelChange, this, &QuestManager::HandleLevelChange);
}

void QuestManager::Load() {
    const auto* saved = Save();
    const int id = saved ? saved->current_quest_id : 1;
    // Ids start at 1, so a saved 0 or a negative id begins the line at the first quest.
    CurrentQuestID = id < 2 ? 1 : id;
    mCurrentProgress = 0;
    if (saved && saved->progress && !saved->progress->empty()) {
        // The count is stored as text; damaged text costs the progress of the current quest but
        // not the quest id.
        mCurrentProgress = ParsedCount(*saved->progress);
    }
    if (!CurrentQuest()) {
        base::LogInfo("[Quest] Quest {} not found or all quests completed.", CurrentQuestID);
    }
    // The flag is derived, never read from the save; CheckCompletion sets it again if the
    // condition still holds.
    IsQuestClaimable = false;
}

// Kills and a rebirth only mark the save dirty, while a claim and a debug jump write it out at
// once. Without quest save data the id and count are not copied.
void QuestManager::SyncSave(bool immediate) {
    if (auto* saved = Save()) {
        saved->current_quest_id = CurrentQuestID;
        saved->progress = std::to_string(mCurrentProgress);
    }
    if (auto* save = SaveManager::Instance()) {
        if (immediate) {
            save->ForceSave();
        } else {
            save->MarkDirty();
        }
    }
}

// Looked up by id on each call, so a change of CurrentQuestID takes effect at once. Null means no
// table, a gap in the ids, or an id past the last row.
const QuestConfig* QuestManager::CurrentQuest() const {
    return mTable ? mTable->GetQuestConfig(CurrentQuestID) : nullptr;
}

// A missing row alone is not enough, the id must also lie past the row count. With 40 rows, id 41
// means all done, but a gap at id 12 does not, and neither does a missing table.
bool QuestManager::IsAllQuestsCompleted() const {
    return !CurrentQuest() && mTable &&
           static_cast<int>(mTable->MainQuests.size()) < CurrentQuestID;
}

// Starts the line again from quest 1 and drops any unclaimed completion. No OnQuestChange is
// raised here, and the saved total of completed quests is left as it is.
void QuestManager::OnRebirthReset() {
    IsQuestClaimable = false;
    mCurrentProgress = 0;
    CurrentQuestID = 1;
    SyncSave(false);
}

// The id is passed in because a claim reports the quest just paid, at a time when CurrentQuestID
// already names the next one.
void QuestManager::Raise(int questID, QuestChangeReason reason) const {
    EvtArg_QuestChange change{questID, reason};
    EventManager::TriggerEvent(GameEvent::OnQuestChange, &change);
}

bool QuestManager::IsCurrentType(QuestType type) const {
    const auto* quest = CurrentQuest();
    return quest && quest->type == type;
}

bool QuestManager::IsLevelCleared(int levelID) const {
    // Quests without a level carry 0 here; treating that as not cleared makes a kill quest for any
    // level depend on its count alone.
    if (levelID <= 0) {
        return false;
    }
    const auto* levels = LevelManager::Instance();
    if (!levels) {
        return false;
    }
    // Standing on level 10 means 9 and below are cleared, but not 10 itself.
    if (levelID < levels->CurrentLevel()) {
        return true;
    }
    const auto* table = levels->Table();
    // There is no level after the last one to move on to, so the rule above can never clear it; a
    // separate flag records that. With a maxLevel of 100, level 100 is cleared only once the flag
    // is set.
    return table && levelID >= table->maxLevel && levels->HasClearedMaxLevel();
}

// Tests the condition without changing anything. A manager, building or skill that cannot be found
// counts as unmet. GetProgressStatus words the same conditions as text, so a change to one case
// usually needs the same change there.
bool QuestManager::IsConditionMet(const QuestConfig& quest) const {
    const auto* inventory = Inventory::Instance();
    switch (quest.type) {
        case QuestType::ItemEquip:
            return inventory && inventory->IsItemEquipped(quest.targetID);
        case QuestType::ItemOwn:
            return inventory && AtLeast(inventory->GetItemCount(quest.targetID), quest.targetValue);
        case QuestType::BossDefeat:
            return IsLevelCleared(quest.targetID);
        case QuestType::MinionKill:
            // Passing the level settles the quest whatever the count. Kills on a named level are
            // counted only while the player is on it, so without this a player who moved on at 3
            // of 50 could not finish.
            return IsLevelCleared(quest.targetID) || AtLeast(mCurrentProgress, quest.targetValue);
        case QuestType::BuildingState: {
            const auto building = BuildingOfRow(quest.targetID);
            // The building must be working as well as high enough, so reaching the level is not
            // sufficient while it is in another state.
            return building && building->State() == BuildingState::Working &&
                   building->Level() >= Truncated(quest.targetValue);
        }
        case QuestType::StatValue: {
            const auto* attributes = AttributeManager::Instance();
            // Compared as big numbers, because a stat target may exceed what AtLeast can hold
            // after narrowing it to double.
            return attributes && attributes->GetStatValue(static_cast<StatID>(quest.targetID)) >=
                                     quest.targetValue;
        }
        case QuestType::ShopState: {
            const auto* shop = ShopManager::Instance();
            return shop && AtLeast(shop->CurrentShopLevel, quest.targetValue);
        }
        case QuestType::InventoryState:
            return inventory && AtLeast(inventory->UpgradeLevel, quest.targetValue);
        case QuestType::Skill: {
            const auto* skills = SkillManager::Instance();
            const auto skill = skills ? skills->GetSkill(quest.targetID) : nullptr;
            return skill && AtLeast(skill->Level(), quest.targetValue);
        }
        // Has no condition, so CheckCompletion never completes it.
        case QuestType::FinalQuest:
            break;
    }
    return false;
}

// Runs the one-way step from open to claimable. Once set, the flag stays even if the condition
// stops holding, for instance when the item is taken off again. True is returned only for the call
// that made the step, so Completed is raised once.
bool QuestManager::CheckCompletion() {
    const auto* quest = CurrentQuest();
    if (!quest || IsQuestClaimable || !IsConditionMet(*quest)) {
        return false;
    }
    // Set before the event, so listeners already see a claimable quest and a nested check started
    // by one of them returns early.
    IsQuestClaimable = true;
    Raise(CurrentQuestID, QuestChangeReason::Completed);
    return true;
}

// Pays the current quest and opens the next. Every refusal comes before the first change of state,
// so a failed claim can simply be tried again.
QuestClaimRsp QuestManager::ClaimQuest() {
    const QuestConfig* quest = CurrentQuest();
    if (!IsQuestClaimable || !quest) {
        return QuestClaimRsp::Failed;
    }
    // Without a Game, a quest that has rewards is refused, while one with an empty reward list can
    // still be claimed.
    auto* game = Game::Instance();
    // The lines are checked together, so that two item rewards never share one free slot.
    if (!quest->rewards.empty() && (!game || game->CheckCanGrantResources(quest->rewards, true) !=
                                                 GrantResourceRsp::Success)) {
        return QuestClaimRsp::RewardNotGranted;
    }
    // Kept because CurrentQuestID moves on before the Claimed event is raised.
    const int claimedID = CurrentQuestID;
    base::LogInfo("[Quest] Claiming Quest {}: {}", claimedID, quest->description);
    if (auto* saved = Save()) {
        // Only changes the save in memory; the forced save further down writes it together with
        // the new quest id.
        ++saved->total_completed_quests;
    }
    {
        using Analytics::AnalyticsParamKey;
        std::string reward;
        if (quest->functionUnlock.enable) {
            // An unlock is reported by its localisation key, not its translated text, and takes
            // the place of the reward list.
            reward = quest->functionUnlock.desc;
        } else if (game) {
            for (const auto& entry : quest->rewards) {
                reward +=
                    base::Format("{0}:{1}", game->GetResourceName(entry), entry.amount.ToString());
            }
        }
        auto bag = Analytics::AnalyticsParamBag::Rent();
        bag->SetInt(AnalyticsParamKey::Quest_ID, claimedID);
        // QuestDescription reads the current quest, so this has to run before the id is increased.
        bag->SetString(AnalyticsParamKey::Quest_Name, QuestDescription());
        bag->SetString(AnalyticsParamKey::Quest_Reward, reward);
        Analytics::Fire(Analytics::AnalyticsEventKey::Quest, std::move(bag));
    }
    // The row stays valid: the table is not changed while the game runs.
    const std::vector<ResourceEntry> rewards = quest->rewards;
    // The quest is still flagged claimable while the rewards go out, so an inventory change caused
    // by a grant cannot complete it a second time: CheckCompletion returns early.
    if (game) {
        for (const auto& entry : rewards) {
            game->GrantResource(entry, ResourceNotification::Single);
        }
    }
    // Flag, count and id change together and are saved before Claimed is raised, so listeners find
    // the next quest already in place and its kill count at 0.
    IsQuestClaimable = false;
    mCurrentProgress = 0;
    ++CurrentQuestID;
    SyncSave(true);
    Raise(claimedID, QuestChangeReason::Claimed);
    if (CurrentQuest()) {
        // The next condition may hold already, such as owning ten of an item the player has twenty
        // of. Claiming quest 7 then raises Claimed for 7 followed by Completed for 8.
        CheckCompletion();
    } else {
        base::LogInfo("[Quest] All quests completed!");
    }
    return QuestClaimRsp::Success;
}

// Starts from the destination in the quest row and redirects two cases where that place would not
// help the player yet.
JumpID QuestManager::GetTargetJump() const {
    const auto* quest = CurrentQuest();
    if (!quest) {
        return JumpID::None;
    }
    JumpID id = quest->destination;
    // A target of 1 or less asks for the skill itself, not for upgrades. Without its book there is
    // nothing to use in the inventory, so the player is led to the store; a missing inventory
    // counts as having no book.
    if (id == JumpID::InventoryView && quest->type == QuestType::Skill &&
        quest->targetValue <= base::BigDouble(1)) {
        const auto* inventory = Inventory::Instance();
        if (!inventory || !inventory->HaveBookOfSkill(quest->targetID)) {
            id = JumpID::StoreView;
        }
    }
    // Kills count only on the named level. For a quest on level 5 with the player on 3, the way
    // forward is the boss challenge; a quest with targetID 0 counts anywhere and keeps its
    // destination.
    if (id == JumpID::BattleAttack && quest->type == QuestType::MinionKill && quest->targetID > 0) {
        const auto* levels = LevelManager::Instance();
        if (levels && levels->CurrentLevel() < quest->targetID) {
            id = JumpID::BossChallenge;
        }
    }
    return id;
}

void QuestManager::GotoTarget() {
    const JumpID id = GetTargetJump();
    if (id == JumpID::None && !CurrentQuest()) {
        return;
    }
    base::LogInfo("[Quest] Go to {}", base::EnumName(id));
}

std::string QuestManager::QuestDescription() const {
    const auto* quest = CurrentQuest();
    if (!quest) {
        // This text is returned as it stands, without going through the localisation.
        return kNoActiveQuest;
    }
    // The localisation leaves a text whose placeholders do not fit unformatted.
    return Localization::Get(quest->description, GetTargetName(quest), GetProgressStatus(quest));
}

// Without a current quest the result is an empty text, since GetProgressStatus accepts null.
std::string QuestManager::QuestProgressText() const {
    return GetProgressStatus(CurrentQuest());
}

std::string QuestManager::QuestExplainDesc() const {
    const auto* quest = CurrentQuest();
    return quest ? quest->GetExplainDesc() : std::string();
}

// What targetID refers to depends on the type: an item, level, building row, stat or skill. When
// the table row is missing the name falls back to a plain word, a form such as Boss_7, or nothing
// for a skill.
std::string QuestManager::GetTargetName(const QuestConfig* quest) const {
    if (!quest) {
        return {};
    }
    const auto* tables = TableManager::Instance();
    switch (quest->type) {
        case QuestType::ItemEquip:
        case QuestType::ItemOwn: {
            const auto* item =
                tables ? tables->table_item.GetItem(quest->targetID, false) : nullptr;
            return item ? item->GetName() : "Item";
        }
        case QuestType::BossDefeat: {
            const auto* level =
                tables ? tables->table_level.GetLevelConfig(quest->targetID) : nullptr;
            return level ? level->GetBossName() : base::Format("Boss_{0}", quest->targetID);
        }
        case QuestType::MinionKill: {
            // No level is named, so the quest is about minions in general.
            if (quest->targetID <= 0) {
                return "Minion";
            }
            const auto* level =
                tables ? tables->table_level.GetLevelConfig(quest->targetID) : nullptr;
            return level ? level->GetMinionName() : base::Format("Minion_{0}", quest->targetID);
        }
        case QuestType::BuildingState: {
            const auto* row =
                tables ? tables->table_simulation.GetBuildingConfig(quest->targetID) : nullptr;
            return row ? row->GetDisplayName() : base::Format("Building_{0}", quest->targetID);
        }
        case QuestType::StatValue: {
            const auto id = static_cast<StatID>(quest->targetID);
            const auto* meta = tables ? tables->table_stat.GetStatMetaData(id) : nullptr;
            if (meta) {
                return meta->GetDisplayName();
            }
            // Tries the display name first, then the enum's own name, and the bare number when the
            // id matches no enum value.
            const auto name = base::EnumName(id);
            return name.empty() ? std::to_string(quest->targetID) : std::string(name);
        }
        case QuestType::ShopState:
            return Localization::Get("tab_shop");
        case QuestType::InventoryState:
            return Localization::Get("tab_inventory");
        case QuestType::Skill: {
            const auto* skill =
                tables ? tables->table_skill.GetSkillByID(quest->targetID) : nullptr;
            return skill ? skill->GetName() : std::string();
        }
        case QuestType::FinalQuest:
            break;
    }
    return "Unknown";
}

// The text counterpart of IsConditionMet. Conditions that are simply met or not read 0/1 or 1/1;
// the others show the current value over the target, with 0 when the manager is missing.
std::string QuestManager::GetProgressStatus(const QuestConfig* quest) const {
    if (!quest) {
        return {};
    }
    const auto* inventory = Inventory::Instance();
    switch (quest->type) {
        case QuestType::ItemEquip:
            return inventory && inventory->IsItemEquipped(quest->targetID) ? "1/1" : "0/1";
        case QuestType::ItemOwn:
            return Ratio(std::to_string(inventory ? inventory->GetItemCount(quest->targetID) : 0),
                         quest->targetValue.ToString());
        case QuestType::BossDefeat:
            return IsLevelCleared(quest->targetID) ? "1/1" : "0/1";
        case QuestType::MinionKill:
            // A cleared level completes the quest whatever the count, so a ratio such as 3/50
            // would look unfinished.
            if (IsLevelCleared(quest->targetID)) {
                return Localization::Get("common_complete");
            }
            return Ratio(F0(mCurrentProgress), F0(quest->targetValue));
        case QuestType::BuildingState:
            return Ratio(std::to_string(WorkingLevel(BuildingOfRow(quest->targetID))),
                         F0(quest->targetValue));
        case QuestType::StatValue: {
            const auto* attributes = AttributeManager::Instance();
            const base::BigDouble value =
                attributes ? attributes->GetStatValue(static_cast<StatID>(quest->targetID))
                           : base::BigDouble(0);
            return Ratio(F0(value), F0(quest->targetValue));
        }
        case QuestType::ShopState: {
            const auto* shop = ShopManager::Instance();
            return Ratio(F0(shop ? shop->CurrentShopLevel : 0), F0(quest->targetValue));
        }
        case QuestType::InventoryState:
            return Ratio(F0(inventory ? inventory->UpgradeLevel : 0), F0(quest->targetValue));
        case QuestType::Skill: {
            const auto* skills = SkillManager::Instance();
            const auto skill = skills ? skills->GetSkill(quest->targetID) : nullptr;
            return Ratio(std::to_string(skill ? skill->Level() : 0), quest->targetValue.ToString());
        }
        case QuestType::FinalQuest:
            break;
    }
    return {};
}

// The one place where the kill count goes up. Once the quest is claimable further kills are not
// counted.
void QuestManager::HandleEnemyDead(EventArg) {
    const auto* quest = CurrentQuest();
    if (IsQuestClaimable || !quest || quest->type != QuestType::MinionKill) {
        return;
    }
    const auto* levels = LevelManager::Instance();
    // For a quest on level 5, kills on 4 or 6 are ignored; a targetID of 0 or less accepts kills
    // on any level.
    if (quest->targetID > 0 && (!levels || levels->CurrentLevel() != quest->targetID)) {
        return;
    }
    ++mCurrentProgress;
    SyncSave(false);
    // Each counted kill raises one event from here: with a target of 10, the first nine give
    // ProgressChange and the tenth gives Completed.
    if (!CheckCompletion()) {
        Raise(CurrentQuestID, QuestChangeReason::ProgressChange);
    }
}

// Nothing is raised while the target is still out of reach; the same goes for the handlers below,
// as ProgressChange is sent only for kills.
void QuestManager::HandlePlayerStatChange(EventArg) {
    if (IsCurrentType(QuestType::StatValue)) {
        CheckCompletion();
    }
}

void QuestManager::HandleEndBossBattle(EventArg arg) {
    const auto* result = arg.As<EvtArg_BossChallengeResult>();
    // A won battle only prompts the check. Whether the quest is met is still decided by
    // IsLevelCleared, so beating the boss of another level does not complete it by itself.
    if (result && result->success && IsCurrentType(QuestType::BossDefeat)) {
        CheckCompletion();
    }
}

void QuestManager::HandleSkillListChange(EventArg) {
    if (IsCurrentType(QuestType::Skill)) {
        CheckCompletion();
    }
}

void QuestManager::HandleInventoryChange(EventArg) {
    // These three types read their condition from the inventory: what is worn, what is owned and
    // its upgrade level.
    if (IsCurrentType(QuestType::ItemEquip) || IsCurrentType(QuestType::ItemOwn) ||
        IsCurrentType(QuestType::InventoryState)) {
        CheckCompletion();
    }
}

void QuestManager::HandleShopRefreshed(EventArg) {
    if (IsCurrentType(QuestType::ShopState)) {
        CheckCompletion();
    }
}

void QuestManager::HandleBuildingUpgrade(EventArg) {
    if (IsCurrentType(QuestType::BuildingState)) {
        CheckCompletion();
    }
}

// Moving past the named level completes a kill quest even with no kills counted, so a level change
// has to trigger the check too.
void QuestManager::HandleLevelChange(EventArg) {
    if (!IsQuestClaimable && IsCurrentType(QuestType::MinionKill)) {
        CheckCompletion();
    }
}

void QuestManager::DebugSetQuest(int questId) {
    if (!mTable) {
        return;
    }
    // An id without a row is accepted only past the end, which puts the line in its completed
    // state. With 40 rows, 41 is allowed, while 0 and negative ids are refused.
    if (!mTable->GetQuestConfig(questId) &&
        questId <= static_cast<int>(mTable->MainQuests.size())) {
        return;
    }
    mCurrentProgress = 0;
    CurrentQuestID = questId;
    IsQuestClaimable = false;
    SyncSave(true);
    CheckCompletion();
    // Raised last, so if the new quest is met already, listeners get Completed first and then this
    // event with the same id.
    Raise(questId, QuestChangeReason::None);
}

// Skips the condition but not the claim: the rewards are still paid through ClaimQuest, with its
// checks.
void QuestManager::DebugCompleteCurrentQuest() {
    if (CurrentQuest() && !IsQuestClaimable) {
        IsQuestClaimable = true;
        Raise(CurrentQuestID, QuestChangeReason::Completed);
    }
}

}  // namespace Tolvo
