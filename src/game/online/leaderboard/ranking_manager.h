#pragma once
// The three leaderboards as last pulled from the back end: one cached board per type, refreshed at
// most once every two minutes, with the player's name and avatar uploaded before each pull. Every
// board a pull fills is announced on the bus (OnRankingUpdate). The cache lives for the scene and
// is never stored; the leaderboard screen is its only reader. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/scene_singleton.h"
#include "game/online/online_records.h"

namespace Tolvo {

struct RankingTable;

struct RankingEntryData {
    std::string PlayerId;
    std::string Nickname;   // may be empty
    std::string AvatarUrl;  // may be empty
    int Rank = 0;           // 1 is the best; 0 or less: not on the board
    double Score = 0;
};

struct RankingBoardData {
    RankingType Type = RankingType::TotalLevels;
    std::vector<RankingEntryData> TopList;  // in the reply's order
    RankingEntryData SelfInfo;
    std::int64_t LastSyncTime = 0;  // Unix seconds of the pull that filled it; 0: never or stale
};

struct EvtArg_RankingUpdate {
    RankingType type = RankingType::TotalLevels;
};

class RankingManager : public SceneSingleton<RankingManager> {
public:
    using Done = std::function<void(bool)>;

    static constexpr std::int64_t PULL_DATA_CD = 120;

    std::map<RankingType, RankingBoardData> BoardCaches;
    // Downloaded avatars by their address: the name under which the picture can be drawn.
    std::map<std::string, std::string> AvatarCache;

    // Open from level 4, or in any later run.
    static bool IsRankingUnlocked();
    static const RankingTable* Table();

    const RankingBoardData* GetBoardData(RankingType type) const;
    bool IsCacheFresh(RankingType type) const;
    // A fresh board is announced again without a request; otherwise the profile goes up first and
    // all boards are pulled. `onComplete` may be empty; it runs exactly once otherwise.
    void RefreshRank(RankingType type, Done onComplete);
    void RequestAuthorizationAndRefresh(RankingType type, Done onComplete);
    void FetchRankData(RankingType type, std::string myNick, std::string myAvatar, Done onComplete);
    void ParseAndDispatch(const std::optional<PullRankingBoardRsp>& rsp, const std::string& myNick,
                          const std::string& myAvatar);

    // An address that begins with "http://" is fetched over https.
    static std::string FixAvatarUrlHttps(const std::string& url);

private:
    static std::int64_t UtcSeconds();
};

}  // namespace Tolvo
