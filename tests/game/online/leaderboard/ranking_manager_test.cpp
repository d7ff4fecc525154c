// The leaderboards against the stand-in back end: when they open, when a refresh asks the back
// end, and how a pull reply becomes the cached boards.

#include "leaderboard_fixture.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "game/core/event_manager.h"
#include "game/online/leaderboard/ranking_table.h"
#include "game/online/online_records.h"
#include "game/online/online_world.h"

namespace {

using leaderboardtest::LeaderboardGame;
using Tolvo::RankingManager;
using Tolvo::RankingType;

// Records every board announced on the bus.
class Announcements {
public:
    // The bus is given this object's own address, so the object must stay where it is while it
    // listens. It hears only what is announced after this point, so create it after any refresh
    // whose announcement should not count.
    Announcements() {
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnRankingUpdate, this,
                                            &Announcements::On);
    }
    // Takes the same event, object and method as the constructor. Without it the bus would keep a
    // pointer to a local that is gone when the test body ends.
    ~Announcements() {
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnRankingUpdate, this,
                                           &Announcements::On);
    }
    // One entry per announcement, in order of arrival and with repeats kept. Comparing it with a
    // one-element list therefore checks both which board was announced and that it was announced
    // just once.
    std::vector<RankingType> types;

private:
    // An argument of another type gives a null pointer here and is passed over.
    void On(Tolvo::EventArg arg) {
        if (const auto* update = arg.As<Tolvo::EvtArg_RankingUpdate>()) {
            types.push_back(update->type);
        }
    }
};

TEST_F(LeaderboardGame, TheBoardsOpenAtLevelFourOrInALaterRun) {
    // Level 3 in run 1 is closed and level 4 opens the boards, while run 2 opens them from level
    // 1. The last row goes back to run 1 at level 1 after two open rows, so it also proves that an
    // unlock is worked out afresh and does not stick.
    const struct {
        int level;
        int run;
        bool open;
    } cases[] = {{3, 1, false}, {4, 1, true}, {1, 2, true}, {1, 1, false}};
    for (const auto& c : cases) {
        // The run is set before the level, and the button is read right after SetLevel, so by then
        // it must reflect both values.
        Tolvo::LevelManager::Instance()->DebugSetNGCount(c.run);
        SetLevel(c.level);
        EXPECT_EQ(RankingManager::IsRankingUnlocked(), c.open) << c.level << "/" << c.run;
        EXPECT_EQ(Ui().btnLeaderboard->GetNode().ActiveSelf(), c.open) << c.level << "/" << c.run;
    }
}

