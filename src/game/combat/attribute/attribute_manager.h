#pragma once
// The hero's stats: one collection built from the stat table's initial list and fed with Flat
// modifiers by every system that raises the hero. A source's modifiers are always removed whole
// and added again when it announces a change. It derives the combat power, keeps the run's highest
// power, checks the power achievements every 5 s, and at the end of a frame in which anything
// changed shows a toast per changed stat and raises OnPlayerStatChange once. Crit grows with the
// time a weapon kind is used, attack speed with battle experience. Never hold a Stat it hands out:
// the stats are fresh clones after start-up and after a rebirth.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/big_double.h"
#include "base/ordered_map.h"
#include "game/combat/stat/stat.h"
#include "game/core/event_arg.h"
#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"
#include "game/economy/inventory/item.h"
#include "game/economy/item/item_types.h"
#include "game/progression/relic/relic_effect_id.h"
#include "game/progression/skill/skill.h"

namespace Tolvo {

struct StatTable;
struct WeaponMetadata;

class AttributeManager : public SceneSingleton<AttributeManager>, public IRebirthModule {
public:
    static constexpr float k_powerAchievementInterval = 5.0f;
    static constexpr double k_power1W = 10000.0;
    static constexpr double k_power10W = 100000.0;
    static constexpr double k_power50W = 500000.0;
    static constexpr const char* PASSIVE_SOURCE_TAG = "ModulePassives";
    static constexpr const char* TALENT_SOURCE = "Talent";

    using StatChanges = base::OrderedMap<StatID, base::BigDouble>;

    // Life cycle, called by Game.
    void Init();
    void PostInit();
    void UnInit();
    void OnUpdate(float dt);
    // The end-of-frame step: syncs with toasts when something changed.
    void LateSync();

    void OnRebirthPrepare() override {}
    void OnRebirthReset() override;
    void OnRebirthRenew() override;

    // Reads; 0 or null before Init and for a stat the hero lacks.
    base::BigDouble TotalPower() const { return mTotalPower; }
    base::BigDouble GetStatValue(StatID id) const;
    Stat* GetStat(StatID id) const;
    double CurrentCrit() const { return GetStatValue(StatID::CriticalChance).ToDouble(); }
    const StatTable* Table() const;
    // The relic total plus the skin total of a passive effect.
    float GetTotalPassiveEffectValue(RelicEffectID effectId) const;
    // The differences the last sync found; null before Init.
    const StatChanges* GetLatestStatChanges() const;
    // The coloured change text of the toasts; `None` stands for the power.
    static std::string FormatStatChangeValue(StatID id, base::BigDouble delta);

    // Writes.
    void MarkDirty();
    void RemoveStatModsFromSource(StatID id, const StatSource& source);
    void RemoveGlobalModsFromSource(const StatSource& source);
    // A batch of direct edits for the developer console; a failure inside it is logged and the
    // edits made before it stay.
    void AuthorizedMods(const std::function<void(StatCollection&)>& batchAction);
    void RecalculatePower();
    void IncrementalSync(bool tips);
    void TryReportPowerAchievement();
    void UpdatePowerAchievement(float dt);

    // Expected damage, pure functions of their arguments.
    static float CalculateAtkExpectation(float c_crit_chance, float c_crit_ratio);
    static base::BigDouble CalculateDPS(base::BigDouble power, float p_atk_speed,
                                        float c_crit_chance, float c_crit_ratio);
    static base::BigDouble CalculateTotalDamage(base::BigDouble power, float t_time,
                                                float p_atk_speed, float c_crit_chance,
                                                float r_resistance, float c_crit_ratio);
    static base::BigDouble CalculateExpectedPowerFromTotal(base::BigDouble totalDamage,
                                                           float t_time, float p_atk_speed,
                                                           float c_crit_chance, float r_resistance,
                                                           float c_crit_ratio);

    // Crit from weapon use and attack speed from battle experience.
    void CountCritGrow(float dt);
    void RecheckCrit();
    double CalculateCritRateFromTime(double seconds) const;
    void UpdateCritStat(double rate);
    void CalculateAtkSpeedFromExp(double exp);
    int GetAttackSpeedLevel(double currentExp) const;
    // The experience gained inside the current level, and what that level needs.
    std::pair<double, double> GetExpProgress(double totalExp) const;
    double GetMaxAtkSpeed() const;
    void DebugAddCritTime(double hours);
    void DebugClearCrit();

    // The equipped weapon's metadata row; null bare-handed.
    const WeaponMetadata* CurrentWeaponMetadata() const;

protected:
    void OnDestroy() override;

private:
    struct StatSnapshot {
        StatChanges snapshot;
        StatChanges changes;
    };

    void LoadInitialStats();
    void LoadCritTimes();
    std::optional<ItemSubType> CurrentWeaponKind() const;
    void ReapplyItems();
    void ReapplyPassiveEffects();
    // The premium milestone bonuses, with the cultivation manager as their source.
    void ReapplyCultivationEffects();
    void HandleCultivationChange(EventArg arg);
    void HandleInventoryChange(EventArg arg);
    // Every owned skill's sub stats, and the main stat of the active ones.
    void ReapplySkills();
    void HandleSkillListChange(EventArg arg);
    void FlagSync() { mIsDirty = true; }
    // The battle experience balance; 0 without a wallet.
    static double BattleExpBalance();
    void HandleCurrencyChange(EventArg arg);
    void HandlePassiveEffectChange(EventArg arg);
    void ReapplyTalent();
    void HandleTalentChange(EventArg arg);
    void HandleLevelChange(EventArg arg);

    base::BigDouble mTotalPower;
    base::BigDouble mPreviousPower;
    std::unique_ptr<StatCollection> mAttributeList;
    float mPowerAchievementTimer = 0;
    std::unique_ptr<StatSnapshot> mSnapshot;
    bool mIsDirty = false;
    bool mListening = false;
    std::map<ItemSubType, double> mWeaponCritTimes;
    double mLastCheckCritRate = 0;
    // The owned items that contribute modifiers. Held, so that an item the inventory let go of
    // keeps its identity until its modifiers are gone.
    std::vector<ItemPtr> mActiveItemSources;
    // The skills whose modifiers are on the stats, held for the same reason.
    std::vector<SkillPtr> mSkillSources;
};

}  // namespace Tolvo
