/*
 * Collects the modifiers that items, skills, relics, skins, talents and cultivation put on the
 * hero's stats and turns the result into one combat power. A change event reaches a handler, whose
 * Reapply method takes a source's old modifiers off, adds the current ones and calls MarkDirty.
 * That recomputes the power at once but only flags the comparison with the snapshot, which
 * LateSync runs later. Init has to run before PostInit, because the Reapply methods return early
 * without a stat collection. The damage functions at the end use nothing but their arguments.
 */
#include "game/combat/attribute/attribute_manager.h"

#include <cmath>
#include <exception>
#include <limits>

#include "base/log.h"
#include "base/text_format.h"
#include "game/combat/stat/stat_table.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/talent/talent_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

// These stats are held as fractions, so FormatStatChangeValue multiplies them by 100 and prints a
// percent sign. A stat not listed here is printed as a whole number.
bool IsPercentStat(StatID id) {
    return id == StatID::CriticalDamage || id == StatID::Insight;
}

// Without a UI manager or an overlay the message is dropped silently, so callers need no check of
// their own.
void ShowToast(const std::string& text) {
    auto* ui = UIManager::Instance();
    if (auto* overlay = ui ? ui->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

}  // namespace

// The pointer leads into the TableManager's own table, so it must not be kept beyond that
// manager's life.
const StatTable* AttributeManager::Table() const {
    auto* tables = TableManager::Instance();
    return tables ? &tables->table_stat : nullptr;
}

// Replaces the collection and the snapshot, so the source lists are emptied with them: the
// modifiers they stood for went away with the old collection.
void AttributeManager::Init() {
    mAttributeList = std::make_unique<StatCollection>();
    mSnapshot = std::make_unique<StatSnapshot>();
    mWeaponCritTimes.clear();
    mActiveItemSources.clear();
    mSkillSources.clear();
    // The subscriptions outlive a repeated Init, and mListening keeps the handlers from being
    // registered twice. A handler added here needs its counterpart in UnInit.
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnCurrencyChange, this,
                                     &AttributeManager::HandleCurrencyChange);
        EventManager::StartListening(GameEvent::OnInventoryChange, this,
                                     &AttributeManager::HandleInventoryChange);
        EventManager::StartListening(GameEvent::OnRelicChange, this,
                                     &AttributeManager::HandlePassiveEffectChange);
        EventManager::StartListening(GameEvent::OnSkinEffectChange, this,
                                     &AttributeManager::HandlePassiveEffectChange);
        EventManager::StartListening(GameEvent::OnLevelChange, this,
                                     &AttributeManager::HandleLevelChange);
        EventManager::StartListening(GameEvent::OnTalentChange, this,
                                     &AttributeManager::HandleTalentChange);
        EventManager::StartListening(GameEvent::OnSkillListChange, this,
                                     &AttributeManager::HandleSkillListChange);
        EventManager::StartListening(GameEvent::OnCultivationChange, this,
                                     &AttributeManager::HandleCultivationChange);
        mListening = true;
    }
    // The initial stats must be in the collection before the sync. The snapshot is still empty
    // then, so each stat counts as new and is recorded with its full value as the change.
    LoadInitialStats();
    IncrementalSync(true);
    LoadCritTimes();
    CalculateAtkSpeedFromExp(BattleExpBalance());
    RecalculatePower();
}

// Without the table an error is logged and the collection stays as it was. The HasStat checks in
// the item, skill and cultivation passes then decide which modifiers can still find a stat.
void AttributeManager::LoadInitialStats() {
    const auto* table = Table();
    if (!table) {
        base::LogError("StatTable or [{}] not found!", "characterInitialStats");
        return;
    }
    mAttributeList->CopyFrom(&table->characterInitialStats);
}

// Adds the bonuses that are read from other managers. A relic, skin or talent manager that does
// not exist yet contributes nothing here, and its bonuses arrive with its next change event.
void AttributeManager::PostInit() {
    ReapplyPassiveEffects();
    ReapplyTalent();
    ReapplyCultivationEffects();
}

