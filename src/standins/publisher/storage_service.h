#pragma once
// Cloud key-value storage: the storage service (GET and PUT /storage/<app>/<open id>/<key> on
// the storage host, 404 for a key it does not hold, compressed bodies accepted) and the storage
// database (POST /newstorage/... mirrors a blob, GET /newstorage/migrate/... answers
// {"errCode","errMsg","data"} with the blob, "" when it has none).

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace standins {

class StandinServer;

class StorageService {
public:
    void AddRoutes(StandinServer& server);

    // The blob the storage service holds, if any.
    std::optional<std::string> Blob(const std::string& appId, const std::string& openId,
                                    const std::string& key);
    void SetBlob(const std::string& appId, const std::string& openId, const std::string& key,
                 std::string blob);
    // The storage database's copy, which the migration read answers.
    std::optional<std::string> DatabaseBlob(const std::string& appId, const std::string& openId,
                                            const std::string& key);
    void SetDatabaseBlob(const std::string& appId, const std::string& openId,
                         const std::string& key, std::string blob);

private:
    std::mutex mMutex;
    std::map<std::string, std::string> mBlobs;
    std::map<std::string, std::string> mDatabase;
};

}  // namespace standins
