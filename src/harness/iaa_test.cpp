/*
 * Requests advertisements through the IAA facade and reports in the modal how the rewarded and
 * interstitial ones closed. CreateTest lays out the rows, and their buttons call the facade or a
 * placeholder in the scene. A process-wide counter picks the labels of each rewarded request, so
 * repeated presses move through the placements.
 */
#include "harness/iaa_test.h"

#include "sdk/config/ad_id_config.h"
#include "sdk/iaa/debug_canvas.h"
#include "sdk/iaa/iaa.h"

namespace Veltra::Demo {

namespace {

std::int32_t gRewardedTimes = 0;

// Null both when the node is gone and when it carries no placeholder, so callers test one pointer.
// They look it up for each use and do not keep it.
DebugCanvas::CustomAdPlaceholder* PlaceholderOf(const engine::NodeRef& ref) {
    auto node = ref.lock();
    return node ? node->GetComponent<DebugCanvas::CustomAdPlaceholder>() : nullptr;
}

}  // namespace

std::int32_t IaaTest::ShowRewardedVideoAdTimes() {
    return gRewardedTimes;
}

void IaaTest::ResetShowRewardedVideoAdTimes() {
    gRewardedTimes = 0;
}

// The first matching divisor wins, so the order of the tests matters: 12 is divisible by 3 and 4
// and gets video-revive, 20 gets video-energy, 35 gets video-role. Requests 1 and 2 match none and
// carry no unit-id label.
std::pair<std::string, std::optional<std::string>> IaaTest::RewardedLabels(std::int32_t n) {
    if (n % 3 == 0) {
        return {"激励1", "video-revive"};
    }
    if (n % 4 == 0) {
        return {"激励2", "video-energy"};
    }
    if (n % 5 == 0) {
        return {"激励3", "video-role"};
    }
    if (n % 7 == 0) {
        return {"激励4", "video-aaaa"};
    }
    return {"激励5", std::nullopt};
}

void IaaTest::ShowRewardedVideoAd() {
    // Counted before the labels are chosen, so the first request after a reset is number 1. It
    // counts requests, whether or not an advertisement was shown.
    auto [label, unitIdLabel] = RewardedLabels(++gRewardedTimes);
    IAA::IAA::ShowRewardedVideoAd(&IaaTest::OnRewardedVideoAdClose, std::move(label),
                                  std::move(unitIdLabel), true);
}

void IaaTest::OnRewardedVideoAdClose(bool isEnded) {
    if (Modal* modal = Modal::Instance()) {
        modal->Show("Rewarded Video Ad Closed",
                    std::string("Rewarded video ad closed, did it finish playing? ") +
                        (isEnded ? "Yes!" : "No"),
                    "OK");
    }
}

void IaaTest::OnInterstitialAdClose() {
    if (Modal* modal = Modal::Instance()) {
        modal->Show("Interstitial Ad Closed", "Interstitial Ad Closed", "OK");
    }
}

void IaaTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    Panel* panel = manager != nullptr ? manager->CreateTest("IAA Test", false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    std::weak_ptr<IaaTest> weak = WeakAs<IaaTest>();
    if (ControlRow* row = panel->AddControlRow("Rewarded Video Ad")) {
        row->AddButton("Show", [weak] {
            if (auto self = weak.lock(); self && !self->Deaf()) {
                self->ShowRewardedVideoAd();
            }
        });
    }
    if (ControlRow* row = panel->AddControlRow("Interstitial Ad")) {
        // Captures nothing: the close handler is static, so this button works without the panel
        // object.
        row->AddButton("Show", [] {
            IAA::IAA::ShowInterstitialAd(&IaaTest::OnInterstitialAdClose, {}, std::nullopt);
        });
    }
    if (ControlRow* row = panel->AddControlRow("Banner Ad")) {
        row->AddButton("Show", [] { IAA::IAA::ShowBannerAd(IAA::BannerAdSize::MaxSizeBanner); });
        row->AddButton("Hide", [] { IAA::IAA::HideBannerAd(); });
    }
    for (const engine::NodeRef& ref : customAds) {
        DebugCanvas::CustomAdPlaceholder* placeholder = PlaceholderOf(ref);
        // A placeholder outside the configured list has no label to show: it gets no row.
        const CustomAdIdConfig* config =
            placeholder != nullptr ? placeholder->GetConfig() : nullptr;
        if (config == nullptr) {
            continue;
        }
        if (ControlRow* row = panel->AddControlRow("Custom Ad - " + config->label)) {
            // Holds the node reference and not the placeholder, so a press after the node is
            // destroyed does nothing.
            row->AddButton("Show", [ref] {
                if (auto* p = PlaceholderOf(ref)) {
                    p->Show();
                }
            });
            row->AddButton("Hide", [ref] {
                if (auto* p = PlaceholderOf(ref)) {
                    p->Hide();
                }
            });
        }
    }
    if (ControlRow* row = panel->AddControlRow("Debugging")) {
        row->AddButton("Enable", [] { IAA::IAA::EnableDebugging(); });
        row->AddButton("Disable", [] { IAA::IAA::DisableDebugging(); });
    }
}

}  // namespace Veltra::Demo
