#pragma once
// The outside advertisement mediation SDK, as the advertisement drivers and the mediation
// start-up see it: start-up and privacy, rewarded, interstitial and banner units by unit id, and
// their events. A build plugs in the real SDK; tests and the desktop build plug in the stand-in.
// Nothing here links the SDK itself.
//
// Thread rules: the SDK is called on the main thread. It may deliver its events and its
// initialised notice on any thread, also from inside a call made to it.

#include <memory>
#include <string>
#include <vector>

namespace Veltra {

// One network's answer in the waterfall of a load.
struct MediationNetworkResponse {
    std::string loadState;  // "loaded", "failed_to_load", "ad_load_not_attempted"
    std::string mediatedNetworkName;
    std::string adapterClassName;
};

// What the SDK tells about the advertisement an event concerns.
struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string adFormat;
    std::string creativeIdentifier;
    double revenue = 0;  // US dollars; negative when the SDK does not know it
    std::vector<MediationNetworkResponse> waterfall;
};

// What the SDK reports once it is ready.
struct MediationConfiguration {
    std::string countryCode;
};

enum class MediationAdKind { Rewarded, Interstitial, Banner };

enum class MediationEvent {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    RevenuePaid,
    Hidden,
    RewardReceived,
    Expanded,
    Collapsed,
};

class MediationListener {
public:
    virtual ~MediationListener() = default;
    virtual void OnSdkInitialized(const MediationConfiguration& /*configuration*/) {}
    // An event of an advertisement of the kind the listener was subscribed to.
    virtual void OnAdEvent(MediationAdKind /*kind*/, MediationEvent /*event*/,
                           const std::string& /*adUnitId*/, const MediationAdInfo& /*adInfo*/) {}
};

class MediationBackend {
public:
    enum class BannerPosition { BottomCenter };
    struct Color {
        float red = 0, green = 0, blue = 0, alpha = 1;
    };

    virtual ~MediationBackend() = default;

    // Start-up. The initialised notice reaches every subscribed listener once the SDK is ready.
    virtual void SubscribeInitialized(std::shared_ptr<MediationListener> listener) = 0;
    virtual void UnsubscribeInitialized(const std::shared_ptr<MediationListener>& listener) = 0;
    // False lets the SDK deliver each event on the thread its native side chooses.
    virtual void SetInvokeEventsOnMainThread(bool onMainThread) = 0;
    virtual void InitializeSdk() = 0;
    virtual void ShowMediationDebugger() = 0;

    // Privacy: the flags the SDK is told, and whether (and how) each was set explicitly.
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual bool IsUserConsentSet() const = 0;
    virtual bool HasUserConsent() const = 0;
    virtual bool IsDoNotSellSet() const = 0;
    virtual bool IsDoNotSell() const = 0;

    // The events of one kind of advertisement. A listener subscribed twice hears each event twice;
    // unsubscribing one that is not subscribed does nothing.
    virtual void SubscribeAdEvents(MediationAdKind kind,
                                   std::shared_ptr<MediationListener> listener) = 0;
    virtual void UnsubscribeAdEvents(MediationAdKind kind,
                                     const std::shared_ptr<MediationListener>& listener) = 0;
    virtual void SetLocalExtraParameter(MediationAdKind kind, const std::string& adUnitId,
                                        const std::string& key, const std::string& value) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    // A banner view loads by itself once created.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
};

}  // namespace Veltra
