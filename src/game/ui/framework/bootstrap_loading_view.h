#pragma once
// The full-screen start-up screen inside the overlay: a cover picture, a progress bar with its
// percentage and a title line; with a blocking error it shows the broken seal instead of progress.

#include <string>

#include "engine/tween/tween_handle.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"

namespace Tolvo {

class BootstrapLoadingView : public engine::View {
public:
    float sliderTweenDuration = 0.2f;

    void ShowLoading(const std::string& message, float progress01);
    void ShowBlockingError(const std::string& msg);
    void Hide();

    // The bar's fill, 0 to 1.
    float Progress() const;

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
    void OnDestroy() override { StopSlider(); }

private:
    void AnimateSlider(float target);
    void StopSlider();
    // The bar's own picture while loading, the failed one with a blocking error.
    void PaintSlider(bool failed);

    engine::Node* bg = nullptr;
    engine::Node* sliderRoot = nullptr;
    engine::Node* slider = nullptr;
    engine::Label* sliderText = nullptr;
    engine::Label* titleText = nullptr;
    engine::Node* juhua = nullptr;
    std::string mSliderSource;
    engine::TweenHandle mSliderTween;
};

}  // namespace Tolvo