TEST_F(LeaderboardGame, ABoardPulledLessThanTwoMinutesAgoIsAnnouncedWithoutARequest) {
    SeedBoards();
    // Empty means the callback has not run, which a plain bool could not tell from a reported
    // failure. The waits in these tests poll has_value() for that reason.
    std::optional<bool> done;
    Ranking().RefreshRank(RankingType::TotalLevels, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    EXPECT_EQ(done, true);
    // Pulls() is a running total for the whole test: 1 here, still 1 after the cached answer, and
    // 2 after the last refresh.
    ASSERT_EQ(Pulls(), 1u);
    EXPECT_EQ(backend.Server().CountRequests("/user/update_profile"), 1u);
    ASSERT_TRUE(Ranking().GetBoardData(RankingType::TotalLevels));
    EXPECT_EQ(Ranking().GetBoardData(RankingType::TotalLevels)->TopList.size(), 10u);

    // 119 seconds leaves the board just inside the two minutes. The single second added further
    // down brings the sum to 120, and from there a refresh has to pull again.
    driver->Clock().Advance(119 * base::kTicksPerSecond);
    // Created after the first refresh, so that the announcement of that pull is not in the list.
    Announcements heard;
    done.reset();
    Ranking().RefreshRank(RankingType::TotalLevels, [&](bool ok) { done = ok; });
    // Nothing is pumped between the call and this check, so the callback must have run inside
    // RefreshRank.
    EXPECT_EQ(done, true) << "answered from the cache at once";
    EXPECT_EQ(heard.types, std::vector<RankingType>{RankingType::TotalLevels});
    // A request sent by mistake would still be on its way at this point. Settling first gives it
    // time to arrive, otherwise the unchanged count would prove nothing.
    Settle();
    EXPECT_EQ(Pulls(), 1u);

    driver->Clock().Advance(base::kTicksPerSecond);
    done.reset();
    Ranking().RefreshRank(RankingType::TotalLevels, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    EXPECT_EQ(Pulls(), 2u);
}

TEST_F(LeaderboardGame, AnAuthorisationMakesTheNextRefreshPullWithinTheTwoMinutes) {
    std::optional<bool> done;
    Ranking().RefreshRank(RankingType::HighestPower, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    // The refresh asked for HighestPower, yet another board is fresh too. Freshness can thus come
    // from a pull made for a different board.
    ASSERT_TRUE(Ranking().IsCacheFresh(RankingType::BestClearTime)) << "one pull fills all";
    done.reset();
    // The test has not moved the clock since the first pull, so a plain refresh would be answered
    // from the cache. The second pull counted below has to come from the granted authorisation.
    Ranking().RequestAuthorizationAndRefresh(RankingType::HighestPower,
                                             [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    EXPECT_EQ(done, true);
    EXPECT_EQ(Pulls(), 2u);
}

TEST_F(LeaderboardGame, AFailedPullReportsFalseAndKeepsTheCache) {
    SeedBoards();
    std::optional<bool> done;
    Ranking().RefreshRank(RankingType::TotalLevels, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    // Copied by value, since the entry it is read from may be rewritten by the next refresh.
    const auto before = Ranking().GetBoardData(RankingType::TotalLevels)->LastSyncTime;

    // 200 seconds is past the two minutes, so the refresh must go to the back end. With a fresh
    // board it would be answered from the cache and never meet the fault.
    driver->Clock().Advance(200 * base::kTicksPerSecond);
    // The fault covers this one path, so the profile update that goes with a refresh is still
    // answered as usual and only the pull gets the 503.
    backend.Server().SetFault(standins::GameBackendStandin::kHost, "/ranking/pull_board",
                              {standins::Fault::Kind::Status, {}, 503});
    done.reset();
    Ranking().RefreshRank(RankingType::TotalLevels, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    // The failure is told through the callback alone: the sync time and the ten rows checked next
    // are those of the first pull.
    EXPECT_EQ(done, false);
    EXPECT_EQ(Ranking().GetBoardData(RankingType::TotalLevels)->LastSyncTime, before);
    EXPECT_EQ(Ranking().GetBoardData(RankingType::TotalLevels)->TopList.size(), 10u);
}

TEST_F(LeaderboardGame, ARefusedProfileUpdateStillPulls) {
    // Only the profile path fails. The result handed to the callback is that of the pull, so it
    // must be true although the update before it got a 500.
    backend.Server().SetFault(standins::GameBackendStandin::kHost, "/user/update_profile",
                              {standins::Fault::Kind::Status, {}, 500});
    std::optional<bool> done;
    Ranking().RefreshRank(RankingType::TotalLevels, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    EXPECT_EQ(done, true);
    EXPECT_EQ(backend.Server().CountRequests("/user/update_profile"), 1u);
    EXPECT_EQ(Pulls(), 1u);
    // The own row still carries the name the platform gave.
    EXPECT_EQ(Ranking().GetBoardData(RankingType::TotalLevels)->SelfInfo.Nickname,
              std::string(Tolvo::PlatformEditorAdapter::kPlaceholderNickname));
}

TEST_F(LeaderboardGame, ARefusedAuthorisationReportsFalseAndKeepsTheBoardsFresh) {
    std::optional<bool> done;
    Ranking().RefreshRank(RankingType::TotalLevels, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    // Refused only after a first successful refresh, so that there is a fresh cache the refusal
    // could have spoilt.
    adapter->grant = false;
    done.reset();
    Ranking().RequestAuthorizationAndRefresh(RankingType::TotalLevels, [&](bool ok) { done = ok; });
    // An empty optional does not equal false, so this also proves that the callback ran before the
    // call returned. A refusal needs no round trip to the back end.
    EXPECT_EQ(done, false);
    // A granted authorisation leads to a pull even inside the two minutes. A refused one must
    // leave the freshness alone, or the next refresh would pull for nothing.
    EXPECT_TRUE(Ranking().IsCacheFresh(RankingType::TotalLevels));
    Settle();
    EXPECT_EQ(Pulls(), 1u);
}

TEST_F(LeaderboardGame, AnOwnRowTakesWhatTheReplyLeavesEmptyFromTheClient) {
    Tolvo::PullRankingBoardRsp reply;
    // The payload is optional and starts out empty, so it has to be created before boards can be
    // assigned through it.
    reply.data.emplace();
    Tolvo::RankingBoardRsp levels;
    levels.board_type = RankingType::TotalLevels;
    // The members are rank, player id, score, name and avatar. Rank 12 and score 30 are kept,
    // while the three empty texts are filled from the client: "me", the avatar passed to the
    // parse, and the player's own id.
    levels.self_info = Tolvo::RankingEntryRsp{12, "", 30, "", ""};
    Tolvo::RankingBoardRsp power;
    power.board_type = RankingType::HighestPower;
    // The counterpart with every text filled in: here the reply wins over the client, even with a
    // player id that is not the player's own.
    power.self_info = Tolvo::RankingEntryRsp{3, "other", 9, "told", "http://x.test/told.png"};
    reply.data->boards = {levels, power};
    Ranking().ParseAndDispatch(reply, "me", "http://me.test/a.png");
    const auto& filled = Ranking().GetBoardData(RankingType::TotalLevels)->SelfInfo;
    EXPECT_EQ(filled.Rank, 12);
    EXPECT_EQ(filled.Score, 30);
    EXPECT_EQ(filled.Nickname, "me");
    // The change from http to https applies to the address the client supplies as well as to the
    // one in the reply, as the second board shows.
    EXPECT_EQ(filled.AvatarUrl, "https://me.test/a.png");
    EXPECT_EQ(filled.PlayerId, MyId());
    const auto& told = Ranking().GetBoardData(RankingType::HighestPower)->SelfInfo;
    EXPECT_EQ(told.Nickname, "told");
    EXPECT_EQ(told.AvatarUrl, "https://x.test/told.png");
    EXPECT_EQ(told.PlayerId, "other");
}

// A host that keeps the avatar to itself: the profile goes up without it, while the own row
// still shows the platform's picture.
class LeaderboardOnIos : public LeaderboardGame {
protected:
    Tolvo::PlatformID Host() const override { return Tolvo::PlatformID::IOSNative; }
};

TEST_F(LeaderboardOnIos, TheProfileGoesUpWithAnEmptyAvatar) {
    // Guards the premise: if Host() had not taken effect, the empty avatar below would say nothing
    // about this platform.
    ASSERT_EQ(Tolvo::PlatformSDK::ID(), Tolvo::PlatformID::IOSNative);
    std::optional<bool> done;
    Ranking().RefreshRank(RankingType::TotalLevels, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    // The loop keeps the last profile update it finds. It stays empty when none was sent, and the
    // assertion after it stops the test before the value is used.
    std::optional<nlohmann::ordered_json> sent;
    for (const auto& request : backend.Server().Requests()) {
        if (request.path == "/user/update_profile") {
            sent = nlohmann::ordered_json::parse(request.body);
        }
    }
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["nickname"], std::string(Tolvo::PlatformEditorAdapter::kPlaceholderNickname));
    EXPECT_EQ((*sent)["avatar_url"], "");
    // Cached addresses have been through the https rewrite, so the expected one goes through it
    // too. A comparison with the raw placeholder would depend on its scheme.
    EXPECT_EQ(Ranking().GetBoardData(RankingType::TotalLevels)->SelfInfo.AvatarUrl,
              RankingManager::FixAvatarUrlHttps(
                  std::string(Tolvo::PlatformEditorAdapter::kPlaceholderAvatar)));
}

// A pull counts only when its reply carries the boards with code 0; anything less leaves the
// cache as it was.
TEST(RankingPull, OnlyAReplyWithBoardsAndCodeZeroFillsTheCache) {
    // Declared before the world, which is built on its server. Locals go in reverse order, so the
    // server outlives the world that talks to it.
    onlinetest::ScriptedBackend backend;
    onlinetest::OnlineWorld world{backend.Server()};
    auto& ranking =
        world.driver.GetScene().CreateNode("RankingManager").AddComponent<RankingManager>();
    backend.Answer(R"({"openid":"o","player_id":"p"})");
    ASSERT_TRUE(world.Login("guest"));
    // An empty list of boards is still a valid reply: it reports true and stores nothing. Missing
    // data, missing boards, null boards and a code other than 0 all report false, the last of
    // these even though a board came along. The final row names its board type by text instead of
    // by number.
    const struct {
        const char* reply;
        bool ok;
    } cases[] = {{R"({"code":0,"data":{}})", false},
                 {R"({"code":0,"data":{"boards":null}})", false},
                 {R"({"code":0})", false},
                 {R"({"code":2,"data":{"boards":[{"board_type":0}]}})", false},
                 {R"({"code":0,"data":{"boards":[]}})", true},
                 {R"({"code":0,"data":{"boards":[{"board_type":"HighestPower"}]}})", true}};
    for (const auto& c : cases) {
        backend.Answer(c.reply);
        std::optional<bool> done;
        ranking.FetchRankData(RankingType::TotalLevels, "me", "", [&](bool ok) { done = ok; });
        ASSERT_TRUE(world.Pump([&] { return done.has_value(); })) << c.reply;
        EXPECT_EQ(done, c.ok) << c.reply;
        // This holds for the accepted replies too: the empty list brings no board, and the last
        // one brings HighestPower rather than the board that was asked for.
        EXPECT_FALSE(ranking.GetBoardData(RankingType::TotalLevels)) << c.reply;
    }
    // Checked only after the loop, as the last case is the one that fills this board.
    EXPECT_TRUE(ranking.GetBoardData(RankingType::HighestPower));
}

TEST_F(LeaderboardGame, ParsingSkipsUnknownBoardsAndFillsAMissingOwnRow) {
    Tolvo::PullRankingBoardRsp reply;
    reply.data.emplace();
    Tolvo::RankingBoardRsp unknown;
    // A value that is none of the boards the client knows. It is placed first in the reply, so the
    // board after it can only be stored if the unknown one is skipped and does not end the parse.
    unknown.board_type = static_cast<RankingType>(7);
    Tolvo::RankingBoardRsp levels;
    levels.board_type = RankingType::TotalLevels;
    levels.top_list.push_back(
        Tolvo::RankingEntryRsp{1, "p1", 50, "a", "http://x.test/http://a.png"});
    levels.top_list.push_back(Tolvo::RankingEntryRsp{2, "p2", 40, "b", "HTTP://x.test/b.png"});
    reply.data->boards = {unknown, levels};

    Announcements heard;
    Ranking().ParseAndDispatch(reply, "me", "http://me.test/avatar.png");
    EXPECT_EQ(heard.types, std::vector<RankingType>{RankingType::TotalLevels});
    EXPECT_FALSE(Ranking().GetBoardData(static_cast<RankingType>(7)));
    const auto* board = Ranking().GetBoardData(RankingType::TotalLevels);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->TopList.size(), 2u);
    EXPECT_EQ(board->TopList[0].AvatarUrl, "https://x.test/https://a.png");
    EXPECT_EQ(board->TopList[1].AvatarUrl, "HTTP://x.test/b.png");
    // The reply had no own row for this board, so one is made up: rank -1 and score 0, with the
    // name, avatar and id taken from the client.
    EXPECT_EQ(board->SelfInfo.Rank, -1);
    EXPECT_EQ(board->SelfInfo.Score, 0);
    EXPECT_EQ(board->SelfInfo.Nickname, "me");
    EXPECT_EQ(board->SelfInfo.AvatarUrl, "https://me.test/avatar.png");
    EXPECT_EQ(board->SelfInfo.PlayerId, MyId());
    EXPECT_GT(board->LastSyncTime, 0);

    // A broken board ends the parse: the ones before it keep their new rows.
    Tolvo::RankingBoardRsp power;
    power.board_type = RankingType::HighestPower;
    Tolvo::RankingBoardRsp broken;
    broken.board_type = RankingType::BestClearTime;
    // The empty entry in the top list is what breaks this board.
    broken.top_list.push_back(std::nullopt);
    // A copy of the earlier board with its rows removed. Had the parse reached it, the size
    // checked at the end would be 0 instead of 2.
    Tolvo::RankingBoardRsp after = levels;
    after.top_list.clear();
    reply.data->boards = {power, broken, after};
    Ranking().ParseAndDispatch(reply, "me", "");
    EXPECT_TRUE(Ranking().GetBoardData(RankingType::HighestPower));
    EXPECT_EQ(Ranking().GetBoardData(RankingType::TotalLevels)->TopList.size(), 2u);
}

TEST_F(LeaderboardGame, TheTableGivesEachBoardItsTextsAndANameWithoutAKey) {
    const Tolvo::RankingTable* table = RankingManager::Table();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->minLevelsToRecord, 3);
    for (RankingType type :
         {RankingType::TotalLevels, RankingType::HighestPower, RankingType::BestClearTime}) {
        const auto* meta = table->GetMeta(type);
        ASSERT_TRUE(meta);
        EXPECT_FALSE(meta->badge.empty());
        // The field holds what the text is looked up by, so getting the same string back would
        // mean that no text was found for it.
        EXPECT_NE(meta->GetLeaderBoardTitle(), meta->leaderBoardTitle) << "a text of its own";
    }
    EXPECT_NE(table->GetDefaultPlayerName(), "Player");
    // A table without rows or a name key shows the two fallbacks: the fixed "Player" and a null
    // entry. The check on the loaded table above shows that it does not end up at the fallback
    // name.
    Tolvo::RankingTable unnamed;
    EXPECT_EQ(unnamed.GetDefaultPlayerName(), "Player");
    EXPECT_FALSE(unnamed.GetMeta(RankingType::TotalLevels));
}

TEST_F(LeaderboardGame, ClearingLevelsReportsTheTotalFromTheTablesMinimum) {
    auto* levels = Tolvo::LevelManager::Instance();
    levels->AdvanceLevel();  // one cleared
    levels->AdvanceLevel();  // two
    // Gives a report sent too early the time to arrive, so that the zero counted next means that
    // none was sent for two levels.
    Settle();
    EXPECT_EQ(backend.Server().CountRequests("/ranking/report_total_levels"), 0u);
    levels->AdvanceLevel();  // three: reported from now on
    // The report has to reach the back end before the refresh starts. Otherwise the pull could
    // overtake it and bring back an own row without the new score.
    ASSERT_TRUE(
        Until([&] { return backend.Server().CountRequests("/ranking/report_total_levels") > 0; }));
    std::optional<bool> done;
    Ranking().RefreshRank(RankingType::TotalLevels, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    const auto& self = Ranking().GetBoardData(RankingType::TotalLevels)->SelfInfo;
    // No boards were seeded in this test, so the reported total of 3 puts the player first.
    EXPECT_EQ(self.Rank, 1);
    EXPECT_EQ(self.Score, 3);
    EXPECT_EQ(self.PlayerId, MyId());
}

}  // namespace
