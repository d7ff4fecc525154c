#pragma once
// The typed loads and saves of the cloud storage; heavy, as it brings the JSON codec.

#include <utility>

#include "base/json_codec.h"
#include "sdk/cloud/cloud_storage.h"

namespace Veltra::CloudStorage {

template <class T>
void CloudStorage::Load(std::string key, Action<T> onSuccess, Action<bool> onFail) {
    if (!onSuccess) {
        LoadString(std::move(key), {}, std::move(onFail));
        return;
    }
    LoadString(
        std::move(key),
        [onSuccess, onFail](std::string blob) {
            // An empty blob holds no record: the same as nothing stored.
            if (blob.find_first_not_of(" \t\r\n") == std::string::npos) {
                onFail(true);
                return;
            }
            auto value = base::DeserializeJson<T>(blob);
            if (!value) {
                onFail(false);
                return;
            }
            onSuccess(std::move(*value));
        },
        onFail);
}

template <class T>
requires(!std::is_convertible_v<const T&, std::string>) void CloudStorage::Save(std::string key,
                                                                                const T& data,
                                                                                Action<> onSuccess,
                                                                                Action<> onFail) {
    Save(std::move(key), base::SerializeJson(data), std::move(onSuccess), std::move(onFail));
}

}  // namespace Veltra::CloudStorage
