#include "standins/standin_server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <stdexcept>
#include <thread>

#include "base/log.h"
#include "engine/http/host_map.h"
#include "sdk/http/http_date.h"

namespace standins {

namespace {

// A few workers per host: a stalled route must not hold up the rest of its host.
constexpr std::size_t kWorkersPerHost = 4;

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string QueryOf(const httplib::Request& request) {
    const auto mark = request.target.find('?');
    return mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
}

}  // namespace

struct StandinServer::Host {
    std::string name;
    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::thread thread;
    std::atomic<bool> listenEnded = false;
    int port = 0;
};

std::optional<std::string> StandinRequest::Param(std::string_view name) const {
    const auto found = query.find(std::string(name));
    return found == query.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::string StandinRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameLetters(key, name)) {
            return value;
        }
    }
    return {};
}

StandinReply StandinReply::Json(std::string body, int status) {
    return {status, std::move(body), "application/json", {}};
}

StandinReply StandinReply::Text(std::string body, int status) {
    return {status, std::move(body), "text/plain; charset=utf-8", {}};
}

StandinReply StandinReply::BadRequest(std::string why) {
    return Text(std::move(why), 400);
}

StandinServer::StandinServer() = default;

StandinServer::~StandinServer() {
    Stop();
}

void StandinServer::AddHost(std::string name) {
    const auto known = std::any_of(mHosts.begin(), mHosts.end(),
                                   [&](const auto& host) { return host->name == name; });
    if (!known) {
        auto host = std::make_unique<Host>();
        host->name = std::move(name);
        mHosts.push_back(std::move(host));
    }
}

void StandinServer::AddHosts(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        AddHost(name);
    }
}

void StandinServer::Route(std::string method, std::string pattern, RouteHandler handler) {
    mRoutes.push_back({std::move(method), std::move(pattern), std::move(handler)});
}

void StandinServer::RecordPathOnly(std::string path) {
    mPathOnly.push_back(std::move(path));
}

// Every request goes through here: recorded, then a fault if one matches, then its route.
struct Dispatcher {
    StandinServer& server;
    std::string host;
    const RouteHandler& handler;

    void operator()(const httplib::Request& in, httplib::Response& out) const {
        StandinRequest request;
        request.host = host;
        request.method = in.method;
        request.path = in.path;
        for (const auto& [key, value] : in.params) {
            request.query.emplace(key, value);
        }
        for (std::size_t i = 1; i < in.matches.size(); ++i) {
            request.matches.push_back(in.matches[i].str());
        }
        for (const auto& [key, value] : in.headers) {
            request.headers.emplace_back(key, value);
        }
        request.body = in.body;
        {
            const bool pathOnly = std::find(server.mPathOnly.begin(), server.mPathOnly.end(),
                                            in.path) != server.mPathOnly.end();
            std::lock_guard guard(server.mMutex);
            if (pathOnly) {
                server.mRequests.push_back({host, in.method, in.path, {}, {}, {}});
            } else {
                server.mRequests.push_back(
                    {host, in.method, in.path, QueryOf(in), request.headers, in.body});
            }
        }
        server.mChanged.notify_all();
        out.set_header("Date", server.DateHeader());
        if (const auto fault = server.FaultFor(host, in.path)) {
            switch (fault->kind) {
                case Fault::Kind::Slow:
                    server.Hold(fault->delay);
                    break;
                case Fault::Kind::Silent:
                    server.Hold(std::chrono::hours(1));
                    return;
                case Fault::Kind::Wrong:
                    out.status = 200;
                    out.set_content("<html><body>maintenance</body></html>", "text/html");
                    return;
                case Fault::Kind::Status:
                    server.Hold(fault->delay);
                    out.status = fault->status;
                    out.set_content("stand-in fault", "text/plain");
                    return;
            }
        }
        const StandinReply reply = handler(request);
        out.status = reply.status;
        for (const auto& [key, value] : reply.headers) {
            out.set_header(key, value);
        }
        out.set_content(reply.body, reply.contentType);
    }
};

