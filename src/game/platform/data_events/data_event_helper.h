#pragma once
// Builders of the property packs of the level, advertisement and guide data events, and the
// enumerations those packs carry as text.

#include <boost/describe/enum.hpp>

#include "game/combat/battle/battle_manager.h"  // LevelResult, shared with the battle's events
#include "game/platform/data_event_property_pack.h"
#include "game/platform/platform_types.h"

namespace Tolvo {

enum class GuideStage { None = 0, New = 1, Start = 2, Complete = 3 };
BOOST_DESCRIBE_ENUM(GuideStage, None, New, Start, Complete)

enum class AdType { None = 0, Reward = 1, Banner = 2, Interstitial = 3 };
BOOST_DESCRIBE_ENUM(AdType, None, Reward, Banner, Interstitial)

// Each builder returns a new pack; values come from the managers that exist, 0 or empty else.
class DataEventHelper {
public:
    static DataEventPropertyPack CreateArgs_LevelStart(int level_id);
    static DataEventPropertyPack CreateArgs_LevelResult(int level_id, LevelResult result,
                                                        float time_remain);
    static DataEventPropertyPack CreateArgs_RewardAd(RewardSenario senario, AdPlayStage stage,
                                                     int context_id);
    static DataEventPropertyPack CreateArgs_Guide(int step_id, GuideStage stage);
};

}  // namespace Tolvo
