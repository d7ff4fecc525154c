// The advertisements shown in place on the screen: banners, native ads and custom ads by label.

#include "sdk/iaa/iaa.h"

#include "sdk/iaa/iaa_state.h"

namespace Veltra::IAA {

using Detail::CustomAdConfig;
using Detail::IaaState;
using Detail::State;
using Detail::UnitOf;

// Banners.

void IAA::CreateBannerAd(BannerAdSize size) {
    const std::string unitId = UnitOf(&AdIdConfig::bannerId);
    // No configured unit means no object, so BannerAdExists stays false and showing does nothing.
    if (unitId.empty()) {
        return;
    }
    IaaState& state = State();
    if (state.IsDebugging) {
        // An existing banner is kept as it is; size matters only for the call that creates one.
        if (!state.fakeBannerAd) {
            state.fakeBannerAd = std::make_shared<Impl::Debugging::BannerAd>(unitId, size);
            // The handler is stored inside the banner itself, so capturing a shared_ptr would form
            // a cycle and the banner would never be freed.
            std::weak_ptr<Impl::Debugging::BannerAd> made = state.fakeBannerAd;
            state.fakeBannerAd->onClose.Add([made] {
                IaaState& current = State();
                // Clears the field only if it still holds the banner that closed. A late close
                // from an old banner must not remove its successor.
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
    // Creation happens on first use, in the variant the switch selects, so calling CreateBannerAd
    // beforehand is optional.
    if (!BannerAdExists()) {
        CreateBannerAd(size);
    }
    IaaState& state = State();
    if (state.IsDebugging) {
        // Works on a copy of the pointer: the close handler may empty the field during the call,
        // and the copy keeps the banner alive until Show returns.
        if (const auto banner = state.fakeBannerAd) {
            banner->Show();
        }
    } else if (const auto banner = state.bannerAd) {
        banner->Show();
    }
}

// Never creates a banner and does not itself drop the object, so a later ShowBannerAd can use it
// again.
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
    // Native ads have no editor variant, so debugging stops creation just as a missing unit or an
    // existing ad does.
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
    // False while debugging, even if a device ad made before the switch was turned on is still
    // stored.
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
        // The callbacks are attached before the ad is shown, so that events raised during Show
        // reach this caller.
        state.nativeAd->onShow = std::move(onShow);
        state.nativeAd->onClose.Clear();
        state.nativeAd->onClose.Add(std::move(onClose));
    }
    ShowNativeAd(NativeAdSize::MaxSizeNative);
}

void IAA::ShowNativeAd(NativeAdSize /*size*/) {
    const NativeConfig* native = NativeConfig::Instance();
    // This id only decides whether to go on; the unit the ad uses is looked up in CreateNativeAd,
    // which has its own check for an empty one. Both must be present for a new ad to appear.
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
    // Does not look at the debugging switch, so a device ad left from before the change can still
    // be hidden.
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
    // A label without a configuration entry never gets an object, in either variant.
    if (CustomAdConfig(label) == nullptr) {
        return;
    }
    IaaState& state = State();
    if (state.IsDebugging) {
        if (!state.FakeCustomAdMap.contains(label)) {
            auto ad = std::make_shared<Impl::Debugging::CustomAd>(label, sp);
            // Captures a copy of the label, since the parameter is a reference that may be gone
            // when the ad closes. The handler erases by label, without comparing objects as the
            // banner's does, so whatever stands under the label at that moment is removed.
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
    // The point counts only at creation. If a label is first shown at (10, 20) and later requested
    // at (50, 60), the stored ad is shown without being given the new point.
    if (!CustomAdExists(label)) {
        CreateCustomAd(label, sp);
    }
    IaaState& state = State();
    if (state.IsDebugging) {
        if (auto found = state.FakeCustomAdMap.find(label); found != state.FakeCustomAdMap.end()) {
            // Erasing the map entry in the close handler would drop the map's reference and
            // invalidate the iterator; this copy keeps the ad alive until Show is done.
            const auto ad = found->second;
            ad->Show();
        }
    } else if (auto found = state.CustomAdMap.find(label); found != state.CustomAdMap.end()) {
        const auto ad = found->second;
        ad->Show();
    }
}

// Touches only the variant in use and ignores a label that has no ad. The entry is not erased
// here, so the next ShowCustomAd can reuse the object.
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
    // Walks copies of both maps, because a close handler that runs during Hide erases from the
    // live map and would break the iteration. Both variants are covered whatever the switch says,
    // so ads shown before it was flipped disappear as well.
    const auto device = state.CustomAdMap;
    for (const auto& [label, ad] : device) {
        ad->Hide();
    }
    const auto fake = state.FakeCustomAdMap;
    for (const auto& [label, ad] : fake) {
        ad->Hide();
    }
}

}  // namespace Veltra::IAA
