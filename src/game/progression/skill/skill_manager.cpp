/*
 * Keeps the list of owned skills and, derived from it, the small set of active ones. Learning,
 * upgrading, forgetting and the console setter share one tail: change a skill or the list,
 * recompute the active set, then rebuild the saved list and raise OnSkillListChange. The active
 * set is never stored in the save; it is worked out again after loading and whenever the inventory
 * changes, because the weapon decides the main skill. Skills are shared pointers compared by
 * identity, so a reload makes new objects that no longer match ones held from before. Static data
 * comes from the skill table, and the queries treat a missing table, wallet or attribute system as
 * a refusal or a zero.
 */
#include "game/progression/skill/skill_manager.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/log.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/save/save_manager.h"

namespace Tolvo {

namespace {

// Returns a pointer into the live save data, or null when there is no save. Missing battle and
// skills sections are created on the way, so even a plain load can add empty sections. Changes
// through the pointer do not mark the save as dirty; callers do that themselves.
std::vector<SkillSave>* SavedSkills() {
    auto* save = SaveManager::Instance();
    GameSave* data = save ? save->Data() : nullptr;
    if (!data) {
        return nullptr;
    }
    if (!data->battle) {
        data->battle.emplace();
    }
    if (!data->battle->skills) {
        data->battle->skills.emplace();
    }
    return &*data->battle->skills;
}

// Order is ignored. Equal sizes plus every member of a being in b means equal sets as long as a
// holds no skill twice. Pointers are compared, not skill ids.
bool SameMembers(const std::vector<SkillPtr>& a, const std::vector<SkillPtr>& b) {
    return a.size() == b.size() && std::all_of(a.begin(), a.end(), [&b](const SkillPtr& skill) {
               return std::find(b.begin(), b.end(), skill) != b.end();
           });
}

bool Contains(const std::vector<SkillPtr>& list, const SkillPtr& skill) {
    return std::find(list.begin(), list.end(), skill) != list.end();
}

}  // namespace

const SkillDatabase* SkillManager::Table() const {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_skill : nullptr;
}

void SkillManager::Init() {
    LoadFromSave();
    // Init may run more than once; the flag keeps a second run from registering the handler again,
    // while the reload above still happens.
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnInventoryChange, this,
                                     &SkillManager::HandleInventoryChange);
        mListening = true;
    }
}

void SkillManager::UnInit() {
    if (mListening) {
        EventManager::StopListening(GameEvent::OnInventoryChange, this,
                                    &SkillManager::HandleInventoryChange);
        mListening = false;
    }
}

// UnInit may already have run by now; its flag turns the second call into a no-op.
void SkillManager::OnDestroy() {
    UnInit();
}

void SkillManager::LoadFromSave() {
    mSkills.clear();
    const SkillDatabase* table = Table();
    if (auto* saved = SavedSkills()) {
        for (const SkillSave& record : *saved) {
            // A record whose id is not in the table is logged and skipped. It stays in the saved
            // list until the next SyncSave, which rebuilds that list from the owned skills and so
            // drops it.
            const SkillData* data = table ? table->GetSkillByID(record.id) : nullptr;
            if (!data) {
                base::LogError("Skill ID {0} not found in Database!", record.id);
                continue;
            }
            // A negative saved level is raised to 0, so a record of -3 loads as level 0.
            mSkills.push_back(std::make_shared<Skill>(data, std::max(0, record.level)));
        }
        // This has to follow the loop, since GetSkill searches the skills loaded so far. The new
        // record is also appended to the saved list here, which would upset the iteration if done
        // inside the loop.
        if (table && !GetSkill(table->defaultSkillID)) {
            if (const SkillData* data = table->GetSkillByID(table->defaultSkillID)) {
                saved->push_back(SkillSave{data->ID, 1});
                SaveManager::Instance()->MarkDirty();
                mSkills.push_back(std::make_shared<Skill>(data, 1));
            }
        }
    }
    // The reloaded skills are new objects, so the active set is rebuilt before listeners of the
    // list event look at it.
    InternalUpdateDataState();
    EventManager::TriggerEvent(GameEvent::OnSkillListChange);
}

