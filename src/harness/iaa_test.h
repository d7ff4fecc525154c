#pragma once
// The advertisement panel: rewarded and interstitial advertisements with their close reported in
// the modal, the banner, the custom advertisements placed in the scene, and the facade's
// debugging switch.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "harness/test_frame.h"

namespace Veltra::DebugCanvas {
class CustomAdPlaceholder;
}

namespace Veltra::Demo {

class IaaTest final : public AbstractTest {
public:
    // The scene's custom-advertisement placeholders, in list order.
    std::vector<engine::NodeRef> customAds;

    // Rewarded requests of this process, shared by every panel.
    static std::int32_t ShowRewardedVideoAdTimes();
    static void ResetShowRewardedVideoAdTimes();
    // The scene label and unit-id label of the n-th rewarded request.
    static std::pair<std::string, std::optional<std::string>> RewardedLabels(std::int32_t n);

    void ShowRewardedVideoAd();
    static void OnRewardedVideoAdClose(bool isEnded);
    static void OnInterstitialAdClose();

protected:
    void CreateTest() override;
};

}  // namespace Veltra::Demo
