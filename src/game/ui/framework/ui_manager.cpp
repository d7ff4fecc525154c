/*
 * Keeps one panel per id and decides which panels are seen. Show finds the panel or has
 * CreatePanel build it, puts it on the stack of its layer if that layer has one, hands it the
 * arguments and activates it. Hide takes it off the stack and deactivates it, keeping the object
 * for the next Show. A panel class must be registered before its panel is created. The map, the
 * creation order and the two stacks refer to the same panels, so destroying one has to clear them
 * all.
 */
#include "game/ui/framework/ui_manager.h"

#include <algorithm>
#include <unordered_map>

#include "base/enum_names.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/item_layout.h"
#include "game/ui/localization/text_localization_adapter.h"

namespace Tolvo {

namespace {

// A local static is built on the first call, so a registration made while another file's globals
// are being set up finds the map ready.
std::map<PanelID, UIManager::PanelFactory>& Factories() {
    static std::map<PanelID, UIManager::PanelFactory> factories;
    return factories;
}

void Remove(std::vector<UIPanel*>& stack, UIPanel* panel) {
    std::erase(stack, panel);
}

}  // namespace

void UIPanel::Hide() {
    if (auto* manager = UIManager::Instance()) {
        manager->Hide(this);
    }
}

void UIPanel::SetSortingOrder(int order) {
    mSortingOrder = order;
    engine::SetStackingOrder(GetNode(), static_cast<float>(order));
}

void FitToHost(engine::Node& screen, const engine::Node& host) {
    const base::Vec2 design = screen.GetScene().Options().designSize;
    const base::Vec2 size = screen.Size();
    if (size.x == design.x && size.y == design.y) {
        screen.SetSize(host.Size());
    }
}

void UIManager::RegisterPanelClass(PanelID id, PanelFactory factory) {
    Factories()[id] = std::move(factory);
}

UIPanel* UIManager::CreatePanel(PanelID id) {
    const std::string name(base::EnumName(id));
    if (mPanels.contains(id)) {
        base::LogWarning("Create UIPanel: {} already registed", name);
        return nullptr;
    }
    engine::Node* node = GetScene().Instantiate(name, &GetNode());
    if (!node) {
        base::LogError("Create UIPanel: no panel resource named {}", name);
        return nullptr;
    }
    node->SetName(name);
    FitToHost(*node, GetNode());
    LocalizationSystem::TextLocalizationAdapter::AttachAll(*node);
    const auto factory = Factories().find(id);
    UIPanel* panel = factory == Factories().end() ? nullptr : &factory->second(*node);
    // On failure the node is destroyed and nothing is recorded, so a later call may try again.
    if (!panel || !panel->Bound()) {
        base::LogError("Create UIPanel fail: {}", name);
        node->Destroy();
        return nullptr;
    }
    // Runs before the panel is recorded: inside Init, Get(id) still returns null.
    panel->Init();
    mPanels[id] = panel;
    mCreationOrder.push_back(id);
    return panel;
}

UIPanel* UIManager::Show(PanelID id, const std::any& args) {
    UIPanel* panel = Get(id);
    if (!panel) {
        panel = CreatePanel(id);
    }
    if (!panel) {
        return nullptr;
    }
    switch (panel->layer) {
        case UILayer::Popup:
            Remove(mPopupStack, panel);
            mPopupStack.push_back(panel);
            // The size already counts this panel, so the first pop-up gets 49 + 1 = 50.
            panel->SetSortingOrder(49 + static_cast<int>(mPopupStack.size()));
            break;
        case UILayer::FullScreen:
            if (!mFullScreenStack.empty() && mFullScreenStack.back() != panel) {
                // The covered panel is switched off directly and not through Hide, which would
                // take it off the stack.
                UIPanel* top = mFullScreenStack.back();
                top->OnHide();
                top->GetNode().SetActive(false);
            }
            Remove(mFullScreenStack, panel);
            mFullScreenStack.push_back(panel);
            break;
        case UILayer::Default:
        case UILayer::Overlay:
            break;
    }
    // Called on each Show, also for a panel already showing, and before activation, so that the
    // panel can fill itself in before it appears.
    panel->OnShow(args);
    panel->GetNode().SetActive(true);
    return panel;
}

void UIManager::PreloadPanel(PanelID id) {
    if (mPanels.contains(id)) {
        return;
    }
    if (UIPanel* panel = CreatePanel(id)) {
        // A panel that was only created is on no stack yet, so it is switched off directly.
        panel->OnHide();
        panel->GetNode().SetActive(false);
    }
}

void UIManager::Hide(PanelID id) {
    Hide(Get(id));
}

// Only this panel changes; a full-screen panel beneath it stays inactive until Show is called for
// it.
void UIManager::Hide(UIPanel* panel) {
    if (!panel || !panel->IsShowing()) {
        return;
    }
    if (panel->layer == UILayer::Popup) {
        Remove(mPopupStack, panel);
    } else if (panel->layer == UILayer::FullScreen) {
        Remove(mFullScreenStack, panel);
    }
    panel->OnHide();
    panel->GetNode().SetActive(false);
}

void UIManager::DestroyPanel(PanelID id) {
    UIPanel* panel = Get(id);
    if (!panel) {
        return;
    }
    Hide(panel);
    // Hide returns early for a panel that is not showing, yet a covered full-screen panel still
    // sits in its stack; a pointer left there would outlive the node.
    Remove(mPopupStack, panel);
    Remove(mFullScreenStack, panel);
    mPanels.erase(id);
    std::erase(mCreationOrder, id);
    panel->GetNode().Destroy();
}

UIPanel* UIManager::Get(PanelID id) const {
    const auto it = mPanels.find(id);
    return it == mPanels.end() ? nullptr : it->second;
}

UIPanel* UIManager::GetTopPanel(UILayer layer) const {
    if (layer == UILayer::FullScreen) {
        return mFullScreenStack.empty() ? nullptr : mFullScreenStack.back();
    }
    if (layer == UILayer::Popup) {
        return mPopupStack.empty() ? nullptr : mPopupStack.back();
    }
    return nullptr;
}

void UIManager::OnCreate() {
    SceneSingleton<UIManager>::OnCreate();
    // Panels lie over the whole canvas.
    GetNode().SetSize(GetScene().DesignSize());
}

void UIManager::OnFrame(double dt) {
    // Panels tick in the order they were made; a tick must not make or destroy panels.
    for (PanelID id : std::vector<PanelID>(mCreationOrder)) {
        // An id erased in the meantime yields null here and is skipped.
        if (UIPanel* panel = Get(id); panel && panel->IsShowing()) {
            panel->Tick(static_cast<float>(dt));
        }
    }
}

}  // namespace Tolvo
