#pragma once
// The loopback stand-in of the web services the programs talk to. Each service host is a virtual
// host with a port of its own on 127.0.0.1 (so a route knows which host was asked), served from
// its own threads. Services register their routes, the program maps every host into the HTTP
// client's host map, and nothing leaves the machine. Tests can make a host or a route slow,
// silent or wrong, and read back every request that arrived (of a private route, only its path).
//
// Thread rules: AddHost and Route before Start; everything else from any thread. Handlers run on
// the server's threads.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "engine/http/http_types.h"

namespace engine {
class HostMap;
}

namespace standins {

struct StandinRequest {
    std::string host;  // the virtual host that was asked
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;  // decoded query parameters
    std::vector<std::string> matches;          // the route pattern's groups
    engine::HttpHeaders headers;
    std::string body;

    std::optional<std::string> Param(std::string_view name) const;
    std::string Header(std::string_view name) const;
};

struct StandinReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    engine::HttpHeaders headers;

    static StandinReply Json(std::string body, int status = 200);
    static StandinReply Text(std::string body, int status = 200);
    // 400, for a request the service cannot read.
    static StandinReply BadRequest(std::string why);
};

using RouteHandler = std::function<StandinReply(const StandinRequest&)>;

// How a host or route misbehaves on purpose.
struct Fault {
    enum class Kind {
        Slow,    // answers after `delay`
        Silent,  // never answers (until the server stops)
        Wrong,   // answers 200 with an HTML page instead of what was asked
        Status,  // answers `status` with a short text, after `delay`
    };
    Kind kind = Kind::Status;
    std::chrono::milliseconds delay{0};
    int status = 500;
};

struct RecordedRequest {
    std::string host;
    std::string method;
    std::string path;
    std::string query;  // as sent, without "?"
    engine::HttpHeaders headers;
    std::string body;
};

class StandinServer {
public:
    StandinServer();
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    void AddHost(std::string name);
    void AddHosts(const std::vector<std::string>& names);
    // A route for every host: the pattern is a regular expression for the whole path.
    void Route(std::string method, std::string pattern, RouteHandler handler);

    // Requests of the path are recorded by host, method and path alone: no query, headers or
    // body, for routes whose requests carry a person's details. Before Start.
    void RecordPathOnly(std::string path);

    // A fixed loopback port for the host, before Start; without one the host takes a free port.
    void SetPort(std::string_view host, int port);
    // Binds every host to its loopback port and starts serving.
    void Start();
    // Stops serving; silent and slow handlers are released first.
    void Stop();

    int PortOf(std::string_view host) const;
    // "http://127.0.0.1:PORT" + path for the host.
    std::string UrlOf(std::string_view host, std::string_view path = "") const;
    // Sends every host's requests to its port.
    void MapInto(engine::HostMap& hosts) const;

    // An empty host or path matches every one. The newest matching fault wins.
    void SetFault(std::string host, std::string path, Fault fault);
    void ClearFaults();
    // The time of every reply's "Date" header; the system clock unless set.
    void SetDateSource(std::function<base::Ticks()> utcNow);

    std::vector<RecordedRequest> Requests() const;
    std::size_t CountRequests(std::string_view path) const;
    // Waits until at least `count` requests of the path have arrived (every path when empty).
    bool WaitForRequests(std::string_view path, std::size_t count,
                         std::chrono::milliseconds limit) const;

private:
    struct Host;
    struct RouteEntry {
        std::string method;
        std::string pattern;
        RouteHandler handler;
    };
    struct FaultEntry {
        std::string host;
        std::string path;
        Fault fault;
    };

    std::optional<Fault> FaultFor(const std::string& host, const std::string& path) const;
    std::string DateHeader() const;
    // Waits for the delay or for the stop, whichever comes first.
    void Hold(std::chrono::milliseconds delay) const;

    std::vector<std::unique_ptr<Host>> mHosts;
    std::vector<RouteEntry> mRoutes;
    std::vector<std::string> mPathOnly;
    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    std::vector<FaultEntry> mFaults;
    std::vector<RecordedRequest> mRequests;
    std::function<base::Ticks()> mDateSource;
    bool mStopping = false;
    bool mStarted = false;

    friend struct Dispatcher;
};

}  // namespace standins
