#include "engine/device/device_info.h"
#include "sdk/core/platform.h"

namespace Veltra {

namespace {

class DesktopPlatform final : public DevicePlatform {
public:
    explicit DesktopPlatform(engine::PreferenceStore& prefs) : mPrefs(prefs) {}

    bool IsNetworkReachable() const override { return true; }
    std::string DeviceUniqueIdentifier() override { return engine::DeviceUniqueId(mPrefs); }

private:
    engine::PreferenceStore& mPrefs;
};

}  // namespace

std::shared_ptr<DevicePlatform> MakeDesktopPlatform(engine::PreferenceStore& prefs) {
    return std::make_shared<DesktopPlatform>(prefs);
}

}  // namespace Veltra
