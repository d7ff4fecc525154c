#pragma once
// The remote configuration files of the maker's content-delivery hosts:
// GET /RemoteConfig/<appId>.json, on every host it is served from (the primary and the fallback).

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace standins {

class StandinServer;

class RemoteConfigService {
public:
    // Serves the file the assets carry for the app ("standins/RemoteConfig.json"), if any.
    RemoteConfigService();

    void AddRoutes(StandinServer& server);

    // The file served for an app id; none answers 404.
    void SetFile(std::string appId, std::optional<std::string> body);

private:
    std::mutex mMutex;
    std::map<std::string, std::string> mFiles;
};

}  // namespace standins
