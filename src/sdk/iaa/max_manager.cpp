/*
 * Brings the mediation SDK up and keeps it informed of the privacy flags. Init loads and applies
 * the flags, subscribes for the ready event and starts the SDK; the event is carried to the main
 * thread, where HandleSdkInitialized publishes the configuration, runs the waiting handlers and
 * starts the preload. MaxState in the runtime is shared by all of this: its mutex covers the
 * configuration and the handler list, while the flags read from other threads are atomic.
 */
#include "sdk/iaa/max_manager.h"

#include <atomic>
#include <mutex>

#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "sdk/config/native_config.h"
#include "sdk/core/main_thread_queue.h"
#include "sdk/core/runtime.h"
#include "sdk/iaa/iaa.h"
#include "sdk/iaa/max_revenue_reporter.h"
#include "sdk/iaa/ondrix_reporter.h"

namespace Veltra {

namespace {

void HandleSdkInitialized(const MediationConfiguration& configuration);

// The SDK may announce itself on its own thread: everything beyond the hand-over waits for the
// main thread.
class ReadyListener final : public MediationListener {
public:
    void OnSdkInitialized(const MediationConfiguration& configuration) override {
        // The configuration is captured by value because the reference may not outlive the event.
        // The runtime is checked when the queued call runs, as it may have ended in between.
        MainThreadQueue::QueueOnMainThread([configuration] {
            if (Runtime::Current() != nullptr) {
                HandleSdkInitialized(configuration);
            }
        });
    }
};

struct MaxState {
    std::mutex mutex;  // the configuration and the ready notice
    std::optional<MediationConfiguration> sdkConfiguration;
    std::atomic<bool> IsInitialized{false};
    std::atomic<bool> HasUserConsent{false};
    // Starts as true, and the getter also answers true without a runtime, so an unknown choice
    // counts as do-not-sell.
    std::atomic<bool> DoNotSell{true};
    ActionList<> OnInitialized;
    bool isInitializing = false;
    bool privacyLoaded = false;
    std::shared_ptr<MediationListener> listener = std::make_shared<ReadyListener>();
};

MaxState& State() {
    return Runtime::Get().State<MaxState>();
}

// Takes the flags from the lowest source to the highest: built-in values, native configuration,
// stored player choice. If the configuration has consent true and the store holds 0, consent ends
// as false. Runs once, so later changes are not overwritten.
void LoadPrivacySettings() {
    MaxState& state = State();
    if (state.privacyLoaded) {
        return;
    }
    bool consent = false;
    bool doNotSell = true;
    if (const NativeConfig* native = NativeConfig::Instance()) {
        consent = native->androidData.hasUserConsent;
        doNotSell = native->androidData.doNotSell;
    }
    const engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    // HasKey is needed because GetInt alone would not tell a stored 0 from a missing key, and a
    // missing key must leave the configured value in place.
    if (prefs.HasKey(MaxManager::HasUserConsentKey)) {
        consent = prefs.GetInt(MaxManager::HasUserConsentKey) != 0;
    }
    if (prefs.HasKey(MaxManager::DoNotSellKey)) {
        doNotSell = prefs.GetInt(MaxManager::DoNotSellKey) != 0;
    }
    state.HasUserConsent = consent;
    state.DoNotSell = doNotSell;
    state.privacyLoaded = true;
}

// Tells the SDK and the ad-network reporter the same pair of values; the reporter is told even if
// no SDK is installed.
void ApplyPrivacySettings() {
    if (!MaxManager::IsConfigured()) {
        return;
    }
    const bool consent = MaxManager::HasUserConsent();
    const bool doNotSell = MaxManager::DoNotSell();
    if (MediationBackend* sdk = MaxManager::Sdk()) {
        sdk->SetHasUserConsent(consent);
        sdk->SetDoNotSell(doNotSell);
    }
    IAA::Impl::Ios::OndrixReporter::ApplyPrivacy(consent, doNotSell);
}

void HandleSdkInitialized(const MediationConfiguration& configuration) {
    MaxState& state = State();
    if (MediationBackend* sdk = MaxManager::Sdk()) {
        // The event has done its work; leaving keeps a repeated announcement from running the
        // start-up steps again.
        sdk->UnsubscribeInitialized(state.listener);
    }
    ActionList<> handlers;
    {
        std::lock_guard guard(state.mutex);
        state.sdkConfiguration = configuration;
        // Swapping the list out makes the notice one-shot. It also lets the handlers run without
        // the lock, which they need: a driver's handler calls RemoveOnInitialized, and that takes
        // this same non-recursive mutex.
        handlers = std::exchange(state.OnInitialized, {});
    }
    state.isInitializing = false;
    // Must precede the handlers, since they load ads only if IsInitialized is true and would
    // otherwise register for the notice again.
    state.IsInitialized = true;
    ApplyPrivacySettings();
    base::LogInfo("MaxManager.Init.OnSdkInitializedEvent");
    handlers.Invoke();
    // Comes after the handlers, so drivers that were already waiting go first.
    IAA::IAA::PreloadConfiguredAds();
}

}  // namespace

MediationBackend* MaxManager::Sdk() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->Env().mediation.get() : nullptr;
}

