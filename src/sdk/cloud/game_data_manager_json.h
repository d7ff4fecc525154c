#pragma once
// The typed records of the game-data manager; heavy, as it brings the JSON codec.

#include "base/json_codec.h"
#include "sdk/cloud/game_data_manager.h"

namespace Veltra {

template <class T>
T GameDataManager::Load(const std::string& key, T defaultValue) {
    const std::string text = GetString(key, "");
    if (text.empty()) {
        return defaultValue;
    }
    auto value = base::DeserializeJson<T>(text);
    return value ? std::move(*value) : defaultValue;
}

template <class T>
void GameDataManager::Save(const std::string& key, const T& data) {
    SetString(key, base::SerializeJson(data));
}

}  // namespace Veltra
