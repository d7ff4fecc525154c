#pragma once
// IAA is the SDK's one entry for advertisements: rewarded videos, interstitials, banners, native
// and custom ads. It picks the unit ids from the remote configuration's ad-id record, creates at
// most one advertisement of each kind (one custom ad per label) in the variant that the debugging
// switch selects, keeps the caller's callbacks, guards against overlapping rewarded requests,
// sends the advertisement analytics events and keeps per-label counts of earned rewarded views
// ("RV_COUNT_" + label in the preferences).
//
// The rewarded contract: after ShowRewardedVideoAd exactly one of the caller's callbacks runs, on
// the main thread, unless a later request replaces the callbacks while the first is in progress.
// onClose(true) means the reward was earned, onClose(false) that the viewer closed early or the
// display failed, onError(code) that nothing could be shown: -1 without network, 1002 without a
// configured rewarded unit, 0 when the advertisement did not load in time.
//
// Labels are optional texts: none and the empty text are different labels. Main thread only;
// every callback runs on the main thread and may start the next request.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/math.h"
#include "sdk/core/action.h"
#include "sdk/iaa/ad_objects.h"

namespace Veltra::IAA {

namespace Impl::Ios {
class RewardedVideoAd;
class InterstitialAd;
class BannerAd;
class NativeAd;
}  // namespace Impl::Ios
namespace Impl::Debugging {
class RewardedVideoAd;
class InterstitialAd;
class BannerAd;
}  // namespace Impl::Debugging

using Label = std::optional<std::string>;

class IAA {
public:
    static constexpr std::string_view Tag = "[IAA]";
    // Unscaled seconds after an advertisement's last load before the tick loads it again.
    static constexpr float AdLoadInterval = 1.0f;
    static constexpr std::string_view RewardedVideoCountPrefix = "RV_COUNT_";
    static constexpr std::int32_t ErrorNoNetwork = -1;
    static constexpr std::int32_t ErrorNoAdIds = 1002;
    // Text keys (Texts::Get) of what the player reads.
    static constexpr std::string_view NoNetworkToast = "sdk_ads_no_network_toast";

    // Start-up: runs the tick once.
    static void Init();
    // Creates the configured rewarded, interstitial and banner ads when the native configuration
    // asks for automatic loading; the mediation start-up calls it once the SDK is ready.
    static void PreloadConfiguredAds();

    // Rewarded videos.
    static void CreateRewardedVideoAd(bool errorCreate);
    static void ShowRewardedVideoAd(Action<bool> onClose, Label label, Label unitIdLabel,
                                    bool showLoading);
    static void ShowRewardedVideoAd(Action<bool> onClose, Action<std::int32_t> onError, Label label,
                                    Label unitIdLabel, bool showLoading);
    static void ShowRewardedVideoAdWithCount(Action<std::int32_t> onClose, Label label,
                                             Label unitIdLabel, bool showLoading);
    static void ShowRewardedVideoAdWithCount(Action<std::int32_t> onClose,
                                             Action<std::int32_t> onError, Label label,
                                             Label unitIdLabel, bool showLoading);
    static void ClearRewardedVideoCount(const Label& label);
    static std::int32_t GetRewardedVideoCount(const Label& label);
    static bool IsRewardedVideoAvailable() { return true; }
    static bool IsRewardedVideoError();
    static bool RewardedVideoAdExists();
    static bool IsShowingRewardedVideo();

    // Interstitials.
    static void CreateInterstitialAd();
    static bool InterstitialAdExists();
    static bool IsInterstitialAdError();
    static void ShowInterstitialAd(Action<> onClose, Action<> onError, Label label);

    // Banners.
    static void CreateBannerAd(BannerAdSize size);
    static bool BannerAdExists();
    static void ShowBannerAd(BannerAdSize size);
    static void HideBannerAd();

    // Native ads (device only).
    static void CreateNativeAd(NativeAdSize size);
    static bool NativeAdExists();
    static void ShowNativeAd(Action<> onShow, Action<> onClose);
    static void ShowNativeAd(NativeAdSize size);
    static void ShowNativeAd(Action<> onClose);
    static void HideNativeAd();

    // Custom ads by configured label; the point is the ad's top-left corner in screen pixels.
    static bool CustomAdExists(const std::string& label);
    static void CreateCustomAd(const std::string& label, base::Vec2 sp);
    static void ShowCustomAd(const std::string& label, base::Vec2 sp);
    static void HideCustomAd(const std::string& label);
    static void HideAllCustomAds();

    // The debugging switch: editor advertisements on the debug canvas instead of the SDK's.
    static void EnableDebugging();
    static void DisableDebugging();
    static bool IsDebugging();
    // The nominal screen of the editor advertisements.
    static std::int32_t ScreenWidth();
    static std::int32_t ScreenHeight();
    static void SetScreenSize(std::int32_t width, std::int32_t height);

    // The handlers the advertisement objects call.
    static void OnRewardedVideoClose(bool isEnded);
    static void OnRewardedVideoError(std::int32_t errCode, const std::string& errMsg);
    static void OnInterstitialAdClose();
    static void OnInterstitialAdError(std::int32_t errCode, const std::string& errMsg);

    // The caller's label of the rewarded request in progress, and of the last interstitial shown.
    static const Label& rewardedVideoLabel();
    static const Label& interstitialLabel();

    static std::string GetRewardedVideoCountPersistKey(const Label& label);

    // The objects of each variant, for the drivers, panels and tests.
    static std::shared_ptr<Impl::AbstractRewardedVideoAd> ActiveRewardedVideoAd();
    static std::shared_ptr<Impl::Ios::RewardedVideoAd> DeviceRewardedVideoAd();
    static std::shared_ptr<Impl::Ios::InterstitialAd> DeviceInterstitialAd();
    static std::shared_ptr<Impl::Ios::BannerAd> DeviceBannerAd();
    static std::shared_ptr<Impl::Debugging::RewardedVideoAd> FakeRewardedVideoAd();
    static std::shared_ptr<Impl::Debugging::InterstitialAd> FakeInterstitialAd();
    static std::shared_ptr<Impl::Debugging::BannerAd> FakeBannerAd();

    // The tick's one pass, which Init runs.
    static void Tick();

private:
    static void DoShowRewardedVideoAd(Label label, Label unitIdLabel, bool showLoading);
};

}  // namespace Veltra::IAA