bool MaxManager::IsConfigured() {
    return NativeConfig::HasMaxSdkKey(
        NativeConfig::Instance() != nullptr ? &NativeConfig::Instance()->androidData : nullptr);
}

void MaxManager::Init() {
    MaxState& state = State();
    if (!IsConfigured()) {
        state.IsInitialized = false;
        state.isInitializing = false;
        return;
    }
    // Placed before the early return so that each call reaches it: the reporter can add its
    // per-frame component on a later call if there was no scene at first.
    IAA::Impl::Ios::MaxRevenueReporter::Initialize();
    if (state.IsInitialized || state.isInitializing) {
        return;
    }
    // The flags go to the SDK before InitializeSdk, so that it starts with the player's choice.
    LoadPrivacySettings();
    ApplyPrivacySettings();
    MediationBackend* sdk = Sdk();
    // isInitializing is still false here, so a later Init tries again.
    if (sdk == nullptr) {
        base::LogWarning("[MaxManager] no mediation SDK is installed in this build");
        return;
    }
    // Set before the SDK is started, so another Init during the start returns early and does not
    // subscribe a second time.
    state.isInitializing = true;
    base::LogInfo("MaxManager.Init");
    // The runner must exist before the SDK can announce itself from another thread.
    MainThreadQueue::Current();
    sdk->SetInvokeEventsOnMainThread(false);
    sdk->SubscribeInitialized(state.listener);
    sdk->InitializeSdk();
}

bool MaxManager::IsInitialized() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->State<MaxState>().IsInitialized;
}

bool MaxManager::HasUserConsent() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->State<MaxState>().HasUserConsent;
}

bool MaxManager::DoNotSell() {
    Runtime* runtime = Runtime::Current();
    return runtime == nullptr || runtime->State<MaxState>().DoNotSell;
}

void MaxManager::SetIsInitialized(bool value) {
    State().IsInitialized = value;
}

void MaxManager::SetHasUserConsent(bool value) {
    State().HasUserConsent = value;
}

void MaxManager::SetDoNotSell(bool value) {
    State().DoNotSell = value;
}

std::optional<MediationConfiguration> MaxManager::sdkConfiguration() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return std::nullopt;
    }
    MaxState& state = runtime->State<MaxState>();
    // The value is copied under the lock, because the main thread may be storing it while another
    // thread asks.
    std::lock_guard guard(state.mutex);
    return state.sdkConfiguration;
}

void MaxManager::AddOnInitialized(Action<> handler) {
    MaxState& state = State();
    std::lock_guard guard(state.mutex);
    state.OnInitialized.Add(std::move(handler));
}

void MaxManager::RemoveOnInitialized(const Action<>& handler) {
    MaxState& state = State();
    std::lock_guard guard(state.mutex);
    state.OnInitialized.Remove(handler);
}

void MaxManager::SetPrivacyConsent(bool hasUserConsent, bool doNotSell) {
    MaxState& state = State();
    state.HasUserConsent = hasUserConsent;
    state.DoNotSell = doNotSell;
    // Marks the flags as loaded, so that a first Init after this call does not replace them with
    // configured values.
    state.privacyLoaded = true;
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    prefs.SetInt(HasUserConsentKey, hasUserConsent ? 1 : 0);
    prefs.SetInt(DoNotSellKey, doNotSell ? 1 : 0);
    prefs.Flush();
    ApplyPrivacySettings();
}

// Reads the choice back from the SDK and stores it like one made by the player. A flag the SDK
// reports as not set keeps its present value: with consent set to true there and do-not-sell not
// set, only consent changes.
void MaxManager::SyncPrivacyFromMax() {
    if (!IsInitialized()) {
        return;
    }
    try {
        bool consent = HasUserConsent();
        bool doNotSell = DoNotSell();
        if (MediationBackend* sdk = Sdk()) {
            if (sdk->IsUserConsentSet()) {
                consent = sdk->HasUserConsent();
            }
            if (sdk->IsDoNotSellSet()) {
                doNotSell = sdk->IsDoNotSell();
            }
        }
        SetPrivacyConsent(consent, doNotSell);
    } catch (const std::exception& error) {
        base::LogWarning("[MaxManager] the privacy flags could not be read back: {}", error.what());
    }
}

void MaxManager::ShowMediationDebugger() {
    if (!IsInitialized()) {
        return;
    }
    if (MediationBackend* sdk = Sdk()) {
        sdk->ShowMediationDebugger();
    }
}

}  // namespace Veltra
