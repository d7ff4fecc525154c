#include "standins/publisher/share_count_service.h"

#include <nlohmann/json.hpp>

#include "base/json_document.h"
#include "standins/standin_server.h"

namespace standins {

namespace {

std::string Envelope(base::Json data) {
    base::Json reply = {{"errCode", 0}, {"errMsg", ""}};
    if (!data.is_null()) {
        reply["data"] = std::move(data);
    }
    return base::DumpJson(reply);
}

bool IsText(const base::Json& json, const char* key) {
    return json.contains(key) && json[key].is_string() && !json[key].get<std::string>().empty();
}

}  // namespace

void ShareCountService::AddRoutes(StandinServer& server) {
    server.Route("GET", "/share-count", [this](const StandinRequest& request) {
        const auto appId = request.Param("appId");
        const auto openId = request.Param("openId");
        if (!appId || !openId || appId->empty() || openId->empty()) {
            return StandinReply::BadRequest("appId and openId are required");
        }
        const Counts counts = CountsOf(*appId, *openId);
        return StandinReply::Json(
            Envelope({{"daily", counts.daily}, {"lifeTime", counts.lifeTime}}));
    });
    server.Route("POST", "/share-count", [this](const StandinRequest& request) {
        const auto json = base::ParseJson(request.body);
        if (!json || !json->is_object() || !IsText(*json, "appId") || !IsText(*json, "openId") ||
            !IsText(*json, "from")) {
            return StandinReply::BadRequest("a share report is {\"appId\",\"openId\",\"from\"}");
        }
        std::lock_guard guard(mMutex);
        Counts& counts =
            mCounts[{(*json)["appId"].get<std::string>(), (*json)["from"].get<std::string>()}];
        ++counts.daily;
        ++counts.lifeTime;
        return StandinReply::Json(Envelope(nullptr));
    });
}

ShareCountService::Counts ShareCountService::CountsOf(const std::string& appId,
                                                      const std::string& openId) {
    std::lock_guard guard(mMutex);
    const auto found = mCounts.find({appId, openId});
    return found == mCounts.end() ? Counts{} : found->second;
}

void ShareCountService::SetCounts(const std::string& appId, const std::string& openId,
                                  Counts counts) {
    std::lock_guard guard(mMutex);
    mCounts[{appId, openId}] = counts;
}

}  // namespace standins
