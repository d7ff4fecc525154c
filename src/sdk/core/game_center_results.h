#pragma once
// The answers of the Game Center operations, which only an iOS player can serve: on this build
// every one is a failure with its reason.

#include <optional>
#include <string>

namespace Veltra {

struct GameCenterPlayerProfile {
    std::string PlayerId;
    std::string UserId;  // the given value, or PlayerId
    std::string TeamPlayerId;
    std::string DisplayName;
    std::string UserName;  // the given value, or DisplayName
    std::string AvatarUrl;
    std::string IconImageUrl;   // the given value, or AvatarUrl
    std::string HiResImageUrl;  // the given value, or AvatarUrl
    std::string Title;
    std::string Email;

    // A profile whose derived fields fall back as above when they are given empty.
    static GameCenterPlayerProfile Make(GameCenterPlayerProfile p) {
        if (p.UserId.empty()) {
            p.UserId = p.PlayerId;
        }
        if (p.UserName.empty()) {
            p.UserName = p.DisplayName;
        }
        if (p.IconImageUrl.empty()) {
            p.IconImageUrl = p.AvatarUrl;
        }
        if (p.HiResImageUrl.empty()) {
            p.HiResImageUrl = p.AvatarUrl;
        }
        return p;
    }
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
