#pragma once
// The device rewarded advertisement and MaxRewardAd, the class-wide driver that runs it on the
// mediation SDK. One unit is driven at a time: a new advertisement's Init takes the driver over.
// A show waits at most 60 s of real time for the load (or for the SDK to become ready) and
// reports exactly one outcome per accepted show: a close with the reward flag after the hidden or
// display-failed event, or error 0 after a failed load or the time-out.
//
// Thread rules: the mediation SDK may deliver its events on any thread. Revenue capture and the
// ad-network reports run where the event arrives (both are thread-safe); every other event is
// handled on the main thread, through the main-thread queue, so the flags and the pairing are
// main-thread state. The outcome reaches the facade on the main thread in a later frame.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/iaa/ad_objects.h"

namespace Veltra {
struct MediationAdInfo;
enum class MediationEvent;
}  // namespace Veltra

namespace Veltra::IAA::Impl::Ios {

class RewardedVideoAd final : public AbstractRewardedVideoAd {
public:
    // Use Create: the object starts loading as it is made, and the driver keeps a handle to it.
    static std::shared_ptr<RewardedVideoAd> Create(std::string adUnitId);

    bool isRewardValid = false;
    bool isLoaded = false;
    bool isLoading = false;
    bool isWaitForShow = false;
    bool autoLoad = false;
    bool isReady = false;

    void Show() override;
    void Load() override;
    void Destroy() override;
    // The outcomes, each queued to the main thread.
    void OnClose(bool isReward);
    void OnError();

private:
    RewardedVideoAd() = default;
};

class MaxRewardAd {
public:
    static constexpr float ShowTimeoutSeconds = 60;

    static void Init(const std::shared_ptr<RewardedVideoAd>& rewardAd);
    static void LoadReward();
    static void ShowReward();
    static void Destroy(const RewardedVideoAd& rewardAd);

    // The driven advertisement, or null.
    static std::shared_ptr<RewardedVideoAd> Current();
    static std::int64_t StartTime();
    // Half-matched pairing entries.
    static std::size_t PendingPairings();

    // The event handling on the main thread; the subscribed listener hands each event here.
    static void HandleEvent(MediationEvent event, const std::string& adUnitId,
                            const MediationAdInfo& adInfo);
};

}  // namespace Veltra::IAA::Impl::Ios
