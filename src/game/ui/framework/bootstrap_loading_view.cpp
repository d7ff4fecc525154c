/*
 * Drives the loading screen through three states: progress, blocking error and hidden. ShowLoading
 * and ShowBlockingError each set every part they use, so they can follow one another in any order.
 * Parts are optional, and a missing one is skipped. The bar eases toward its target while the text
 * jumps there at once.
 */
#include "game/ui/framework/bootstrap_loading_view.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/item_properties.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

// Progress as a whole percentage, halves to the even number (12.5 shows 12).
int Percent(float progress01) {
    return static_cast<int>(std::nearbyint(progress01 * 100.f));
}

}  // namespace

void BootstrapLoadingView::Bind(engine::Binder& b) {
    b.Optional(bg, "bg");
    b.Optional(sliderRoot, "sliderRoot");
    b.Optional(slider, "slider");
    b.Optional(sliderText, "sliderText");
    b.Optional(titleText, "titleText");
    b.Optional(juhua, "juhua");
    if (slider) {
        // Remembered before PaintSlider can swap the picture, so a retry after an error can bring
        // the normal one back.
        mSliderSource = engine::Sprite::Of(*slider).Source();
    }
}

void BootstrapLoadingView::PaintSlider(bool failed) {
    if (!slider) {
        return;
    }
    const auto failedSource = engine::TextProperty(*slider, "failedSource");
    // The failure picture is used only when the node names a non-empty one; otherwise the bar
    // keeps its normal look.
    const std::string& source =
        failed && failedSource && !failedSource->empty() ? *failedSource : mSliderSource;
    engine::Sprite sprite = engine::Sprite::Of(*slider);
    if (sprite.Source() != source) {
        sprite.SetSource(source);
    }
}

void BootstrapLoadingView::OnStart() {
    // The build's own cover picture, when its profile names one.
    if (!bg) {
        return;
    }
    if (const auto profile = PlatformSDK::GetCurrentBuildProfile();
        profile && !profile->cover_img.empty()) {
        engine::Sprite::Of(*bg).SetSource("qrc:/" + profile->cover_img);
    }
}

float BootstrapLoadingView::Progress() const {
    // The fill as drawn now, which during a tween still lags behind the last requested progress.
    return slider ? engine::Sprite::Of(*slider).FillAmount() : 0.f;
}

void BootstrapLoadingView::StopSlider() {
    mSliderTween.Kill();
    mSliderTween = {};
}

// Callers must check slider first, as it is used here without a test. Stopping the running tween
// keeps two of them from writing the same fill, and the new one starts from wherever the bar
// stands.
void BootstrapLoadingView::AnimateSlider(float target) {
    StopSlider();
    target = std::clamp(target, 0.f, 1.f);
    auto sprite = engine::Sprite::Of(*slider);
    const float current = sprite.FillAmount();
    // The tolerance grows with the larger value: near 0.5 it is 5e-7, so a smaller gap is set
    // directly without a tween. The second term keeps it above zero when both are 0.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(target), std::fabs(current)), 8 * 1.17549435e-38f);
    if (sliderTweenDuration > 0 && std::fabs(target - current) > tolerance) {
        engine::Node* bar = slider;
        mSliderTween =
            GetScene()
                .Tweens()
                .To(engine::Property([bar] { return engine::Sprite::Of(*bar).FillAmount(); },
                                     [bar](float v) { engine::Sprite::Of(*bar).SetFillAmount(v); },
                                     bar->Ref()),
                    target, sliderTweenDuration)
                .SetEase(engine::Ease::OutCubic)
                .OnComplete([this] { mSliderTween = {}; });
    } else {
        sprite.SetFillAmount(target);
    }
}

void BootstrapLoadingView::ShowLoading(const std::string& message, float progress01) {
    GetNode().SetActive(true);
    if (juhua) {
        juhua->SetActive(false);
    }
    PaintSlider(false);
    // Clamped here as well because the text uses it too: 1.3 shows 100%, not 130%.
    progress01 = std::clamp(progress01, 0.f, 1.f);
    if (sliderRoot) {
        sliderRoot->SetActive(true);
    }
    if (slider) {
        AnimateSlider(progress01);
    }
    if (sliderText) {
        sliderText->SetPlainText(fmt::format("{}%", Percent(progress01)));
    }
    if (titleText) {
        titleText->SetPlainText(message);
    }
}

void BootstrapLoadingView::ShowBlockingError(const std::string& msg) {
    GetNode().SetActive(true);
    if (juhua) {
        juhua->SetActive(true);
    }
    PaintSlider(true);
    if (sliderRoot) {
        sliderRoot->SetActive(true);
    }
    if (slider) {
        // The bar runs to full on an error, whatever progress was reached, to match the fixed
        // text.
        AnimateSlider(1.f);
    }
    if (sliderText) {
        sliderText->SetPlainText("100%");
    }
    if (titleText) {
        titleText->SetPlainText(msg.empty() ? Localization::Get("common_network_error") : msg);
    }
}

void BootstrapLoadingView::Hide() {
    // Stopped first, so no tween goes on changing the bar of a hidden view.
    StopSlider();
    GetNode().SetActive(false);
}

}  // namespace Tolvo
