/*
 * Keeps the last pulled leaderboards and decides when to ask the back end for new ones.
 * RefreshRank answers from BoardCaches while the board is fresh; otherwise it reads the platform's
 * user profile, uploads name and avatar, and hands on to FetchRankData, whose reply
 * ParseAndDispatch maps into the cache, announcing each board it fills. The steps run as callbacks
 * that hold the manager weakly and pass onComplete along. LastSyncTime ties them together:
 * ParseAndDispatch sets it, IsCacheFresh reads it, and RequestAuthorizationAndRefresh zeroes it to
 * force a pull.
 */
#include "game/online/leaderboard/ranking_manager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"

namespace Tolvo {

namespace {

constexpr int kUnlockLevel = 4;

// An enum class can hold any value of its underlying type, so a board_type from the reply may be
// none of the three. ParseAndDispatch skips such a board instead of giving it a cache entry.
bool IsDefined(RankingType type) {
    switch (type) {
        case RankingType::TotalLevels:
        case RankingType::HighestPower:
        case RankingType::BestClearTime:
            return true;
    }
    return false;
}

// Calling an empty std::function throws, so completions go through here and a caller may pass
// none.
void Finish(const RankingManager::Done& done, bool result) {
    if (done) {
        done(result);
    }
}

void Announce(RankingType type) {
    EvtArg_RankingUpdate arg{type};
    EventManager::TriggerEvent(GameEvent::OnRankingUpdate, &arg);
}

std::string PlayerIdOfClient() {
    const auto* network = NetworkManager::Instance();
    return network ? network->PlayerID() : std::string();
}

}  // namespace

bool RankingManager::IsRankingUnlocked() {
    const auto* levels = LevelManager::Instance();
    // Level 2 is locked while NGCount is 1 and open once it is 2. Without a level manager the
    // boards count as locked.
    return levels && (levels->CurrentLevel() >= kUnlockLevel || levels->NGCount() > 1);
}

const RankingTable* RankingManager::Table() {
    const Game* game = Game::Instance();
    const TableManager* tables = game ? game->Tables() : nullptr;
    return tables ? &tables->table_ranking : nullptr;
}

std::int64_t RankingManager::UtcSeconds() {
    const auto* scene = engine::Scene::Current();
    if (!scene) {
        return 0;
    }
    // Subtracting the epoch first turns the clock's ticks into Unix time; the division then drops
    // the fraction of a second.
    return (scene->Clock().UtcNow() - base::kUnixEpochTicks) / base::kTicksPerSecond;
}

const RankingBoardData* RankingManager::GetBoardData(RankingType type) const {
    const auto found = BoardCaches.find(type);
    return found == BoardCaches.end() ? nullptr : &found->second;
}

bool RankingManager::IsCacheFresh(RankingType type) const {
    const RankingBoardData* board = GetBoardData(type);
    // A board filled at second 1000 is fresh at 1119 (119 < 120) and due for a pull from 1120 on.
    // A LastSyncTime of 0 never counts as fresh.
    return board && board->LastSyncTime > 0 && UtcSeconds() - board->LastSyncTime < PULL_DATA_CD;
}

void RankingManager::RefreshRank(RankingType type, Done onComplete) {
    if (IsCacheFresh(type)) {
        // Here the callback runs before RefreshRank returns, so a caller must finish its own
        // preparations before the call.
        Announce(type);
        Finish(onComplete, true);
        return;
    }
    auto weak = WeakAs<RankingManager>();
    PlatformSDK::GetUserProfile([weak, type, onComplete = std::move(onComplete)](
                                    bool success, std::string name, std::string avatar) mutable {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        auto* network = NetworkManager::Instance();
        if (!success || name.empty() || !network) {
            // Without a name nothing is uploaded, but the boards are still pulled; the player's
            // own row then has no profile values to fall back on.
            self->FetchRankData(type, {}, {}, std::move(onComplete));
            return;
        }
        // On IOSNative the back end is sent an empty avatar, while the untouched one still goes to
        // FetchRankData as the fallback for the own row.
        std::string sentAvatar =
            PlatformSDK::ID() == PlatformID::IOSNative ? std::string() : avatar;
        // The pull follows whatever the profile update answers.
        network->UpdateProfile(
            name, std::move(sentAvatar),
            [weak, type, name, avatar, onComplete = std::move(onComplete)](bool) mutable {
                if (auto manager = weak.lock()) {
                    manager->FetchRankData(type, name, avatar, std::move(onComplete));
                }
            });
    });
}

void RankingManager::FetchRankData(RankingType /*type*/, std::string myNick, std::string myAvatar,
                                   Done onComplete) {
    auto* network = NetworkManager::Instance();
    if (!network) {
        Finish(onComplete, false);
        return;
    }
    auto weak = WeakAs<RankingManager>();
    // Every board comes in one reply, whichever was asked for.
    network->PullRankingBoards(
        [weak, myNick = std::move(myNick), myAvatar = std::move(myAvatar),
         onComplete = std::move(onComplete)](std::optional<PullRankingBoardRsp> rsp) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            // A missing reply, a non-zero code or an absent board list leaves the cache as it was,
            // so boards of an earlier pull stay readable.
            if (!rsp || rsp->code != 0 || !rsp->data || !rsp->data->boards) {
                Finish(onComplete, false);
                return;
            }
            self->ParseAndDispatch(rsp, myNick, myAvatar);
            Finish(onComplete, true);
        });
}

