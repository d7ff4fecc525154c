#pragma once
// The mini games' shared vocabulary: their ids and daily reward states, a row of the mini-game
// table, the table itself with the gesture parry game's settings, the payloads of their bus
// events and the base of every mini game's view.

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/view.h"
#include "game/minigame/gesture/gesture_parry_config.h"
#include "game/online/activity/activity_table.h"

namespace Tolvo {

enum class MiniGameID { None = 0, GestureParry = 1 };
BOOST_DESCRIBE_ENUM(MiniGameID, None, GestureParry)

enum class MiniGameRewardState {
    NotComplete = 0,      // today's challenge not met
    Claimable = 1,        // the free claim of the day is open
    ClaimableSecond = 2,  // the second claim is open, behind a rewarded advertisement
    AllClaimed = 3,
};
BOOST_DESCRIBE_ENUM(MiniGameRewardState, NotComplete, Claimable, ClaimableSecond, AllClaimed)

enum class MiniGameExitMode {
    HideAndReuse = 0,    // the view is hidden and kept for the next start
    UnloadAllAsset = 1,  // the view is destroyed
};

// The name of an id, as logs and analytics write it.
std::string MiniGameName(MiniGameID id);

struct MiniGameEntry {
    MiniGameID id = MiniGameID::None;
    std::string viewTemplate;  // scene template of the view; empty: the asset system's
    std::string icon;          // resource path, optional
    std::string name;          // text key of the title
    std::vector<RewardDisplayData> rewards;

    std::string GetName() const;
};
BOOST_DESCRIBE_STRUCT(MiniGameEntry, (), (id, viewTemplate, icon, name, rewards))

struct MiniGameTable {
    std::optional<std::vector<MiniGameEntry>> minigames;
    std::optional<GestureParryConfig> configGP;
};
BOOST_DESCRIBE_STRUCT(MiniGameTable, (), (minigames, configGP))

struct EvtArg_MiniGame_Event {
    MiniGameID gameID = MiniGameID::None;
};

struct EvtArg_MiniGame_ScoreChange {
    MiniGameID gameID = MiniGameID::None;
    int currentTotal = 0;   // the score after the change
    int basicDelta = 0;     // base points of the parry before bonuses
    float bonusFactor = 1;  // the total factor applied to them
};

struct EvtArg_GP_Combo {
    int count = 0;
    bool isCombo = false;
};

// A mini game's view: a scene object made from a template when the game starts.
class MiniGameViewBase : public engine::View {
public:
    virtual void Init() {}
    virtual void RestoreAssetReferences() {}
};

}  // namespace Tolvo