// Must list the same event and handler pairs as Init. The flag makes a second call harmless, which
// matters because OnDestroy calls this again after an explicit UnInit.
void AttributeManager::UnInit() {
    if (!mListening) {
        return;
    }
    EventManager::StopListening(GameEvent::OnCurrencyChange, this,
                                &AttributeManager::HandleCurrencyChange);
    EventManager::StopListening(GameEvent::OnInventoryChange, this,
                                &AttributeManager::HandleInventoryChange);
    EventManager::StopListening(GameEvent::OnRelicChange, this,
                                &AttributeManager::HandlePassiveEffectChange);
    EventManager::StopListening(GameEvent::OnSkinEffectChange, this,
                                &AttributeManager::HandlePassiveEffectChange);
    EventManager::StopListening(GameEvent::OnLevelChange, this,
                                &AttributeManager::HandleLevelChange);
    EventManager::StopListening(GameEvent::OnTalentChange, this,
                                &AttributeManager::HandleTalentChange);
    EventManager::StopListening(GameEvent::OnSkillListChange, this,
                                &AttributeManager::HandleSkillListChange);
    EventManager::StopListening(GameEvent::OnCultivationChange, this,
                                &AttributeManager::HandleCultivationChange);
    mListening = false;
}

void AttributeManager::OnDestroy() {
    UnInit();
}

void AttributeManager::OnUpdate(float dt) {
    CountCritGrow(dt);
    UpdatePowerAchievement(dt);
}

void AttributeManager::UpdatePowerAchievement(float dt) {
    mPowerAchievementTimer += dt;
    if (mPowerAchievementTimer >= k_powerAchievementInterval) {
        // The timer restarts at 0 and the surplus is dropped, so one call makes at most one check.
        // With 4.9 s on the timer and a step of 0.3 s, the check runs at 5.2 s and the count
        // begins again from 0.
        mPowerAchievementTimer = 0;
        TryReportPowerAchievement();
    }
}

// However many sources call MarkDirty during a frame, their changes are compared with the snapshot
// in this one pass, so a stat touched three times yields one net difference.
void AttributeManager::LateSync() {
    if (mIsDirty) {
        IncrementalSync(true);
        mIsDirty = false;
    }
}

base::BigDouble AttributeManager::GetStatValue(StatID id) const {
    return mAttributeList ? mAttributeList->GetStatValue(id) : base::BigDouble();
}

Stat* AttributeManager::GetStat(StatID id) const {
    return mAttributeList ? mAttributeList->GetStat(id) : nullptr;
}

float AttributeManager::GetTotalPassiveEffectValue(RelicEffectID effectId) const {
    // Each source counts 0 while its manager is missing.
    float total = 0;
    if (const auto* relics = RelicManager::Instance()) {
        total += relics->GetEffectValue(effectId);
    }
    if (const auto* skins = SkinManager::Instance()) {
        total += skins->GetEffectValue(effectId);
    }
    return total;
}

const AttributeManager::StatChanges* AttributeManager::GetLatestStatChanges() const {
    return mSnapshot ? &mSnapshot->changes : nullptr;
}

// A minus sign comes from the number itself, while a plus has to be put into the format. An
// Insight change of 0.05 gives a lime "+5.0%", and an Attack change of -12 gives a red "-12". Zero
// gets neither sign nor colour tag.
std::string AttributeManager::FormatStatChangeValue(StatID id, base::BigDouble delta) {
    const bool positive = delta > 0;
    const bool negative = delta < 0;
    if (IsPercentStat(id)) {
        if (!positive && !negative) {
            return "0%";
        }
        const std::string text =
            base::Format(positive ? "+{0:F1}%" : "{0:F1}%", delta * base::BigDouble(100));
        return GameUtils::ColorByTag(text, positive ? "lime" : "red");
    }
    if (!positive && !negative) {
        return base::FormatFixed(delta, 0);
    }
    const std::string text = base::Format(positive ? "+{0:F0}" : "{0:F0}", delta);
    return GameUtils::ColorByTag(text, positive ? "lime" : "red");
}

