#include "game/ui/widgets/ui_coin_tips.h"

#include "engine/scene/node.h"

namespace Tolvo {

void UICoinTips::Refresh() {
    bool show = false;
    if (!sHasBeenClickedInSession && currentLevel) {
        const std::optional<int> level = currentLevel();
        show = level && *level >= kFirstLevel && *level <= kLastLevel;
    }
    GetNode().SetActive(show);
}

void UICoinTips::OnAddCoinPanelOpened() {
    sHasBeenClickedInSession = true;
    GetNode().SetActive(false);
}

}  // namespace Tolvo
