/*
 * Records the size and window position of an icon when its button is created, and can hide another
 * button's node at start.
 */
#include "sdk/widgets/wx_buttons.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace Veltra {

void WxGameClubButton::OnCreate() {
    engine::Node* root = &GetNode();
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    rootCanvas = root;
    // With no icon assigned, the button's own node is measured.
    engine::Node* icon = iconRectTransform != nullptr ? iconRectTransform : &GetNode();
    mIconSize = icon->Size();
    mIconScreen = GetScene().SceneToWindow(icon->WorldPosition());
}

void WxSubscribeButton::OnStart() {
    if (hideOnOtherPlatforms) {
        GetNode().SetActive(false);
    }
}

}  // namespace Veltra