// The power is current as soon as this returns, while the toasts and OnPlayerStatChange wait for
// the next sync. Each edit of the collection has to end here, or LateSync will not look at it.
void AttributeManager::MarkDirty() {
    FlagSync();
    RecalculatePower();
}

void AttributeManager::RemoveStatModsFromSource(StatID id, const StatSource& source) {
    if (mAttributeList) {
        mAttributeList->RemoveStatModifiersFromSource(id, source);
    }
    // Runs even if nothing was removed. The sync then finds no difference for this call and, if
    // nothing else changed, returns without an event.
    MarkDirty();
}

void AttributeManager::RemoveGlobalModsFromSource(const StatSource& source) {
    if (mAttributeList) {
        mAttributeList->RemoveGlobalModifiersFromSource(source);
    }
    MarkDirty();
}

void AttributeManager::AuthorizedMods(const std::function<void(StatCollection&)>& batchAction) {
    if (!batchAction || !mAttributeList) {
        return;
    }
    try {
        batchAction(*mAttributeList);
    } catch (const std::exception& error) {
        base::LogError("Error during Attribute Batch Update: {}", error.what());
    } catch (...) {
        base::LogError("Error during Attribute Batch Update: {}", "unknown failure");
    }
    // Placed after the handlers so that edits made before a failure also reach the power and the
    // next sync.
    MarkDirty();
}

// Adds an attack, a body and an internal term, each scaled by factors of the form 1 + coefficient
// * stat. Heart raises all three terms, Agility only the body term. A stat the hero lacks reads as
// 0 and leaves its factor at 1. With a coefficient of 0.01, a Heart of 50 would give a factor of
// 1.5.
void AttributeManager::RecalculatePower() {
    const auto* table = Table();
    if (!table || !mAttributeList) {
        mTotalPower = 0;
        return;
    }
    const base::BigDouble a = GetStatValue(StatID::Attack);
    const base::BigDouble b = GetStatValue(StatID::BodyPower);
    const base::BigDouble i = GetStatValue(StatID::InternalPower);
    const base::BigDouble g = GetStatValue(StatID::Agility);
    const base::BigDouble h = GetStatValue(StatID::Heart);
    const base::BigDouble s = GetStatValue(StatID::Insight);
    // Bare-handed, the mastery counts as 1, not 0, so the attack factor becomes 1 + coefficient.
    // With a weapon, the stat its metadata row names takes this place.
    base::BigDouble m = 1;
    if (const auto* weapon = CurrentWeaponMetadata()) {
        m = GetStatValue(weapon->matchStat);
    }
    const base::BigDouble one = 1;
    const base::BigDouble power = a * (one + base::BigDouble(table->coef_mastery_for_atk) * m) *
                                      (one + base::BigDouble(table->coef_in2_for_atk) * h) +
                                  b * (one + base::BigDouble(table->coef_in2_for_ex) * h) *
                                      (one + base::BigDouble(table->coef_ex2_for_ex) * g) +
                                  i * (one + base::BigDouble(table->coef_in2_for_in) * h);
    const auto* cultivation = CultivationManager::Instance();
    const base::BigDouble unlocked = cultivation ? cultivation->GetUnlockedPower() : 0.0;
    // Insight scales the unlocked cultivation power too. A power of 900, an unlocked 100 and an
    // Insight of 0.5 give 1000 * 1.5 = 1500.
    mTotalPower = (power + unlocked) * (one + s);
    auto* save = SaveManager::Instance();
    auto* data = save ? save->Data() : nullptr;
    if (data && data->ng) {
        // A power past the double range would be written as null and lost: keep the largest
        // finite value instead.
        const double value = std::min(mTotalPower.ToDouble(), std::numeric_limits<double>::max());
        // The record only rises, so a weaker hero after a rebirth leaves it alone. The save is
        // marked only for a new record, since this method runs on each stat edit.
        if (value > data->ng->highest_power) {
            data->ng->highest_power = value;
            save->MarkDirty();
        }
    }
}