// The record takes the id and the level; the IsNew mark is not written to it. Prototype is read
// without a check, which relies on owned skills being built from non-null table rows, as the load,
// learn and rebirth paths do. With no save the event is still raised.
void SkillManager::SyncSave(bool immediate) {
    if (auto* saved = SavedSkills()) {
        saved->clear();
        for (const auto& skill : mSkills) {
            saved->push_back(SkillSave{skill->Prototype->ID, skill->Level()});
        }
        auto* save = SaveManager::Instance();
        if (immediate) {
            save->ForceSave();
        } else {
            save->MarkDirty();
        }
    }
    EventManager::TriggerEvent(GameEvent::OnSkillListChange);
}

// A linear search that returns the first match. Null means not owned, which is how learning
// detects a skill it already has.
SkillPtr SkillManager::GetSkill(int id) const {
    for (const auto& skill : mSkills) {
        if (skill->Prototype && skill->Prototype->ID == id) {
            return skill;
        }
    }
    return nullptr;
}

// The result is a new vector sharing the skill objects, in list order. Skills without a prototype
// are left out, so callers may read Prototype on what they get.
std::vector<SkillPtr> SkillManager::GetSkillsOfType(SkillStyle style) const {
    std::vector<SkillPtr> result;
    for (const auto& skill : mSkills) {
        if (skill->Prototype && skill->Prototype->style == style) {
            result.push_back(skill);
        }
    }
    return result;
}

SkillLearnRsp SkillManager::IsSkillReadyToLearn(const SkillData* prototype,
                                                bool checkLearningRequirement) const {
    if (!prototype) {
        return SkillLearnRsp::SkillNotExist;
    }
    // Ownership is tested before the requirement flag, so a skill cannot be learned twice even
    // when the requirement is waived.
    if (GetSkill(prototype->ID)) {
        return SkillLearnRsp::AlreadyLearned;
    }
    if (!checkLearningRequirement) {
        return SkillLearnRsp::None;
    }
    const StatPtr& requirement = prototype->learnRequirement;
    if (!requirement || requirement->id == StatID::None) {
        return SkillLearnRsp::None;
    }
    const auto* attributes = AttributeManager::Instance();
    // Without an attribute system the hero counts as having 0, so a positive requirement fails.
    // The comparison is strict: having exactly the required value is enough.
    const base::BigDouble have = attributes ? attributes->GetStatValue(requirement->id) : 0;
    return have < requirement->BaseValue() ? SkillLearnRsp::RequirementFail : SkillLearnRsp::None;
}

SkillLearnRsp SkillManager::LearnSkill(int id) {
    const SkillDatabase* table = Table();
    const SkillData* data = table ? table->GetSkillByID(id) : nullptr;
    if (!data) {
        return SkillLearnRsp::SkillNotExist;
    }
    return LearnSkill(data, true);
}

// The new skill gets its first level while still outside the list, then joins it. The save and
// event that UpgradeSkill triggers therefore do not include it yet, and the update and sync at the
// end are what make it count.
SkillLearnRsp SkillManager::LearnSkill(const SkillData* prototype, bool checkLearningRequirement) {
    const SkillLearnRsp ready = IsSkillReadyToLearn(prototype, checkLearningRequirement);
    if (ready != SkillLearnRsp::None) {
        return ready;
    }
    auto skill = std::make_shared<Skill>(prototype, 0);
    skill->IsNew = true;
    // The first level is free; it stays at 0 when the requirement of level 0 is not met.
    UpgradeSkill(skill, false);
    mSkills.push_back(skill);
    if (auto* save = SaveManager::Instance()) {
        if (prototype->quality == SkillQuality::Orange) {
            save->MarkAchievementUnlocked(AchievementID::Skill_Orange);
        }
        // Must come after the push above, because the test looks up each table skill among the
        // owned ones.
        if (HasFullStyleAny()) {
            save->MarkAchievementUnlocked(AchievementID::Skill_Style_Full);
        }
    }
    InternalUpdateDataState();
    // Comes after the achievement marks, so the forced save runs with them already set.
    SyncSave(true);
    return SkillLearnRsp::None;
}

