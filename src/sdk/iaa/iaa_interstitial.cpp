// Interstitials: created from the configured unit, shown with their close and error callbacks.

#include "sdk/iaa/iaa.h"

#include "sdk/analytics/analytics.h"
#include "sdk/iaa/iaa_state.h"

namespace Veltra::IAA {

using Detail::IaaState;
using Detail::LabelText;
using Detail::State;
using Detail::UnitOf;

// Keeps at most one interstitial per variant; repeated calls leave the existing one alone. The
// editor variant gets no error handler, because its Show passes on nothing but onClose.
void IAA::CreateInterstitialAd() {
    const std::string unitId = UnitOf(&AdIdConfig::interstitialAdId);
    if (unitId.empty()) {
        return;
    }
    IaaState& state = State();
    if (state.IsDebugging) {
        if (!state.fakeInterstitialAd) {
            state.fakeInterstitialAd = std::make_shared<Impl::Debugging::InterstitialAd>(unitId);
            state.fakeInterstitialAd->onClose = Action<>(&IAA::OnInterstitialAdClose);
        }
        return;
    }
    if (!state.interstitialAd) {
        state.interstitialAd = Impl::Ios::InterstitialAd::Create(unitId);
        state.interstitialAd->onClose = Action<>(&IAA::OnInterstitialAdClose);
        state.interstitialAd->onError =
            Action<std::int32_t, const std::string&>(&IAA::OnInterstitialAdError);
    }
}

bool IAA::InterstitialAdExists() {
    IaaState& state = State();
    return state.IsDebugging ? state.fakeInterstitialAd != nullptr
                             : state.interstitialAd != nullptr;
}

// A missing ad does not count as an error, so false does not mean that one is ready.
bool IAA::IsInterstitialAdError() {
    IaaState& state = State();
    if (state.IsDebugging) {
        return state.fakeInterstitialAd && state.fakeInterstitialAd->IsError;
    }
    return state.interstitialAd && state.interstitialAd->IsError;
}

void IAA::ShowInterstitialAd(Action<> onClose, Action<> onError, Label label) {
    IaaState& state = State();
    // Stored before any check, since the paths that show nothing also end in
    // OnInterstitialAdClose, which takes the callback from the state. A second request replaces
    // the callbacks of one still open.
    state.onInterstitialClose = std::move(onClose);
    state.onInterstitialError = std::move(onError);
    if (!UnitOf(&AdIdConfig::interstitialAdId).empty()) {
        if (!InterstitialAdExists()) {
            CreateInterstitialAd();
        }
        // Both branches convert to the base pointer because the conditional needs a common type.
        // The local copy also keeps the ad alive through Show if a callback clears the field.
        std::shared_ptr<Impl::AbstractInterstitialAd> ad =
            state.IsDebugging
                ? std::shared_ptr<Impl::AbstractInterstitialAd>(state.fakeInterstitialAd)
                : std::shared_ptr<Impl::AbstractInterstitialAd>(state.interstitialAd);
        if (ad && !ad->IsError) {
            // Set before Show, so that a close or error reported during the call already finds
            // this request's label.
            state.interstitialLabel = label;
            ad->Show();
            if (!state.IsDebugging) {
                Analytics::LogInterstitialShow(LabelText(state.interstitialLabel));
            }
            return;
        }
    }
    // Reached without a configured unit, without an ad or with one in error. The caller gets its
    // onClose rather than onError, so a flow waiting for the interstitial carries on.
    OnInterstitialAdClose();
}

void IAA::OnInterstitialAdClose() {
    IaaState& state = State();
    Analytics::LogInterstitialClose(LabelText(state.interstitialLabel));
    // The field is emptied before the callback runs. The callback may request the next
    // interstitial, and clearing afterwards would wipe the callbacks just stored; a repeated close
    // event also cannot run the same callback twice.
    const Action<> close = std::exchange(state.onInterstitialClose, nullptr);
    close();
}

void IAA::OnInterstitialAdError(std::int32_t errCode, const std::string& /*errMsg*/) {
    IaaState& state = State();
    const Action<> error = std::exchange(state.onInterstitialError, nullptr);
    // Taken before the callback, which may show another interstitial and overwrite the label. If
    // "menu" fails and its callback shows "shop", the error event still belongs to "menu".
    const std::string label = LabelText(state.interstitialLabel);
    error();
    Analytics::LogInterstitialError(label, errCode);
}

}  // namespace Veltra::IAA