// Compares the collection with the values of the last sync, stores the differences and brings the
// snapshot up to date. The power is read, not recomputed, so RecalculatePower must have run for a
// power change to be noticed here.
void AttributeManager::IncrementalSync(bool tips) {
    if (!mSnapshot || !mAttributeList) {
        return;
    }
    auto& snapshot = mSnapshot->snapshot;
    auto& changes = mSnapshot->changes;
    // Emptied before the early return below, so GetLatestStatChanges shows no leftovers after a
    // sync that found nothing.
    changes.Clear();
    // Stats that left the collection are gathered first and erased after the loop, because erasing
    // from the map while iterating over it could invalidate the iteration. Such a stat is reported
    // as a loss of its full old value: 30 becomes -30.
    std::vector<StatID> gone;
    for (const auto& [id, value] : snapshot) {
        if (!mAttributeList->HasStat(id)) {
            changes.InsertOrAssign(id, -value);
            gone.push_back(id);
        }
    }
    for (const StatID id : gone) {
        snapshot.Erase(id);
    }
    for (const StatID id : mAttributeList->StatTypes()) {
        const base::BigDouble value = mAttributeList->GetStatValue(id);
        if (const auto* old = snapshot.Get(id)) {
            // A snapshot of 10 and a value of 12 record a change of 2 and move the snapshot to 12.
            // An unchanged stat gets no entry.
            const base::BigDouble difference = value - *old;
            if (!(difference == 0)) {
                changes.InsertOrAssign(id, difference);
                snapshot.InsertOrAssign(id, value);
            }
        } else {
            snapshot.InsertOrAssign(id, value);
            changes.InsertOrAssign(id, value);
        }
    }
    // The power is compared as well, because it can move without any stat changing, for example
    // through the unlocked cultivation power or another weapon's match stat.
    if (changes.Empty() && mTotalPower == mPreviousPower) {
        return;
    }
    auto* game = Game::Instance();
    if (tips && game && game->CurrentGameState() == GameState::Playing) {
        const auto* table = Table();
        for (const auto& [id, difference] : changes) {
            // CriticalChance gets no toast, but its difference stays in the changes and still
            // leads to the event.
            if (id == StatID::CriticalChance || !table) {
                continue;
            }
            if (const auto* meta = table->GetStatMetaData(id)) {
                ShowToast(base::Format("{0} {1}", meta->GetDisplayName(),
                                       FormatStatChangeValue(id, difference)));
            }
        }
        // Power differences smaller than 1 are not shown, as they could round to 0 in the
        // whole-number format: 0.4 stays silent, 1 shows "+1".
        const base::BigDouble d = mTotalPower - mPreviousPower;
        if (d >= 1 || d <= -1) {
            ShowToast(
                Localization::Get("battle_power_count", FormatStatChangeValue(StatID::None, d)));
        }
    }
    // Set before the event, so a listener that triggers another sync does not see the same power
    // difference again.
    mPreviousPower = mTotalPower;
    EventManager::TriggerEvent(GameEvent::OnPlayerStatChange);
}

void AttributeManager::TryReportPowerAchievement() {
    auto* save = SaveManager::Instance();
    if (!save) {
        return;
    }
    const double p = mTotalPower.ToDouble();
    // The thresholds are tested independently, so a jump to 120000 unlocks both the 10000 and the
    // 100000 step in one call. The calls repeat at every check while the power stays that high, so
    // MarkAchievementUnlocked has to accept an achievement that is already unlocked.
    if (p >= k_power1W) {
        save->MarkAchievementUnlocked(AchievementID::Power_1W);
    }
    if (p >= k_power10W) {
        save->MarkAchievementUnlocked(AchievementID::Power_10W);
    }
    if (p >= k_power50W) {
        save->MarkAchievementUnlocked(AchievementID::Power_50W);
    }
}