// The first failing check decides the answer: level cap, then coin, then growth stat. A skill
// short of both coin and stat thus reports NotEnoughCoin. The skill need not be in the owned list,
// which LearnSkill relies on. Bypassing coin skips the balance check and the charge, but not the
// cap or the stat.
SkillUpgradeRsp SkillManager::UpgradeSkill(const SkillPtr& skill, bool bypassCoin) {
    if (!skill) {
        return SkillUpgradeRsp::UndefinedFail;
    }
    if (IsSkillMaxLevel(skill.get())) {
        return SkillUpgradeRsp::MaxLevelReached;
    }
    if (!bypassCoin && !CheckSkillUpgradeCost(skill.get())) {
        return SkillUpgradeRsp::NotEnoughCoin;
    }
    if (!CheckSkillUpgradeStat(skill.get())) {
        return SkillUpgradeRsp::NotEnoughStat;
    }
    // Coin is taken only after the stat check has passed, so a refused upgrade costs nothing. The
    // price is read before SetLevel and is therefore that of the current level. ConsumeCurrency
    // can still refuse, and then the level stays as it was.
    if (skill->Level() > 0 && !bypassCoin) {
        auto* wallet = WalletManager::Instance();
        if (!wallet ||
            !wallet->ConsumeCurrency(CurrencyID::Coin, skill->UpgradeCost(), "SkillUpgrade")) {
            return SkillUpgradeRsp::NotEnoughCoin;
        }
    }
    // This cannot overflow: an uncapped skill has the largest int as its cap, and a skill at that
    // level was already turned away as maxed.
    skill->SetLevel(skill->Level() + 1);
    UnlockLevelAchievements(skill->Level());
    InternalUpdateDataState();
    SyncSave(true);
    if (skill->Prototype) {
        using Analytics::AnalyticsParamKey;
        auto bag = Analytics::AnalyticsParamBag::Rent();
        // The level reported is the one just reached. The event also covers the first level given
        // on learning and upgrades that bypass coin.
        bag->SetString(AnalyticsParamKey::Skill_Type, base::EnumName(skill->Prototype->style))
            .SetString(AnalyticsParamKey::Skill_Name, skill->Prototype->name)
            .SetInt(AnalyticsParamKey::Skill_Level, skill->Level());
        Analytics::Fire(Analytics::AnalyticsEventKey::Skill_Upgrade, std::move(bag));
    }
    return SkillUpgradeRsp::Success;
}

// The thresholds are inclusive and add up: reaching 80 marks the first, and a level of 130 marks
// those for 80 and 125. Later upgrades mark them again, as nothing here checks whether they are
// already unlocked.
void SkillManager::UnlockLevelAchievements(int level) {
    auto* save = SaveManager::Instance();
    if (!save) {
        return;
    }
    if (level >= 80) {
        save->MarkAchievementUnlocked(AchievementID::Skill_Level_80);
    }
    if (level >= 125) {
        save->MarkAchievementUnlocked(AchievementID::Skill_Level_125);
    }
    if (level >= 250) {
        save->MarkAchievementUnlocked(AchievementID::Skill_Level_250);
    }
}

void SkillManager::ForgetSkill(const SkillPtr& skill) {
    const auto it = std::find(mSkills.begin(), mSkills.end(), skill);
    // A null skill or one that is not owned is ignored, with no save and no event.
    if (!skill || it == mSkills.end()) {
        return;
    }
    mSkills.erase(it);
    InternalUpdateDataState();
    SyncSave(true);
}

// A skill without a prototype gets a cap of 0, so it counts as maxed and cannot be upgraded. A
// missing quality row or a cap of 0 or less in the table means no cap at all.
int SkillManager::GetSkillMaxLevel(const Skill* skill) const {
    if (!skill || !skill->Prototype) {
        return 0;
    }
    const SkillDatabase* table = Table();
    const QualityConstant* row =
        table ? table->GetQualityConstant(skill->Prototype->quality) : nullptr;
    return row && row->maxLevel > 0 ? row->maxLevel : kNoLevelCap;
}

bool SkillManager::IsSkillMaxLevel(const Skill* skill) const {
    return skill && skill->Level() >= GetSkillMaxLevel(skill);
}

bool SkillManager::CheckSkillUpgradeCost(const Skill* skill) const {
    if (!skill) {
        return false;
    }
    // The first level is free, so it is affordable even when there is no wallet.
    if (skill->Level() == 0) {
        return true;
    }
    const auto* wallet = WalletManager::Instance();
    return wallet && wallet->GetBalance(CurrencyID::Coin) >= skill->UpgradeCost();
}

