#pragma once
// One rising "+N" coin tip over a building on the map: it floats up and fades, then returns to
// its pool.

#include <functional>

#include "engine/tween/tween_handle.h"
#include "engine/ui/view.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Tolvo {

class BuildingProductionTips : public engine::View {
public:
    static constexpr float kRise = 100;
    static constexpr float kRiseTime = 1.5f;
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kFadeTime = 1.f;

    engine::Label* tips = nullptr;
    engine::CanvasGroup* cg = nullptr;

    void PlayAnim(std::function<void()> onComplete);
    bool IsPlaying() const { return mAnimationSeq.IsActive(); }

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override;

private:
    engine::SequenceHandle mAnimationSeq;
};

}  // namespace Tolvo