// The table pairs each stat with the effect that feeds it, and one more row is enough to add
// another. All modifiers share one tag, which is why the old ones must come off before the new
// totals go on; otherwise each event would stack them again.
void AttributeManager::ReapplyPassiveEffects() {
    if (!mAttributeList) {
        return;
    }
    const StatSource tag(PASSIVE_SOURCE_TAG);
    static constexpr std::pair<StatID, RelicEffectID> kPassives[] = {
        {StatID::Crafting, RelicEffectID::AddStat_Craft},
        {StatID::Luck, RelicEffectID::AddStat_Luck},
        {StatID::CriticalChance, RelicEffectID::AtkBasicCrit},
    };
    for (const auto& [stat, effect] : kPassives) {
        mAttributeList->RemoveStatModifiersFromSource(stat, tag);
    }
    for (const auto& [stat, effect] : kPassives) {
        const float value = GetTotalPassiveEffectValue(effect);
        // A total of 0 adds no modifier, so an effect that has run out disappears through the
        // removal above.
        if (value > 0) {
            mAttributeList->AddModifier(stat, value, StatModType::Flat, tag);
        }
    }
    MarkDirty();
}

void AttributeManager::ReapplyItems() {
    const auto* inventory = Inventory::Instance();
    if (!inventory || !mAttributeList) {
        return;
    }
    // The list of the previous pass tells what to take off. The current inventory could not,
    // because an item may have left it since.
    for (const auto& item : mActiveItemSources) {
        mAttributeList->RemoveGlobalModifiersFromSource(item.get());
    }
    mActiveItemSources.clear();
    for (const auto& item : inventory->GetAllItems()) {
        if (!item || !item->Prototype) {
            continue;
        }
        const StatSource source(item.get());
        bool contributed = false;
        const auto* equipment = dynamic_cast<const EquipmentItem*>(item->Prototype);
        if (item->IsEquiped && equipment && !equipment->powers.empty()) {
            for (std::size_t i = 0; i < equipment->powers.size(); ++i) {
                const auto& power = equipment->powers[i];
                if (mAttributeList->HasStat(power.id)) {
                    // Only the first power grows with the item's level, through GetMainValue; the
                    // others add their base value at any level.
                    mAttributeList->AddModifier(
                        power.id, i == 0 ? equipment->GetMainValue(item->Level) : power.baseValue,
                        StatModType::Flat, source);
                }
            }
            contributed = true;
        }
        // Unlike equipment, a unique item is not asked whether it is equipped: being in the
        // inventory is enough.
        if (const auto* unique = dynamic_cast<const UniqueItem*>(item->Prototype)) {
            if (unique->stat.id != StatID::None && mAttributeList->HasStat(unique->stat.id)) {
                mAttributeList->AddModifier(unique->stat.id, unique->stat.baseValue,
                                            StatModType::Flat, source);
                contributed = true;
            }
            const auto& options = unique->optionalStats;
            // The level is an index that picks a single option rather than adding up the lower
            // ones. With three options, level 2 takes the last one, and level 3 or a negative
            // level takes none.
            if (item->Level >= 0 && item->Level < static_cast<int>(options.size())) {
                const auto& option = options[static_cast<std::size_t>(item->Level)];
                if (mAttributeList->HasStat(option.id)) {
                    mAttributeList->AddModifier(option.id, option.baseValue, StatModType::Flat,
                                                source);
                    contributed = true;
                }
            }
        }
        if (contributed) {
            mActiveItemSources.push_back(item);
        }
    }
    MarkDirty();
}

// The equipped weapon may have changed, and it decides which match stat enters the power.
// ReapplyItems returns before its MarkDirty when there is no inventory, so the power is recomputed
// here in any case.
void AttributeManager::HandleInventoryChange(EventArg) {
    ReapplyItems();
    RecheckCrit();
    RecalculatePower();
}

