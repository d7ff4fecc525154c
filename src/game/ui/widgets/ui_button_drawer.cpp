/*
 * Opens and closes a block of buttons through one toggle, whose icon follows the state.
 * SetExpandedState is the single place that changes mIsExpanded, so the flag, the block and the
 * icon move together.
 */
#include "game/ui/widgets/ui_button_drawer.h"

#include <algorithm>

namespace Tolvo {

// The screen hands the parts over after adding the component, so the toggle is bound at start.
void UIButtonDrawer::OnStart() {
    BindToggle();
    SetExpandedState(isExpandedOnAwake);
}

void UIButtonDrawer::BindToggle() {
    if (!btnDrawerToggle) {
        return;
    }
    btnDrawerToggle->ClearCallback();
    auto weak = WeakAs<UIButtonDrawer>();
    // The callback holds the drawer weakly, and its connection is kept so that OnDestroy can take
    // it off the button.
    mToggle = btnDrawerToggle->AddCallback([weak] {
        if (const auto self = weak.lock()) {
            self->SetExpandedState(!self->mIsExpanded);
        }
    });
}

void UIButtonDrawer::OnDestroy() {
    if (btnDrawerToggle) {
        btnDrawerToggle->RemoveCallback(mToggle);
    }
}

void UIButtonDrawer::SetExpandedState(bool expand) {
    mIsExpanded = expand;
    if (buttonsRoot) {
        buttonsRoot->SetActive(expand);
    }
    if (toggleIcon.IsValid()) {
        toggleIcon.SetSource(expand ? iconExpanded : iconCollapsed);
    }
}

void UIButtonDrawer::SetVisibility(bool state) {
    // Asks for each button's own flag, so buttons inside a collapsed block still count. An empty
    // list hides the row.
    const bool anyShowing = std::any_of(buttons.begin(), buttons.end(), [](const UIButton* b) {
        return b && b->GetNode().ActiveSelf();
    });
    GetNode().SetActive(state && anyShowing);
}

void UIButtonDrawer::SetChildrenVisible(bool visible) {
    for (UIButton* button : buttons) {
        if (button) {
            button->GetNode().SetActive(visible);
        }
    }
}

}  // namespace Tolvo
