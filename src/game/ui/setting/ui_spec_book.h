#pragma once
// The handbook: a tabbed reference of the game's systems. One tab's page shows at a time and the
// selected tab's icon takes the active colour; the scene sets both colours.

#include <functional>
#include <vector>

#include "base/math.h"
#include "game/core/jump_id.h"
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
        explicit ShowArgs(int defaultTabIndex, std::function<void(JumpID)> onCloseParent = nullptr)
            : defaultTabIndex(defaultTabIndex), OnCloseParent(std::move(onCloseParent)) {}
        int defaultTabIndex = 0;
        // Called after a jump made from the handbook, so that the panel that opened it can close.
        std::function<void(JumpID)> OnCloseParent;
    };

    engine::Node* panelRoot = nullptr;
    UIButton* btnBack = nullptr;
    UIButton* btnTouch = nullptr;
    engine::Node* title = nullptr;
    // The jumps to the screens the pages describe (each optional).
    UIButton* btnToRelic = nullptr;
    UIButton* btnToRanking = nullptr;
    UIButton* btnToSkill = nullptr;
    UIButton* btnToInventory = nullptr;
    UIButton* btnToCultivation = nullptr;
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
    // A made jump hides the handbook and tells the panel that opened it; a refused one changes
    // nothing.
    void TransferTo(JumpID id);

    int ActiveTabIndex() const { return mActiveTabIndex; }

protected:
    void Bind(engine::Binder& b) override;

private:
    int mActiveTabIndex = 0;
    std::function<void(JumpID)> mOnCloseParent;
};

}  // namespace Tolvo
