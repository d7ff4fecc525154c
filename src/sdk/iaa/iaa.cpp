/*
 * Holds what the advertisement kinds share: start-up, the debugging switch, the nominal screen,
 * access to the stored objects and the retry pass. Device and editor objects sit in separate
 * fields of one IaaState, so flipping the switch neither converts nor destroys anything; it only
 * changes which fields the create and show functions look at. Preloading and the retry pass go
 * through the same create functions as a caller's request, so an ad they make is the one a later
 * show finds.
 */
#include "sdk/iaa/iaa.h"

#include "base/routine.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/runtime.h"
#include "sdk/iaa/iaa_state.h"

namespace Veltra::IAA {

using Detail::AdIds;
using Detail::IaaState;
using Detail::LabelText;
using Detail::RewardedUnits;
using Detail::State;
using Detail::UnscaledNow;

namespace {

// There is no loop: the routine makes one pass, waits for a frame and ends. Later passes need
// their own call to Tick.
base::Routine TickRoutine() {
    IAA::Tick();
    co_await base::NextFrame{};
}

}  // namespace

void IAA::Init() {
    CoroutineRunner::StartCoroutine(TickRoutine());
}

void IAA::PreloadConfiguredAds() {
    const NativeConfig* native = NativeConfig::Instance();
    const AdIdConfig* ids = AdIds();
    // Both configurations must be present and automatic loading switched on; after that each kind
    // is created only if it has an id of its own.
    if (native == nullptr || !native->androidData.autoLoadAd || ids == nullptr) {
        return;
    }
    if (!ids->rewardedVideoAdConfigs.empty()) {
        CreateRewardedVideoAd(false);
    }
    if (!ids->interstitialAdId.empty()) {
        CreateInterstitialAd();
    }
    if (!ids->bannerId.empty()) {
        // The size chosen here lasts: a later ShowBannerAd with another size finds this banner and
        // shows it unchanged.
        CreateBannerAd(BannerAdSize::MaxSizeBanner);
    }
}

// Switches and values.

void IAA::EnableDebugging() {
    State().IsDebugging = true;
}

void IAA::DisableDebugging() {
    State().IsDebugging = false;
}

// Answers false without a runtime, so the switch can be queried before start-up.
bool IAA::IsDebugging() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->State<IaaState>().IsDebugging;
}

std::int32_t IAA::ScreenWidth() {
    Runtime* runtime = Runtime::Current();
    // 390 by 844 is the fallback without a runtime; it keeps the layout sums of the editor banner
    // usable.
    return runtime != nullptr ? runtime->State<IaaState>().ScreenWidth : 390;
}

std::int32_t IAA::ScreenHeight() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->State<IaaState>().ScreenHeight : 844;
}

void IAA::SetScreenSize(std::int32_t width, std::int32_t height) {
    IaaState& state = State();
    state.ScreenWidth = width;
    state.ScreenHeight = height;
}

const Label& IAA::rewardedVideoLabel() {
    return State().rewardedVideoLabel;
}

const Label& IAA::interstitialLabel() {
    return State().interstitialLabel;
}

std::string IAA::GetRewardedVideoCountPersistKey(const Label& label) {
    IaaState& state = State();
    const std::string text = LabelText(label);
    // Each key is built once and then served from the map: the text "shop" gives "RV_COUNT_shop".
    // Stored counts depend on this form, so changing the prefix would lose sight of them.
    auto found = state.RewardedVideoCountPersistKeys.find(text);
    if (found == state.RewardedVideoCountPersistKeys.end()) {
        found = state.RewardedVideoCountPersistKeys
                    .emplace(text, std::string(RewardedVideoCountPrefix) + text)
                    .first;
    }
    return found->second;
}

// These getters hand out shared ownership and return null while no object of that variant exists.
std::shared_ptr<Impl::Ios::RewardedVideoAd> IAA::DeviceRewardedVideoAd() {
    return State().rewardedVideoAd;
}
std::shared_ptr<Impl::Ios::InterstitialAd> IAA::DeviceInterstitialAd() {
    return State().interstitialAd;
}
std::shared_ptr<Impl::Ios::BannerAd> IAA::DeviceBannerAd() {
    return State().bannerAd;
}
std::shared_ptr<Impl::Debugging::RewardedVideoAd> IAA::FakeRewardedVideoAd() {
    return State().fakeRewardedVideoAd;
}
std::shared_ptr<Impl::Debugging::InterstitialAd> IAA::FakeInterstitialAd() {
    return State().fakeInterstitialAd;
}
std::shared_ptr<Impl::Debugging::BannerAd> IAA::FakeBannerAd() {
    return State().fakeBannerAd;
}

// One pass: a failed device rewarded ad rotates to the next unit while untried units remain; a
// device interstitial in error reloads. Neither device object raises its error flag in this
// build, so the pass finds nothing to do unless another implementation does.
void IAA::Tick() {
    IaaState& state = State();
    const std::size_t units = RewardedUnits().size();
    if (const auto ad = state.rewardedVideoAd) {
        if (ad->IsError) {
            // Counts failures in a row. With three units starting at index 0, the first two
            // failures move on to units 1 and 2; the third makes the count 3, which is no longer
            // below 3, so the current ad is reloaded instead. Without units the test fails too,
            // which keeps the modulo below from dividing by zero.
            ++state.rvErrCount;
            if (state.rvErrCount < units) {
                ad->Destroy();
                // The local ad pointer keeps the old object alive here; the field must be emptied
                // so that the replacement can take its place.
                state.rewardedVideoAd.reset();
                state.rvIdx = (state.rvIdx + 1) % units;
                CreateRewardedVideoAd(true);
            } else if (UnscaledNow() - ad->LastLoadTime > AdLoadInterval) {
                ad->Load();
            }
        } else {
            // An ad without an error ends the run of failures, so the next failure may try the
            // other units again.
            state.rvErrCount = 0;
        }
    }
    if (const auto ad = state.interstitialAd) {
        if (ad->IsError && !ad->IsLoaded && UnscaledNow() - ad->LastLoadTime > AdLoadInterval) {
            ad->Load();
        }
    }
}

}  // namespace Veltra::IAA
