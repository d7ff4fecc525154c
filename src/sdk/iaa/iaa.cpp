#include "sdk/iaa/iaa.h"

#include "base/log.h"
#include "base/routine.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/native_config.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/banner_ad.h"
#include "sdk/iaa/debugging_ads.h"
#include "sdk/iaa/interstitial_ad.h"
#include "sdk/iaa/rewarded_video_ad.h"
#include "sdk/iaa/tracking.h"
#include "sdk/ui/loading_ui.h"
#include "sdk/ui/sdk_texts.h"

namespace Veltra::IAA {

namespace {

struct IaaState {
    std::shared_ptr<Impl::Debugging::RewardedVideoAd> fakeRewardedVideoAd;
    std::shared_ptr<Impl::Debugging::InterstitialAd> fakeInterstitialAd;
    std::shared_ptr<Impl::Debugging::BannerAd> fakeBannerAd;
    std::map<std::string, std::shared_ptr<Impl::Debugging::CustomAd>> FakeCustomAdMap;
    std::shared_ptr<Impl::Ios::RewardedVideoAd> rewardedVideoAd;
    std::shared_ptr<Impl::Ios::InterstitialAd> interstitialAd;
    std::shared_ptr<Impl::Ios::BannerAd> bannerAd;
    std::shared_ptr<Impl::Ios::NativeAd> nativeAd;
    std::map<std::string, std::shared_ptr<Impl::Ios::CustomAd>> CustomAdMap;
    std::int32_t ScreenWidth = 390;
    std::int32_t ScreenHeight = 844;
    bool IsDebugging = false;
    Action<> onInterstitialClose;
    Action<> onInterstitialError;
    Action<bool> onRewardedVideoClose;
    Action<std::int32_t> onRewardedVideoCloseWithCount;
    Action<std::int32_t> onRewardedVideoError;
    bool isShowingRewardedVideo = false;
    Label rewardedVideoLabel;
    Label interstitialLabel;
    Label rewardedVideoUnitIdLabel;
    std::map<std::string, std::string> RewardedVideoCountPersistKeys;
    std::size_t rvIdx = 0;
    std::size_t rvErrCount = 0;
    std::string lastRvId;
    bool isShowingRewardedVideoWithCount = false;
};

IaaState& State() {
    return Runtime::Get().State<IaaState>();
}

// The ad-id record the facade reads; null when the configuration has none.
const AdIdConfig* AdIds() {
    RemoteConfig* config = RemoteConfig::Instance();
    return config != nullptr ? config->adIdConfig.get() : nullptr;
}

const std::vector<RewardedVideoAdConfig>& RewardedUnits() {
    static const std::vector<RewardedVideoAdConfig> none;
    const AdIdConfig* ids = AdIds();
    return ids != nullptr ? ids->rewardedVideoAdConfigs : none;
}

std::string UnitOf(std::string AdIdConfig::*field) {
    const AdIdConfig* ids = AdIds();
    return ids != nullptr ? ids->*field : std::string();
}

const CustomAdIdConfig* CustomAdConfig(const std::string& label) {
    const AdIdConfig* ids = AdIds();
    if (ids == nullptr) {
        return nullptr;
    }
    for (const CustomAdIdConfig& entry : ids->customAdIds) {
        if (entry.label == label) {
            return &entry;
        }
    }
    return nullptr;
}

float UnscaledNow() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->Scene() != nullptr
               ? static_cast<float>(runtime->Scene()->RealTime())
               : 0.0f;
}

std::string LabelText(const Label& label) {
    return label.value_or(std::string());
}

std::int32_t ReadCount(const Label& label) {
    return Runtime::Get().Prefs().GetInt(IAA::GetRewardedVideoCountPersistKey(label), 0);
}

void StoreCount(const Label& label, std::int32_t count) {
    Runtime::Get().Prefs().SetInt(IAA::GetRewardedVideoCountPersistKey(label), count);
}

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
        CreateBannerAd(BannerAdSize::MaxSizeBanner);
    }
}

