/*
 * Shows the hint on levels 2 to 8, both included. Opening the add-coin panel sets a static flag
 * shared by all instances, after which Refresh keeps the hint hidden.
 */
#include "game/ui/widgets/ui_coin_tips.h"

#include "engine/scene/node.h"
#include "game/combat/level/level_manager.h"

namespace Tolvo {

void UICoinTips::Refresh() {
    bool show = false;
    if (const auto* levels = LevelManager::Instance(); levels && !sHasBeenClickedInSession) {
        const int level = levels->CurrentLevel();
        show = level >= kFirstLevel && level <= kLastLevel;
    }
    GetNode().SetActive(show);
}

void UICoinTips::OnAddCoinPanelOpened() {
    sHasBeenClickedInSession = true;
    GetNode().SetActive(false);
}

}  // namespace Tolvo
