/*
 * Drives one interstitial through load, show, wait and close on top of the mediation SDK.
 * InterstitialAd carries the flags and callbacks, while DriverState in the runtime holds the
 * current ad, its unit and the wait. ShowAd either displays a ready ad or marks it as waiting; the
 * Loaded event, a failure or the timeout then ends the wait. After Hidden or DisplayFailed the
 * next ad is requested before the close is reported. If the SDK is not ready, loading resumes from
 * its ready notice.
 */
#include "sdk/iaa/interstitial_ad.h"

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

constexpr std::string_view AdType = "interstitial";

class InterstitialListener final : public MediationListener {
public:
    void OnAdEvent(MediationAdKind /*kind*/, MediationEvent event, const std::string& adUnitId,
                   const MediationAdInfo& adInfo) override;
};

struct DriverState {
    std::shared_ptr<InterstitialAd> interstitialAd;
    std::string adUnitId;
    std::int64_t startTime = 0;
    bool waitingForSdkInitialization = false;
    // Names the current wait. Beginning or ending a wait raises it, which makes timers started
    // earlier stale.
    int waitForShowVersion = 0;
    AdRevenuePairing pairing;
    std::shared_ptr<MediationListener> listener = std::make_shared<InterstitialListener>();
    Action<> onSdkInitialized;
};

DriverState& State() {
    return Runtime::Get().State<DriverState>();
}

// Built from the state at the moment of the event, so the label is the one the facade holds then.
AdEventTag Tag() {
    return {State().adUnitId, AdType, IAA::interstitialLabel().value_or(std::string())};
}

// Handed to the pairing from both sides: with the revenue in OnAdEvent and with the duration on
// Hidden.
void SendRevenue(std::int64_t duration, double revenue, bool /*viewComplete*/) {
    TrackAdRevenue(Tag(), duration, true, revenue);
}

void OnMaxSdkInitialized() {
    DriverState& state = State();
    MaxManager::RemoveOnInitialized(state.onSdkInitialized);
    // Cleared before loading, so that LoadInterstitial could register for the notice again if the
    // SDK were not ready after all.
    state.waitingForSdkInitialization = false;
    if (state.interstitialAd) {
        MaxInterstitialAd::LoadInterstitial();
    }
}

// Needs a current ad; the callers check that. Readiness is used up here, so a second ShowAd cannot
// display the same load, and startTime is set anew so that the duration excludes the wait. Tapped
// at 100, shown at 130 and hidden at 160 gives 30 seconds.
void ShowAtOnce() {
    DriverState& state = State();
    state.interstitialAd->isReady = false;
    state.startTime = NowUnixSeconds();
    TrackAdEvent("ad_start", Tag());
    if (MediationBackend* sdk = MaxManager::Sdk()) {
        sdk->ShowInterstitial(state.adUnitId);
    }
}

base::Routine WaitForShow(int version) {
    co_await base::WaitRealSeconds{MaxInterstitialAd::ShowTimeoutSeconds};
    // The runtime may have gone during the wait, and State() needs it.
    if (Runtime::Current() == nullptr) {
        co_return;
    }
    DriverState& state = State();
    const std::shared_ptr<InterstitialAd> ad = state.interstitialAd;
    // Only the wait that started this timer may time out. If a first wait has version 1 and the ad
    // loads after 10 seconds, the version becomes 2, and the timer finds 1 against 2 and stops.
    if (version != state.waitForShowVersion || !ad || !ad->isWaitForShow) {
        co_return;
    }
    // After a timeout a late Loaded event merely marks the ad ready, because isWaitForShow is
    // false; the next ShowAd then displays it at once.
    ad->isLoading = false;
    ad->isWaitForShow = false;
    ad->isReady = false;
    ++state.waitForShowVersion;
    ad->OnError();
}

void BeginWaitForShow() {
    DriverState& state = State();
    state.interstitialAd->isWaitForShow = true;
    ++state.waitForShowVersion;
    CoroutineRunner::StartCoroutine(WaitForShow(state.waitForShowVersion));
}

void InterstitialListener::OnAdEvent(MediationAdKind /*kind*/, MediationEvent event,
                                     const std::string& adUnitId, const MediationAdInfo& adInfo) {
    RouteAdEvent(
        event, adUnitId, adInfo, OndrixReporter::InterstitialScene,
        [](const std::string& id, double revenue) {
            State().pairing.MatchRevenue(id, revenue, true, SendRevenue);
        },
        &MaxInterstitialAd::HandleEvent);
}

}  // namespace

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    std::shared_ptr<InterstitialAd> ad(new InterstitialAd());
    ad->AdUnitId = std::move(adUnitId);
    // Load calls shared_from_this, which needs an owning shared_ptr, so it cannot move into the
    // constructor.
    ad->Load();
    return ad;
}

void InterstitialAd::Show() {
    MaxInterstitialAd::ShowAd();
}

void InterstitialAd::Load() {
    MaxInterstitialAd::Init(std::static_pointer_cast<InterstitialAd>(shared_from_this()));
}

