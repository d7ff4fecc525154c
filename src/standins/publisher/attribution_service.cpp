/*
 * Checks each posted report for its text keys, then appends it to the list of its route under one
 * mutex; the readers return copies of those lists. A rejected body is answered before the lock is
 * taken and leaves no trace. The handlers capture this, so the service must outlive the server's
 * use of them.
 */
#include "standins/publisher/attribution_service.h"

#include <nlohmann/json.hpp>

#include <initializer_list>

#include "base/json_document.h"
#include "standins/standin_server.h"

namespace standins {

namespace {

// Presence is tested before indexing because operator[] on a const Json needs the key to exist.
// Empty strings pass.
bool HasTexts(const base::Json& json, std::initializer_list<const char*> keys) {
    if (!json.is_object()) {
        return false;
    }
    for (const char* key : keys) {
        if (!json.contains(key) || !json[key].is_string()) {
            return false;
        }
    }
    return true;
}

StandinReply Accepted() {
    return StandinReply::Json(R"({"errCode":0,"errMsg":""})");
}

}  // namespace

void AttributionService::AddRoutes(StandinServer& server) {
    server.Route("POST", "/api/douyin/trackActive", [this](const StandinRequest& request) {
        const auto json = base::ParseJson(request.body);
        if (!json || !HasTexts(*json, {"appId", "openId", "os", "qyrId", "clickId"})) {
            return StandinReply::BadRequest(
                "an activation is {\"appId\",\"openId\",\"os\",\"qyrId\",\"clickId\"}");
        }
        std::lock_guard guard(mMutex);
        // Kept as parsed and dumped again, so extra keys stay but the sender's spacing does not.
        mActivations.push_back(base::DumpJson(*json));
        return Accepted();
    });
    server.Route(
        "POST", "/attribution/api/v1/tencent/register", [this](const StandinRequest& request) {
            const auto json = base::ParseJson(request.body);
            if (!json || !HasTexts(*json, {"appId", "openId"})) {
                return StandinReply::BadRequest("a registration is {\"appId\",\"openId\"}");
            }
            std::lock_guard guard(mMutex);
            mRegistrations.push_back(base::DumpJson(*json));
            return Accepted();
        });
}

std::vector<std::string> AttributionService::Activations() const {
    std::lock_guard guard(mMutex);
    return mActivations;
}

std::vector<std::string> AttributionService::Registrations() const {
    std::lock_guard guard(mMutex);
    return mRegistrations;
}

}  // namespace standins
