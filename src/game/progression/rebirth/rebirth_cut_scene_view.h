#pragma once
// The scene that covers a rebirth: its first half plays before the run is reset and tells the
// number of the coming life, its second half after; each answers how long it lasts, and the
// rebirth waits that long.

#include "engine/ui/view.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace Tolvo {

class RebirthCutSceneView : public engine::View {
public:
    // Designer values: the lengths of the two halves, in seconds.
    float beginAnimTime = 2.5f;
    float completeAnimTime = 1.5f;
    engine::Animator* anim = nullptr;
    engine::Label* story1 = nullptr;
    engine::Label* story2 = nullptr;
    engine::Label* story3 = nullptr;

    void Init() { Hide(); }
    void Hide();
    float PlayBegin();
    float PlayComplete();

protected:
    void Bind(engine::Binder& b) override;
};

}  // namespace Tolvo
