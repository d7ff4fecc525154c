// What the activity and leaderboard rules demand of their tables: day rows numbered 1..N (an
// empty check-in row would start a new round on every query), stages that grow, a row for every
// club task and for the two entry points of the entrance page, a presentation for each of the
// three boards, and reward cells that name what exists.

#include <algorithm>
#include <optional>
#include <string>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "game/core/tables/table_manager.h"

namespace content {

using namespace Tolvo;

namespace {

// Compares each id with its position, which catches gaps, repeats and wrong order at once: with
// ids 1, 3 the second row fails, as it should be day 2.
void CheckDays(Checker& check, const ActivityTable& activity) {
    if (activity.dailyCheckinRewards.empty()) {
        check.Fail("ActivityTable.json check-in: no day");
    }
    for (std::size_t i = 0; i < activity.dailyCheckinRewards.size(); ++i) {
        const auto& row = activity.dailyCheckinRewards[i];
        if (row.id != static_cast<int>(i) + 1) {
            check.Fail("ActivityTable.json check-in: row {} should be day {} (1..N without gaps)",
                       i + 1, i + 1);
        }
        // Each outer reward is tested before the one inside it is read, so an unset cell is
        // reported and not dereferenced.
        if (!row.firstRoundReward || !row.firstRoundReward->reward || !row.generalReward ||
            !row.generalReward->reward) {
            check.Fail("ActivityTable.json check-in day {}: both rewards must be set", row.id);
        }
    }
    // An empty share list passes, unlike an empty check-in list.
    for (std::size_t i = 0; i < activity.dailyShareRewards.size(); ++i) {
        if (activity.dailyShareRewards[i].id != static_cast<int>(i) + 1) {
            check.Fail("ActivityTable.json share: row {} should be share {} (1..N without gaps)",
                       i + 1, i + 1);
        }
    }
}

void CheckTasks(Checker& check, const ActivityTable& activity) {
    int previous = 0;
    for (const auto& row : activity.inviterRewards) {
        // The first test still matters after the first row: amounts -2, -1 grow, yet both fail for
        // being below 1.
        if (row.requireAmount < 1 || row.requireAmount <= previous) {
            check.Fail(
                "ActivityTable.json invitation stage {}: requireAmount {} must be at least 1 "
                "and above the stage before",
                row.stageID, row.requireAmount);
        }
        // Moves on even after a failed row, so each stage is compared with its direct neighbour.
        // With amounts 5, 3, 4 only the 3 is reported, since 4 is above 3.
        previous = row.requireAmount;
    }
    // The loop goes over the tasks and not over the rows, because a missing row can only be
    // noticed from the list of what must be there. Several rows for one task pass.
    for (const UserClubInteractType type :
         {UserClubInteractType::Join, UserClubInteractType::Like, UserClubInteractType::Comment,
          UserClubInteractType::Post}) {
        if (std::none_of(activity.dailyInteractRewards.begin(), activity.dailyInteractRewards.end(),
                         [type](const auto& row) { return row.id == type; })) {
            check.Fail("ActivityTable.json club: no row for task {}", static_cast<int>(type));
        }
    }
    // The same search for the entry points: one matching row is enough for each.
    for (const EntrySource source : {EntrySource::QuickAccess, EntrySource::Desktop}) {
        if (std::none_of(activity.dailyEntranceRewards.begin(), activity.dailyEntranceRewards.end(),
                         [source](const auto& row) { return row.source == source; })) {
            check.Fail("ActivityTable.json entrance: no row for entry point {}",
                       static_cast<int>(source));
        }
    }
    // The type is tested along with the id because the id is a currency's number only when the
    // type is Currency. An unset reward fails at the first test, before anything in it is read.
    const auto& coin = activity.dailyCoinReward;
    if (!coin || coin->type != ResourceType::Currency ||
        coin->id != static_cast<int>(CurrencyID::Coin) || !coin->unitAmount) {
        check.Fail("ActivityTable.json dailyCoinReward: must be coin counted in hours of income");
    }
}

// An empty cell passes here. Where a reward is required, as on the check-in days, CheckDays
// reports its absence.
void CheckCell(Checker& check, const std::string& where,
               const std::optional<RewardDisplayData>& cell) {
    if (cell) {
        check.Display(where, *cell);
    }
}

}  // namespace

// Covers the shape of the activity table: numbering, order and required rows. What the reward
// cells name is left to CheckActivityRewards.
void CheckActivities(Checker& check) {
    const ActivityTable& activity = check.Tables().table_activity;
    CheckDays(check, activity);
    CheckTasks(check, activity);
}

void CheckRanking(Checker& check) {
    const RankingTable& ranking = check.Tables().table_ranking;
    check.Key("RankingTable.json", "defaultPlayerName", ranking.defaultPlayerName);
    check.Picture("RankingTable.json", "defaultPlayerAvatar", ranking.defaultPlayerAvatar);
    for (std::size_t i = 0; i < ranking.defaultAvatars.size(); ++i) {
        check.Picture(fmt::format("RankingTable.json defaultAvatars line {}", i + 1), "picture",
                      ranking.defaultAvatars[i]);
    }
    // A board added to RankingType is checked only once it is listed here too.
    for (const RankingType type :
         {RankingType::TotalLevels, RankingType::HighestPower, RankingType::BestClearTime}) {
        const std::string where = fmt::format("RankingTable.json board {}", static_cast<int>(type));
        const RankingTypeMetaData* meta = ranking.GetMeta(type);
        if (!meta) {
            check.Fail("{}: no presentation", where);
            // The checks below read through meta, so a board without one is left after its single
            // failure, and the next board is still checked.
            continue;
        }
        check.Picture(where, "badge", meta->badge);
        check.Key(where, "leaderBoardTitle", meta->leaderBoardTitle);
        check.Key(where, "rankingTitle", meta->rankingTitle);
        check.Key(where, "rankingExplain", meta->rankingExplain);
    }
}

// Does not depend on CheckActivities having passed. Rows are labelled with their own id and not
// their position, so a misnumbered row appears here under the number written in the table.
void CheckActivityRewards(Checker& check) {
    const ActivityTable& activity = check.Tables().table_activity;
    for (const auto& row : activity.dailyShareRewards) {
        CheckCell(check, fmt::format("ActivityTable.json share {}", row.id), row.display);
    }
    for (const auto& row : activity.dailyCheckinRewards) {
        CheckCell(check, fmt::format("ActivityTable.json check-in day {} first round", row.id),
                  row.firstRoundReward);
        CheckCell(check, fmt::format("ActivityTable.json check-in day {}", row.id),
                  row.generalReward);
    }
    for (const auto& row : activity.inviterRewards) {
        // An invitation reward is a bare reward without display data, so it goes to Line and not
        // through CheckCell; an unset one is skipped.
        if (row.reward) {
            check.Line(fmt::format("ActivityTable.json invitation stage {}", row.stageID),
                       *row.reward);
        }
    }
    for (const auto& row : activity.dailyInteractRewards) {
        const std::string where =
            fmt::format("ActivityTable.json club task {}", static_cast<int>(row.id));
        CheckCell(check, where, row.display);
        // The description is checked even when the row has no reward to display.
        check.Key(where, "desc", row.desc);
    }
    for (const auto& row : activity.dailyEntranceRewards) {
        const std::string where =
            fmt::format("ActivityTable.json entrance {}", static_cast<int>(row.source));
        CheckCell(check, where, row.display);
        check.Key(where, "desc", row.desc);
    }
}

}  // namespace content
