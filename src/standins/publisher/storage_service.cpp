#include "standins/publisher/storage_service.h"

#include <nlohmann/json.hpp>

#include "base/gzip.h"
#include "base/json_document.h"
#include "sdk/core/service_hosts.h"
#include "standins/standin_server.h"

namespace standins {

namespace {

constexpr const char* kBlobPath = "/([^/]+)/([^/]+)/([^/]+)";

std::string Id(const std::string& appId, const std::string& openId, const std::string& key) {
    return appId + "\n" + openId + "\n" + key;
}

std::string Id(const StandinRequest& request) {
    return Id(request.matches.at(0), request.matches.at(1), request.matches.at(2));
}

// The body inflated when it still arrives compressed (the server may have inflated it already).
std::optional<std::string> BodyOf(const StandinRequest& request) {
    if (base::LooksGzipped(request.body)) {
        auto inflated = base::GzipDecompress(request.body);
        if (!inflated) {
            return std::nullopt;
        }
        return std::move(*inflated);
    }
    return request.body;
}

std::string Ok() {
    return base::DumpJson(base::Json{{"errCode", 0}, {"errMsg", ""}});
}

bool OnStorageHost(const StandinRequest& request) {
    return request.host == Veltra::ServiceHosts::kStorage;
}

}  // namespace

void StorageService::AddRoutes(StandinServer& server) {
    server.Route("GET", std::string("/storage") + kBlobPath, [this](const StandinRequest& request) {
        if (!OnStorageHost(request)) {
            return StandinReply::Text("not found", 404);
        }
        std::lock_guard guard(mMutex);
        const auto found = mBlobs.find(Id(request));
        if (found == mBlobs.end()) {
            return StandinReply::Text("not found", 404);
        }
        return StandinReply::Text(found->second);
    });
    server.Route("PUT", std::string("/storage") + kBlobPath, [this](const StandinRequest& request) {
        if (!OnStorageHost(request)) {
            return StandinReply::Text("not found", 404);
        }
        auto body = BodyOf(request);
        if (!body) {
            return StandinReply::BadRequest("the compressed body cannot be read");
        }
        std::lock_guard guard(mMutex);
        mBlobs[Id(request)] = std::move(*body);
        return StandinReply::Json(Ok());
    });
    server.Route("POST", std::string("/newstorage") + kBlobPath,
                 [this](const StandinRequest& request) {
                     auto body = BodyOf(request);
                     if (!body) {
                         return StandinReply::BadRequest("the compressed body cannot be read");
                     }
                     std::lock_guard guard(mMutex);
                     mDatabase[Id(request)] = std::move(*body);
                     return StandinReply::Json(Ok());
                 });
    server.Route("GET", std::string("/newstorage/migrate") + kBlobPath,
                 [this](const StandinRequest& request) {
                     std::lock_guard guard(mMutex);
                     const auto found = mDatabase.find(Id(request));
                     const std::string blob = found == mDatabase.end() ? "" : found->second;
                     return StandinReply::Json(base::DumpJson(
                         base::Json{{"errCode", 0}, {"errMsg", ""}, {"data", blob}}));
                 });
}

std::optional<std::string> StorageService::Blob(const std::string& appId, const std::string& openId,
                                                const std::string& key) {
    std::lock_guard guard(mMutex);
    const auto found = mBlobs.find(Id(appId, openId, key));
    return found == mBlobs.end() ? std::nullopt : std::optional(found->second);
}

void StorageService::SetBlob(const std::string& appId, const std::string& openId,
                             const std::string& key, std::string blob) {
    std::lock_guard guard(mMutex);
    mBlobs[Id(appId, openId, key)] = std::move(blob);
}

std::optional<std::string> StorageService::DatabaseBlob(const std::string& appId,
                                                        const std::string& openId,
                                                        const std::string& key) {
    std::lock_guard guard(mMutex);
    const auto found = mDatabase.find(Id(appId, openId, key));
    return found == mDatabase.end() ? std::nullopt : std::optional(found->second);
}

void StorageService::SetDatabaseBlob(const std::string& appId, const std::string& openId,
                                     const std::string& key, std::string blob) {
    std::lock_guard guard(mMutex);
    mDatabase[Id(appId, openId, key)] = std::move(blob);
}

}  // namespace standins