void AttributeManager::ReapplySkills() {
    if (!mAttributeList) {
        return;
    }
    // Comes before the manager is looked up, so the old skill modifiers are removed even if there
    // is no SkillManager to supply new ones.
    for (const auto& skill : mSkillSources) {
        mAttributeList->RemoveGlobalModifiersFromSource(skill.get());
    }
    mSkillSources.clear();
    const auto* skills = SkillManager::Instance();
    if (skills) {
        for (const auto& skill : skills->SkillList()) {
            const StatSource source(skill.get());
            for (const auto& sub : skill->SubStats()) {
                if (mAttributeList->HasStat(sub->id)) {
                    mAttributeList->AddModifier(sub->id, sub->BaseValue(), StatModType::Flat,
                                                source);
                }
            }
            const Stat& main = skill->MainStat();
            if (skills->IsActiveSkill(skill.get()) && mAttributeList->HasStat(main.id)) {
                mAttributeList->AddModifier(main.id, main.BaseValue(), StatModType::Flat, source);
            }
            mSkillSources.push_back(skill);
        }
    }
    MarkDirty();
    RecalculatePower();
}

void AttributeManager::HandleSkillListChange(EventArg) {
    ReapplySkills();
}

void AttributeManager::HandlePassiveEffectChange(EventArg) {
    ReapplyPassiveEffects();
}

// Luck and Attack are the only stats this tag touches. A further talent stat needs its own removal
// line as well, or its bonus would pile up with each talent change.
void AttributeManager::ReapplyTalent() {
    if (!mAttributeList) {
        return;
    }
    const StatSource tag(TALENT_SOURCE);
    mAttributeList->RemoveStatModifiersFromSource(StatID::Luck, tag);
    mAttributeList->RemoveStatModifiersFromSource(StatID::Attack, tag);
    if (const auto* talents = TalentManager::Instance()) {
        if (const float luck = talents->GetTalentEffect(TalentID::BornLucky); luck > 0) {
            mAttributeList->AddModifier(StatID::Luck, luck, StatModType::Flat, tag);
        }
        if (const float attack = talents->GetTalentEffect(TalentID::BonusAtk); attack > 0) {
            mAttributeList->AddModifier(StatID::Attack, attack, StatModType::Flat, tag);
        }
    }
    MarkDirty();
}

void AttributeManager::HandleTalentChange(EventArg) {
    ReapplyTalent();
}

// No modifier hangs on the level, so this only recomputes the power and requests a sync, as
// happens when PlayerConfirmBossResult raises OnLevelChange.
void AttributeManager::HandleLevelChange(EventArg) {
    MarkDirty();
}

void AttributeManager::ReapplyCultivationEffects() {
    if (!mAttributeList) {
        return;
    }
    const auto* cultivation = CultivationManager::Instance();
    if (!cultivation) {
        return;
    }
    const StatSource source(cultivation);
    // Goes through all stats rather than just those in TotalStats, so a bonus that is no longer in
    // that list is removed as well.
    for (const StatID id : mAttributeList->StatTypes()) {
        mAttributeList->RemoveStatModifiersFromSource(id, source);
    }
    for (const auto& stat : cultivation->TotalStats()) {
        if (stat && mAttributeList->HasStat(stat->id)) {
            mAttributeList->AddModifier(stat->id, stat->BaseValue(), StatModType::Flat, source);
        }
    }
    MarkDirty();
}

// A failed upgrade is ignored unless it comes with a milestone unlock. An argument that does not
// convert to the cultivation type gives null and is ignored too.
void AttributeManager::HandleCultivationChange(EventArg arg) {
    const auto* change = arg.As<EvtArg_CultivationChange>();
    if (change && ((change->isUpgrade && change->isUpgradeSuccess) || change->isMilestoneUnlock)) {
        ReapplyCultivationEffects();
    }
}

void AttributeManager::OnRebirthReset() {
    mWeaponCritTimes.clear();
    mLastCheckCritRate = 0;
    // The lists can be dropped without taking modifiers off one by one, because the Clear further
    // down removes them all.
    mActiveItemSources.clear();
    mSkillSources.clear();
    if (auto* save = SaveManager::Instance(); save && save->Data() && save->Data()->battle) {
        if (auto& crits = save->Data()->battle->crits) {
            crits->clear();
        }
    }
    if (!mAttributeList) {
        return;
    }
    // Every modifier goes, the developer's too; the stats are fresh clones.
    mAttributeList->Clear();
    LoadInitialStats();
    // The snapshot still holds the values from before the rebirth, so this records the fall: an
    // Attack of 500 that starts again at 10 gives a change of -490.
    IncrementalSync(true);
    LoadCritTimes();
    CalculateAtkSpeedFromExp(BattleExpBalance());
    RecalculatePower();
}

