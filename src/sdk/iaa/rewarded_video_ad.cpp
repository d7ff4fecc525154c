/*
 * Runs one rewarded advertisement at a time on the mediation SDK, with the current advertisement,
 * its unit id and the show timer kept in one DriverState per Runtime. Init makes an advertisement
 * current, subscribes the listener and starts a load; ShowReward then either shows at once or
 * parks the show by setting isWaitForShow. HandleEvent settles a parked show when the load ends,
 * and WaitForShow settles it when the time runs out. Settling a wait raises waitForShowVersion,
 * which is how a timer learns that its show is no longer pending.
 */
#include "sdk/iaa/rewarded_video_ad.h"

#include "base/log.h"
#include "base/routine.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/main_thread_queue.h"
#include "sdk/core/runtime.h"
#include "sdk/iaa/ad_events.h"
#include "sdk/iaa/iaa.h"
#include "sdk/iaa/max_manager.h"
#include "sdk/iaa/max_revenue_reporter.h"
#include "sdk/iaa/mediation_backend.h"
#include "sdk/iaa/ondrix_reporter.h"

namespace Veltra::IAA::Impl::Ios {

namespace {

constexpr std::string_view AdType = "rewarded";

// Revenue and clicks are reported where the SDK delivers them; the rest waits for the main thread.
class RewardListener final : public MediationListener {
public:
    void OnAdEvent(MediationAdKind /*kind*/, MediationEvent event, const std::string& adUnitId,
                   const MediationAdInfo& adInfo) override;
};

struct DriverState {
    std::shared_ptr<RewardedVideoAd> rewardAd;
    std::string adUnitId;
    std::int64_t startTime = 0;
    bool waitingForSdkInitialization = false;
    // Number of the current wait. BeginWaitForShow raises it and hands it to the timer, and a load
    // result, a time-out or Destroy raises it again, so a timer holding an older number does
    // nothing.
    int waitForShowVersion = 0;
    AdRevenuePairing pairing;
    std::shared_ptr<MediationListener> listener = std::make_shared<RewardListener>();
    Action<> onSdkInitialized;
};

DriverState& State() {
    return Runtime::Get().State<DriverState>();
}

AdEventTag Tag() {
    return {State().adUnitId, AdType, IAA::rewardedVideoLabel().value_or(std::string())};
}

// This signature has revenue before viewComplete, while TrackAdRevenue takes them the other way
// round. Swapping them would still compile, since double and bool convert to each other.
void SendRevenue(std::int64_t duration, double revenue, bool viewComplete) {
    TrackAdRevenue(Tag(), duration, viewComplete, revenue);
}

// Runs once per registration: it removes itself and clears the flag, so a later LoadReward may
// register again. The load is for whichever advertisement is current by then, not the one that
// asked.
void OnMaxSdkInitialized() {
    DriverState& state = State();
    MaxManager::RemoveOnInitialized(state.onSdkInitialized);
    state.waitingForSdkInitialization = false;
    if (state.rewardAd) {
        MaxRewardAd::LoadReward();
    }
}

void DoShow() {
    DriverState& state = State();
    state.rewardAd->isReady = false;
    // Overwrites the time set by ShowReward, so waiting does not count as watching: a click at
    // 100, a load at 112 and a hidden event at 142 give 30 s, not 42.
    state.startTime = NowUnixSeconds();
    TrackAdEvent("ad_start", Tag());
    if (MediationBackend* sdk = MaxManager::Sdk()) {
        sdk->ShowRewardedAd(state.adUnitId);
    }
}

base::Routine WaitForShow(int version) {
    co_await base::WaitRealSeconds{MaxRewardAd::ShowTimeoutSeconds};
    if (Runtime::Current() == nullptr) {
        co_return;
    }
    DriverState& state = State();
    const std::shared_ptr<RewardedVideoAd> ad = state.rewardAd;
    // With the wait numbered 1, a Loaded event makes the version 2, so this timer finds 1 != 2 and
    // reports no error for a show that already went ahead.
    if (version != state.waitForShowVersion || !ad || !ad->isWaitForShow) {
        co_return;
    }
    ad->isLoading = false;
    ad->isWaitForShow = false;
    ad->isReady = false;
    ++state.waitForShowVersion;
    base::LogWarning("[MaxRewardAd] the rewarded advertisement was not ready within {} s",
                     MaxRewardAd::ShowTimeoutSeconds);
    ad->OnError();
}

void BeginWaitForShow() {
    DriverState& state = State();
    state.rewardAd->isWaitForShow = true;
    ++state.waitForShowVersion;
    CoroutineRunner::StartCoroutine(WaitForShow(state.waitForShowVersion));
}

void Subscribe(DriverState& state, bool attach) {
    if (MediationBackend* sdk = MaxManager::Sdk()) {
        sdk->UnsubscribeAdEvents(MediationAdKind::Rewarded, state.listener);
        if (attach) {
            sdk->SubscribeAdEvents(MediationAdKind::Rewarded, state.listener);
        }
    }
}

void RewardListener::OnAdEvent(MediationAdKind /*kind*/, MediationEvent event,
                               const std::string& adUnitId, const MediationAdInfo& adInfo) {
    RouteAdEvent(
        event, adUnitId, adInfo, OndrixReporter::RewardedScene,
        [](const std::string& id, double revenue) {
            State().pairing.MatchRevenue(id, revenue, true, SendRevenue);
        },
        &MaxRewardAd::HandleEvent);
}

}  // namespace

std::shared_ptr<RewardedVideoAd> RewardedVideoAd::Create(std::string adUnitId) {
    // The constructor is private, so std::make_shared cannot reach it. The shared_ptr must exist
    // before Load, which calls shared_from_this, and AdUnitId must be set before it, because Init
    // copies the id.
    std::shared_ptr<RewardedVideoAd> ad(new RewardedVideoAd());
    ad->AdUnitId = std::move(adUnitId);
    ad->Load();
    return ad;
}

// Another advertisement may have taken the driver over (or this one been destroyed); the show
// must still end in an outcome for this one, so it takes the driver back first.
void RewardedVideoAd::Show() {
    if (MaxRewardAd::Current().get() != this) {
        MaxRewardAd::Init(std::static_pointer_cast<RewardedVideoAd>(shared_from_this()));
    }
    MaxRewardAd::ShowReward();
}

void RewardedVideoAd::Load() {
    MaxRewardAd::Init(std::static_pointer_cast<RewardedVideoAd>(shared_from_this()));
}

void RewardedVideoAd::Destroy() {
    MaxRewardAd::Destroy(*this);
}

// The queued action keeps the advertisement alive: the facade may drop it inside onClose.
void RewardedVideoAd::OnClose(bool isReward) {
    auto self = std::static_pointer_cast<RewardedVideoAd>(shared_from_this());
    MainThreadQueue::QueueOnMainThread([self, isReward] {
        const Action<bool> close = self->onClose;
        close(isReward);
        // Reset after the callback, so the next show starts unrewarded; isReward was captured by
        // value and does not depend on it.
        self->isRewardValid = false;
    });
}

void RewardedVideoAd::OnError() {
    auto self = std::static_pointer_cast<RewardedVideoAd>(shared_from_this());
    MainThreadQueue::QueueOnMainThread([self] {
        const Action<std::int32_t, const std::string&> error = self->onError;
        error(0, std::string());
    });
}

void MaxRewardAd::Init(const std::shared_ptr<RewardedVideoAd>& rewardAd) {
    DriverState& state = State();
    if (!state.onSdkInitialized) {
        state.onSdkInitialized = Action<>([] { OnMaxSdkInitialized(); });
    }
    // Set before Subscribe and LoadReward: LoadReward returns early without a current
    // advertisement, and HandleEvent drops events whose unit differs from adUnitId.
    state.rewardAd = rewardAd;
    state.adUnitId = rewardAd ? rewardAd->AdUnitId : std::string();
    Subscribe(state, true);
    LoadReward();
}

void MaxRewardAd::LoadReward() {
    DriverState& state = State();
    if (!state.rewardAd) {
        return;
    }
    if (MaxManager::IsInitialized()) {
        state.rewardAd->isLoading = true;
        OndrixReporter::ConfigureRewarded(state.adUnitId);
        if (MediationBackend* sdk = MaxManager::Sdk()) {
            sdk->LoadRewardedAd(state.adUnitId);
        }
        return;
    }
    state.rewardAd->isLoading = false;
    if (!state.waitingForSdkInitialization) {
        state.waitingForSdkInitialization = true;
        // Registered before MaxManager::Init below, so an initialisation that finished within that
        // call would still reach OnMaxSdkInitialized, which comes back here.
        MaxManager::AddOnInitialized(state.onSdkInitialized);
    }
    MaxManager::Init();
}

void MaxRewardAd::ShowReward() {
    DriverState& state = State();
    if (!state.rewardAd) {
        return;
    }
    TrackAdEvent("ad_click", Tag());
    state.startTime = NowUnixSeconds();
    if (MaxManager::IsInitialized() && state.rewardAd->isLoading) {
        BeginWaitForShow();
        return;
    }
    if (MaxManager::IsInitialized() && state.rewardAd->isReady) {
        DoShow();
        return;
    }
    // Reached when nothing is loading or ready, or the SDK is not initialised. The wait is set up
    // before the load so that even an immediate Loaded event finds isWaitForShow set.
    BeginWaitForShow();
    LoadReward();
}

void MaxRewardAd::Destroy(const RewardedVideoAd& rewardAd) {
    DriverState& state = State();
    // An advertisement that has been replaced must not tear down its successor.
    if (state.rewardAd.get() != &rewardAd) {
        return;
    }
    MaxManager::RemoveOnInitialized(state.onSdkInitialized);
    state.waitingForSdkInitialization = false;
    ++state.waitForShowVersion;
    Subscribe(state, false);
    state.rewardAd.reset();
    state.adUnitId.clear();
}

std::shared_ptr<RewardedVideoAd> MaxRewardAd::Current() {
    return State().rewardAd;
}

std::int64_t MaxRewardAd::StartTime() {
    return State().startTime;
}

std::size_t MaxRewardAd::PendingPairings() {
    return State().pairing.Entries().size();
}

// Events queued before a unit switch may arrive after it; they belong to the unit they name.
void MaxRewardAd::HandleEvent(MediationEvent event, const std::string& adUnitId,
                              const MediationAdInfo& adInfo) {
    DriverState& state = State();
    const std::shared_ptr<RewardedVideoAd> ad = state.rewardAd;
    if (!ad || adUnitId != state.adUnitId) {
        return;
    }
    switch (event) {
        case MediationEvent::Loaded: {
            const bool wasWaiting = ad->isWaitForShow;
            ad->isLoading = false;
            ad->isReady = true;
            if (wasWaiting) {
                ad->isWaitForShow = false;
                ++state.waitForShowVersion;
                DoShow();
            }
            break;
        }
        case MediationEvent::LoadFailed: {
            const bool wasWaiting = ad->isWaitForShow;
            ad->isLoading = false;
            ad->isWaitForShow = false;
            ad->isReady = false;
            ++state.waitForShowVersion;
            // A load that fails with no show waiting stays silent; the next ShowReward then finds
            // neither isLoading nor isReady set and loads again.
            if (wasWaiting) {
                ad->OnError();
            }
            break;
        }
        case MediationEvent::DisplayFailed:
            LoadReward();
            ad->OnClose(ad->isRewardValid);
            break;
        case MediationEvent::Hidden: {
            const std::int64_t duration = NowUnixSeconds() - state.startTime;
            TrackAdEnd(Tag(), duration, ad->isRewardValid);
            state.pairing.MatchTime(GetAdId(adInfo), duration, ad->isRewardValid, SendRevenue);
            LoadReward();
            ad->OnClose(ad->isRewardValid);
            break;
        }
        case MediationEvent::RewardReceived:
            // Just recorded here; the reward reaches the game as the flag that Hidden passes to
            // OnClose.
            ad->isRewardValid = true;
            break;
        default:
            break;
    }
}

}  // namespace Veltra::IAA::Impl::Ios
