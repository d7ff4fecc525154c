#pragma once
// The rewards of the small daily activities: the advertisement coin, the shares of the day, the
// check-in days, the invitation stages, the game-club tasks and the host entry points.

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "game/economy/resource_entry.h"
#include "game/platform/platform_records.h"
#include "game/platform/platform_types.h"

namespace Tolvo {

// A reward line with an optional picture and name shown instead of the reward's own.
struct RewardDisplayData {
    std::optional<ResourceEntry> reward;
    std::string overrideIcon;  // resource path; empty shows the reward's icon
    std::string overrideName;  // localisation key; empty shows the reward's name

    // The localised override name, empty for an empty key.
    std::string GetOverrideName() const;
};
BOOST_DESCRIBE_STRUCT(RewardDisplayData, (), (reward, overrideIcon, overrideName))

struct DailyShareRewardEntry {
    int id = 0;  // the share of the day it pays for, from 1
    std::optional<RewardDisplayData> display;
};
BOOST_DESCRIBE_STRUCT(DailyShareRewardEntry, (), (id, display))

struct DailyCheckinRewardEntry {
    int id = 0;  // the day of the round, from 1
    std::optional<RewardDisplayData> firstRoundReward;
    std::optional<RewardDisplayData> generalReward;
};
BOOST_DESCRIBE_STRUCT(DailyCheckinRewardEntry, (), (id, firstRoundReward, generalReward))

struct InviteStageReward {
    int stageID = 0;
    int requireAmount = 0;  // invites needed
    std::optional<ResourceEntry> reward;
};
BOOST_DESCRIBE_STRUCT(InviteStageReward, (), (stageID, requireAmount, reward))

struct DailyInteractEntry {
    UserClubInteractType id = UserClubInteractType::Undefine;
    std::optional<RewardDisplayData> display;
    int target = 1;    // count needed
    std::string desc;  // localisation key of a format whose {0} is the target

    std::string GetDesc() const;
};
BOOST_DESCRIBE_STRUCT(DailyInteractEntry, (), (id, display, target, desc))

struct DailyEntranceEntry {
    EntrySource source = EntrySource::Normal;
    std::optional<RewardDisplayData> display;
    std::string desc;  // localisation key

    std::string GetDesc() const;
};
BOOST_DESCRIBE_STRUCT(DailyEntranceEntry, (), (source, display, desc))

struct ActivityTable {
    int dailyCoinTimeLimit = 1;
    std::optional<ResourceEntry> dailyCoinReward;
    std::vector<DailyShareRewardEntry> dailyShareRewards;
    std::vector<DailyCheckinRewardEntry> dailyCheckinRewards;
    std::vector<InviteStageReward> inviterRewards;  // in stage order
    std::vector<DailyInteractEntry> dailyInteractRewards;
    std::vector<DailyEntranceEntry> dailyEntranceRewards;

    int CheckInMaxDays() const { return static_cast<int>(dailyCheckinRewards.size()); }
};
BOOST_DESCRIBE_STRUCT(ActivityTable, (),
                      (dailyCoinTimeLimit, dailyCoinReward, dailyShareRewards, dailyCheckinRewards,
                       inviterRewards, dailyInteractRewards, dailyEntranceRewards))

}  // namespace Tolvo
