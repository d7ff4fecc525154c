#pragma once
// Sends requests for named hosts to loopback, where the stand-in services listen. A request for
// a host without an entry goes out unchanged.

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Whether the address names this machine ("localhost" or a loopback address) as its host.
bool IsLoopbackUrl(std::string_view url);

class HostMap {
public:
    // Maps the host ("cdn.example.com") to a loopback base address ("http://127.0.0.1:8080").
    // Answers false, and maps nothing, when the target is not http(s) on a loopback address.
    bool Add(std::string_view host, std::string_view target);
    void Clear() { mTargets.clear(); }
    bool Empty() const { return mTargets.empty(); }

    // The address with scheme, host and port replaced when its host has an entry.
    std::string Rewrite(const std::string& url) const;

private:
    struct Target {
        std::string scheme;
        std::string host;
        int port = -1;
    };
    std::map<std::string, Target, std::less<>> mTargets;
};

}  // namespace engine
