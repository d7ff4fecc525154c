#include "sdk/debug/sdk_screens.h"

#include "engine/kit/gallery.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "sdk/config/ad_id_config.h"
#include "sdk/debug/debugging_ui.h"
#include "sdk/iaa/debug_canvas.h"
#include "sdk/iaa/iaa.h"

namespace Veltra {

void RegisterSdkScreens() {
    engine::testing::RegisterScreen("sdk_debug_panel", [](engine::testing::Driver& driver) {
        engine::Scene& scene = driver.GetScene();
        if (engine::BuildKitGallery(scene) == nullptr) {
            return false;
        }
        DebuggingUI* panel = DebuggingUI::Build(scene);
        if (panel == nullptr) {
            return false;
        }
        panel->ToggleShowHide();
        driver.Run(0.5);
        return true;
    });
    // The simulated advertisements over the kit page: a small banner at the bottom with custom
    // ads of each type above it, then a rewarded video over everything.
    engine::testing::RegisterScreen("sdk_debug_canvas", [](engine::testing::Driver& driver) {
        engine::Scene& scene = driver.GetScene();
        if (engine::BuildKitGallery(scene) == nullptr) {
            return false;
        }
        DebugCanvas::DebugCanvas* canvas = DebugCanvas::DebugCanvas::Build(scene);
        if (canvas == nullptr) {
            return false;
        }
        auto* banner = canvas->CreateBannerAd(IAA::BannerAdSize::MinSizeBanner);
        if (banner == nullptr) {
            return false;
        }
        banner->SetTop(IAA::IAA::ScreenHeight() - banner->height);
        const float pixels = canvas->PixelsPerUnit();
        const float bottom = canvas->CanvasSize().y;
        CustomAdIdConfig single{.label = "single", .type = CustomAdType::Single};
        CustomAdIdConfig row{.label = "row", .type = CustomAdType::Multiple, .columns = 4};
        CustomAdIdConfig matrix{.label = "matrix", .type = CustomAdType::Matrix, .rows = 2};
        auto* a = canvas->CreateCustomAd("single", base::Vec2{40, bottom - 800} * pixels,
                                         DebugCanvas::Utils::GetCustomAdSize(single));
        auto* b = canvas->CreateCustomAd("row", base::Vec2{180, bottom - 800} * pixels,
                                         DebugCanvas::Utils::GetCustomAdSize(row));
        auto* c = canvas->CreateCustomAd("matrix", base::Vec2{0, bottom - 300} * pixels,
                                         DebugCanvas::Utils::GetCustomAdSize(matrix));
        if (a == nullptr || b == nullptr || c == nullptr) {
            return false;
        }
        c->ShowCloseButton();
        for (auto* display : {a, b, c}) {
            display->GetNode().SetActive(true);
        }
        driver.Run(0.3);
        return true;
    });
    engine::testing::RegisterScreen("sdk_debug_rewarded", [](engine::testing::Driver& driver) {
        engine::Scene& scene = driver.GetScene();
        if (engine::BuildKitGallery(scene) == nullptr) {
            return false;
        }
        DebugCanvas::DebugCanvas* canvas = DebugCanvas::DebugCanvas::Build(scene);
        auto* display = canvas != nullptr ? canvas->CreateRewardedVideoAd() : nullptr;
        if (display == nullptr) {
            return false;
        }
        display->Show(nullptr);
        driver.Run(0.3);
        return true;
    });
}

}  // namespace Veltra
