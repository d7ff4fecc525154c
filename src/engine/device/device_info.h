#pragma once
// Facts about the machine the game runs on, for the platform layer to report and to pick a
// performance level from. Read on the main thread: the screen is asked through the GUI.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

struct DeviceInfo {
    std::string model;   // maker and product, or the system and processor kind when unknown
    std::string osText;  // the operating system's own description
    std::int64_t memoryMb = 0;
    int cores = 0;
    double dpi = 0.0;     // physical dots per inch of the main screen; 0 when there is no screen
    int screenWidth = 0;  // main screen, in pixels
    int screenHeight = 0;
    std::string uniqueId;  // made once per data folder and kept in the preferences
};

// The preference key that keeps the device id.
inline constexpr std::string_view kDeviceIdKey = "Engine.DeviceId";

DeviceInfo ReadDeviceInfo(PreferenceStore& prefs);

// The id kept in the preferences; a new one (32 lower-case hex digits) is made and flushed when
// there is none.
std::string DeviceUniqueId(PreferenceStore& prefs);

}  // namespace engine