void RankingManager::ParseAndDispatch(const std::optional<PullRankingBoardRsp>& rsp,
                                      const std::string& myNick, const std::string& myAvatar) {
    if (!rsp || !rsp->data || !rsp->data->boards) {
        return;
    }
    // One time for the whole reply, so the boards it fills go stale together.
    const std::int64_t now = UtcSeconds();
    try {
        for (const auto& reply : *rsp->data->boards) {
            if (!reply) {
                throw std::runtime_error("a board of the reply is null");
            }
            if (!IsDefined(reply->board_type)) {
                continue;
            }
            // An existing entry is kept and map nodes do not move, so a pointer from GetBoardData
            // stays valid across a pull, though the contents behind it change.
            auto [found, added] = BoardCaches.try_emplace(reply->board_type);
            RankingBoardData& board = found->second;
            board.Type = reply->board_type;
            board.TopList.clear();
            for (const auto& row : reply->top_list) {
                if (!row) {
                    throw std::runtime_error("a row of the board is null");
                }
                board.TopList.push_back({row->player_id, row->nickname,
                                         FixAvatarUrlHttps(row->avatar_url), row->rank,
                                         row->score});
            }
            // Empty fields of self_info fall back on the profile's name and avatar and the
            // client's player id. Without self_info the rank of -1 marks the player as not on the
            // board.
            RankingEntryData self;
            if (const auto& info = reply->self_info) {
                self.Rank = info->rank;
                self.Score = info->score;
                self.Nickname = info->nickname.empty() ? myNick : info->nickname;
                self.AvatarUrl =
                    FixAvatarUrlHttps(info->avatar_url.empty() ? myAvatar : info->avatar_url);
                self.PlayerId = info->player_id.empty() ? PlayerIdOfClient() : info->player_id;
            } else {
                self.Nickname = myNick;
                self.Rank = -1;
                self.Score = 0;
                self.AvatarUrl = FixAvatarUrlHttps(myAvatar);
                self.PlayerId = PlayerIdOfClient();
            }
            board.SelfInfo = std::move(self);
            board.LastSyncTime = now;
            // Announced only when the rows, the own entry and the time are in place, since a
            // listener may read the board at once. Boards later in the reply still hold their
            // former data at this moment.
            Announce(board.Type);
        }
    } catch (const std::exception& error) {
        base::LogError("[RankingManager] mapping ranking data failed: {}", error.what());
    }
}

void RankingManager::RequestAuthorizationAndRefresh(RankingType type, Done onComplete) {
    auto weak = WeakAs<RankingManager>();
    PlatformSDK::RaiseUserAuthorizeView(
        [weak, type, onComplete = std::move(onComplete)](bool authorized) mutable {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            if (!authorized) {
                Finish(onComplete, false);
                return;
            }
            // The next refresh pulls, however recent the cached boards are.
            for (auto& [boardType, board] : self->BoardCaches) {
                board.LastSyncTime = 0;
            }
            // The refresh's own result is dropped: true tells the caller that the player
            // authorised, not that the pull succeeded.
            self->RefreshRank(
                type, [onComplete = std::move(onComplete)](bool) { Finish(onComplete, true); });
        });
}

std::string RankingManager::FixAvatarUrlHttps(const std::string& url) {
    constexpr std::string_view kPlain = "http://";
    constexpr std::string_view kSecure = "https://";
    if (url.empty() || !url.starts_with(kPlain)) {
        return url;
    }
    std::string fixed;
    std::size_t from = 0;
    // Every occurrence is replaced, also one inside the address, such as in its query. Each round
    // copies the text since the last match, adds the secure prefix and moves past the seven
    // matched characters; the first match, at 0, copies nothing.
    for (std::size_t at = url.find(kPlain); at != std::string::npos; at = url.find(kPlain, from)) {
        fixed.append(url, from, at - from).append(kSecure);
        from = at + kPlain.size();
    }
    fixed.append(url, from, std::string::npos);
    return fixed;
}

}  // namespace Tolvo