void IAA::CreateRewardedVideoAd(bool errorCreate) {
    IaaState& state = State();
    const std::vector<RewardedVideoAdConfig>& units = RewardedUnits();
    if (units.empty()) {
        return;
    }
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
    ad->onClose = Action<bool>(&IAA::OnRewardedVideoClose);
    ad->onError = Action<std::int32_t, const std::string&>(&IAA::OnRewardedVideoError);
}

// Each overload sets the kind of the request and clears the other kind's close callback, so an
// earlier request of the other kind can never receive this one's outcome.
void IAA::ShowRewardedVideoAd(Action<bool> onClose, Label label, Label unitIdLabel,
                              bool showLoading) {
    IaaState& state = State();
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

void IAA::DoShowRewardedVideoAd(Label label, Label unitIdLabel, bool showLoading) {
    IaaState& state = State();
    if (Vlt::NetWorkType() == RuntimeNetWorkType::None) {
        state.rewardedVideoLabel = label;
        OnRewardedVideoError(ErrorNoNetwork, "No network");
        Vlt::ShowToast(Texts::Get(NoNetworkToast));
        return;
    }
    if (Vlt::ShouldRemoveAds()) {
        state.isShowingRewardedVideo = false;
        const bool counting = state.isShowingRewardedVideoWithCount;
        const Action<bool> close = std::exchange(state.onRewardedVideoClose, nullptr);
        const Action<std::int32_t> closeWithCount =
            std::exchange(state.onRewardedVideoCloseWithCount, nullptr);
        state.rewardedVideoLabel.reset();
        state.isShowingRewardedVideoWithCount = false;
        if (counting) {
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
    state.isShowingRewardedVideo = true;
    if (RewardedUnits().empty()) {
        OnRewardedVideoError(ErrorNoAdIds, "No rewarded video ad ids.");
        return;
    }
    Analytics::LogRvRequest(LabelText(label));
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
    if (!RewardedVideoAdExists()) {
        CreateRewardedVideoAd(false);
    }
    if (showLoading) {
        LoadingUI::ShowLoading();
    }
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

void IAA::OnRewardedVideoError(std::int32_t errCode, const std::string& /*errMsg*/) {
    LoadingUI::HideLoading();
    IaaState& state = State();
    Analytics::LogRvError(LabelText(state.rewardedVideoLabel), errCode);
    state.isShowingRewardedVideo = false;
    if (state.onRewardedVideoError) {
        const Action<std::int32_t> error = state.onRewardedVideoError;
        error(errCode);
    } else if (state.onRewardedVideoClose) {
        const Action<bool> close = state.onRewardedVideoClose;
        close(false);
    }
}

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

std::shared_ptr<Impl::AbstractRewardedVideoAd> IAA::ActiveRewardedVideoAd() {
    IaaState& state = State();
    if (state.IsDebugging) {
        return state.fakeRewardedVideoAd;
    }
    return state.rewardedVideoAd;
}

// Interstitials.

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

bool IAA::IsInterstitialAdError() {
    IaaState& state = State();
    if (state.IsDebugging) {
        return state.fakeInterstitialAd && state.fakeInterstitialAd->IsError;
    }
    return state.interstitialAd && state.interstitialAd->IsError;
}

void IAA::ShowInterstitialAd(Action<> onClose, Action<> onError, Label label) {
    IaaState& state = State();
    state.onInterstitialClose = std::move(onClose);
    state.onInterstitialError = std::move(onError);
    if (!UnitOf(&AdIdConfig::interstitialAdId).empty()) {
        if (!InterstitialAdExists()) {
            CreateInterstitialAd();
        }
        std::shared_ptr<Impl::AbstractInterstitialAd> ad =
            state.IsDebugging
                ? std::shared_ptr<Impl::AbstractInterstitialAd>(state.fakeInterstitialAd)
                : std::shared_ptr<Impl::AbstractInterstitialAd>(state.interstitialAd);
        if (ad && !ad->IsError) {
            state.interstitialLabel = label;
            ad->Show();
            if (!state.IsDebugging) {
                Analytics::LogInterstitialShow(LabelText(state.interstitialLabel));
            }
            return;
        }
    }
    OnInterstitialAdClose();
}

void IAA::OnInterstitialAdClose() {
    IaaState& state = State();
    Analytics::LogInterstitialClose(LabelText(state.interstitialLabel));
    const Action<> close = std::exchange(state.onInterstitialClose, nullptr);
    close();
}

void IAA::OnInterstitialAdError(std::int32_t errCode, const std::string& /*errMsg*/) {
    IaaState& state = State();
    const Action<> error = std::exchange(state.onInterstitialError, nullptr);
    const std::string label = LabelText(state.interstitialLabel);
    error();
    Analytics::LogInterstitialError(label, errCode);
}

// Banners.

void IAA::CreateBannerAd(BannerAdSize size) {
    const std::string unitId = UnitOf(&AdIdConfig::bannerId);
    if (unitId.empty()) {
        return;
    }
    IaaState& state = State();
    if (state.IsDebugging) {
        if (!state.fakeBannerAd) {
            state.fakeBannerAd = std::make_shared<Impl::Debugging::BannerAd>(unitId, size);
            std::weak_ptr<Impl::Debugging::BannerAd> made = state.fakeBannerAd;
            state.fakeBannerAd->onClose.Add([made] {
                IaaState& current = State();
                if (current.fakeBannerAd == made.lock()) {
                    current.fakeBannerAd.reset();
                }
            });
        }
        return;
    }
    if (!state.bannerAd) {
        state.bannerAd = Impl::Ios::BannerAd::Create(unitId, size);
        std::weak_ptr<Impl::Ios::BannerAd> made = state.bannerAd;
        state.bannerAd->onClose.Add([made] {
            IaaState& current = State();
            if (current.bannerAd == made.lock()) {
                current.bannerAd.reset();
            }
        });
    }
}

bool IAA::BannerAdExists() {
    IaaState& state = State();
    return state.IsDebugging ? state.fakeBannerAd != nullptr : state.bannerAd != nullptr;
}

void IAA::ShowBannerAd(BannerAdSize size) {
    if (UnitOf(&AdIdConfig::bannerId).empty()) {
        return;
    }
    if (!BannerAdExists()) {
        CreateBannerAd(size);
    }
    IaaState& state = State();
    if (state.IsDebugging) {
        if (const auto banner = state.fakeBannerAd) {
            banner->Show();
        }
    } else if (const auto banner = state.bannerAd) {
        banner->Show();
    }
}

void IAA::HideBannerAd() {
    IaaState& state = State();
    if (state.IsDebugging) {
        if (const auto banner = state.fakeBannerAd) {
            banner->Hide();
        }
    } else if (const auto banner = state.bannerAd) {
        banner->Hide();
    }
}

// Native ads.

void IAA::CreateNativeAd(NativeAdSize size) {
    const std::string unitId = UnitOf(&AdIdConfig::nativeId);
    IaaState& state = State();
    if (unitId.empty() || state.IsDebugging || state.nativeAd) {
        return;
    }
    state.nativeAd = std::make_shared<Impl::Ios::NativeAd>(unitId, size);
    std::weak_ptr<Impl::Ios::NativeAd> made = state.nativeAd;
    state.nativeAd->onClose.Add([made] {
        IaaState& current = State();
        if (current.nativeAd == made.lock()) {
            current.nativeAd.reset();
        }
    });
}

bool IAA::NativeAdExists() {
    IaaState& state = State();
    return !state.IsDebugging && state.nativeAd != nullptr;
}

void IAA::ShowNativeAd(Action<> onShow, Action<> onClose) {
    if (UnitOf(&AdIdConfig::nativeId).empty()) {
        return;
    }
    IaaState& state = State();
    if (!state.nativeAd) {
        CreateNativeAd(NativeAdSize::MaxSizeNative);
    }
    if (!state.IsDebugging && state.nativeAd) {
        state.nativeAd->onShow = std::move(onShow);
        state.nativeAd->onClose.Clear();
        state.nativeAd->onClose.Add(std::move(onClose));
    }
    ShowNativeAd(NativeAdSize::MaxSizeNative);
}

void IAA::ShowNativeAd(NativeAdSize /*size*/) {
    const NativeConfig* native = NativeConfig::Instance();
    if (native == nullptr || !native->androidAdIdConfig ||
        native->androidAdIdConfig->nativeId.empty()) {
        return;
    }
    IaaState& state = State();
    if (!state.nativeAd) {
        CreateNativeAd(NativeAdSize::MaxSizeNative);
    }
    if (!state.IsDebugging && state.nativeAd) {
        state.nativeAd->Show();
    }
}

void IAA::ShowNativeAd(Action<> onClose) {
    IaaState& state = State();
    if (!state.IsDebugging && state.nativeAd) {
        state.nativeAd->onClose.Clear();
        state.nativeAd->onClose.Add(std::move(onClose));
    }
    ShowNativeAd(NativeAdSize::MaxSizeNative);
}

void IAA::HideNativeAd() {
    if (const auto ad = State().nativeAd) {
        ad->Hide();
    }
}

// Custom ads.

bool IAA::CustomAdExists(const std::string& label) {
    IaaState& state = State();
    return state.IsDebugging ? state.FakeCustomAdMap.contains(label)
                             : state.CustomAdMap.contains(label);
}

void IAA::CreateCustomAd(const std::string& label, base::Vec2 sp) {
    if (CustomAdConfig(label) == nullptr) {
        return;
    }
    IaaState& state = State();
    if (state.IsDebugging) {
        if (!state.FakeCustomAdMap.contains(label)) {
            auto ad = std::make_shared<Impl::Debugging::CustomAd>(label, sp);
            ad->onClose.Add([label] { State().FakeCustomAdMap.erase(label); });
            state.FakeCustomAdMap.emplace(label, std::move(ad));
        }
        return;
    }
    if (!state.CustomAdMap.contains(label)) {
        auto ad = std::make_shared<Impl::Ios::CustomAd>(label, sp);
        ad->onClose.Add([label] { State().CustomAdMap.erase(label); });
        state.CustomAdMap.emplace(label, std::move(ad));
    }
}

void IAA::ShowCustomAd(const std::string& label, base::Vec2 sp) {
    if (CustomAdConfig(label) == nullptr) {
        return;
    }
    if (!CustomAdExists(label)) {
        CreateCustomAd(label, sp);
    }
    IaaState& state = State();
    if (state.IsDebugging) {
        if (auto found = state.FakeCustomAdMap.find(label); found != state.FakeCustomAdMap.end()) {
            const auto ad = found->second;
            ad->Show();
        }
    } else if (auto found = state.CustomAdMap.find(label); found != state.CustomAdMap.end()) {
        const auto ad = found->second;
        ad->Show();
    }
}

void IAA::HideCustomAd(const std::string& label) {
    IaaState& state = State();
    if (state.IsDebugging) {
        if (auto found = state.FakeCustomAdMap.find(label); found != state.FakeCustomAdMap.end()) {
            const auto ad = found->second;
            ad->Hide();
        }
    } else if (auto found = state.CustomAdMap.find(label); found != state.CustomAdMap.end()) {
        const auto ad = found->second;
        ad->Hide();
    }
}

void IAA::HideAllCustomAds() {
    IaaState& state = State();
    const auto device = state.CustomAdMap;
    for (const auto& [label, ad] : device) {
        ad->Hide();
    }
    const auto fake = state.FakeCustomAdMap;
    for (const auto& [label, ad] : fake) {
        ad->Hide();
    }
}

// Switches and values.

void IAA::EnableDebugging() {
    State().IsDebugging = true;
}

void IAA::DisableDebugging() {
    State().IsDebugging = false;
}

bool IAA::IsDebugging() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->State<IaaState>().IsDebugging;
}

std::int32_t IAA::ScreenWidth() {
    Runtime* runtime = Runtime::Current();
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
    auto found = state.RewardedVideoCountPersistKeys.find(text);
    if (found == state.RewardedVideoCountPersistKeys.end()) {
        found = state.RewardedVideoCountPersistKeys
                    .emplace(text, std::string(RewardedVideoCountPrefix) + text)
                    .first;
    }
    return found->second;
}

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
            ++state.rvErrCount;
            if (state.rvErrCount < units) {
                ad->Destroy();
                state.rewardedVideoAd.reset();
                state.rvIdx = (state.rvIdx + 1) % units;
                CreateRewardedVideoAd(true);
            } else if (UnscaledNow() - ad->LastLoadTime > AdLoadInterval) {
                ad->Load();
            }
        } else {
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
