#pragma once
// The one static entry to every platform service: it owns the one platform adapter and forwards
// each call to it, with a fixed fallback where no adapter exists.

#include "game/platform/platform_types.h"
#include "game/save/achievement_id.h"

namespace Tolvo {

class PlatformSDK {
public:
    static void ReportAchievement(AchievementID id);
};

}  // namespace Tolvo
