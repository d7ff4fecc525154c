// Rewarded videos: one request at a time, its outcome and the counts of views kept by label.

#include "sdk/iaa/iaa.h"

#include "engine/prefs/preference_store.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/iaa_state.h"
#include "sdk/iaa/tracking.h"
#include "sdk/ui/loading_ui.h"
#include "sdk/ui/sdk_texts.h"

namespace Veltra::IAA {

using Detail::IaaState;
using Detail::LabelText;
using Detail::RewardedUnits;
using Detail::State;

namespace {

// The preference key is derived from the label, so each label has its own counter, and a label
// that was never counted reads as 0.
std::int32_t ReadCount(const Label& label) {
    return Runtime::Get().Prefs().GetInt(IAA::GetRewardedVideoCountPersistKey(label), 0);
}

// Uses the same key as ReadCount, so the two stay a pair; writing under another key would leave
// ReadCount returning the old number.
void StoreCount(const Label& label, std::int32_t count) {
    Runtime::Get().Prefs().SetInt(IAA::GetRewardedVideoCountPersistKey(label), count);
}

}  // namespace

// Picks a unit and makes the ad object for the current mode, unless one exists already. With
// errorCreate the unit at rvIdx is taken as it is; otherwise the first unit whose label equals the
// requested one wins over it. With units A ("x") and B ("y"), rvIdx 0 and the requested label "y",
// false gives B and true gives A. If no label matches, the unit at rvIdx is used.
void IAA::CreateRewardedVideoAd(bool errorCreate) {
    IaaState& state = State();
    const std::vector<RewardedVideoAdConfig>& units = RewardedUnits();
    if (units.empty()) {
        return;
    }
    // The index lives in the state while the list comes from the configuration, so it is brought
    // back in range before use: index 3 with three units becomes 0.
    if (state.rvIdx >= units.size()) {
        state.rvIdx = 0;
    }
    std::string unitId = units[state.rvIdx].adUnitId;
    // None and "" are different labels; none matches a unit that carries none.
    if (!errorCreate) {
        for (const RewardedVideoAdConfig& unit : units) {
            if (unit.label == state.rewardedVideoUnitIdLabel) {
                unitId = unit.adUnitId;
                break;
            }
        }
    }
    std::shared_ptr<Impl::AbstractRewardedVideoAd> ad;
    if (state.IsDebugging) {
        // An existing object is kept, even if the unit chosen above differs. A caller that wants
        // another unit has to reset the pointer first, as DoShowRewardedVideoAd does.
        if (state.fakeRewardedVideoAd) {
            return;
        }
        state.fakeRewardedVideoAd = std::make_shared<Impl::Debugging::RewardedVideoAd>(unitId);
        ad = state.fakeRewardedVideoAd;
    } else {
        if (state.rewardedVideoAd) {
            return;
        }
        state.rewardedVideoAd = Impl::Ios::RewardedVideoAd::Create(unitId);
        ad = state.rewardedVideoAd;
    }
    // The ad reports to the facade, not to one request, so the same object can serve several
    // requests whose callbacks change in the state.
    ad->onClose = Action<bool>(&IAA::OnRewardedVideoClose);
    ad->onError = Action<std::int32_t, const std::string&>(&IAA::OnRewardedVideoError);
}

// Each overload sets the kind of the request and clears the other kind's close callback, so an
// earlier request of the other kind can never receive this one's outcome.
void IAA::ShowRewardedVideoAd(Action<bool> onClose, Label label, Label unitIdLabel,
                              bool showLoading) {
    IaaState& state = State();
    // The slots are filled before DoShowRewardedVideoAd because that call can report an outcome
    // before it returns, for instance with no network or with ads removed.
    state.onRewardedVideoClose = std::move(onClose);
    state.onRewardedVideoCloseWithCount = nullptr;
    state.onRewardedVideoError = nullptr;
    state.isShowingRewardedVideoWithCount = false;
    DoShowRewardedVideoAd(std::move(label), std::move(unitIdLabel), showLoading);
}

void IAA::ShowRewardedVideoAd(Action<bool> onClose, Action<std::int32_t> onError, Label label,
                              Label unitIdLabel, bool showLoading) {
    IaaState& state = State();
    state.onRewardedVideoClose = std::move(onClose);
    state.onRewardedVideoCloseWithCount = nullptr;
    state.onRewardedVideoError = std::move(onError);
    state.isShowingRewardedVideoWithCount = false;
    DoShowRewardedVideoAd(std::move(label), std::move(unitIdLabel), showLoading);
}

void IAA::ShowRewardedVideoAdWithCount(Action<std::int32_t> onClose, Label label, Label unitIdLabel,
                                       bool showLoading) {
    IaaState& state = State();
    state.onRewardedVideoCloseWithCount = std::move(onClose);
    state.onRewardedVideoClose = nullptr;
    state.onRewardedVideoError = nullptr;
    state.isShowingRewardedVideoWithCount = true;
    DoShowRewardedVideoAd(std::move(label), std::move(unitIdLabel), showLoading);
}

void IAA::ShowRewardedVideoAdWithCount(Action<std::int32_t> onClose, Action<std::int32_t> onError,
                                       Label label, Label unitIdLabel, bool showLoading) {
    IaaState& state = State();
    state.onRewardedVideoCloseWithCount = std::move(onClose);
    state.onRewardedVideoClose = nullptr;
    state.onRewardedVideoError = std::move(onError);
    state.isShowingRewardedVideoWithCount = true;
    DoShowRewardedVideoAd(std::move(label), std::move(unitIdLabel), showLoading);
}

// Settles the request at once where no ad can or need be shown, and otherwise makes sure that an
// ad for the requested unit exists and shows it. The outcome of a shown ad arrives later through
// OnRewardedVideoClose or OnRewardedVideoError.
void IAA::DoShowRewardedVideoAd(Label label, Label unitIdLabel, bool showLoading) {
    IaaState& state = State();
    if (Vlt::NetWorkType() == RuntimeNetWorkType::None) {
        // OnRewardedVideoError logs the label it finds in the state, so the label has to be stored
        // before the call.
        state.rewardedVideoLabel = label;
        OnRewardedVideoError(ErrorNoNetwork, "No network");
        Vlt::ShowToast(Texts::Get(NoNetworkToast));
        return;
    }
    // With ads removed the request counts as a fully watched video. The callbacks and the kind are
    // moved to locals and the state is cleared first, so a callback can start a new request.
    if (Vlt::ShouldRemoveAds()) {
        state.isShowingRewardedVideo = false;
        const bool counting = state.isShowingRewardedVideoWithCount;
        const Action<bool> close = std::exchange(state.onRewardedVideoClose, nullptr);
        const Action<std::int32_t> closeWithCount =
            std::exchange(state.onRewardedVideoCloseWithCount, nullptr);
        state.rewardedVideoLabel.reset();
        state.isShowingRewardedVideoWithCount = false;
        if (counting) {
            // The count uses the label parameter, since the one in the state has just been reset.
            // A stored 4 becomes 5, and the callback receives 5.
            const std::int32_t count = ReadCount(label) + 1;
            StoreCount(label, count);
            closeWithCount(count);
        } else {
            close(true);
        }
        return;
    }
    if (state.isShowingRewardedVideo) {
        return;
    }
    state.rewardedVideoLabel = label;
    // Set before the check for units: OnRewardedVideoError clears it again, so a request that
    // fails there does not block the next one.
    state.isShowingRewardedVideo = true;
    if (RewardedUnits().empty()) {
        OnRewardedVideoError(ErrorNoAdIds, "No rewarded video ad ids.");
        return;
    }
    Analytics::LogRvRequest(LabelText(label));
    // A change of unit label means another ad unit, so the old object is destroyed and its pointer
    // reset. Without the reset CreateRewardedVideoAd would find the object and return, keeping the
    // old unit.
    if (unitIdLabel != state.rewardedVideoUnitIdLabel) {
        state.rewardedVideoUnitIdLabel = unitIdLabel;
        if (state.IsDebugging && state.fakeRewardedVideoAd) {
            state.fakeRewardedVideoAd->Destroy();
            state.fakeRewardedVideoAd.reset();
        } else if (state.rewardedVideoAd) {
            state.rewardedVideoAd->Destroy();
            state.rewardedVideoAd.reset();
        }
        CreateRewardedVideoAd(false);
    }
    // Covers the request whose unit label equals the stored one, such as none on both sides at
    // first use, when no object has been made yet.
    if (!RewardedVideoAdExists()) {
        CreateRewardedVideoAd(false);
    }
    if (showLoading) {
        LoadingUI::ShowLoading();
    }
    // Fetched only now because the steps above may have replaced the object. The local pointer
    // also keeps it alive through Show and the read of its unit id.
    const std::shared_ptr<Impl::AbstractRewardedVideoAd> ad = ActiveRewardedVideoAd();
    if (ad) {
        ad->Show();
        state.lastRvId = ad->AdUnitId;
    }
}

// The request's callbacks, label and kind are taken before any callback runs, so a callback may
// start the next request without losing what that request stores.
void IAA::OnRewardedVideoClose(bool isEnded) {
    LoadingUI::HideLoading();
    IaaState& state = State();
    const std::string label = LabelText(state.rewardedVideoLabel);
    Analytics::LogRvShow(label);
    Tracking::TrackKeyBehaviour();
    state.isShowingRewardedVideo = false;
    if (isEnded) {
        Analytics::LogRvComplete(label);
    }
    const bool counting = state.isShowingRewardedVideoWithCount;
    const Label requestLabel = std::exchange(state.rewardedVideoLabel, std::nullopt);
    const Action<bool> close = std::exchange(state.onRewardedVideoClose, nullptr);
    const Action<std::int32_t> closeWithCount =
        std::exchange(state.onRewardedVideoCloseWithCount, nullptr);
    state.isShowingRewardedVideoWithCount = false;
    if (counting) {
        // The callback gets the count after this view. With 3 stored, a video watched to its end
        // stores and reports 4; one closed early reports 3 and writes nothing.
        std::int32_t count = ReadCount(requestLabel);
        if (isEnded) {
            ++count;
            StoreCount(requestLabel, count);
        }
        closeWithCount(count);
    } else {
        close(isEnded);
    }
}

// Reached from the ad and directly from DoShowRewardedVideoAd. A request with an error callback
// gets the code; one with only a bool close callback gets false, so it learns that no reward is
// due.
void IAA::OnRewardedVideoError(std::int32_t errCode, const std::string& /*errMsg*/) {
    LoadingUI::HideLoading();
    IaaState& state = State();
    Analytics::LogRvError(LabelText(state.rewardedVideoLabel), errCode);
    state.isShowingRewardedVideo = false;
    if (state.onRewardedVideoError) {
        // Called through a copy, since the callback may start a new request, which assigns this
        // very slot while the function is still running.
        const Action<std::int32_t> error = state.onRewardedVideoError;
        error(errCode);
    } else if (state.onRewardedVideoClose) {
        const Action<bool> close = state.onRewardedVideoClose;
        close(false);
    }
}

// Removes the key instead of storing 0; ReadCount falls back to 0, so callers see the same result.
void IAA::ClearRewardedVideoCount(const Label& label) {
    Runtime::Get().Prefs().DeleteKey(GetRewardedVideoCountPersistKey(label));
}

std::int32_t IAA::GetRewardedVideoCount(const Label& label) {
    return ReadCount(label);
}

bool IAA::IsRewardedVideoError() {
    const auto ad = ActiveRewardedVideoAd();
    return ad && ad->IsError;
}

bool IAA::RewardedVideoAdExists() {
    return ActiveRewardedVideoAd() != nullptr;
}

bool IAA::IsShowingRewardedVideo() {
    return State().isShowingRewardedVideo;
}

// The other methods reach the ad through this choice, so the debugging object and the device
// object are never mixed up. Null until CreateRewardedVideoAd has made the one for the current
// mode.
std::shared_ptr<Impl::AbstractRewardedVideoAd> IAA::ActiveRewardedVideoAd() {
    IaaState& state = State();
    if (state.IsDebugging) {
        return state.fakeRewardedVideoAd;
    }
    return state.rewardedVideoAd;
}

}  // namespace Veltra::IAA
