#pragma once
// Creates each panel from its template the first time it is shown or preloaded, keeps it until the
// scene ends, stacks full-screen panels so that showing one hides the previous one, stacks pop-up
// panels above them with rising drawing orders, and ticks every showing panel each frame.

#include <any>
#include <functional>
#include <map>
#include <vector>

#include "game/core/scene_singleton.h"
#include "game/ui/framework/ui_panel.h"

namespace Tolvo {

class UIOverlay;
class UIGame;
class UIEntry;

// A screen's template is drawn at the design size; on a wider canvas it spans its host instead,
// and what it centres stays centred. Templates of any other size keep theirs.
void FitToHost(engine::Node& screen, const engine::Node& host);

class UIManager : public SceneSingleton<UIManager> {
public:
    using PanelFactory = std::function<UIPanel&(engine::Node&)>;

    // The panel class a template carries, by id; panels register themselves once.
    static void RegisterPanelClass(PanelID id, PanelFactory factory);

    UIPanel* Show(PanelID id, const std::any& args = {});
    void PreloadPanel(PanelID id);
    void Hide(PanelID id);
    void Hide(UIPanel* panel);
    void DestroyPanel(PanelID id);
    UIPanel* Get(PanelID id) const;
    UIPanel* GetTopPanel(UILayer layer) const;
    UIPanel* CreatePanel(PanelID id);

    // Re-activates the overlay and puts it above every other panel on each read.
    UIOverlay* Overlay();
    UIGame* GameUI() const;
    UIEntry* EntryUI() const;

protected:
    void OnCreate() override;
    void OnFrame(double dt) override;

private:
    std::map<PanelID, UIPanel*> mPanels;
    std::vector<PanelID> mCreationOrder;
    std::vector<UIPanel*> mFullScreenStack;
    std::vector<UIPanel*> mPopupStack;
};

}  // namespace Tolvo
