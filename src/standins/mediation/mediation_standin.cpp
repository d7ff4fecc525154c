/*
 * Plays the part of an advertisement mediation SDK, with outcomes taken from a script for each ad
 * unit. The SDK calls are mostly recorded as text; Load and Show then turn the script into a batch
 * of events, Deliver sends the batch through a thread or the scene's scheduler, and DeliverNow
 * hands it to the listeners. An advertisement that stays up is remembered in mShowing until Finish
 * closes it. mMutex guards the shared state and is released before listeners run, so they may call
 * back in. Queued work holds a weak reference to mAlive and does nothing once the object is gone.
 */
#include "standins/mediation/mediation_standin.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text_format.h"
#include "engine/scene/scene.h"
#include "sdk/ui/sdk_texts.h"
#include "standins/mediation/mediation_screens.h"

namespace standins {

using Veltra::MediationAdInfo;
using Veltra::MediationAdKind;
using Veltra::MediationEvent;

namespace {

// The switch has no default, so a compiler can warn when a kind is added; the empty text after it
// covers values outside the enum.
std::string_view FormatOf(MediationAdKind kind) {
    switch (kind) {
        case MediationAdKind::Rewarded:
            return "REWARDED";
        case MediationAdKind::Interstitial:
            return "INTER";
        case MediationAdKind::Banner:
            return "BANNER";
    }
    return "";
}

}  // namespace

// The scene may be null: then only Delivery::FromThread gets events out, and no screens are shown.
MediationStandin::MediationStandin(engine::Scene* scene, Delivery delivery)
    : mScene(scene), mDelivery(delivery) {}

// Joins while the members still exist, since the threads use them, and a std::thread destroyed
// unjoined ends the program.
MediationStandin::~MediationStandin() {
    Join();
}

// The threads are moved out under the lock and joined without it: deliveries take mMutex
// themselves, so joining under it would deadlock. Do not call this from a listener running on one
// of these threads, which would then wait for itself.
void MediationStandin::Join() {
    std::vector<std::thread> threads;
    {
        std::lock_guard guard(mMutex);
        threads = std::move(mThreads);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// Takes mMutex itself, so callers record before they lock.
void MediationStandin::Record(std::string call) {
    std::lock_guard guard(mMutex);
    mCalls.push_back(std::move(call));
}

void MediationStandin::SetReady(Ready ready) {
    std::lock_guard guard(mMutex);
    mReady = ready;
}

void MediationStandin::SetPresentation(Presentation presentation) {
    std::lock_guard guard(mMutex);
    mPresentation = presentation;
}

void MediationStandin::SetCountryCode(std::string code) {
    std::lock_guard guard(mMutex);
    mCountry = std::move(code);
}

void MediationStandin::SetScript(const std::string& adUnitId, AdScript script) {
    std::lock_guard guard(mMutex);
    mScripts[adUnitId] = std::move(script);
}

void MediationStandin::SetDefaultScript(AdScript script) {
    std::lock_guard guard(mMutex);
    mDefault = std::move(script);
}

// Returns a copy, so the caller can go on without the lock while another thread replaces the
// script. Units without a script of their own get the default.
MediationStandin::AdScript MediationStandin::ScriptOf(const std::string& adUnitId) const {
    std::lock_guard guard(mMutex);
    auto found = mScripts.find(adUnitId);
    return found != mScripts.end() ? found->second : mDefault;
}

// Reads the script afresh on each call, so a script replaced between Show and Finish also changes
// the info sent with the closing events.
MediationAdInfo MediationStandin::InfoOf(MediationAdKind kind, const std::string& adUnitId) const {
    const AdScript script = ScriptOf(adUnitId);
    MediationAdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.networkName = script.networkName;
    info.networkPlacement = script.networkPlacement;
    info.placement = "";
    info.adFormat = std::string(FormatOf(kind));
    info.creativeIdentifier = script.creativeIdentifier;
    info.revenue = script.revenue;
    info.waterfall = script.waterfall;
    return info;
}

// Announces right away on the calling thread, whatever the delivery setting. With a Ready setting
// other than AtOnce this is how initialization completes.
void MediationStandin::MakeReady() {
    AnnounceReady();
}

// Listeners are called from a copy taken under the lock, so they may subscribe, unsubscribe or
// load from inside the call. One that is removed meanwhile still gets this announcement, kept
// alive by the copied pointer.
void MediationStandin::AnnounceReady() {
    std::vector<std::shared_ptr<Veltra::MediationListener>> listeners;
    Veltra::MediationConfiguration configuration;
    {
        std::lock_guard guard(mMutex);
        mInitialized = true;
        listeners = mInitListeners;
        configuration.countryCode = mCountry;
    }
    for (const auto& listener : listeners) {
        listener->OnSdkInitialized(configuration);
    }
}

// A batch travels as one task, which keeps its events in order. Two batches sent from threads have
// no fixed order between them.
void MediationStandin::Deliver(MediationAdKind kind, const std::string& adUnitId, Batch events) {
    std::weak_ptr<bool> alive = mAlive;
    auto run = [this, alive, kind, adUnitId, events = std::move(events)] {
        if (alive.lock()) {
            DeliverNow(kind, adUnitId, events);
        }
    };
    // The lock covers only the list of threads. A thread that starts at once waits in DeliverNow
    // until it is released.
    if (mDelivery == Delivery::FromThread) {
        std::lock_guard guard(mMutex);
        mThreads.emplace_back(std::move(run));
        return;
    }
    // Without a scene there is no scheduler to post to, and the batch is dropped.
    if (mScene != nullptr) {
        mScene->Scheduler().Post(std::move(run));
    }
}

// The listeners are copied anew for each event, so one that unsubscribes while handling the first
// event no longer gets the second.
void MediationStandin::DeliverNow(MediationAdKind kind, const std::string& adUnitId,
                                  const Batch& events) {
    for (const auto& [event, info] : events) {
        std::vector<std::shared_ptr<Veltra::MediationListener>> listeners;
        {
            std::lock_guard guard(mMutex);
            listeners = mListeners[kind];
        }
        for (const auto& listener : listeners) {
            listener->OnAdEvent(kind, event, adUnitId, info);
        }
    }
}

// Sends a single event directly: no call is recorded, and mShowing stays as it is.
void MediationStandin::Emit(MediationAdKind kind, MediationEvent event,
                            const std::string& adUnitId) {
    Deliver(kind, adUnitId, {{event, InfoOf(kind, adUnitId)}});
}

// The script's fill alone decides between Loaded and LoadFailed. The outcome is not remembered, so
// Show does not depend on an earlier load.
void MediationStandin::Load(MediationAdKind kind, const std::string& adUnitId) {
    const AdScript script = ScriptOf(adUnitId);
    Deliver(kind, adUnitId,
            {{script.fill ? MediationEvent::Loaded : MediationEvent::LoadFailed,
              InfoOf(kind, adUnitId)}});
}

// Ends in one of four ways: a display failure, a real screen, an advertisement held open until
// Finish, or the whole course in one batch.
void MediationStandin::Show(MediationAdKind kind, const std::string& adUnitId) {
    const AdScript script = ScriptOf(adUnitId);
    const MediationAdInfo info = InfoOf(kind, adUnitId);
    if (script.displayFails) {
        Deliver(kind, adUnitId, {{MediationEvent::DisplayFailed, info}});
        return;
    }
    // The opening events keep this order: displayed, then paid, then clicked, the last two only if
    // the script asks for them.
    Batch events{{MediationEvent::Displayed, info}};
    if (script.payRevenue) {
        events.emplace_back(MediationEvent::RevenuePaid, info);
    }
    if (script.click) {
        events.emplace_back(MediationEvent::Clicked, info);
    }
    Presentation presentation;
    {
        std::lock_guard guard(mMutex);
        presentation = mPresentation;
    }
    if (presentation == Presentation::Screen && mScene != nullptr) {
        {
            std::lock_guard guard(mMutex);
            // Set before the events go out, so a listener that asks IsShowing on Displayed already
            // gets true.
            mShowing = Showing{kind, adUnitId};
        }
        Deliver(kind, adUnitId, std::move(events));
        std::weak_ptr<bool> alive = mAlive;
        // The view belongs to the scene and can outlast this object, so its callback checks alive
        // before calling Finish.
        MediationAdView::Show(*mScene, kind == MediationAdKind::Rewarded,
                              [this, alive](bool watched) {
                                  if (alive.lock()) {
                                      Finish(watched);
                                  }
                              });
        return;
    }
    // Without autoFinish the advertisement stays open, and the reward and Hidden wait for a call
    // to Finish.
    if (!script.autoFinish) {
        {
            std::lock_guard guard(mMutex);
            mShowing = Showing{kind, adUnitId};
        }
        Deliver(kind, adUnitId, std::move(events));
        return;
    }
    // A rewarded unit that pays, is not clicked and is watched to the end sends Displayed,
    // RevenuePaid, RewardReceived, Hidden. The reward comes before Hidden, as in Close.
    if (script.watchToEnd && kind == MediationAdKind::Rewarded) {
        events.emplace_back(MediationEvent::RewardReceived, info);
    }
    events.emplace_back(MediationEvent::Hidden, info);
    Deliver(kind, adUnitId, std::move(events));
}

// Takes mShowing and clears it in one step under the lock, so a second call, or one with nothing
// showing, does nothing.
void MediationStandin::Finish(bool watched) {
    std::optional<Showing> showing;
    {
        std::lock_guard guard(mMutex);
        showing = std::exchange(mShowing, std::nullopt);
    }
    if (showing) {
        Close(*showing, watched);
    }
}

// Sends the closing events as a batch of their own. Only a rewarded advertisement that was watched
// earns the reward; Hidden is sent either way.
void MediationStandin::Close(const Showing& showing, bool watched) {
    const MediationAdInfo info = InfoOf(showing.kind, showing.adUnitId);
    Batch events;
    if (watched && showing.kind == MediationAdKind::Rewarded) {
        events.emplace_back(MediationEvent::RewardReceived, info);
    }
    events.emplace_back(MediationEvent::Hidden, info);
    Deliver(showing.kind, showing.adUnitId, std::move(events));
}

// Stays false for advertisements that finish by themselves, and is false again before Hidden is
// delivered, because Finish clears the state first.
bool MediationStandin::IsShowing() const {
    std::lock_guard guard(mMutex);
    return mShowing.has_value();
}

std::vector<std::string> MediationStandin::Calls() const {
    std::lock_guard guard(mMutex);
    return mCalls;
}

// Matches the whole recorded text, arguments included: "LoadRewardedAd(a)" does not count loads of
// unit b.
std::size_t MediationStandin::Count(const std::string& call) const {
    std::lock_guard guard(mMutex);
    return static_cast<std::size_t>(std::count(mCalls.begin(), mCalls.end(), call));
}

// Looks up with find, as a const method cannot use the map's inserting operator; an unknown unit
// gives an empty map.
std::map<std::string, std::string> MediationStandin::ExtraParameters(
    const std::string& adUnitId) const {
    std::lock_guard guard(mMutex);
    auto found = mExtras.find(adUnitId);
    return found != mExtras.end() ? found->second : std::map<std::string, std::string>{};
}

bool MediationStandin::InvokesEventsOnMainThread() const {
    std::lock_guard guard(mMutex);
    return mMainThreadEvents;
}

std::size_t MediationStandin::Subscribers(MediationAdKind kind) const {
    std::lock_guard guard(mMutex);
    auto found = mListeners.find(kind);
    return found != mListeners.end() ? found->second.size() : 0;
}

std::size_t MediationStandin::InitializedSubscribers() const {
    std::lock_guard guard(mMutex);
    return mInitListeners.size();
}

// There is no replay: a listener added after an announcement has taken its copy does not hear of
// it. Adding the same one twice gets it called twice.
void MediationStandin::SubscribeInitialized(std::shared_ptr<Veltra::MediationListener> listener) {
    std::lock_guard guard(mMutex);
    mInitListeners.push_back(std::move(listener));
}

// Removes one entry at most, so a listener added twice needs two calls. An unknown one is ignored.
void MediationStandin::UnsubscribeInitialized(
    const std::shared_ptr<Veltra::MediationListener>& listener) {
    std::lock_guard guard(mMutex);
    auto found = std::find(mInitListeners.begin(), mInitListeners.end(), listener);
    if (found != mInitListeners.end()) {
        mInitListeners.erase(found);
    }
}

// Only stored for InvokesEventsOnMainThread; the thread that events arrive on is decided by
// mDelivery.
void MediationStandin::SetInvokeEventsOnMainThread(bool onMainThread) {
    std::lock_guard guard(mMutex);
    mMainThreadEvents = onMainThread;
}

// The call is recorded in any case, but the announcement follows only with Ready::AtOnce;
// otherwise it waits for MakeReady.
void MediationStandin::InitializeSdk() {
    Record("InitializeSdk");
    Ready ready;
    {
        std::lock_guard guard(mMutex);
        ready = mReady;
    }
    if (ready != Ready::AtOnce) {
        return;
    }
    std::weak_ptr<bool> alive = mAlive;
    // Goes the same two ways as Deliver, with the same check that the object still exists when the
    // task runs.
    auto announce = [this, alive] {
        if (alive.lock()) {
            AnnounceReady();
        }
    };
    if (mDelivery == Delivery::FromThread) {
        std::lock_guard guard(mMutex);
        mThreads.emplace_back(std::move(announce));
    } else if (mScene != nullptr) {
        mScene->Scheduler().Post(std::move(announce));
    }
}

// Composes the text under the lock and opens the view after releasing it. Without
// Presentation::Screen or a scene the call is recorded and nothing opens.
void MediationStandin::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
    std::string text;
    {
        std::lock_guard guard(mMutex);
        if (mPresentation != Presentation::Screen || mScene == nullptr) {
            return;
        }
        const auto yesNo = [](bool yes) {
            return Veltra::Texts::Get(yes ? "sdk_standin_yes" : "sdk_standin_no");
        };
        // Reads the fields directly, because HasUserConsent and IsDoNotSell would lock mMutex a
        // second time. A choice that was not made shows as no.
        text = base::Format(Veltra::Texts::Get("sdk_standin_debugger_state"), yesNo(mInitialized),
                            mCountry, yesNo(mConsent.value_or(false)),
                            yesNo(mDoNotSell.value_or(false)));
        std::map<std::string, std::size_t> loads;
        for (const std::string& call : mCalls) {
            // rfind from position 0 is a prefix test. CreateBanner counts among the loads because
            // creating a banner loads it; three loads of unit a give the line "LoadRewardedAd(a) ×
            // 3", and the map sorts the lines by call.
            if (call.rfind("Load", 0) == 0 || call.rfind("CreateBanner", 0) == 0) {
                ++loads[call];
            }
        }
        for (const auto& [call, count] : loads) {
            text += fmt::format("{} × {}\n", call, count);
        }
    }
    MediationDebuggerView::Show(*mScene, text);
}

void MediationStandin::SetHasUserConsent(bool consent) {
    Record(fmt::format("SetHasUserConsent({})", consent));
    std::lock_guard guard(mMutex);
    mConsent = consent;
}

void MediationStandin::SetDoNotSell(bool doNotSell) {
    Record(fmt::format("SetDoNotSell({})", doNotSell));
    std::lock_guard guard(mMutex);
    mDoNotSell = doNotSell;
}

// Tells a refusal apart from no answer yet: HasUserConsent returns false for both.
bool MediationStandin::IsUserConsentSet() const {
    std::lock_guard guard(mMutex);
    return mConsent.has_value();
}

bool MediationStandin::HasUserConsent() const {
    std::lock_guard guard(mMutex);
    return mConsent.value_or(false);
}

// As with consent, an explicit false counts as set, while IsDoNotSell alone cannot show the
// difference.
bool MediationStandin::IsDoNotSellSet() const {
    std::lock_guard guard(mMutex);
    return mDoNotSell.has_value();
}

bool MediationStandin::IsDoNotSell() const {
    std::lock_guard guard(mMutex);
    return mDoNotSell.value_or(false);
}

// Listeners are kept by kind, so one that wants rewarded and banner events subscribes twice.
void MediationStandin::SubscribeAdEvents(MediationAdKind kind,
                                         std::shared_ptr<Veltra::MediationListener> listener) {
    std::lock_guard guard(mMutex);
    mListeners[kind].push_back(std::move(listener));
}

void MediationStandin::UnsubscribeAdEvents(
    MediationAdKind kind, const std::shared_ptr<Veltra::MediationListener>& listener) {
    std::lock_guard guard(mMutex);
    auto& listeners = mListeners[kind];
    auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
}

// Stored by ad unit alone, so the kind makes no difference, and a repeated key takes the newer
// value. This call does not appear in Calls(); ExtraParameters reads it back.
void MediationStandin::SetLocalExtraParameter(MediationAdKind /*kind*/, const std::string& adUnitId,
                                              const std::string& key, const std::string& value) {
    std::lock_guard guard(mMutex);
    mExtras[adUnitId][key] = value;
}

// Recording comes before loading, so the call is already in Calls() when a listener gets the
// result, even from another thread. The other load and show calls keep the same order.
void MediationStandin::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd(" + adUnitId + ")");
    Load(MediationAdKind::Rewarded, adUnitId);
}

void MediationStandin::ShowRewardedAd(const std::string& adUnitId) {
    Record("ShowRewardedAd(" + adUnitId + ")");
    Show(MediationAdKind::Rewarded, adUnitId);
}

void MediationStandin::LoadInterstitial(const std::string& adUnitId) {
    Record("LoadInterstitial(" + adUnitId + ")");
    Load(MediationAdKind::Interstitial, adUnitId);
}

void MediationStandin::ShowInterstitial(const std::string& adUnitId) {
    Record("ShowInterstitial(" + adUnitId + ")");
    Show(MediationAdKind::Interstitial, adUnitId);
}

// A banner has no load call of its own: creating it sends Loaded or LoadFailed. The position is
// not recorded.
void MediationStandin::CreateBanner(const std::string& adUnitId, BannerPosition /*position*/) {
    Record("CreateBanner(" + adUnitId + ")");
    Load(MediationAdKind::Banner, adUnitId);
}

// The four colour parts are recorded in the order red, green, blue, alpha, separated by spaces.
void MediationStandin::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    Record(fmt::format("SetBannerBackgroundColor({}, {} {} {} {})", adUnitId, color.red,
                       color.green, color.blue, color.alpha));
}

// Showing, hiding and destroying a banner are only recorded and send no events; a test that needs
// one for a visible banner can use Emit.
void MediationStandin::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner(" + adUnitId + ")");
}

void MediationStandin::HideBanner(const std::string& adUnitId) {
    Record("HideBanner(" + adUnitId + ")");
}

void MediationStandin::DestroyBanner(const std::string& adUnitId) {
    Record("DestroyBanner(" + adUnitId + ")");
}

}  // namespace standins
