#pragma once
// What the advertisement facade's sources share: the facade's state in the runtime, and the
// lookups of the configured ad units. Included by those sources only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/config/native_config.h"
#include "sdk/iaa/banner_ad.h"
#include "sdk/iaa/debugging_ads.h"
#include "sdk/iaa/iaa.h"
#include "sdk/iaa/interstitial_ad.h"
#include "sdk/iaa/rewarded_video_ad.h"

namespace Veltra::IAA::Detail {

struct IaaState {
    std::shared_ptr<Impl::Debugging::RewardedVideoAd> fakeRewardedVideoAd;
    std::shared_ptr<Impl::Debugging::InterstitialAd> fakeInterstitialAd;
    std::shared_ptr<Impl::Debugging::BannerAd> fakeBannerAd;
    std::map<std::string, std::shared_ptr<Impl::Debugging::CustomAd>> FakeCustomAdMap;
    std::shared_ptr<Impl::Ios::RewardedVideoAd> rewardedVideoAd;
    std::shared_ptr<Impl::Ios::InterstitialAd> interstitialAd;
    std::shared_ptr<Impl::Ios::BannerAd> bannerAd;
    std::shared_ptr<Impl::Ios::NativeAd> nativeAd;
    std::map<std::string, std::shared_ptr<Impl::Ios::CustomAd>> CustomAdMap;
    std::int32_t ScreenWidth = 390;
    std::int32_t ScreenHeight = 844;
    bool IsDebugging = false;
    Action<> onInterstitialClose;
    Action<> onInterstitialError;
    Action<bool> onRewardedVideoClose;
    Action<std::int32_t> onRewardedVideoCloseWithCount;
    Action<std::int32_t> onRewardedVideoError;
    bool isShowingRewardedVideo = false;
    Label rewardedVideoLabel;
    Label interstitialLabel;
    Label rewardedVideoUnitIdLabel;
    std::map<std::string, std::string> RewardedVideoCountPersistKeys;
    std::size_t rvIdx = 0;
    std::size_t rvErrCount = 0;
    std::string lastRvId;
    bool isShowingRewardedVideoWithCount = false;
};

IaaState& State();

// The ad-id record the facade reads; null when the configuration has none.
const AdIdConfig* AdIds();
const std::vector<RewardedVideoAdConfig>& RewardedUnits();
std::string UnitOf(std::string AdIdConfig::*field);
const CustomAdIdConfig* CustomAdConfig(const std::string& label);
float UnscaledNow();
std::string LabelText(const Label& label);

}  // namespace Veltra::IAA::Detail
