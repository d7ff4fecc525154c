#pragma once
// The answers of the Game Center operations, which only an iOS player can serve: on this build
// every one is a failure with its reason.

#include <optional>
#include <string>

namespace Veltra {

struct GameCenterPlayerProfile {
    std::string PlayerId;
    std::string TeamPlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
    std::string Email;
};

struct GameCenterLoginResult {
    bool Success = false;
    std::string Message;
    std::optional<GameCenterPlayerProfile> Profile;

    static GameCenterLoginResult Failed(std::string message) {
        return {false, std::move(message), std::nullopt};
    }
};

struct GameCenterCloudSaveResult {
    bool Success = false;
    std::string Message;
    std::string SlotName;

    static GameCenterCloudSaveResult Failed(std::string slotName, std::string message) {
        return {false, std::move(message), std::move(slotName)};
    }
};

struct GameCenterCloudLoadResult {
    bool Success = false;
    std::string Message;
    std::string SlotName;
    std::string Data;

    static GameCenterCloudLoadResult Failed(std::string slotName, std::string message) {
        return {false, std::move(message), std::move(slotName), {}};
    }
};

}  // namespace Veltra