// Puts the sources back on the stats that OnRebirthReset left bare. Each Reapply call first
// removes what it added before, so running this twice does not double a bonus.
void AttributeManager::OnRebirthRenew() {
    CalculateAtkSpeedFromExp(BattleExpBalance());
    ReapplyItems();
    ReapplyPassiveEffects();
    ReapplyTalent();
    ReapplySkills();
    ReapplyCultivationEffects();
}

// The average damage factor of a hit. A chance of 0.25 with a ratio of 3 gives (3 - 1) * 0.25 + 1
// = 1.5. The chance is clamped, so 1.4 counts as 1.
float AttributeManager::CalculateAtkExpectation(float c_crit_chance, float c_crit_ratio) {
    const float cc = std::clamp(c_crit_chance, 0.f, 1.f);
    return (c_crit_ratio - 1) * cc + 1;
}

// Power 100 at 2 attacks per second with an expectation of 1.5 makes 300 damage per second.
base::BigDouble AttributeManager::CalculateDPS(base::BigDouble power, float p_atk_speed,
                                               float c_crit_chance, float c_crit_ratio) {
    return power * base::BigDouble(p_atk_speed) *
           base::BigDouble(CalculateAtkExpectation(c_crit_chance, c_crit_ratio));
}

namespace {

// Negative resistance gives no extra damage and anything above 1 blocks everything: -0.5 gives 1,
// 0.25 gives 0.75 and 1.5 gives 0.
float ResistanceFactor(float r) {
    return r < 0 ? 1.f : 1.f - std::min(r, 1.f);
}

// Eight times the smallest positive float, subnormals included, is the absolute floor.
bool Approximately(float a, float b) {
    // For two zeros the relative tolerance is 0 and the strict comparison would fail; the absolute
    // floor makes them count as equal. Near 1 the tolerance is about 0.000001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

// Continuing with 300 damage per second, 10 s against a resistance of 0.25 gives 300 * 10 * 0.75 =
// 2250.
base::BigDouble AttributeManager::CalculateTotalDamage(base::BigDouble power, float t_time,
                                                       float p_atk_speed, float c_crit_chance,
                                                       float r_resistance, float c_crit_ratio) {
    return CalculateDPS(power, p_atk_speed, c_crit_chance, c_crit_ratio) * base::BigDouble(t_time) *
           base::BigDouble(ResistanceFactor(r_resistance));
}

base::BigDouble AttributeManager::CalculateExpectedPowerFromTotal(base::BigDouble totalDamage,
                                                                  float t_time, float p_atk_speed,
                                                                  float c_crit_chance,
                                                                  float r_resistance,
                                                                  float c_crit_ratio) {
    if (Approximately(r_resistance, 1)) {
        base::LogWarning("Resistance is 1, expected power is infinite");
        return 0;
    }
    // A negative speed is raised to 0 and so ends in the warning below instead of giving a
    // negative power.
    const float speed = std::max(p_atk_speed, 0.f);
    if (Approximately(speed, 0)) {
        base::LogWarning("Attack speed is 0, expected power is infinite");
        return 0;
    }
    if (Approximately(t_time, 0)) {
        base::LogWarning("Attack time is 0, expected power is infinite");
        return 0;
    }
    const float expectation = CalculateAtkExpectation(c_crit_chance, c_crit_ratio);
    // Reached, for example, with a chance of 1 and a ratio of 0, where (0 - 1) * 1 + 1 is 0.
    if (Approximately(expectation, 0)) {
        base::LogWarning("Crit expectation is 0, expected power is infinite");
        return 0;
    }
    // The cast on the first factor makes the whole product run in double precision.
    const double divisor =
        static_cast<double>(ResistanceFactor(r_resistance)) * speed * t_time * expectation;
    return totalDamage / base::BigDouble(divisor);
}

}  // namespace Tolvo
