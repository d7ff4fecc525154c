/*
 * Play drives the whole toast as one tween sequence: grow, stay, fade, then a completion handler
 * that clears the handle before it calls onHide.
 */
#include "game/ui/framework/ui_pop_tips.h"

#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"

namespace Tolvo {

void UIPopTips::Bind(engine::Binder& b) {
    b.Required(root, "root");
    b.Optional(label, "label");
    b.Required(msg, "msg");
}

void UIPopTips::OnReuse() {
    mAnimSeq.Kill();
    mAnimSeq = {};
}

float UIPopTips::Width() const {
    return root ? root->Size().x : 0.f;
}

float UIPopTips::Height() const {
    return root ? root->Size().y : 0.f;
}

void UIPopTips::Play(const std::string& text, std::function<void()> onHide, float customStayTime) {
    OnReuse();
    msg->SetText(text);
    GetNode().SetOpacity(1);
    root->SetSize({0, 0});
    // Zero counts as a real stay time and starts the fade right after the growth; -1 takes
    // stayTime, so a default toast lasts 0.2 + 1.2 + 0.4 = 1.8 s.
    const double stay = customStayTime >= 0 ? customStayTime : stayTime;
    auto& tweens = GetScene().Tweens();
    mAnimSeq =
        tweens.CreateSequence()
            .Append(engine::SizeTo(*root, {600, 80}, fadeInTime).SetEase(engine::Ease::OutQuad))
            .AppendInterval(stay)
            .Append(engine::FadeTo(GetNode(), 0.f, fadeOutTime).SetEase(engine::Ease::InOutSine))
            .SetTarget(GetNode().Ref());
    auto weak = WeakAs<UIPopTips>();
    mAnimSeq.OnComplete([weak, onHide = std::move(onHide)] {
        if (auto self = weak.lock()) {
            self->OnReuse();
        }
        // Runs even if the toast itself is gone by now, so the callback must not rely on it.
        if (onHide) {
            onHide();
        }
    });
}

}  // namespace Tolvo
