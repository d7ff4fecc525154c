/*
 * Connects panel ids and view names with the classes that implement them. Each entry is a small
 * factory that adds the class to a node it is given and hands it back as its base type, so the
 * code that opens a panel needs no knowledge of the class. The registration has to run before the
 * first of these panels is asked for.
 */
#include "game/ui/panels.h"

#include "engine/scene/node.h"
#include "game/gm/ui_gm_panel.h"
#include "game/platform/review/app_review_panel.h"
#include "game/progression/cultivation/view/cultivation_main_view.h"
#include "game/progression/skin/view/skin_collection_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/setting/ui_setting.h"
#include "game/ui/setting/ui_spec_book.h"
#include "game/ui/ui_entry.h"

namespace Tolvo {

void RegisterGamePanels() {
    // The return type is spelled out because a deduced one would drop the reference and return the
    // component by value.
    UIManager::RegisterPanelClass(PanelID::UIOverlay, [](engine::Node& node) -> UIPanel& {
        return node.AddComponent<UIOverlay>();
    });
    UIManager::RegisterPanelClass(PanelID::UIGame, [](engine::Node& node) -> UIPanel& {
        return node.AddComponent<UIGame>();
    });
    UIManager::RegisterPanelClass(PanelID::UIEntry, [](engine::Node& node) -> UIPanel& {
        return node.AddComponent<UIEntry>();
    });
    UIManager::RegisterPanelClass(PanelID::UISetting, [](engine::Node& node) -> UIPanel& {
        return node.AddComponent<UISetting>();
    });
    UIManager::RegisterPanelClass(PanelID::UIGM, [](engine::Node& node) -> UIPanel& {
        return node.AddComponent<UIGMPanel>();
    });
    UIManager::RegisterPanelClass(PanelID::UISpecBook, [](engine::Node& node) -> UIPanel& {
        return node.AddComponent<UISpecBook>();
    });
    // The sub-UIs that the main screen makes from its table.
    SubUIController::RegisterView("SkinCollectionView", [](engine::Node& node) -> SubUIBase& {
        return node.AddComponent<SkinCollectionView>();
    });
    // The key is plain text that the compiler does not check against the class, so it must match
    // the name used in the table.
    SubUIController::RegisterView("CultivationMainView", [](engine::Node& node) -> SubUIBase& {
        return node.AddComponent<CultivationMainView>();
    });
    SubUIController::RegisterView("AppReviewPanel", [](engine::Node& node) -> SubUIBase& {
        return node.AddComponent<AppReviewPanel>();
    });
}

}  // namespace Tolvo
