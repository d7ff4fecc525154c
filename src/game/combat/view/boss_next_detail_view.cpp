/*
 * Fills its two texts from the battle manager's last boss result each time it is shown, and
 * confirms that result when its one button is pressed. The result carries only a level ID, so the
 * boss name and story come from that level's row in the level table.
 */
#include "game/combat/view/boss_next_detail_view.h"

#include "engine/ui/label.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

void BossNextDetailView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    // Closing without the button would leave the battle paused on the result for good.
    btnX = nullptr;
    btnTouch = nullptr;
    b.Optional(defeated, "defeated");
    b.Optional(story, "story");
    b.Required(btnNext, "btnNext");
}

void BossNextDetailView::OnStart() {
    UIPopPage::OnStart();
    Listen(btnNext->onClick, &BossNextDetailView::OnClickNext);
}

void BossNextDetailView::Show() {
    UIPopPage::Show();
    Refresh();
}

void BossNextDetailView::Refresh() {
    auto* battle = BattleManager::Instance();
    const auto result = battle ? battle->LastBossResult() : nullptr;
    // Without a result, or below without its level row, both texts keep what they held before.
    if (!result) {
        return;
    }
    auto* levels = LevelManager::Instance();
    const LevelTable* table = levels ? levels->Table() : nullptr;
    const LevelConfig* config = table ? table->GetLevelConfig(result->levelID) : nullptr;
    if (!config) {
        return;
    }
    if (defeated) {
        defeated->SetText(
            LocalizationSystem::Localization::Get("battle_defeat_boss", config->GetBossName()));
    }
    if (story) {
        story->SetText(config->GetBossNextDesc());
    }
}

// The result is confirmed first and the page closes after it, even when there is no battle
// manager.
void BossNextDetailView::OnClickNext() {
    if (auto* battle = BattleManager::Instance()) {
        battle->PlayerConfirmBossResult();
    }
    Close();
}

}  // namespace Tolvo
