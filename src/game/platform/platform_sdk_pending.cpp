// Placeholder bodies until the platform facade lands; the file goes with them.
#include "game/platform/platform_sdk.h"

namespace Tolvo {

void PlatformSDK::ReportAchievement(AchievementID) {}

}  // namespace Tolvo
