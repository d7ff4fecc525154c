#pragma once
// The rewards of the gifts the back end sends, one row per gift id.

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "game/economy/resource_entry.h"

namespace Tolvo {

struct ServerRewardConfig {
    std::string id;        // the gift id the back end sends
    std::string icon;      // resource path of the picture
    std::string name;      // localisation key
    ResourceEntry reward;  // the reward of one unit of the gift

    std::string GetName() const;
};
BOOST_DESCRIBE_STRUCT(ServerRewardConfig, (), (id, icon, name, reward))

struct RewardTable {
    std::vector<ServerRewardConfig> rewardMap;
};
BOOST_DESCRIBE_STRUCT(RewardTable, (), (rewardMap))

}  // namespace Tolvo