void InterstitialAd::OnClose() {
    // The queued call holds a strong pointer, so the object lives until the callback has run. The
    // callback is read at that time, so one assigned after Create is still used.
    auto self = std::static_pointer_cast<InterstitialAd>(shared_from_this());
    MainThreadQueue::QueueOnMainThread([self] {
        const Action<> close = self->onClose;
        close();
    });
}

void InterstitialAd::OnError() {
    auto self = std::static_pointer_cast<InterstitialAd>(shared_from_this());
    MainThreadQueue::QueueOnMainThread([self] {
        const Action<std::int32_t, const std::string&> error = self->onError;
        error(0, std::string());
    });
}

void MaxInterstitialAd::Init(const std::shared_ptr<InterstitialAd>& interstitialAd) {
    DriverState& state = State();
    // Made once and kept, because RemoveOnInitialized is given this same action to find the entry.
    if (!state.onSdkInitialized) {
        state.onSdkInitialized = Action<>([] { OnMaxSdkInitialized(); });
    }
    state.interstitialAd = interstitialAd;
    state.adUnitId = interstitialAd ? interstitialAd->AdUnitId : std::string();
    if (MediationBackend* sdk = MaxManager::Sdk()) {
        // Leaving before joining keeps a repeated Init from subscribing the listener twice.
        sdk->UnsubscribeAdEvents(MediationAdKind::Interstitial, state.listener);
        sdk->SubscribeAdEvents(MediationAdKind::Interstitial, state.listener);
    }
    LoadInterstitial();
}

// Requests an ad if the SDK is ready; otherwise joins the ready notice, once however often this is
// called, and starts the SDK. OnMaxSdkInitialized then calls it again.
void MaxInterstitialAd::LoadInterstitial() {
    DriverState& state = State();
    if (!state.interstitialAd) {
        return;
    }
    if (MaxManager::IsInitialized()) {
        state.interstitialAd->isLoading = true;
        OndrixReporter::ConfigureInterstitial(state.adUnitId);
        if (MediationBackend* sdk = MaxManager::Sdk()) {
            sdk->LoadInterstitial(state.adUnitId);
        }
        return;
    }
    state.interstitialAd->isLoading = false;
    if (!state.waitingForSdkInitialization) {
        state.waitingForSdkInitialization = true;
        MaxManager::AddOnInitialized(state.onSdkInitialized);
    }
    MaxManager::Init();
}

void MaxInterstitialAd::ShowAd() {
    DriverState& state = State();
    if (!state.interstitialAd) {
        return;
    }
    TrackAdEvent("ad_click", Tag());
    state.startTime = NowUnixSeconds();
    if (MaxManager::IsInitialized()) {
        // A load is already under way, so only the wait is started; its Loaded event will show the
        // ad.
        if (state.interstitialAd->isLoading) {
            BeginWaitForShow();
            return;
        }
        if (state.interstitialAd->isReady) {
            ShowAtOnce();
            return;
        }
    }
    // The wait begins before the load so that the load's result finds isWaitForShow set. The timer
    // also bounds the time spent on starting the SDK.
    BeginWaitForShow();
    LoadInterstitial();
}

std::shared_ptr<InterstitialAd> MaxInterstitialAd::Current() {
    return State().interstitialAd;
}

void MaxInterstitialAd::HandleEvent(MediationEvent event, const std::string& adUnitId,
                                    const MediationAdInfo& adInfo) {
    DriverState& state = State();
    const std::shared_ptr<InterstitialAd> ad = state.interstitialAd;
    // Events for a unit other than the current one are ignored, so they cannot change this ad's
    // flags.
    if (!ad || adUnitId != state.adUnitId) {
        return;
    }
    switch (event) {
        case MediationEvent::Loaded: {
            // Read before the flags change: it tells an ad that someone is waiting for from one
            // loaded in advance, which must not appear by itself.
            const bool wasWaiting = ad->isWaitForShow;
            ad->isLoading = false;
            ad->isReady = true;
            if (wasWaiting) {
                ad->isWaitForShow = false;
                ++state.waitForShowVersion;
                ShowAtOnce();
            }
            break;
        }
        case MediationEvent::LoadFailed: {
            const bool wasWaiting = ad->isWaitForShow;
            ad->isLoading = false;
            ad->isWaitForShow = false;
            ad->isReady = false;
            ++state.waitForShowVersion;
            // A failed load in advance stays silent; only a pending show has a caller to tell.
            if (wasWaiting) {
                ad->OnError();
            }
            break;
        }
        // Reported as a close and not as an error, after the next load has been requested.
        case MediationEvent::DisplayFailed:
            LoadInterstitial();
            ad->OnClose();
            break;
        case MediationEvent::Hidden: {
            const std::int64_t duration = NowUnixSeconds() - state.startTime;
            TrackAdEnd(Tag(), duration, true);
            state.pairing.MatchTime(GetAdId(adInfo), duration, true, SendRevenue);
            LoadInterstitial();
            ad->OnClose();
            break;
        }
        default:
            break;
    }
}

}  // namespace Veltra::IAA::Impl::Ios
