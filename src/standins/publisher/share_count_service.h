#pragma once
// Share counts on the maker's simple-storage host: GET /share-count?appId=&openId= answers a
// player's daily and lifetime counts; POST /share-count with {"appId","openId","from"} counts one
// entry from the share of the player `from`.

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace standins {

class StandinServer;

class ShareCountService {
public:
    void AddRoutes(StandinServer& server);

    struct Counts {
        int daily = 0;
        int lifeTime = 0;
    };
    Counts CountsOf(const std::string& appId, const std::string& openId);
    void SetCounts(const std::string& appId, const std::string& openId, Counts counts);

private:
    std::mutex mMutex;
    std::map<std::pair<std::string, std::string>, Counts> mCounts;
};

}  // namespace standins
