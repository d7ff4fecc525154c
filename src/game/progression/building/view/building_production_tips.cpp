/*
 * Plays the rise and fade of one pooled coin tip and tells the caller when it has ended.
 */
#include "game/progression/building/view/building_production_tips.h"

#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace Tolvo {

void BuildingProductionTips::Bind(engine::Binder& b) {
    b.Required(tips, "tips");
    engine::Node* root = &GetNode();
    cg = &root->GetOrAddComponent<engine::CanvasGroup>();
}

void BuildingProductionTips::PlayAnim(std::function<void()> onComplete) {
    // A reused tip may still be running, and a finished one is left raised and transparent, so
    // stop it and restore the start pose.
    mAnimationSeq.Kill();
    auto& node = GetNode();
    node.SetLocalPosition({0, 0});
    node.SetLocalScale(1.f);
    if (cg) {
        cg->SetAlpha(1);
    }
    auto& tweens = GetScene().Tweens();
    auto weak = WeakAs<BuildingProductionTips>();
    mAnimationSeq =
        tweens.CreateSequence()
            .Append(engine::MoveTo(node, {0, kRise}, kRiseTime).SetEase(engine::Ease::OutQuad))
            .Insert(kFadeDelay, engine::FadeTo(node, 0.f, kFadeTime))
            .OnComplete([weak, onComplete = std::move(onComplete)] {
                if (auto self = weak.lock()) {
                    // Cleared before the callback, so IsPlaying is already false when the tip is
                    // handed back.
                    self->mAnimationSeq = {};
                }
                if (onComplete) {
                    onComplete();
                }
            })
            .SetTarget(node.Ref());
}

void BuildingProductionTips::OnDestroy() {
    mAnimationSeq.Kill();
}

}  // namespace Tolvo
