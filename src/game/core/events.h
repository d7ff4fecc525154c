#pragma once
// The payload records of the application events. Plain records; raisers fill them, listeners
// read them during delivery.

#include <vector>

#include "game/platform/platform_types.h"

namespace Tolvo {

enum class GameState { Prepare = 0, Playing = 1 };
BOOST_DESCRIBE_ENUM(GameState, Prepare, Playing)

enum class LaunchPopupID { None = 0, OfflineRewards = 1, DailyCheckin = 2 };
BOOST_DESCRIBE_ENUM(LaunchPopupID, None, OfflineRewards, DailyCheckin)

struct EvtArg_GameStateChange {
    GameState previous = GameState::Prepare;
    GameState current = GameState::Prepare;
};

struct EvtArg_LoginPopupSequence {
    std::vector<LaunchPopupID> ids;
};

struct EvtArg_AppSwitchEnd {
    EvtArg_AppSwitchEnd() = default;
    explicit EvtArg_AppSwitchEnd(bool focus) : focus(focus) {}
    bool focus = false;
};

struct EvtArg_AdBegin {
    RewardSenario senario = RewardSenario::None;
    bool has_ad = false;
};

struct EvtArg_AdReturn {
    AdPlayStage result = AdPlayStage::None;
};

// No event carries it.
struct EvtArg_Floats {
    float prev = 0;
    float current = 0;
};

}  // namespace Tolvo
