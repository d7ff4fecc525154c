/*
 * Wires the title panel's two buttons, one to start a level and one to open the settings. Each
 * looks its singleton up at click time and does nothing when there is none.
 */
#include "game/ui/ui_entry.h"

#include "game/core/game.h"
#include "game/ui/framework/ui_manager.h"

namespace Tolvo {

void UIEntry::Bind(engine::Binder& b) {
    b.Required(btnStart, "btnStart");
    b.Required(btnSetting, "btnSetting");
}

void UIEntry::Init() {
    UIPanel::Init();
    btnStart->AddCallback([] {
        if (Game* game = Game::Instance()) {
            game->StartLevel();
        }
    });
    btnSetting->AddCallback([] {
        if (UIManager* manager = UIManager::Instance()) {
            manager->Show(PanelID::UISetting);
        }
    });
}

UIEntry* UIManager::EntryUI() const {
    return dynamic_cast<UIEntry*>(Get(PanelID::UIEntry));
}

}  // namespace Tolvo