void StandinServer::Start() {
    if (mStarted) {
        return;
    }
    mStarted = true;
    for (auto& host : mHosts) {
        auto& server = *host->server;
        server.new_task_queue = [] { return new httplib::ThreadPool(kWorkersPerHost); };
        server.set_keep_alive_timeout(1);
        server.set_read_timeout(5, 0);
        for (const auto& route : mRoutes) {
            const httplib::Server::Handler handler = Dispatcher{*this, host->name, route.handler};
            if (route.method == "GET") {
                server.Get(route.pattern, handler);
            } else if (route.method == "POST") {
                server.Post(route.pattern, handler);
            } else if (route.method == "PUT") {
                server.Put(route.pattern, handler);
            } else if (route.method == "DELETE") {
                server.Delete(route.pattern, handler);
            }
        }
        if (host->port > 0) {
            if (!server.bind_to_port("127.0.0.1", host->port)) {
                host->port = 0;
            }
        } else {
            host->port = server.bind_to_any_port("127.0.0.1");
        }
        if (host->port <= 0) {
            throw std::runtime_error("the stand-in server cannot bind a loopback port");
        }
        // The socket listens from here on, so a request sent now waits in the backlog.
        host->thread = std::thread([&server, ended = &host->listenEnded] {
            server.listen_after_bind();
            ended->store(true);
        });
    }
}

void StandinServer::Stop() {
    {
        std::lock_guard guard(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    for (auto& host : mHosts) {
        if (host->thread.joinable()) {
            // A stop asked before the loop runs would be missed and the loop would never end.
            while (!host->server->is_running() && !host->listenEnded.load()) {
                std::this_thread::yield();
            }
            host->server->stop();
            host->thread.join();
        }
    }
}

void StandinServer::SetPort(std::string_view name, int port) {
    for (auto& host : mHosts) {
        if (host->name == name) {
            host->port = port;
        }
    }
}

int StandinServer::PortOf(std::string_view name) const {
    for (const auto& host : mHosts) {
        if (host->name == name) {
            return host->port;
        }
    }
    return 0;
}

std::string StandinServer::UrlOf(std::string_view host, std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(PortOf(host)) + std::string(path);
}

void StandinServer::MapInto(engine::HostMap& hosts) const {
    for (const auto& host : mHosts) {
        if (!hosts.Add(host->name, UrlOf(host->name))) {
            base::LogError("[Standin] the host {} cannot be mapped", host->name);
        }
    }
}

void StandinServer::SetFault(std::string host, std::string path, Fault fault) {
    std::lock_guard guard(mMutex);
    mFaults.push_back({std::move(host), std::move(path), fault});
}

void StandinServer::ClearFaults() {
    std::lock_guard guard(mMutex);
    mFaults.clear();
}

void StandinServer::SetDateSource(std::function<base::Ticks()> utcNow) {
    std::lock_guard guard(mMutex);
    mDateSource = std::move(utcNow);
}

std::optional<Fault> StandinServer::FaultFor(const std::string& host,
                                             const std::string& path) const {
    std::lock_guard guard(mMutex);
    for (auto it = mFaults.rbegin(); it != mFaults.rend(); ++it) {
        if ((it->host.empty() || it->host == host) && (it->path.empty() || it->path == path)) {
            return it->fault;
        }
    }
    return std::nullopt;
}

std::string StandinServer::DateHeader() const {
    std::function<base::Ticks()> source;
    {
        std::lock_guard guard(mMutex);
        source = mDateSource;
    }
    return Veltra::FormatHttpDate(source ? source() : base::SystemClock().UtcNow());
}

void StandinServer::Hold(std::chrono::milliseconds delay) const {
    std::unique_lock lock(mMutex);
    mChanged.wait_for(lock, delay, [this] { return mStopping; });
}

std::vector<RecordedRequest> StandinServer::Requests() const {
    std::lock_guard guard(mMutex);
    return mRequests;
}

std::size_t StandinServer::CountRequests(std::string_view path) const {
    std::lock_guard guard(mMutex);
    return static_cast<std::size_t>(
        std::count_if(mRequests.begin(), mRequests.end(),
                      [&](const RecordedRequest& r) { return path.empty() || r.path == path; }));
}

bool StandinServer::WaitForRequests(std::string_view path, std::size_t count,
                                    std::chrono::milliseconds limit) const {
    std::unique_lock lock(mMutex);
    return mChanged.wait_for(lock, limit, [&] {
        return static_cast<std::size_t>(
                   std::count_if(mRequests.begin(), mRequests.end(), [&](const RecordedRequest& r) {
                       return path.empty() || r.path == path;
                   })) >= count;
    });
}

}  // namespace standins
