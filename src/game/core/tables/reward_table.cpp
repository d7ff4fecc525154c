/*
 * Resolves a gift's display name from its localisation key on each call.
 */
#include "game/core/tables/reward_table.h"

#include "game/ui/localization/localization.h"

namespace Tolvo {

std::string ServerRewardConfig::GetName() const {
    return Localization::Get(name);
}

}  // namespace Tolvo
