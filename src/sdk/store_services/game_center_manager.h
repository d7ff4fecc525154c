#pragma once
// The Game Center counterpart of the store sign-in. Game Center exists only in an iOS player, so
// on this build every request answers its failure at once. Main thread only.

#include <functional>
#include <string>

#include "sdk/core/game_center_results.h"

namespace Veltra {

class GameCenterManager {
public:
    static constexpr bool IsAvailable = false;
    static const GameCenterPlayerProfile* PlayerProfile() { return nullptr; }

    static void Login(const std::function<void(const GameCenterLoginResult&)>& callback);
    static void Save(const std::string& slotName, const std::string& data,
                     const std::function<void(const GameCenterCloudSaveResult&)>& callback,
                     const std::string& description = {});
    static void Load(const std::string& slotName,
                     const std::function<void(const GameCenterCloudLoadResult&)>& callback);
};

}  // namespace Veltra
