#pragma once
// The presentation of the three leaderboards: the name and avatar of a row that has none, the
// level count from which the game reports cleared levels, and each board's badge and texts.

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "game/online/online_records.h"

namespace Tolvo {

struct RankingTypeMetaData {
    RankingType type = RankingType::TotalLevels;
    std::string badge;  // picture
    std::string leaderBoardTitle;
    std::string rankingTitle;
    std::string rankingExplain;

    std::string GetLeaderBoardTitle() const;
    std::string GetRankingTitle() const;
    std::string GetRankingExplain() const;
};
BOOST_DESCRIBE_STRUCT(RankingTypeMetaData, (),
                      (type, badge, leaderBoardTitle, rankingTitle, rankingExplain))

struct RankingTable {
    std::string defaultPlayerName;    // localisation key
    std::string defaultPlayerAvatar;  // picture shown until a row's own avatar has loaded
    // Pictures of which each player is given one until their own avatar has loaded, so a board
    // of players without avatars is not one face repeated; empty: defaultPlayerAvatar for all.
    std::vector<std::string> defaultAvatars;
    int minLevelsToRecord = 3;
    std::vector<RankingTypeMetaData> rankingMetas;

    // The first presentation of that board, or none.
    const RankingTypeMetaData* GetMeta(RankingType type) const;
    // The localised default name, "Player" when no key is set.
    std::string GetDefaultPlayerName() const;
    // The stand-in avatar of one player, picked from defaultAvatars by the player's id so that
    // a player keeps it on every board, in every session and on every device.
    std::string GetDefaultAvatar(const std::string& playerId) const;
};
BOOST_DESCRIBE_STRUCT(RankingTable, (),
                      (defaultPlayerName, defaultPlayerAvatar, defaultAvatars, minLevelsToRecord,
                       rankingMetas))

}  // namespace Tolvo
