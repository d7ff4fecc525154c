/*
 * Keeps one process-wide list of named builders, in the order they were registered.
 */
#include "engine/testing/screens.h"

#include "engine/kit/gallery.h"
#include "engine/testing/driver.h"

namespace engine::testing {

namespace {
std::vector<ScreenEntry>& Registry() {
    // A function-local static is built on first use, so registering works even during static
    // initialisation.
    static std::vector<ScreenEntry> screens;
    return screens;
}
}  // namespace

void RegisterScreen(std::string name, std::function<bool(Driver&)> build) {
    Registry().push_back({std::move(name), std::move(build)});
}

const std::vector<ScreenEntry>& Screens() {
    return Registry();
}

void RegisterEngineScreens() {
    RegisterScreen("kit_gallery", [](Driver& driver) {
        if (!BuildKitGallery(driver.GetScene())) {
            return false;
        }
        // Runs 30 default frames after building.
        driver.Run(0.5);
        return true;
    });
}

}  // namespace engine::testing
