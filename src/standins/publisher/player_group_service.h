#pragma once
// Player A/B groups on the maker's service host:
// GET /game/misc/api/app-group/player-group?appId=&openId=&keyList=a,b answers the player's group
// in each layer, 1 or 2 by a stable hash of player and key unless a test fixed the layer.

#include <map>
#include <mutex>
#include <string>

namespace standins {

class StandinServer;

class PlayerGroupService {
public:
    void AddRoutes(StandinServer& server);

    // Every player gets this group in the layer.
    void FixGroup(std::string key, int abTest, std::string name);

private:
    struct Group {
        int abTest = 0;
        std::string name;
    };
    Group GroupOf(const std::string& openId, const std::string& key);

    std::mutex mMutex;
    std::map<std::string, Group> mFixed;
};

}  // namespace standins