bool SkillManager::CheckSkillUpgradeStat(const Skill* skill) const {
    // With no growth stat to measure against, the answer is no; a skill learned at such a time
    // stays at level 0.
    Stat* stat = RequireGrowthStat();
    if (!skill || !stat) {
        return false;
    }
    return stat->Value() >= skill->UpgradeRequirement();
}

// The same conditions as UpgradeSkill, without changing anything, so badges can be computed from
// it.
bool SkillManager::CheckSkillUpgradable(const Skill* skill) const {
    return skill && skill->Level() < GetSkillMaxLevel(skill) && CheckSkillUpgradeStat(skill) &&
           CheckSkillUpgradeCost(skill);
}

SkillPtr SkillManager::GetBestSkillOfType(SkillStyle type, bool checkWeapon) const {
    // Only sword and spell are held to the weapon. For the other styles the flag has no effect, so
    // passing true for the internal and external arts changes nothing.
    if (checkWeapon && (type == SkillStyle::Sword || type == SkillStyle::Spell)) {
        const auto* game = Game::Instance();
        const ItemSubType needed = game ? game->GetSkillWeaponRequirement(type) : ItemSubType::None;
        if (needed != ItemSubType::None) {
            const auto* inventory = Inventory::Instance();
            const auto* weapon = inventory ? inventory->CurrentWeapon : nullptr;
            if (!weapon || weapon->subType != needed) {
                return nullptr;
            }
        }
    }
    SkillPtr best;
    // Starting below zero lets a skill whose main stat is 0 still be chosen. The strict comparison
    // below keeps the earlier skill: with values 5, 8, 8 the second one wins.
    base::BigDouble bestValue = -1;
    for (const auto& skill : GetSkillsOfType(type)) {
        const base::BigDouble value = skill->MainStatValue();
        if (value > bestValue) {
            bestValue = value;
            best = skill;
        }
    }
    return best;
}

SkillPtr SkillManager::GetBestMainSkill() const {
    const auto* game = Game::Instance();
    const WeaponMetadata* row = game ? game->GetCurrentWeaponMetadata() : nullptr;
    // Without weapon metadata the fist style is used, which the weapon check does not restrict.
    return GetBestSkillOfType(row ? row->matchSkill : SkillStyle::Fist, true);
}

bool SkillManager::InternalUpdateDataState() {
    const SkillPtr internal = GetBestSkillOfType(SkillStyle::InternalArt, true);
    const SkillPtr external = GetBestSkillOfType(SkillStyle::ExternalArt, true);
    const SkillPtr main = GetBestMainSkill();
    std::vector<SkillPtr> next;
    for (const SkillPtr& skill : {internal, external, main}) {
        if (skill) {
            next.push_back(skill);
        }
    }
    // An unchanged set returns early without any event. Upgrading the best sword skill from 4 to 5
    // leaves the same objects active, so nothing is announced here.
    if (SameMembers(next, mActiveSkills)) {
        return false;
    }
    // Runs before mActiveSkills is replaced, because the previous set is what tells which skills
    // are newly active. Skills that leave the set are not announced.
    for (const SkillPtr& skill : {main, external, internal}) {
        if (skill && !Contains(mActiveSkills, skill)) {
            NotifyActiveSkillChanged(skill);
        }
    }
    mActiveSkills = std::move(next);
    return true;
}

void SkillManager::NotifyActiveSkillChanged(const SkillPtr& skill) const {
    const auto* game = Game::Instance();
    // Outside play the change is silent, so rebuilding the set while loading raises no activation
    // event. The event carries a raw pointer without ownership.
    if (!skill || !game || game->CurrentGameState() != GameState::Playing) {
        return;
    }
    EventManager::TriggerEvent(GameEvent::OnActiveSkillChanged, skill.get());
}

bool SkillManager::IsActiveSkill(const Skill* instance) const {
    return instance &&
           std::any_of(mActiveSkills.begin(), mActiveSkills.end(),
                       [instance](const SkillPtr& skill) { return skill.get() == instance; });
}

int SkillManager::GetNewSkillCount() const {
    return static_cast<int>(std::count_if(mSkills.begin(), mSkills.end(),
                                          [](const SkillPtr& skill) { return skill->IsNew; }));
}

