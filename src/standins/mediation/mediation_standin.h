#pragma once
// The stand-in of the advertisement mediation SDK: a scripted SDK that becomes ready at once, on
// request or never, and whose units fill or not, fail to display, are watched to the end (the
// reward event before the hidden one) or closed early, are clicked and pay revenue, with a
// waterfall of network responses. Events are delivered in a later frame on the main thread (the
// scene's scheduler) or from a thread of the stand-in's own, as the real SDK may. Every call it
// receives is recorded for tests.
//
// Thread rules: every operation may be called from any thread; listeners are called outside the
// lock. Destroying it joins its threads.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/iaa/mediation_backend.h"

namespace engine {
class Scene;
}

namespace standins {

class MediationStandin final : public Veltra::MediationBackend {
public:
    enum class Ready { AtOnce, OnRequest, Never };
    enum class Delivery { NextFrame, FromThread };
    // Scripted: shows end as the script says. Screen: a viewer watches the stand-in's own
    // advertisement screen and ends it by a button; the debugger is a screen too.
    enum class Presentation { Scripted, Screen };

    struct AdScript {
        bool fill = true;
        bool displayFails = false;
        bool watchToEnd = true;  // false: the viewer closes early, without the reward
        bool click = false;
        bool payRevenue = true;
        double revenue = 0.012;
        // False: the advertisement stays on screen until Finish.
        bool autoFinish = true;
        std::string networkName = "Mediant Exchange";
        std::string networkPlacement = "standin-placement-1";
        std::string creativeIdentifier = "standin-creative-1";
        std::vector<Veltra::MediationNetworkResponse> waterfall;
    };

    explicit MediationStandin(engine::Scene* scene, Delivery delivery = Delivery::NextFrame);
    ~MediationStandin() override;

    // Scripting.
    void SetReady(Ready ready);
    void SetPresentation(Presentation presentation);
    void SetCountryCode(std::string code);
    // The script of a unit; units without one use the default script.
    void SetScript(const std::string& adUnitId, AdScript script);
    void SetDefaultScript(AdScript script);
    // Announces readiness now (for Ready::OnRequest).
    void MakeReady();
    // Ends the advertisement on screen: watched to the end, or closed early.
    void Finish(bool watched);
    bool IsShowing() const;
    // Delivers one event of a kind by hand, as the SDK would.
    void Emit(Veltra::MediationAdKind kind, Veltra::MediationEvent event,
              const std::string& adUnitId);

    // What arrived, in order: "InitializeSdk", "LoadRewardedAd(unit)", "ShowRewardedAd(unit)",
    // "CreateBanner(unit)", "ShowBanner(unit)", "SetHasUserConsent(true)", ...
    std::vector<std::string> Calls() const;
    std::size_t Count(const std::string& call) const;
    std::map<std::string, std::string> ExtraParameters(const std::string& adUnitId) const;
    bool InvokesEventsOnMainThread() const;
    std::size_t Subscribers(Veltra::MediationAdKind kind) const;
    // Ready-notice subscribers not yet called.
    std::size_t InitializedSubscribers() const;
    void Join();

    // The SDK.
    void SubscribeInitialized(std::shared_ptr<Veltra::MediationListener> listener) override;
    void UnsubscribeInitialized(
        const std::shared_ptr<Veltra::MediationListener>& listener) override;
    void SetInvokeEventsOnMainThread(bool onMainThread) override;
    void InitializeSdk() override;
    void ShowMediationDebugger() override;
    void SetHasUserConsent(bool consent) override;
    void SetDoNotSell(bool doNotSell) override;
    bool IsUserConsentSet() const override;
    bool HasUserConsent() const override;
    bool IsDoNotSellSet() const override;
    bool IsDoNotSell() const override;
    void SubscribeAdEvents(Veltra::MediationAdKind kind,
                           std::shared_ptr<Veltra::MediationListener> listener) override;
    void UnsubscribeAdEvents(Veltra::MediationAdKind kind,
                             const std::shared_ptr<Veltra::MediationListener>& listener) override;
    void SetLocalExtraParameter(Veltra::MediationAdKind kind, const std::string& adUnitId,
                                const std::string& key, const std::string& value) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

private:
    struct Showing {
        Veltra::MediationAdKind kind;
        std::string adUnitId;
    };
    using Batch = std::vector<std::pair<Veltra::MediationEvent, Veltra::MediationAdInfo>>;

    void Record(std::string call);
    AdScript ScriptOf(const std::string& adUnitId) const;
    Veltra::MediationAdInfo InfoOf(Veltra::MediationAdKind kind, const std::string& adUnitId) const;
    void Load(Veltra::MediationAdKind kind, const std::string& adUnitId);
    void Show(Veltra::MediationAdKind kind, const std::string& adUnitId);
    void Close(const Showing& showing, bool watched);
    // Delivers the events in order, in a later frame or from a thread.
    void Deliver(Veltra::MediationAdKind kind, const std::string& adUnitId, Batch events);
    void DeliverNow(Veltra::MediationAdKind kind, const std::string& adUnitId, const Batch& events);
    void AnnounceReady();

    engine::Scene* mScene;
    Delivery mDelivery;
    mutable std::mutex mMutex;
    Ready mReady = Ready::AtOnce;
    Presentation mPresentation = Presentation::Scripted;
    std::string mCountry = "CN";
    bool mInitialized = false;
    bool mMainThreadEvents = true;
    std::optional<bool> mConsent;
    std::optional<bool> mDoNotSell;
    AdScript mDefault;
    std::map<std::string, AdScript> mScripts;
    std::vector<std::string> mCalls;
    std::map<std::string, std::map<std::string, std::string>> mExtras;
    std::vector<std::shared_ptr<Veltra::MediationListener>> mInitListeners;
    std::map<Veltra::MediationAdKind, std::vector<std::shared_ptr<Veltra::MediationListener>>>
        mListeners;
    std::optional<Showing> mShowing;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    std::vector<std::thread> mThreads;
};

}  // namespace standins
