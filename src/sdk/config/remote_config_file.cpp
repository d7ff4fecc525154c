// Reading a remote configuration file, apart from the load so that it can be checked alone.

#include <set>
#include <string>

#include "base/json_codec.h"
#include "sdk/config/remote_config.h"

namespace Veltra {

std::optional<RemoteConfig> RemoteConfig::ReadRemoteFile(std::string_view body) {
    const auto json = base::ParseJson(body);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    const auto isObject = [&](const char* key) {
        const auto found = json->find(key);
        return found != json->end() && found->is_object();
    };
    if (!isObject("adIdConfig") || !isObject("gravity")) {
        return std::nullopt;
    }
    RemoteConfig loaded;
    if (!base::FromJson(*json, loaded)) {
        return std::nullopt;
    }
    std::set<std::string> keys;
    for (const auto& entry : loaded.customData) {
        if (!keys.insert(entry.key).second) {
            return std::nullopt;
        }
    }
    return loaded;
}

}  // namespace Veltra
