#pragma once
// Panels: the screen is built from them, each a template identified by a PanelID whose name is
// also the template's resource name. UIManager creates a panel on first show and keeps it.

#include <boost/describe/enum.hpp>

#include <any>

#include "engine/ui/view.h"

namespace Tolvo {

enum class PanelID {
    UIEntry = 0,
    UIGame = 1,
    UIOverlay = 2,
    UISetting = 3,
    UIGM = 4,
    UITutorial = 5,
    UICommonReward = 6,
    UITopBar = 7,
    UISpecBook = 8,
};
BOOST_DESCRIBE_ENUM(PanelID, UIEntry, UIGame, UIOverlay, UISetting, UIGM, UITutorial,
                    UICommonReward, UITopBar, UISpecBook)

enum class UILayer { Default = 0, FullScreen = 1, Popup = 2, Overlay = 3 };
BOOST_DESCRIBE_ENUM(UILayer, Default, FullScreen, Popup, Overlay)

// The base of every panel; the panel's template root carries it. OnShow runs before the panel is
// activated, OnHide before it is deactivated.
class UIPanel : public engine::View {
public:
    UILayer layer = UILayer::Default;

    // Showing: the panel's scene object is active by itself.
    bool IsShowing() const { return GetNode().ActiveSelf(); }

    virtual void Init() {}
    virtual void OnShow(const std::any& /*args*/) {}
    virtual void OnHide() {}
    virtual void Tick(float /*dt*/) {}
    // Asks the manager to hide this panel.
    virtual void Hide();

    // The panel's drawing order among panels.
    void SetSortingOrder(int order);
    int SortingOrder() const { return mSortingOrder; }

private:
    int mSortingOrder = 0;
};

}  // namespace Tolvo
