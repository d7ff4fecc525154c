#include "standins/publisher/remote_config_service.h"

#include <nlohmann/json.hpp>

#include "base/json_document.h"
#include "engine/resources/assets.h"
#include "standins/standin_server.h"

namespace standins {

RemoteConfigService::RemoteConfigService() {
    const auto file = engine::ReadAsset("standins/RemoteConfig.json");
    if (!file) {
        return;
    }
    const auto json = base::ParseJson(*file);
    if (json && json->is_object() && json->contains("appId") && (*json)["appId"].is_string()) {
        mFiles[(*json)["appId"].get<std::string>()] = *file;
    }
}

void RemoteConfigService::AddRoutes(StandinServer& server) {
    server.Route("GET", R"(/RemoteConfig/([^/]+)\.json)", [this](const StandinRequest& request) {
        std::lock_guard guard(mMutex);
        const auto found = mFiles.find(request.matches.at(0));
        if (found == mFiles.end()) {
            return StandinReply::Text("no such configuration", 404);
        }
        return StandinReply::Json(found->second);
    });
}

void RemoteConfigService::SetFile(std::string appId, std::optional<std::string> body) {
    std::lock_guard guard(mMutex);
    if (body) {
        mFiles[std::move(appId)] = std::move(*body);
    } else {
        mFiles.erase(appId);
    }
}

}  // namespace standins
