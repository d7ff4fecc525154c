#pragma once
// The device banner with its class-wide driver MaxBannerAd (a mediation banner at the bottom
// centre, created hidden, shown and hidden on request, reloaded about once a second of game time
// while a wanted banner fails), and the device native and custom ads and the splash entry, which
// keep their unit ids and display nothing.
//
// Thread rules: banner events are handed to the main thread before they touch the flags; the
// reload runs on the main thread.

#include <memory>
#include <string>

#include "base/math.h"
#include "sdk/iaa/ad_objects.h"

namespace Veltra {
struct MediationAdInfo;
enum class MediationEvent;
}  // namespace Veltra

namespace Veltra::DebugCanvas {
class CustomAdDebugDisplay;
}

namespace Veltra::IAA {

namespace Impl::Ios {

class BannerAd final : public AbstractBannerAd {
public:
    static std::shared_ptr<BannerAd> Create(std::string adUnitId, BannerAdSize size);

    bool isLoaded = false;
    bool isLoading = false;
    bool isWaitForShow = false;
    bool autoLoad = false;
    bool isRewady = false;

    void Show() override;
    void Hide() override;

private:
    BannerAd() = default;
};

class MaxBannerAd {
public:
    static void Init(const std::shared_ptr<BannerAd>& target);
    static void LoadAd();
    static void ShowAd(const std::shared_ptr<BannerAd>& target);
    static void HideAd(const BannerAd& target);
    static bool IsCurrentBanner(const std::string& callbackAdUnitId);
    static std::shared_ptr<BannerAd> Current();
    static void HandleEvent(MediationEvent event, const std::string& adUnitId,
                            const MediationAdInfo& adInfo);
};

class NativeAd final : public AbstractNativeAd {
public:
    NativeAd(std::string adUnitId, NativeAdSize size);

    bool isLoaded = false;
    bool isLoading = false;
    bool isWaitForShow = false;
    bool autoLoad = false;

    void Show() override {}
    void Hide() override {}
};

class CustomAd final : public AbstractCustomAd {
public:
    CustomAd(const std::string& label, base::Vec2 sp);

    // A debug-canvas display; the device never makes one.
    std::shared_ptr<DebugCanvas::CustomAdDebugDisplay> ad;

    void Show() override;
    void Hide() override;
};

}  // namespace Impl::Ios

// The splash entry: nothing to show in this build, and the callback never runs.
class SplashAd {
public:
    using OnAdClose = Action<bool>;

    static SplashAd& Instance();
    bool IsLoading() const { return false; }
    void Show(Action<> onAdClose) { static_cast<void>(onAdClose); }

    bool isRewardValid = false;
    bool isLoaded = false;
    bool isLoading = false;
    bool isWaitForShow = false;
    bool autoLoad = false;
    Action<> onAdClose;
};

}  // namespace Veltra::IAA
