/*
 * Answers the clock path with a fixed text; the handler captures nothing and keeps no state.
 */
#include "standins/publisher/clock_file_service.h"

#include "standins/standin_server.h"

namespace standins {

void ClockFileService::AddRoutes(StandinServer& server) {
    server.Route("GET", "/TimerRefresh_DontDelete.txt",
                 [](const StandinRequest&) { return StandinReply::Text("refresh"); });
}

}  // namespace standins