int SkillManager::GetNewSkillCount(SkillStyle style) const {
    return static_cast<int>(
        std::count_if(mSkills.begin(), mSkills.end(), [style](const SkillPtr& skill) {
            return skill->IsNew && skill->Prototype && skill->Prototype->style == style;
        }));
}

int SkillManager::GetUpgradableSkillCount(SkillStyle style) const {
    int count = 0;
    for (const auto& skill : GetSkillsOfType(style)) {
        count += CheckSkillUpgradable(skill.get()) ? 1 : 0;
    }
    return count;
}

bool SkillManager::HasSkillLevelAtLeast(int level) const {
    return std::any_of(mSkills.begin(), mSkills.end(),
                       [level](const SkillPtr& skill) { return skill->Level() >= level; });
}

bool SkillManager::HasFullStyleAny() const {
    const SkillDatabase* table = Table();
    if (!table) {
        return false;
    }
    // For each style, table skills of other styles pass automatically, so only the skills of that
    // style have to be owned. With sword ids 1, 2 and 3, owning 1 and 2 is not complete; learning
    // 3 makes it so. The level does not matter.
    for (const SkillStyle style : {SkillStyle::Sword, SkillStyle::Fist, SkillStyle::Spell}) {
        const bool complete =
            std::all_of(table->skills.begin(), table->skills.end(), [&](const SkillData& data) {
                return data.style != style || GetSkill(data.ID) != nullptr;
            });
        if (complete) {
            return true;
        }
    }
    return false;
}

// The formulas are evaluated at the skill's current level and give 0 when the table or the
// prototype is missing.
base::BigDouble SkillManager::Formula_UpgradeCost(const Skill& skill) const {
    const SkillDatabase* table = Table();
    return table && skill.Prototype
               ? SkillFormula::UpgradeCost(*table, *skill.Prototype, skill.Level())
               : base::BigDouble(0);
}

base::BigDouble SkillManager::Formula_LevelMainPower(const Skill& skill) const {
    const SkillDatabase* table = Table();
    return table && skill.Prototype
               ? SkillFormula::LevelMainPower(*table, *skill.Prototype, skill.Level())
               : base::BigDouble(0);
}

base::BigDouble SkillManager::Formula_LevelSubStat(const Skill& skill, StatID id) const {
    return skill.Prototype ? SkillFormula::LevelSubStat(*skill.Prototype, id, skill.Level())
                           : base::BigDouble(0);
}

base::BigDouble SkillManager::Formula_UpgradeRequirement(const Skill& skill) const {
    const SkillDatabase* table = Table();
    return table && skill.Prototype
               ? SkillFormula::UpgradeRequirement(*skill.Prototype, *table, skill.Level())
               : base::BigDouble(0);
}

Stat* SkillManager::RequireGrowthStat() const {
    const SkillDatabase* table = Table();
    const auto* attributes = AttributeManager::Instance();
    return table && attributes ? attributes->GetStat(table->require_growth_stat) : nullptr;
}

void SkillManager::OnRebirthReset() {
    mSkills.clear();
    mActiveSkills.clear();
    const SkillDatabase* table = Table();
    if (const SkillData* data = table ? table->GetSkillByID(table->defaultSkillID) : nullptr) {
        mSkills.push_back(std::make_shared<Skill>(data, 1));
    }
    // Only marks the save as dirty, unlike the other changes to the list, which force a write.
    SyncSave(false);
    InternalUpdateDataState();
}

// Sets the level directly, without coin, stat check, level achievements or analytics. With a cap
// of 100, levels 0 to 100 are accepted and 101 is refused.
bool SkillManager::DebugSetSkillLevel(int id, int level) {
    const SkillPtr skill = GetSkill(id);
    if (!skill || level < 0 || level > GetSkillMaxLevel(skill.get())) {
        return false;
    }
    skill->SetLevel(level);
    InternalUpdateDataState();
    SyncSave(true);
    return true;
}

void SkillManager::HandleInventoryChange(EventArg) {
    // A weapon swap can change the main skill without touching the list. The list event is raised
    // only when the active set really changed, and nothing is saved, since owned skills and levels
    // are the same.
    if (InternalUpdateDataState()) {
        EventManager::TriggerEvent(GameEvent::OnSkillListChange);
    }
}

}  // namespace Tolvo
