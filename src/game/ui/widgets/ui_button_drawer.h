#pragma once
// A collapsible row of buttons: a toggle opens and closes the block that holds them, and the row
// hides itself when none of its buttons is showing.

#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/ui/framework/ui_button.h"

namespace Tolvo {

class UIButtonDrawer : public engine::Component {
public:
    engine::Node* buttonsRoot = nullptr;
    std::vector<UIButton*> buttons;
    UIButton* btnDrawerToggle = nullptr;
    engine::Sprite toggleIcon;
    std::string iconExpanded;
    std::string iconCollapsed;
    bool isExpandedOnAwake = false;

    bool IsExpanded() const { return mIsExpanded; }
    void SetExpandedState(bool expand);
    // false hides the row; true shows it only while one of its buttons is active itself.
    void SetVisibility(bool state);
    void SetChildrenVisible(bool visible);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void BindToggle();

    bool mIsExpanded = false;
    base::Connection mToggle;
};

}  // namespace Tolvo
