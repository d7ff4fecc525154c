#pragma once
// The abstract advertisement objects that the facade IAA creates and holds, one base per kind.
// Each kind has a device variant (Impl::Ios, driving the mediation SDK) and an editor variant
// (Impl::Debugging, drawn on the debug canvas). The facade owns its objects through shared
// handles; drivers and queued actions keep their own handle, so an object stays alive until the
// last of them is done with it. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/core/action.h"

namespace Veltra::IAA {

enum class BannerAdSize { MaxSizeBanner = 0, MinSizeBanner = 1 };
enum class NativeAdSize { MaxSizeNative = 0, MinSizeNative = 1 };

namespace Impl {

class AbstractRewardedVideoAd : public std::enable_shared_from_this<AbstractRewardedVideoAd> {
public:
    virtual ~AbstractRewardedVideoAd() = default;

    std::string AdUnitId;
    bool IsLoaded = false;
    bool IsError = false;
    float LastLoadTime = 0;  // unscaled seconds
    bool showOnLoad = false;
    Action<bool> onClose;  // true: the reward was earned
    Action<std::int32_t, const std::string&> onError;

    virtual void Show() = 0;
    virtual void Load() = 0;
    virtual void Destroy() = 0;
};

class AbstractInterstitialAd : public std::enable_shared_from_this<AbstractInterstitialAd> {
public:
    virtual ~AbstractInterstitialAd() = default;

    std::string AdUnitId;
    bool IsLoading = false;
    bool IsLoaded = false;
    bool IsError = false;
    float LastLoadTime = 0;
    Action<> onClose;
    Action<std::int32_t, const std::string&> onError;

    virtual void Show() = 0;
    virtual void Load() = 0;
};

class AbstractBannerAd : public std::enable_shared_from_this<AbstractBannerAd> {
public:
    virtual ~AbstractBannerAd() = default;

    std::string AdUnitId;
    bool IsLoaded = false;
    bool IsError = false;
    bool IsVisible = false;
    std::int32_t Height = 0;
    ActionList<> onClose;
    Action<> onShow;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class AbstractNativeAd : public std::enable_shared_from_this<AbstractNativeAd> {
public:
    virtual ~AbstractNativeAd() = default;

    std::string AdUnitId;
    bool IsLoaded = false;
    bool IsError = false;
    bool IsVisible = false;
    std::int32_t Height = 0;
    ActionList<> onClose;
    Action<> onShow;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class AbstractCustomAd : public std::enable_shared_from_this<AbstractCustomAd> {
public:
    virtual ~AbstractCustomAd() = default;

    std::string AdUnitId;
    bool IsLoaded = false;
    bool IsError = false;
    ActionList<> onClose;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Impl
}  // namespace Veltra::IAA
