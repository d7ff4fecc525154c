/*
 * Drives one mediation banner at a time through MaxBannerAd, whose state lives in the current
 * Runtime, while BannerAd objects are thin handles that forward their show and hide calls. Init
 * makes a banner current and starts its load; the listener queues load results to the main thread,
 * where HandleEvent turns them into flags and runs onShow if a show was waiting. A failed load of
 * a wanted banner goes through ReloadAdAsync, which loads again, until the banner loads, is hidden
 * or is replaced. The native and custom ads take their settings from the configuration and do not
 * touch the driver.
 */
#include "sdk/iaa/banner_ad.h"

#include "base/log.h"
#include "base/routine.h"
#include "sdk/config/native_config.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/main_thread_queue.h"
#include "sdk/core/runtime.h"
#include "sdk/iaa/debug_canvas.h"
#include "sdk/iaa/max_manager.h"
#include "sdk/iaa/mediation_backend.h"
#include "sdk/iaa/ondrix_reporter.h"

namespace Veltra::IAA {

namespace Impl::Ios {

namespace {

class BannerListener final : public MediationListener {
public:
    void OnAdEvent(MediationAdKind /*kind*/, MediationEvent event, const std::string& adUnitId,
                   const MediationAdInfo& adInfo) override {
        // Clicks and paid impressions are reported on the thread that delivers them and end here.
        // They never reach HandleEvent, so they change none of the banner's flags.
        if (event == MediationEvent::Clicked) {
            OndrixReporter::ReportClick(adUnitId, adInfo, OndrixReporter::BannerScene);
            return;
        }
        if (event == MediationEvent::RevenuePaid) {
            OndrixReporter::ReportImpression(adUnitId, adInfo, OndrixReporter::BannerScene);
            return;
        }
        // The lambda captures copies, because the referenced arguments need not outlive this call.
        // The runtime is tested when the action runs, since it may be gone by then and HandleEvent
        // reads its state through it.
        MainThreadQueue::QueueOnMainThread([event, adUnitId, adInfo] {
            if (Runtime::Current() != nullptr) {
                MaxBannerAd::HandleEvent(event, adUnitId, adInfo);
            }
        });
    }
};

struct DriverState {
    std::shared_ptr<BannerAd> bannerAd;
    std::string adUnitId;
    // True from CreateBanner until DestroyView. It keeps a view from being destroyed twice and
    // lets Init ignore a repeated call for a banner whose view exists.
    bool isCreated = false;
    std::shared_ptr<MediationListener> listener = std::make_shared<BannerListener>();
};

DriverState& State() {
    return Runtime::Get().State<DriverState>();
}

bool NativeAutoLoad() {
    const NativeConfig* native = NativeConfig::Instance();
    return native != nullptr && native->androidData.autoLoadAd;
}

// Uses the unit id stored in the state, so it must run before that id is replaced. The flag is
// cleared even without an SDK, and a second call does nothing.
void DestroyView(DriverState& state) {
    if (state.isCreated && !state.adUnitId.empty()) {
        if (MediationBackend* sdk = MaxManager::Sdk()) {
            sdk->DestroyBanner(state.adUnitId);
        }
        state.isCreated = false;
    }
}

// The id is taken by value so that it lives in the coroutine's frame across the wait; a reference
// could dangle by the time it resumes.
base::Routine ReloadAdAsync(std::string failedAdUnitId) {
    co_await base::WaitSeconds{1.0};
    if (Runtime::Current() == nullptr) {
        co_return;
    }
    DriverState& state = State();
    const std::shared_ptr<BannerAd> banner = state.bannerAd;
    // A second is long enough for the banner to be hidden, replaced, loaded or put back into
    // loading by another show. In each of these cases the retry has lost its purpose and ends
    // without starting another load.
    if (!banner || state.adUnitId != failedAdUnitId || !banner->isWaitForShow ||
        banner->isLoading || banner->isRewady) {
        co_return;
    }
    // LoadAd leaves the new view hidden, so the show request must come after it. isWaitForShow
    // stays set, so a further failure schedules the next retry.
    MaxBannerAd::LoadAd();
    if (MediationBackend* sdk = MaxManager::Sdk()) {
        sdk->ShowBanner(state.adUnitId);
    }
}

}  // namespace

std::shared_ptr<BannerAd> BannerAd::Create(std::string adUnitId, BannerAdSize /*size*/) {
    // The constructor is private, so make_shared cannot reach it. Shared ownership is required
    // from the start, because Show calls shared_from_this.
    std::shared_ptr<BannerAd> banner(new BannerAd());
    banner->AdUnitId = std::move(adUnitId);
    banner->autoLoad = NativeAutoLoad();
    MaxBannerAd::Init(banner);
    return banner;
}

void BannerAd::Show() {
    IsVisible = true;
    MaxBannerAd::ShowAd(std::static_pointer_cast<BannerAd>(shared_from_this()));
}

void BannerAd::Hide() {
    IsVisible = false;
    MaxBannerAd::HideAd(*this);
}

void MaxBannerAd::Init(const std::shared_ptr<BannerAd>& target) {
    if (!target || target->AdUnitId.empty()) {
        return;
    }
    DriverState& state = State();
    if (state.bannerAd == target && state.isCreated) {
        return;
    }
    // The old view goes first, while the state still holds its unit id; after the two assignments
    // below it could no longer be destroyed by name.
    DestroyView(state);
    state.bannerAd = target;
    state.adUnitId = target->AdUnitId;
    if (MediationBackend* sdk = MaxManager::Sdk()) {
        // The same listener object serves every Init, so it is removed before it is added to keep
        // repeated calls from stacking subscriptions.
        sdk->UnsubscribeAdEvents(MediationAdKind::Banner, state.listener);
        sdk->SubscribeAdEvents(MediationAdKind::Banner, state.listener);
    }
    LoadAd();
}

void MaxBannerAd::LoadAd() {
    DriverState& state = State();
    const std::shared_ptr<BannerAd> banner = state.bannerAd;
    if (!banner || state.adUnitId.empty()) {
        return;
    }
    // Each load starts from a fresh view. Coming from Init this does nothing, since the view is
    // already destroyed there; it matters for a retry or a show after a failure.
    DestroyView(state);
    banner->isRewady = false;
    banner->IsLoaded = false;
    banner->IsError = false;
    banner->isLoaded = false;
    banner->isLoading = true;
    OndrixReporter::ConfigureBanner(state.adUnitId);
    MediationBackend* sdk = MaxManager::Sdk();
    if (sdk == nullptr) {
        // Without a mediation SDK no view can load: a later show must try again.
        banner->isLoading = false;
        base::LogWarning("[MaxBannerAd] no mediation SDK: the banner {} was not loaded",
                         state.adUnitId);
        return;
    }
    sdk->CreateBanner(state.adUnitId, MediationBackend::BannerPosition::BottomCenter);
    state.isCreated = true;
    sdk->SetBannerBackgroundColor(state.adUnitId, MediationBackend::Color{0, 0, 0, 1});
    sdk->HideBanner(state.adUnitId);
}

void MaxBannerAd::ShowAd(const std::shared_ptr<BannerAd>& target) {
    DriverState& state = State();
    if (state.bannerAd != target) {
        Init(target);
    }
    const std::shared_ptr<BannerAd> banner = state.bannerAd;
    if (!banner || state.adUnitId.empty()) {
        return;
    }
    banner->isWaitForShow = true;
    // A load in progress is left alone, and its Loaded event will finish this show. A new load
    // starts only when the banner is neither loading nor ready, as after a failure or when no SDK
    // was available.
    if (!banner->isLoading && !banner->isRewady) {
        LoadAd();
    }
    if (MediationBackend* sdk = MaxManager::Sdk()) {
        sdk->ShowBanner(state.adUnitId);
    }
    if (banner->isRewady) {
        banner->isWaitForShow = false;
        // Calls a copy, so the callback may replace the banner's onShow while it is running.
        const Action<> onShow = banner->onShow;
        onShow();
    }
}

void MaxBannerAd::HideAd(const BannerAd& target) {
    DriverState& state = State();
    // A banner that is no longer current must not hide its successor, so identity is compared and
    // not the unit id, which two banners may share.
    if (state.bannerAd.get() != &target || state.adUnitId.empty()) {
        return;
    }
    state.bannerAd->isWaitForShow = false;
    if (MediationBackend* sdk = MaxManager::Sdk()) {
        sdk->HideBanner(state.adUnitId);
    }
}

bool MaxBannerAd::IsCurrentBanner(const std::string& callbackAdUnitId) {
    const DriverState& state = State();
    return state.bannerAd && state.adUnitId == callbackAdUnitId;
}

std::shared_ptr<BannerAd> MaxBannerAd::Current() {
    return State().bannerAd;
}

void MaxBannerAd::HandleEvent(MediationEvent event, const std::string& adUnitId,
                              const MediationAdInfo& /*adInfo*/) {
    // Events queued before a change of banner can arrive after it; they are dropped here unless
    // the unit id is the same.
    if (!IsCurrentBanner(adUnitId)) {
        return;
    }
    const std::shared_ptr<BannerAd> banner = State().bannerAd;
    if (event == MediationEvent::Loaded) {
        const bool wanted = banner->isWaitForShow;
        banner->isLoaded = true;
        banner->isRewady = true;
        banner->IsLoaded = true;
        banner->isLoading = false;
        banner->IsError = false;
        if (wanted) {
            banner->isWaitForShow = false;
            if (MediationBackend* sdk = MaxManager::Sdk()) {
                sdk->ShowBanner(adUnitId);
            }
            const Action<> onShow = banner->onShow;
            onShow();
        }
    } else if (event == MediationEvent::LoadFailed) {
        const bool wanted = banner->isWaitForShow;
        banner->isLoaded = false;
        banner->isLoading = false;
        banner->isRewady = false;
        banner->IsLoaded = false;
        banner->IsError = true;
        // isWaitForShow is left set on failure, unlike on success: ReloadAdAsync checks it after
        // the wait, and hiding the banner in the meantime clears it and so stops the retries.
        if (wanted) {
            CoroutineRunner::StartCoroutine(ReloadAdAsync(adUnitId));
        }
    }
}

NativeAd::NativeAd(std::string adUnitId, NativeAdSize /*size*/) : autoLoad(NativeAutoLoad()) {
    AdUnitId = std::move(adUnitId);
}

CustomAd::CustomAd(const std::string& label, base::Vec2 /*sp*/) {
    const AdIdConfigRef& config = RemoteConfig::Instance()->adIdConfig;
    if (!config) {
        return;
    }
    // The first entry with the label wins. Without a match, or without a configuration, the unit
    // id stays empty.
    for (const CustomAdIdConfig& entry : config->customAdIds) {
        if (entry.label == label) {
            AdUnitId = entry.adUnitId;
            return;
        }
    }
}

void CustomAd::Show() {
    if (ad) {
        ad->GetNode().SetActive(true);
    }
}

void CustomAd::Hide() {
    if (ad) {
        ad->GetNode().SetActive(false);
    }
}

}  // namespace Impl::Ios

SplashAd& SplashAd::Instance() {
    return Runtime::Get().State<SplashAd>();
}

}  // namespace Veltra::IAA
