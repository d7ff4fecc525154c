#pragma once
// One label of the ladder scroller: the step's realm and stage on a frame in the realm's colour,
// a rebirth tag when a later run opens it, and on the current step a spreading ring. Re-bound
// each time the scroller recycles it.

#include <optional>

#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/view.h"
#include "game/progression/cultivation/cultivation_table.h"

namespace engine {
class Label;
}

namespace Tolvo {

class CultivationStepLabel : public engine::View {
public:
    engine::Node* root = nullptr;
    engine::Sprite frame;
    engine::Sprite emblem;  // optional: the realm's emblem
    engine::Label* title = nullptr;
    engine::Label* stage = nullptr;
    engine::Label* limit = nullptr;
    engine::Label* order = nullptr;  // optional: the step within its stage
    engine::Node* ring = nullptr;
    float inactiveAlpha = 0.8f;
    float inactiveScale = 0.8f;

    void Init(const CVStep* data);
    void PlayRingAnim();
    void StopRingAnim();
    const std::optional<CVStep>& BindingData() const { return mBindingData; }

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override;

private:
    std::optional<CVStep> mBindingData;
    engine::SequenceHandle mRingSeq;
};

}  // namespace Tolvo
