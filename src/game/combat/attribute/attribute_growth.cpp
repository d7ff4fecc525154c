// Crit that grows with the time a weapon kind is used, and attack speed that grows with battle
// experience.

#include <cmath>

#include "base/enum_names.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/stat/stat_table.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

namespace {

constexpr ItemSubType kWeaponKinds[] = {ItemSubType::Sword, ItemSubType::Fist,
                                        ItemSubType::Artifact};

// Null until a save with battle data exists, so callers must test it. The list itself is created
// on first use.
std::vector<CritSave>* CritRecord() {
    auto* save = SaveManager::Instance();
    auto* data = save ? save->Data() : nullptr;
    if (!data || !data->battle) {
        return nullptr;
    }
    auto& crits = data->battle->crits;
    if (!crits) {
        crits.emplace();
    }
    return &*crits;
}

// The reference points into the vector, so a later append may invalidate it; use it before adding
// another entry.
CritSave& FindOrAppend(std::vector<CritSave>& crits, ItemSubType kind) {
    for (auto& entry : crits) {
        if (entry.id == static_cast<int>(kind)) {
            return entry;
        }
    }
    return crits.emplace_back(CritSave{static_cast<int>(kind), 0});
}

}  // namespace

const WeaponMetadata* AttributeManager::CurrentWeaponMetadata() const {
    // The equipped weapon comes with the inventory; until then the hero fights bare-handed.
    return nullptr;
}

std::optional<ItemSubType> AttributeManager::CurrentWeaponKind() const {
    if (const auto* weapon = CurrentWeaponMetadata()) {
        return weapon->weapon;
    }
    return std::nullopt;
}

// A saturating curve over minutes of use: critLimit * t^p / (t^p + k^p). At t equal to critK the
// rate is half the limit. With critLimit 0.4, critK 30 and critP 2, 1800 s is 30 minutes, and 900
// / (900 + 900) * 0.4 gives 0.2.
double AttributeManager::CalculateCritRateFromTime(double seconds) const {
    const auto* table = Table();
    if (!table) {
        return 0;
    }
    const double t = seconds / 60.0;
    const double tp = std::pow(t, table->critP);
    const double kp = std::pow(table->critK, table->critP);
    const double denominator = tp + kp;
    return denominator == 0 ? 0 : table->critLimit * tp / denominator;
}

void AttributeManager::CountCritGrow(float dt) {
    auto* game = Game::Instance();
    if (game && game->CurrentGameState() != GameState::Playing) {
        return;
    }
    const auto kind = CurrentWeaponKind();
    if (!kind) {
        return;
    }
    double& seconds = mWeaponCritTimes[*kind];
    seconds += dt;
    if (auto* crits = CritRecord()) {
        // The running total is stored rather than dt added, so the record cannot drift from the
        // map.
        FindOrAppend(*crits, *kind).seconds = seconds;
    }
    RecheckCrit();
}

void AttributeManager::RecheckCrit() {
    double seconds = 0;
    if (const auto kind = CurrentWeaponKind()) {
        if (const auto it = mWeaponCritTimes.find(*kind); it != mWeaponCritTimes.end()) {
            seconds = it->second;
        }
    }
    const double rate = CalculateCritRateFromTime(seconds);
    const auto* table = Table();
    double step = table ? table->critGrowMinStep : 0;
    if (step <= 0) {
        // A missing or non-positive step would break the division below, so a small fixed one
        // stands in.
        step = 0.001;
    }
    // Rates are compared by whole steps, so the stat and the event do not fire every frame. With a
    // step of 0.01, going from 0.0149 to 0.0199 stays in step 1 and is ignored, while 0.0201
    // enters step 2 and is published.
    if (std::trunc(mLastCheckCritRate / step) == std::trunc(rate / step)) {
        return;
    }
    mLastCheckCritRate = rate;
    UpdateCritStat(rate);
    EventManager::TriggerEvent(GameEvent::OnCritGrow);
}

void AttributeManager::UpdateCritStat(double rate) {
    if (mAttributeList) {
        // This manager is the modifier's source, so removing by source first replaces the old
        // value; without that, each update would stack another bonus.
        mAttributeList->RemoveStatModifiersFromSource(StatID::CriticalChance, this);
        mAttributeList->AddModifier(StatID::CriticalChance, rate, StatModType::Flat, this);
    }
    MarkDirty();
}

void AttributeManager::LoadCritTimes() {
    mWeaponCritTimes.clear();
    if (auto* crits = CritRecord()) {
        for (const auto& entry : *crits) {
            const auto kind = static_cast<ItemSubType>(entry.id);
            // An id that matches no named kind is left out of the map, but its entry stays in the
            // save record.
            if (!base::EnumName(kind).empty()) {
                mWeaponCritTimes[kind] = entry.seconds;
            }
        }
    }
    RecheckCrit();
}

