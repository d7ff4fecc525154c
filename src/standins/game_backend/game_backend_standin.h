#pragma once
// The game's back end on a loopback server of its own, on the host the client's default base
// address names; the game maps that host into its HTTP client, or points its base address at
// BaseUrl() when the back end runs as a program of its own. The same server answers the
// minor-protection gate's identity check and holiday calendar on their own hosts.

#include <filesystem>
#include <string>

#include "standins/game_backend/game_backend_service.h"
#include "standins/game_backend/identity_check_service.h"
#include "standins/standin_server.h"

namespace engine {
class HostMap;
}

namespace standins {

class GameBackendStandin {
public:
    static constexpr const char* kHost = "api.moxian.game";

    // An empty path keeps the data in memory; port 0 takes a free one.
    explicit GameBackendStandin(const std::filesystem::path& database = {}, int port = 0);

    void Start() { mServer.Start(); }
    void Stop() { mServer.Stop(); }
    void MapInto(engine::HostMap& hosts) const { mServer.MapInto(hosts); }
    // "http://127.0.0.1:PORT".
    std::string BaseUrl() const { return mServer.UrlOf(kHost); }

    StandinServer& Server() { return mServer; }
    GameBackendService& Service() { return mService; }
    IdentityCheckService& IdentityCheck() { return mIdentityCheck; }

private:
    // The service outlives the server's threads, which stop first.
    GameBackendService mService;
    IdentityCheckService mIdentityCheck;
    StandinServer mServer;
};

}  // namespace standins
