#pragma once
// The game's own back end on loopback: accounts with their open ids and player ids, one cloud
// save per account with its revision, the leaderboards, the gifts waiting for each player, the
// invite counts, feedback and advertisement reports, all kept in one SQLite file (or in memory).
// It answers the twelve POST paths the game client sends; a body it cannot read is a 400.
//
// Thread rules: the routes run on the server's threads; every method may be called from any
// thread (one connection behind one mutex).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "base/clock.h"

struct sqlite3;

namespace standins {

class StandinServer;

class GameBackendService {
public:
    // An empty path keeps everything in memory.
    explicit GameBackendService(const std::filesystem::path& database = {});
    ~GameBackendService();
    GameBackendService(const GameBackendService&) = delete;
    GameBackendService& operator=(const GameBackendService&) = delete;

    void AddRoutes(StandinServer& server);

    // The back end's clock: UTC ticks, the system clock unless set. Stored save times are the
    // client's own; the sync time is this clock's local time.
    void SetClock(const base::Clock* clock);

    // For tests and tools.
    std::optional<std::string> OpenIdOfGuest(const std::string& guestId);
    void Ban(const std::string& openId, bool banned = true);
    void AddGift(const std::string& openId, const std::string& giftId, int num);
    void SetInviteCount(const std::string& playerId, int count);
    // An account that signs in nowhere, as the desktop build's fixed one: it exists from now on,
    // with a player id of its own, so that its requests are answered. Nothing when it exists.
    void EnsureAccount(const std::string& openId);
    // A player of another device on a board (0 levels, 1 power, 2 clear time), with an account
    // of its own.
    void AddRankedPlayer(const std::string& playerId, const std::string& nickname, int board,
                         double score);
    int SaveRevision(const std::string& openId);
    std::string SavedText(const std::string& openId);
    // Another device's push of `text` over the stored save: the revision moves on by one and the
    // save time by a second.
    void StoreOtherDevicePush(const std::string& openId, const std::string& text);
    // Next logins of new accounts answer "delay_init_cloud_sync" with this value.
    void SetDelayCloudSync(bool delay);
    int FeedbackCount();

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    void Exec(const char* sql);
    base::Ticks UtcNow() const;
    base::Ticks LocalNow() const;

    std::mutex mMutex;
    std::unique_ptr<sqlite3, Closer> mDb;
    const base::Clock* mClock = nullptr;
    bool mDelayCloudSync = false;
    std::uint64_t mNextId = 1;

    friend struct BackendRoutes;
};

}  // namespace standins
