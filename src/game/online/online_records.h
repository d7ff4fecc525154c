#pragma once
// The wire records of the game's back end: what the cloud save pull and push, the gift check and
// the leaderboard pull answer, and how each reply is read.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/expected.h"
#include "game/online/server_gift.h"

namespace Tolvo {

// The code of a pull or push record: 0 and 1 come from the back end, the negatives from the client.
enum class CloudSaveErrCode {
    Success = 0,
    Conflict = 1,
    UndefinedError = -1,
    ClientDeny = -2,
    WebRequestFail = -3,
    RspDataPaseErr = -4,
};

// The pulled cloud save; also the snapshot a conflict keeps. A cloud save that does not exist
// yet is code 0 with an empty text and revision 0.
struct CloudSavePullRsp {
    int code = -1;
    std::string message;
    int revision = -1;
    std::string game_save;
    std::int64_t save_time = -1;
    std::int64_t sync_time = -1;
    std::string hash;
    std::string device_info;
};

// What a push sends; the client adds the open id and the player id.
struct CloudSavePushReq {
    int base_revision = 0;
    std::string game_save;
    std::string hash;
    std::int64_t save_time = 0;
    std::string device_info;
};

// On code 0 the new revision of the stored save; on code 1 the revision the back end holds.
struct CloudSavePushRsp {
    int code = -1;
    std::string message;
    int revision = -1;
};

struct ServerGiftCheckRsp {
    bool has_gift = false;
    std::optional<std::vector<std::optional<ServerGiftItem>>> gifts;
};
BOOST_DESCRIBE_STRUCT(ServerGiftCheckRsp, (), (has_gift, gifts))

enum class RankingType { TotalLevels = 0, HighestPower = 1, BestClearTime = 2 };
BOOST_DESCRIBE_ENUM(RankingType, TotalLevels, HighestPower, BestClearTime)

struct RankingEntryRsp {
    int rank = 0;  // 1 for the best; 0 or less: not on the board
    std::string player_id;
    double score = 0;  // levels, power, or the best clear time in ticks
    std::string nickname;
    std::string avatar_url;
};
BOOST_DESCRIBE_STRUCT(RankingEntryRsp, (), (rank, player_id, score, nickname, avatar_url))

struct RankingBoardRsp {
    RankingType board_type = RankingType::TotalLevels;
    std::vector<std::optional<RankingEntryRsp>> top_list;
    std::optional<RankingEntryRsp> self_info;
};
BOOST_DESCRIBE_STRUCT(RankingBoardRsp, (), (board_type, top_list, self_info))

struct PullRankingBoardData {
    // Absent when the reply has no "boards": a refused pull, not an empty one.
    std::optional<std::vector<std::optional<RankingBoardRsp>>> boards;
};
BOOST_DESCRIBE_STRUCT(PullRankingBoardData, (), (boards))

struct RankingBaseRsp {
    int code = 0;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(RankingBaseRsp, (), (code, message))

struct PullRankingBoardRsp : RankingBaseRsp {
    std::optional<PullRankingBoardData> data;
};
BOOST_DESCRIBE_STRUCT(PullRankingBoardRsp, (RankingBaseRsp), (data))

// Declared for a channel configuration that nothing reads.
struct ChannelConfigData {
    std::string channel_id;
};
BOOST_DESCRIBE_STRUCT(ChannelConfigData, (), (channel_id))

// A configuration of made-up replies for trying the client without a back end: one for the cloud
// save pull and one for the leaderboard pull. Nothing selects it while `MOCK_TESTING` is off.
struct FakeProtocolCollection {
    // Where the made-up pull takes its save text from.
    enum class SaveSource { Empty, CurrentLocal, Text };
    // How its save time is formed: now, or the fixed `save_time`.
    enum class TimeMode { Now, Fixed };
    // How its hash is formed: from the save text, or the fixed `hash`.
    enum class HashMode { FromText, Fixed };

    struct PullReply {
        float delay = 0.5f;  // seconds before the reply
        int code = 0;
        std::string message;
        int revision = 1;
        SaveSource save_source = SaveSource::CurrentLocal;
        std::string save_text;  // with `SaveSource::Text`
        TimeMode time_mode = TimeMode::Now;
        std::int64_t save_time = 0;  // ticks, with `TimeMode::Fixed`
        std::int64_t sync_time = 0;  // ticks; 0 takes the save time
        HashMode hash_mode = HashMode::FromText;
        std::string hash;  // with `HashMode::Fixed`
        std::string device_info = "Fake Device";
    };
    // A generated list of fake players on every board: `player_count` rows named `name_prefix`
    // and their rank, scores from `top_score` down by `score_step`.
    struct RankingReply {
        float delay = 0.5f;
        int code = 0;
        int player_count = 20;
        std::string name_prefix = "Player";
        double top_score = 1000;
        double score_step = 10;
        std::string avatar_url;
    };

    PullReply pull;
    RankingReply ranking;
};
BOOST_DESCRIBE_ENUM(FakeProtocolCollection::SaveSource, Empty, CurrentLocal, Text)
BOOST_DESCRIBE_ENUM(FakeProtocolCollection::TimeMode, Now, Fixed)
BOOST_DESCRIBE_ENUM(FakeProtocolCollection::HashMode, FromText, Fixed)
BOOST_DESCRIBE_STRUCT(FakeProtocolCollection::PullReply, (),
                      (delay, code, message, revision, save_source, save_text, time_mode, save_time,
                       sync_time, hash_mode, hash, device_info))
BOOST_DESCRIBE_STRUCT(FakeProtocolCollection::RankingReply, (),
                      (delay, code, player_count, name_prefix, top_score, score_step, avatar_url))
BOOST_DESCRIBE_STRUCT(FakeProtocolCollection, (), (pull, ranking))

// Replies read member by member: "code" and "message" (else "error") at the root, the rest from
// "data" when present, else from the root. A member of the wrong type fails the whole reply.
base::Expected<CloudSavePullRsp, std::string> ParseCloudSavePullRsp(std::string_view text);
base::Expected<CloudSavePushRsp, std::string> ParseCloudSavePushRsp(std::string_view text);
// Replies read whole: member names match without regard to letter case, a text holding a whole
// number reads into a number, and a board type may be its number or its name.
base::Expected<ServerGiftCheckRsp, std::string> ParseServerGiftCheckRsp(std::string_view text);
base::Expected<PullRankingBoardRsp, std::string> ParsePullRankingBoardRsp(std::string_view text);

}  // namespace Tolvo
