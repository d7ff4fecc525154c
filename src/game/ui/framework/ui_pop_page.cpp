/*
 * Both buttons lead to Close once the page has started. Show and Close switch the node's active
 * state first and raise OnUIChange afterwards, so a listener that checks the node finds it already
 * in its new state.
 */
#include "game/ui/framework/ui_pop_page.h"

#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "game/audio/sfx_manager.h"
#include "game/core/event_manager.h"

namespace Tolvo {

void UIPopPage::Bind(engine::Binder& b) {
    b.Optional(contentRoot, "contentRoot");
    b.Optional(btnTouch, "btnTouch");
    b.Optional(btnX, "btnX");
}

void UIPopPage::OnStart() {
    auto weak = WeakAs<UIPopPage>();
    const auto close = [weak] {
        if (auto self = weak.lock()) {
            self->Close();
        }
    };
    if (btnTouch) {
        // Drops every listener on the button, including any connected elsewhere, before the page
        // adds its own.
        btnTouch->onClick.DisconnectAll();
        mTouch = btnTouch->onClick.Connect(close);
    }
    if (btnX) {
        btnX->onClick.DisconnectAll();
        mX = btnX->onClick.Connect(close);
    }
}

void UIPopPage::Show() {
    GetNode().SetActive(true);
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_ui_switch", 1.f, false);
    }
    if (contentRoot) {
        // Showing the page again during the 0.25 s growth would leave two scale tweens competing
        // for one node.
        engine::KillTweens(*contentRoot);
        contentRoot->SetLocalScale(0.75f);
        engine::ScaleTo(*contentRoot, 1.f, 0.25).SetEase(engine::Ease::OutCirc);
    }
    mEvt.ui = &GetNode();
    EventManager::TriggerEvent(GameEvent::OnUIChange, &mEvt);
}

void UIPopPage::Close() {
    GetNode().SetActive(false);
    mEvt.ui = &GetNode();
    EventManager::TriggerEvent(GameEvent::OnUIChange, &mEvt);
}

}  // namespace Tolvo
