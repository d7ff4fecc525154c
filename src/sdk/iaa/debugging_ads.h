#pragma once
// The editor advertisements: placeholders on the debug canvas that the developer ends by hand.
// Without a registered canvas they have no display; the rewarded one then closes its request at
// once without a reward, so every accepted request still gets its one outcome. Main thread only.

#include <memory>
#include <string>

#include "base/math.h"
#include "sdk/iaa/ad_objects.h"

namespace Veltra::DebugCanvas {
class RewardedVideoAdDebugDisplay;
class InterstitialAdDebugDisplay;
class BannerAdDebugDisplay;
class CustomAdDebugDisplay;
}  // namespace Veltra::DebugCanvas

namespace Veltra::IAA::Impl::Debugging {

class RewardedVideoAd final : public AbstractRewardedVideoAd {
public:
    explicit RewardedVideoAd(std::string adUnitId);
    DebugCanvas::RewardedVideoAdDebugDisplay* ad = nullptr;

    void Show() override;
    void Load() override;
    void Destroy() override {}
};

class InterstitialAd final : public AbstractInterstitialAd {
public:
    explicit InterstitialAd(std::string adUnitId);
    DebugCanvas::InterstitialAdDebugDisplay* ad = nullptr;

    void Show() override;
    void Load() override;
};

class BannerAd final : public AbstractBannerAd {
public:
    BannerAd(std::string adUnitId, BannerAdSize bannerAdSize);
    DebugCanvas::BannerAdDebugDisplay* ad = nullptr;

    void Show() override;
    void Hide() override;
    std::int32_t X() const;
    std::int32_t Y() const;
    void SetX(std::int32_t x);
    void SetY(std::int32_t y);
};

class CustomAd final : public AbstractCustomAd {
public:
    CustomAd(const std::string& label, base::Vec2 sp);
    DebugCanvas::CustomAdDebugDisplay* ad = nullptr;

    void Show() override;
    void Hide() override;
};

}  // namespace Veltra::IAA::Impl::Debugging
