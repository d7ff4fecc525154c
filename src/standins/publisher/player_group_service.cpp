#include "standins/publisher/player_group_service.h"

#include <nlohmann/json.hpp>

#include "base/hash.h"
#include "base/json_document.h"
#include "standins/standin_server.h"

namespace standins {

void PlayerGroupService::AddRoutes(StandinServer& server) {
    server.Route(
        "GET", "/game/misc/api/app-group/player-group", [this](const StandinRequest& request) {
            const auto appId = request.Param("appId");
            const auto openId = request.Param("openId");
            const auto keys = request.Param("keyList");
            if (!appId || !openId || !keys || appId->empty() || openId->empty() || keys->empty()) {
                return StandinReply::BadRequest("appId, openId and keyList are required");
            }
            base::Json groups = base::Json::array();
            std::string_view rest = *keys;
            for (;;) {
                const auto comma = rest.find(',');
                const std::string key(rest.substr(0, comma));
                if (!key.empty()) {
                    const Group group = GroupOf(*openId, key);
                    groups.push_back(
                        {{"key", key}, {"name", group.name}, {"abTest", group.abTest}});
                }
                if (comma == std::string_view::npos) {
                    break;
                }
                rest.remove_prefix(comma + 1);
            }
            const base::Json reply = {
                {"errCode", 0},
                {"errMsg", ""},
                {"data", {{"appId", *appId}, {"openId", *openId}, {"group", groups}}}};
            return StandinReply::Json(base::DumpJson(reply));
        });
}

void PlayerGroupService::FixGroup(std::string key, int abTest, std::string name) {
    std::lock_guard guard(mMutex);
    mFixed[std::move(key)] = {abTest, std::move(name)};
}

PlayerGroupService::Group PlayerGroupService::GroupOf(const std::string& openId,
                                                      const std::string& key) {
    std::lock_guard guard(mMutex);
    if (const auto found = mFixed.find(key); found != mFixed.end()) {
        return found->second;
    }
    const int abTest = static_cast<int>(base::Crc32(openId + "/" + key) % 2) + 1;
    return {abTest, abTest == 1 ? "A" : "B"};
}

}  // namespace standins
