/*
 * Puts the back end and the identity check on one server. The constructor registers hosts and
 * routes; serving waits for Start().
 */
#include "standins/game_backend/game_backend_standin.h"

namespace standins {

GameBackendStandin::GameBackendStandin(const std::filesystem::path& database, int port)
    : mService(database) {
    mServer.AddHost(kHost);
    if (port > 0) {
        mServer.SetPort(kHost, port);
    }
    mServer.AddHosts({IdentityCheckService::kIdCheckHost, IdentityCheckService::kHolidayHost});
    mService.AddRoutes(mServer);
    mIdentityCheck.AddRoutes(mServer);
}

}  // namespace standins
