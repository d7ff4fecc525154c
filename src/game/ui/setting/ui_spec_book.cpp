/*
 * Runs the handbook: Bind collects the tabs from numbered ids, Init connects the tab and jump
 * buttons, and OnShow stores the opener's callback and selects the requested tab. SwitchTab sets
 * all pages and tab colours from one index. A jump is first offered to the game, and only if it is
 * accepted does the handbook hide and call the opener back.
 */
#include "game/ui/setting/ui_spec_book.h"

#include <string>

#include "engine/tween/ease.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/item_properties.h"
#include "game/core/game.h"
#include "game/ui/framework/ui_function.h"
#include "game/ui/localization/text_localization_adapter.h"

namespace Tolvo {

namespace {

// A colour the scene declares on the panel's root, or the fallback.
base::Color SceneColor(const engine::Node& root, const char* name, base::Color fallback) {
    return engine::ColorProperty(root, name).value_or(fallback);
}

}  // namespace

void UISpecBook::Bind(engine::Binder& b) {
    b.Required(panelRoot, "panelRoot");
    b.Required(btnBack, "btnBack");
    b.Required(btnTouch, "btnTouch");
    b.Required(title, "title");
    b.Optional(btnToRelic, "btnToRelic");
    b.Optional(btnToRanking, "btnToRanking");
    b.Optional(btnToSkill, "btnToSkill");
    b.Optional(btnToInventory, "btnToInventory");
    b.Optional(btnToCultivation, "btnToCultivation");
    // Without this, binding again would append the same tabs a second time.
    tabs.clear();
    for (int i = 0;; ++i) {
        SpecBookTab tab;
        b.Optional(tab.tabButton, "tab" + std::to_string(i));
        b.Optional(tab.pageRoot, "page" + std::to_string(i));
        // Both halves are needed. With tab0, page0 and tab1 but no page1, the list ends at one
        // tab, and tab2 is not looked for.
        if (!tab.tabButton || !tab.pageRoot) {
            break;
        }
        tabs.push_back(tab);
    }
    // The field's present value is the fallback, so a colour the scene does not declare stays as
    // it was.
    tabActiveColor = SceneColor(GetNode(), "tabActiveColor", tabActiveColor);
    tabInactiveColor = SceneColor(GetNode(), "tabInactiveColor", tabInactiveColor);
}

void UISpecBook::Init() {
    UIPanel::Init();
    LocalizationSystem::TextLocalizationAdapter::AttachAll(GetNode());
    btnTouch->enableShrinkEffect = false;
    btnBack->AddCallback([this] { OnClickBack(); });
    btnTouch->AddCallback([this] { OnClickBack(); });
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        tabs[i].tabButton->AddCallback([this, i] { SwitchTab(i); });
    }
    for (auto [button, id] :
         {std::pair{btnToRelic, JumpID::RelicView}, std::pair{btnToRanking, JumpID::RankingView},
          std::pair{btnToSkill, JumpID::SkillView},
          std::pair{btnToInventory, JumpID::InventoryView},
          std::pair{btnToCultivation, JumpID::CultivationView}}) {
        if (button) {
            button->AddCallback([this, id = id] { TransferTo(id); });
        }
    }
}

void UISpecBook::TransferTo(JumpID id) {
    auto* game = Game::Instance();
    if (!game || !game->TransferTo(id)) {
        return;
    }
    Hide();
    // The callback may close its own panel; it is taken out before it runs.
    if (auto onClose = mOnCloseParent) {
        onClose(id);
    }
}

void UISpecBook::OnShow(const std::any& args) {
    UIPanel::OnShow(args);
    UIFunction::GrowIn(panelRoot, 0.25f, 0.75f, engine::Ease::OutCirc);
    const auto* show = std::any_cast<ShowArgs>(&args);
    // Replaced on each show, so a callback from an earlier opener is not run for a later one.
    mOnCloseParent = show ? show->OnCloseParent : nullptr;
    SwitchTab(show ? show->defaultTabIndex : 0);
}

void UISpecBook::SwitchTab(int index) {
    // An index out of range keeps the current page: with three tabs, -1 and 3 both change nothing.
    if (index < 0 || index >= static_cast<int>(tabs.size())) {
        return;
    }
    mActiveTabIndex = index;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const bool active = i == index;
        tabs[i].pageRoot->SetActive(active);
        UIButton& button = *tabs[i].tabButton;
        // The icon is tinted only if it has a source; the text takes the colour either way.
        if (!button.icon.Source().empty()) {
            button.icon.SetColor(active ? tabActiveColor : tabInactiveColor);
        }
        button.SetTextColor(active ? tabActiveColor : tabInactiveColor);
    }
}

void UISpecBook::OnHide() {
    UIPanel::OnHide();
    // The growth started in OnShow may still be running on this node when the panel is hidden.
    engine::KillTweens(*panelRoot);
}

void UISpecBook::OnClickBack() {
    Hide();
}

}  // namespace Tolvo
