#pragma once
// The device interstitial and MaxInterstitialAd, its class-wide driver: the twin of the rewarded
// driver (load, show, 60 s wait, events, revenue pairing) without a reward and without a destroy;
// once made, the interstitial lasts for the process.
//
// Thread rules as for the rewarded driver: revenue capture and ad-network reports where the event
// arrives, everything else on the main thread; the close and the error reach the facade on the
// main thread in a later frame.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/iaa/ad_objects.h"

namespace Veltra {
struct MediationAdInfo;
enum class MediationEvent;
}  // namespace Veltra

namespace Veltra::IAA::Impl::Ios {

class InterstitialAd final : public AbstractInterstitialAd {
public:
    // The object starts loading as it is made.
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

    bool isLoaded = false;
    bool isLoading = false;
    bool isWaitForShow = false;
    bool autoLoad = false;
    bool isReady = false;

    void Show() override;
    void Load() override;
    void OnClose();
    void OnError();

private:
    InterstitialAd() = default;
};

class MaxInterstitialAd {
public:
    static constexpr float ShowTimeoutSeconds = 60;

    static void Init(const std::shared_ptr<InterstitialAd>& interstitialAd);
    static void LoadInterstitial();
    static void ShowAd();
    static std::shared_ptr<InterstitialAd> Current();
    static void HandleEvent(MediationEvent event, const std::string& adUnitId,
                            const MediationAdInfo& adInfo);
};

}  // namespace Veltra::IAA::Impl::Ios
