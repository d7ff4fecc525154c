/*
 * Puts up the advertisement and the debugger as views built from scene templates. Each Show goes
 * through Build, which gives back a view only when its parts were bound, and then fills in the
 * view's state. From there OnFrame keeps the view on top and, for a rewarded advertisement, runs
 * the count-down, until a button destroys the view. The advertisement reports its outcome through
 * the callback given to Show. RegisterMediationScreens sets up the same views with sample content
 * for the picture program.
 */
#include "standins/mediation/mediation_screens.h"

#include <cmath>

#include "base/text_format.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/ui/sdk_texts.h"

namespace standins {

namespace {

// The quiet landscape the SDK's pictures stand on.
constexpr std::string_view kBackdrop = "sdk/SdkBackdrop";

// Reorders only when something else has moved above: index 2 of 3 children is already last and
// stays put.
void KeepOnTop(engine::Node& node) {
    if (node.Parent() != nullptr &&
        node.SiblingIndex() + 1 != static_cast<int>(node.Parent()->ChildCount())) {
        node.SetAsLastSibling();
    }
}

// Returns null when the template cannot be instantiated or the view is not fully bound; in the
// second case the half-built root is destroyed, so nothing stays in the scene.
template <class T>
T* Build(engine::Scene& scene, std::string_view templateName) {
    engine::Node* root = scene.Instantiate(templateName);
    if (root == nullptr) {
        return nullptr;
    }
    Veltra::Texts::ApplyUnder(*root);
    auto& view = root->AddComponent<T>();
    if (!view.Bound()) {
        root->Destroy();
        return nullptr;
    }
    root->SetAsLastSibling();
    return &view;
}

}  // namespace

// When this returns null, onEnd is dropped without being called.
MediationAdView* MediationAdView::Show(engine::Scene& scene, bool rewarded,
                                       std::function<void(bool)> onEnd) {
    auto* view = Build<MediationAdView>(scene, kTemplate);
    if (view == nullptr) {
        return nullptr;
    }
    view->mOnEnd = std::move(onEnd);
    view->mRewarded = rewarded;
    view->mStart = scene.RealTime();
    // The button's active state doubles as the mark that the reward is unlocked; OnFrame tests it
    // and has no separate flag.
    view->btnReward->GetNode().SetActive(false);
    if (!rewarded) {
        view->countdown->SetPlainText("");
    }
    return view;
}

void MediationAdView::Bind(engine::Binder& b) {
    b.Required(btnClose, "btnClose");
    b.Required(btnReward, "btnReward");
    b.Required(countdown, "countdown");
    // The guard avoids connecting through a null button; Show's callers get null for a view that
    // did not bind.
    if (btnClose != nullptr && btnReward != nullptr) {
        mClose = btnClose->onClick.Connect([this] { Close(); });
        mReward = btnReward->onClick.Connect([this] { Claim(); });
    }
}

// The count-down runs on real time, so a game paused for the advertisement does not hold it.
void MediationAdView::OnFrame(double /*dt*/) {
    KeepOnTop(GetNode());
    if (!mRewarded || btnReward->GetNode().ActiveSelf()) {
        return;
    }
    // After 1.2 seconds 3.8 are left and the label shows 4. Rounding up keeps it at 1 until the
    // reward unlocks, so it does not show 0.
    const double left = WatchSeconds - (GetScene().RealTime() - mStart);
    if (left <= 0) {
        countdown->SetPlainText(Veltra::Texts::Get("sdk_standin_ad_unlocked"));
        btnReward->GetNode().SetActive(true);
        return;
    }
    countdown->SetPlainText(
        base::Format(Veltra::Texts::Get("sdk_standin_ad_wait"), static_cast<int>(std::ceil(left))));
}

// Reports false even when the reward is already unlocked: only Claim counts as watched.
void MediationAdView::Close() {
    End(false);
}

void MediationAdView::Claim() {
    End(true);
}

// Taking the callback out first means a second call finds none, so the outcome is told at most
// once. It is held in a local because the view may be gone after Destroy; no member is touched
// from there on.
void MediationAdView::End(bool watched) {
    auto onEnd = std::exchange(mOnEnd, nullptr);
    GetNode().Destroy();
    if (onEnd) {
        onEnd(watched);
    }
}

// The text is set once and does not follow later changes.
MediationDebuggerView* MediationDebuggerView::Show(engine::Scene& scene, const std::string& text) {
    auto* view = Build<MediationDebuggerView>(scene, kTemplate);
    if (view != nullptr) {
        view->details->SetPlainText(text);
    }
    return view;
}

void MediationDebuggerView::Bind(engine::Binder& b) {
    b.Required(btnDone, "btnDone");
    b.Required(details, "details");
    if (btnDone != nullptr) {
        mDone = btnDone->onClick.Connect([this] { GetNode().Destroy(); });
    }
}

void MediationDebuggerView::OnFrame(double /*dt*/) {
    KeepOnTop(GetNode());
}

void RegisterMediationScreens() {
    engine::testing::RegisterScreen("standin_mediation_ad", [](engine::testing::Driver& driver) {
        engine::Scene& scene = driver.GetScene();
        // A null callback is fine here, as End tests it before calling.
        if (scene.Instantiate(kBackdrop) == nullptr ||
            MediationAdView::Show(scene, true, nullptr) == nullptr) {
            return false;
        }
        // OnFrame writes the waiting text, so frames have to run before the picture shows it.
        driver.Run(2.2);
        return true;
    });
    engine::testing::RegisterScreen("standin_mediation_debugger", [](engine::testing::Driver&
                                                                         driver) {
        engine::Scene& scene = driver.GetScene();
        if (scene.Instantiate(kBackdrop) == nullptr) {
            return false;
        }
        // The same layout as ShowMediationDebugger composes: the state with its four values in the
        // same order, then a line for each call with its count.
        const std::string text =
            base::Format(Veltra::Texts::Get("sdk_standin_debugger_state"),
                         Veltra::Texts::Get("sdk_standin_yes"), "CN",
                         Veltra::Texts::Get("sdk_standin_no"),
                         Veltra::Texts::Get("sdk_standin_yes")) +
            "LoadRewardedAd(standin-rewarded-1) × 3\nLoadInterstitial(standin-interstitial-1) × 1\n"
            "CreateBanner(standin-banner-1) × 1\n";
        if (MediationDebuggerView::Show(scene, text) == nullptr) {
            return false;
        }
        driver.Run(0.3);
        return true;
    });
}

}  // namespace standins
