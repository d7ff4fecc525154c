#pragma once
// The records that pass between the game and its platform adapter.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "game/platform/platform_types.h"

namespace Tolvo {

// The result of the platform's start-up or of a preload; code 0 is success.
struct PlatformLaunchContext {
    PlatformLaunchContext() = default;
    PlatformLaunchContext(int code, PlatformLaunchMode mode, std::string msg)
        : code(code), mode(mode), msg(std::move(msg)) {}

    int code = 0;
    PlatformLaunchMode mode = PlatformLaunchMode::None;
    std::string msg;
};

// What an adapter knows of the device; it fills what its host offers and leaves the rest empty.
struct DeviceData {
    DeviceBenchmarkTier tier = DeviceBenchmarkTier::None;
    DeviceSystemType os_type = DeviceSystemType::iOS;
    std::string device_summary;
    std::string system;
    std::string brand;
    std::string model;
    std::string platform;
    std::string language;
    double pixel_ratio = 0;
    std::string sdk_version;
    std::string host_app_id;
    std::string host_app_version;
    std::string framework_version;
    std::string memory_size;
    int model_level = 0;
    double benchmark = 0;
};

// A local notification: which one, and when it fires (local date and time as ticks).
struct PushNotificationArgs {
    PushNotificationID Id = PushNotificationID::None;
    base::Ticks FireTime = 0;
};

enum class UserClubInteractType { Undefine = 0, Join = 1, Like = 2, Comment = 3, Post = 4 };
BOOST_DESCRIBE_ENUM(UserClubInteractType, Undefine, Join, Like, Comment, Post)

struct UserClubInteractData {
    UserClubInteractType type = UserClubInteractType::Undefine;
    int value = 0;  // how often the player did it
};

// The player's game-club interactions. code: 0 success, -1 not obtained, -2 access not granted,
// -3 network error. A new record has code 0 and no list.
struct UserClubDataRsp {
    int code = 0;
    std::optional<std::vector<UserClubInteractData>> dataList;
};

}  // namespace Tolvo