// Each row holds the experience needed to leave its level, and the rows must be in ascending
// order. With rows of 100 and 200, 250 passes the first sum but not the second (300), giving level
// 2; exactly 300 gives level 3. Past the last row, the level is one above that row's.
int AttributeManager::GetAttackSpeedLevel(double currentExp) const {
    const auto* table = Table();
    if (!table) {
        return 1;
    }
    int level = 1;
    double cumulative = 0;
    for (const auto& row : table->atkSpeedLookup) {
        cumulative += row.exp;
        if (currentExp < cumulative) {
            break;
        }
        level = row.level + 1;
    }
    return level;
}

double AttributeManager::BattleExpBalance() {
    const auto* wallet = WalletManager::Instance();
    return wallet ? wallet->GetBalance(CurrencyID::BattleExp).ToDouble() : 0;
}

void AttributeManager::HandleCurrencyChange(EventArg arg) {
    const auto* change = arg.As<EvtArg_CurrencyChange>();
    if (!change || change->id != CurrencyID::BattleExp) {
        return;
    }
    const double exp = BattleExpBalance();
    // The balance read here must already include the change, so taking the delta off gives the
    // earlier one. With a first row of 100, a gain of 60 that ends at 130 compares 70 (level 1)
    // with 130 (level 2) and goes on.
    if (GetAttackSpeedLevel(exp - change->delta.ToDouble()) == GetAttackSpeedLevel(exp)) {
        return;
    }
    CalculateAtkSpeedFromExp(exp);
    MarkDirty();
}

// Replaces this manager's own modifier, as the crit update does, but leaves marking dirty to the
// caller.
void AttributeManager::CalculateAtkSpeedFromExp(double exp) {
    const auto* table = Table();
    const double speed = table ? table->GetAttackSpeedByLevel(GetAttackSpeedLevel(exp)) : 0;
    if (mAttributeList) {
        mAttributeList->RemoveStatModifiersFromSource(StatID::AttackSpeed, this);
        mAttributeList->AddModifier(StatID::AttackSpeed, speed, StatModType::Flat, this);
    }
}

// Returns the experience gained within the current level and the amount that level needs. With
// rows of 100 and 200, a total of 250 is level 2: the base is 100, so the result is 150 of 200.
// Beyond the last row no row matches and the needed amount is 0, so callers must not divide by it
// unchecked.
std::pair<double, double> AttributeManager::GetExpProgress(double totalExp) const {
    const int level = GetAttackSpeedLevel(totalExp);
    double base = 0;
    double needed = 0;
    if (const auto* table = Table()) {
        for (const auto& row : table->atkSpeedLookup) {
            if (row.level >= level) {
                break;
            }
            base += row.exp;
        }
        for (const auto& row : table->atkSpeedLookup) {
            if (row.level == level) {
                needed = row.exp;
                break;
            }
        }
    }
    return {std::max(0.0, totalExp - base), needed};
}

double AttributeManager::GetMaxAtkSpeed() const {
    const auto* table = Table();
    return (table ? table->maxAtkSpeed : 0) +
           GetTotalPassiveEffectValue(RelicEffectID::MaxAtkSpeedBonus);
}

void AttributeManager::DebugAddCritTime(double hours) {
    if (auto* crits = CritRecord()) {
        for (const auto kind : kWeaponKinds) {
            auto& entry = FindOrAppend(*crits, kind);
            // Negative hours take time away, but not below zero: -2 hours on 3600 s ends at 0.
            entry.seconds = std::max(0.0, hours * 3600 + entry.seconds);
            mWeaponCritTimes[kind] = entry.seconds;
        }
    }
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
    }
    if (const auto kind = CurrentWeaponKind()) {
        if (const auto it = mWeaponCritTimes.find(*kind); it != mWeaponCritTimes.end()) {
            // Sets the rate directly instead of going through RecheckCrit, so a change smaller
            // than one step still reaches the stat.
            mLastCheckCritRate = CalculateCritRateFromTime(it->second);
            UpdateCritStat(mLastCheckCritRate);
        }
    }
    EventManager::TriggerEvent(GameEvent::OnCritGrow);
}

void AttributeManager::DebugClearCrit() {
    if (auto* crits = CritRecord()) {
        crits->clear();
    }
    // The map is emptied along with the record; otherwise the next count would write the old total
    // back. Resetting the last rate makes later step comparisons start from zero.
    mWeaponCritTimes.clear();
    mLastCheckCritRate = 0;
    UpdateCritStat(0);
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
    }
    EventManager::TriggerEvent(GameEvent::OnCritGrow);
}

}  // namespace Tolvo
