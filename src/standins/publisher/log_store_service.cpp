/*
 * Keeps one record per tracking request, made of the host, the store name captured from the path
 * and the query, without checking the parameters. The readers build their results under the same
 * lock.
 */
#include "standins/publisher/log_store_service.h"

#include "standins/standin_server.h"

namespace standins {

void LogStoreService::AddRoutes(StandinServer& server) {
    server.Route("GET", "/logstores/(log|test_log1)/track", [this](const StandinRequest& request) {
        std::lock_guard guard(mMutex);
        mEvents.push_back({request.host, request.matches.at(0), request.query});
        return StandinReply::Text("");
    });
}

std::vector<LogStoreService::Event> LogStoreService::Events() const {
    std::lock_guard guard(mMutex);
    return mEvents;
}

std::vector<std::string> LogStoreService::EventNames() const {
    std::lock_guard guard(mMutex);
    std::vector<std::string> names;
    for (const Event& event : mEvents) {
        auto found = event.params.find("event");
        // An event without the parameter yields an empty string, so names keep the same positions
        // as the events.
        names.push_back(found != event.params.end() ? found->second : std::string());
    }
    return names;
}

}  // namespace standins
