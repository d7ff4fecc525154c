#pragma once
// The handbook: a tabbed reference of the game's systems. One tab's page shows at a time and the
// selected tab's icon takes the active colour; the scene sets both colours.

#include <vector>

#include "base/math.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_panel.h"

namespace Tolvo {

class UISpecBook : public UIPanel {
public:
    struct SpecBookTab {
        UIButton* tabButton = nullptr;
        engine::Node* pageRoot = nullptr;
    };

    struct ShowArgs {
        explicit ShowArgs(int defaultTabIndex) : defaultTabIndex(defaultTabIndex) {}
        int defaultTabIndex = 0;
    };

    engine::Node* panelRoot = nullptr;
    UIButton* btnBack = nullptr;
    UIButton* btnTouch = nullptr;
    engine::Node* title = nullptr;
    // Tab i is the pair of ids "tab<i>" and "page<i>", counted from 0 until one is missing.
    std::vector<SpecBookTab> tabs;
    base::Color tabActiveColor{1, 1, 1, 1};
    base::Color tabInactiveColor{1, 1, 1, 1};

    UISpecBook() { layer = UILayer::Popup; }

    void Init() override;
    void OnShow(const std::any& args) override;
    void OnHide() override;
    void SwitchTab(int index);
    void OnClickBack();

    int ActiveTabIndex() const { return mActiveTabIndex; }

protected:
    void Bind(engine::Binder& b) override;

private:
    int mActiveTabIndex = 0;
};

}  // namespace Tolvo
