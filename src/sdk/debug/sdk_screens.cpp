#include "sdk/debug/sdk_screens.h"

#include "engine/kit/gallery.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "sdk/debug/debugging_ui.h"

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
}

}  // namespace Veltra
