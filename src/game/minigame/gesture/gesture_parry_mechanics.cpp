/*
 * Keeps the combo count and its timer, and works out the bonuses and the spawn discount. Each
 * AddCombo on an enabled combo restarts the time that Tick runs down, and ResetCombo ends the
 * combo when it runs out. Count changes go out as GP_OnCombo events, except for the silent
 * clearing in Init.
 */
#include <algorithm>

#include "game/core/event_manager.h"
#include "game/minigame/gesture/gesture_parry_config.h"
#include "game/minigame/mini_game_types.h"

namespace Tolvo {

void GPCombo::Init(GestureParryRuntime* root) {
    Root = root;
    ContinueTimer = 0;
    ComboCount = 0;
    MaxCombo = 0;
}

// Scaled time: slow motion also holds the combo open longer.
void GPCombo::Tick(float dt) {
    if (!enable || ComboCount <= 0) {
        return;
    }
    ContinueTimer -= dt;
    if (ContinueTimer <= 0) {
        ResetCombo();
    }
}

void GPCombo::ResetCombo() {
    const bool wasRunning = ComboCount > 0;
    ComboCount = 0;
    ContinueTimer = 0;
    // Resetting an empty combo raises no event.
    if (wasRunning) {
        EvtArg_GP_Combo change{0, false};
        EventManager::TriggerEvent(GameEvent::GP_OnCombo, &change);
    }
}

void GPCombo::AddCombo() {
    if (!enable) {
        return;
    }
    ComboCount += 1;
    MaxCombo = std::max(MaxCombo, ComboCount);
    ContinueTimer = continuousTime;
    EvtArg_GP_Combo change{ComboCount, ComboCount >= triggerCount};
    EventManager::TriggerEvent(GameEvent::GP_OnCombo, &change);
}

const GPCombo::DDAConfig* GPCombo::PickStep() const {
    const DDAConfig* pick = nullptr;
    for (const DDAConfig& step : ddaConfigs) {
        // The steps may stand in any order: with thresholds 5, 20 and 10, a count of 12 picks 10.
        if (step.threshold <= ComboCount && (!pick || step.threshold > pick->threshold)) {
            pick = &step;
        }
    }
    return pick;
}

float GPCombo::GetBonus() const {
    if (!enable || ComboCount < triggerCount) {
        return 0;
    }
    const DDAConfig* step = PickStep();
    return step ? step->bonusFactor : 0.f;
}

// The discount does not wait for the trigger count.
float GPCombo::GetIntervalDiscount() const {
    if (!enable || ddaConfigs.empty() || ComboCount <= 0) {
        return 1;
    }
    const DDAConfig* step = PickStep();
    return step ? step->intervalDiscount : 1.f;
}

float GPMultiParry::GetBonus(int count) const {
    if (!enable || bonusFactors.empty() || count <= 0) {
        return 0;
    }
    // Counts past the end use the last factor: with {0, 0, 0.5, 1}, two bullets earn 0.5 and five
    // earn 1.
    const auto index =
        std::min<std::size_t>(static_cast<std::size_t>(count), bonusFactors.size() - 1);
    return bonusFactors[index];
}

}  // namespace Tolvo
