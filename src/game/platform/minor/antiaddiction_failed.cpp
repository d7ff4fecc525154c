/*
 * Wires the failure tip's buttons once, at start. Closing hides the tip and shows the form beside
 * it; the guide's two buttons open and close a view inside the tip.
 */
#include "game/platform/minor/antiaddiction_failed.h"

#include "game/platform/minor/anti_view_support.h"
#include "game/ui/framework/ui_button.h"

namespace Tolvo::Anti {

void AntiaddictionFailed::OnStart() {
    engine::Node& node = GetNode();
    guideBtn = Part<UIButton>(node, "guideBtn");
    closeBtn = Part<UIButton>(node, "closeBtn");
    guideView = Child(node, "guideView");
    // The form is a sibling, so it is looked up from the parent.
    if (engine::Node* parent = node.Parent()) {
        antiaddiction = Child(*parent, "Anti");
    }
    // The callback holds a weak reference: a click after the component is gone does nothing.
    mClose = closeBtn ? closeBtn->AddCallback([weak = WeakAs<AntiaddictionFailed>()] {
        if (auto self = weak.lock()) {
            self->GetNode().SetActive(false);
            SetActive(self->antiaddiction, true);
        }
    })
                      : base::Connection();
    mGuide = guideBtn ? guideBtn->AddCallback([weak = WeakAs<AntiaddictionFailed>()] {
        if (auto self = weak.lock()) {
            SetActive(self->guideView, true);
        }
    })
                      : base::Connection();
    if (auto* back = Part<UIButton>(node, "guideView/guideBack")) {
        mGuideBack = back->AddCallback([weak = WeakAs<AntiaddictionFailed>()] {
            if (auto self = weak.lock()) {
                SetActive(self->guideView, false);
            }
        });
    }
}

}  // namespace Tolvo::Anti
