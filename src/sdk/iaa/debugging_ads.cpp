#include "sdk/iaa/debugging_ads.h"

#include "engine/scene/scene.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/main_thread_queue.h"
#include "sdk/core/runtime.h"
#include "sdk/iaa/debug_canvas.h"
#include "sdk/iaa/iaa.h"

namespace Veltra::IAA::Impl::Debugging {

namespace {

// Falls back to 0 without a runtime or scene, so Load can run before either exists.
float UnscaledNow() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->Scene() != nullptr
               ? static_cast<float>(runtime->Scene()->RealTime())
               : 0.0f;
}

}  // namespace

RewardedVideoAd::RewardedVideoAd(std::string adUnitId) {
    AdUnitId = std::move(adUnitId);
    if (DebugCanvas::DebugCanvas* canvas = DebugCanvas::DebugCanvas::Instance()) {
        ad = canvas->CreateRewardedVideoAd();
    }
}

// Without a display nobody could end the request: it closes without a reward in the next frame.
void RewardedVideoAd::Show() {
    if (ad != nullptr) {
        ad->Show(onClose);
        return;
    }
    // The queued task owns a reference, so the ad outlives a caller that drops it before the task
    // runs. shared_from_this needs the object to be held by a shared_ptr already; IAA creates its
    // fakes with make_shared.
    auto self = shared_from_this();
    MainThreadQueue::QueueOnMainThread([self] {
        // Runs a copy, because the callback may replace onClose or start the next request while it
        // is still executing.
        const Action<bool> close = self->onClose;
        close(false);
    });
}

// There is nothing to fetch; only the load time is recorded.
void RewardedVideoAd::Load() {
    LastLoadTime = UnscaledNow();
}

InterstitialAd::InterstitialAd(std::string adUnitId) {
    AdUnitId = std::move(adUnitId);
    if (DebugCanvas::DebugCanvas* canvas = DebugCanvas::DebugCanvas::Instance()) {
        ad = canvas->CreateInterstitialAd();
    }
}

// As the rewarded one: without a display the interstitial closes in the next frame, so the
// caller's close callback still runs.
void InterstitialAd::Show() {
    if (ad != nullptr) {
        ad->Show(onClose);
        return;
    }
    auto self = shared_from_this();
    MainThreadQueue::QueueOnMainThread([self] {
        const Action<> close = self->onClose;
        close();
    });
}

void InterstitialAd::Load() {
    LastLoadTime = UnscaledNow();
}

BannerAd::BannerAd(std::string adUnitId, BannerAdSize bannerAdSize) {
    AdUnitId = std::move(adUnitId);
    if (DebugCanvas::DebugCanvas* canvas = DebugCanvas::DebugCanvas::Instance()) {
        ad = canvas->CreateBannerAd(bannerAdSize);
        if (ad != nullptr) {
            // A new banner starts out of view, with its top edge exactly at the lower end of the
            // nominal screen.
            ad->SetTop(IAA::ScreenHeight());
        }
    }
}

void BannerAd::Show() {
    if (ad != nullptr) {
        IsVisible = true;
        // Rests the banner on the bottom edge: with a height of 844 and a banner 50 high, top
        // becomes 794. The size is read again on each call, so a changed screen size takes effect
        // at the next Show or Hide.
        ad->SetTop(IAA::ScreenHeight() - ad->height);
    }
}

void BannerAd::Hide() {
    if (ad != nullptr) {
        IsVisible = false;
        ad->SetTop(IAA::ScreenHeight());
    }
}

std::int32_t BannerAd::X() const {
    return ad != nullptr ? ad->left : 0;
}

// 0 also stands for a missing display, so it does not prove that the banner is at the top.
std::int32_t BannerAd::Y() const {
    return ad != nullptr ? ad->top : 0;
}

void BannerAd::SetX(std::int32_t x) {
    if (ad != nullptr) {
        ad->SetLeft(x);
    }
}

// Leaves IsVisible alone, and the next Show or Hide overwrites the position; a value given to SetX
// is kept by both.
void BannerAd::SetY(std::int32_t y) {
    if (ad != nullptr) {
        ad->SetTop(y);
    }
}

CustomAd::CustomAd(const std::string& label, base::Vec2 sp) {
    RemoteConfig* config = RemoteConfig::Instance();
    if (config == nullptr || !config->adIdConfig) {
        return;
    }
    for (const CustomAdIdConfig& entry : config->adIdConfig->customAdIds) {
        if (entry.label != label) {
            continue;
        }
        // The first entry with the label wins and later duplicates are never reached. The unit id
        // is set even without a canvas; with no match both it and the display keep their defaults.
        AdUnitId = entry.adUnitId;
        if (DebugCanvas::DebugCanvas* canvas = DebugCanvas::DebugCanvas::Instance()) {
            ad = canvas->CreateCustomAd(label, sp, DebugCanvas::Utils::GetCustomAdSize(entry));
        }
        return;
    }
}

void CustomAd::Show() {
    if (ad != nullptr) {
        ad->GetNode().SetActive(true);
    }
}

void CustomAd::Hide() {
    if (ad != nullptr) {
        ad->GetNode().SetActive(false);
    }
}

}  // namespace Veltra::IAA::Impl::Debugging
