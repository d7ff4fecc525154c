#pragma once
// Connects the badge tree to the game: registers the count function of each leaf and turns bus
// events into dirty marks. Game makes one while entering the game; it listens for its lifetime.

#include <array>
#include <memory>
#include <string_view>

#include "game/core/event_arg.h"
#include "game/progression/building/simulation_table.h"
#include "game/progression/skill/skill_style.h"

namespace Tolvo {

class AlertManager;

class AlertGameplayAdapter {
public:
    static constexpr std::array<SkillStyle, 5> ValidSkillStyles = {
        SkillStyle::Sword, SkillStyle::Fist, SkillStyle::Spell, SkillStyle::InternalArt,
        SkillStyle::ExternalArt};

    AlertGameplayAdapter() = default;
    AlertGameplayAdapter(const AlertGameplayAdapter&) = delete;
    AlertGameplayAdapter& operator=(const AlertGameplayAdapter&) = delete;
    ~AlertGameplayAdapter();

    // Rebuilds the tree, registers the counts, then listens on the bus.
    void Init();
    // Stops listening on the bus.
    void Cleanup();

    // How many platform gifts wait to be claimed, as Game lists them; 0 without Game.
    static int PendingPlatformGiftCount();

    // One handler per bus event: each marks the paths whose counts the event may change.
    void OnInventoryChange(EventArg arg);
    void OnCurrencyChange(EventArg arg);
    void OnDailyCheckin(EventArg arg);
    void OnEmailChange(EventArg arg);
    void OnAppSwitchEnd(EventArg arg);
    void OnMiniGameRewardStateChange(EventArg arg);
    void OnSkillListChange(EventArg arg);
    void OnTreasureChange(EventArg arg);
    void OnCultivationChange(EventArg arg);
    void OnLevelChange(EventArg arg);
    void OnCharacterSkinChanged(EventArg arg);
    void OnBuildingUpgrade(EventArg arg);
    void OnMerchantChange(EventArg arg);

private:
    void RegisterCounts(AlertManager& alerts);
    void MarkDirty(std::string_view path) const;
    void MarkSkillStylesDirty() const;
    void MarkBuildingsDirty() const;
    void MarkBuildingEnterDirty(BuildingType type) const;

    std::weak_ptr<AlertManager> mAlertManager;
    bool mListening = false;
};

}  // namespace Tolvo
