/*
 * Turns the localisation keys held by the reward rows into text at the moment of asking. An empty
 * override key skips the lookup, and the reward view takes the empty result as a cue to build the
 * reward's own name.
 */
#include "game/online/activity/activity_table.h"

#include "game/ui/localization/localization.h"

namespace Tolvo {

using LocalizationSystem::Localization;

std::string RewardDisplayData::GetOverrideName() const {
    return overrideName.empty() ? std::string() : Localization::Get(overrideName);
}

std::string DailyInteractEntry::GetDesc() const {
    return Localization::Get(desc);
}

std::string DailyEntranceEntry::GetDesc() const {
    return Localization::Get(desc);
}

}  // namespace Tolvo
