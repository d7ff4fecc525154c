#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_handle.h"

namespace Tolvo {

// The pointing hand. Its hide timer runs on real time.
class GuideHand : public engine::Component {
public:
    engine::Node* model = nullptr;
    bool IsShowing = false;

    void Show();
    void Show(float time);
    void Hide();
    void ClearTimer();

protected:
    void OnDestroy() override;

private:
    void PlayClick();
    engine::TweenHandle mTimer;
};

}  // namespace Tolvo
