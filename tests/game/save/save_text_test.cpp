/*
 * Pins the text form of a save tree: the exact layout a new tree is written in, what a read fills
 * in or refuses, and what the repair step adds afterwards. Reading, repairing and writing are
 * separate functions here, and the tests combine them to show which of them is responsible for a
 * value. A missing key keeps the constructor's default, an explicit null stays null until repair,
 * and a value of the wrong kind fails the whole read. Trees are mostly compared through their
 * written text, which covers every written field at once.
 */
#include "game/save/save_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/big_double.h"

namespace {

using Tolvo::GameSave;
using Tolvo::ReadSaveText;
using Tolvo::RepairSaveTree;
using Tolvo::WriteSaveText;

// The whole new tree: every record and field in order, no spacing, `basic` still null.
constexpr const char* kNewTree =
    R"({"VERSION":"1.0.0","SAVE_SLOT":0,"last_save_time":0,"save_guid":"","last_login_time":0,)"
    R"("pending_offline_seconds":0.0,"total_login_days":0,"wallet":{"currencies":[]},)"
    R"("inventory":{"capacity_level":0,"items":[],"relics":[]},"battle":{"skills":[],"crits":[]},)"
    R"("shop":{"level":1,"slots":[],"refresh_count_for_points":0,"wishlist":[]},)"
    R"("simulation":{"buildings":[]},"level":{"current_level":1,"has_cleared_max_level":false,)"
    R"("level_start_time":0,"total_boss_challenges":0},"ng":{"ng_count":1,)"
    R"("ng_reward_claimed":false,"ng_start_time":0,"ng_clear_time":0,"best_ng_clear_time":0,)"
    R"("best_ng_count":0,"best_ng_weapon_id":0,"best_ng_skill_id":0,"highest_power":0.0,)"
    R"("total_levels_cleared":0,"ng_talent":{"current_talent_id":0,"selection_pending":false,)"
    R"("roll_count_used":0,"rolled_candidate_ids":[]}},"quest":{"current_quest_id":1,)"
    R"("progress":"0","total_completed_quests":0},"guide":{"version":0,"is_complete":false,)"
    R"("current_step_id":0,"report_start":false},"activity":{"daily_coin":)"
    R"({"last_daily_coin_time":0,"daily_coin_times":0},"daily_share":{"last_daily_share_time":0,)"
    R"("share_count":0},"daily_checkin":{"last_checkin_time":0,"claim_count":0,"claim_round":1},)"
    R"("daily_interact":{"last_interact_time":0,"interact_states":[]},"daily_entrance":)"
    R"({"entrance_states":[]},"inviter":{"claim_stage":0}},"merchant":{"currentWaveIndex":-1,)"
    R"("next_instance_id":1,"today_summon_times":0,"merchant_states":[]},"mini_game":)"
    R"({"gesture_parry":{"basic":null,"last_high_record_time":0,"today_high_score":0}},)"
    R"("platform":{"ask_review":{"recommend_show_count":0,"last_recommend_show_time":0,)"
    R"("has_recommended":false},"inviter_reward_stage":0,"has_trigger_rv_ad":false,)"
    R"("total_watch_rv_ad":0,"pending_gifts":[]},"skin":{"current_skin_id":0,"owned_skins":[]},)"
    R"("treasure":{"items":[],"rawOwnAmount":0},"cultivation":{"current_step_id":0,)"
    R"("accumulated_exp":0.0,"unlocked_milestones":[],"premium_milestones":[]},)"
    R"("achievement":{"unlocked_ids":[],"progress_list":[],"backfill_version":0}})";

// For texts that are expected to be readable. The error is fetched only when the read failed,
// since a successful result holds none, and a default tree then lets the test run on.
GameSave Read(const std::string& text) {
    auto read = ReadSaveText(text);
    EXPECT_TRUE(read) << (read ? "" : read.error());
    return read ? *read : GameSave{};
}

// The new tree as the repair step leaves it.
GameSave RepairedNewTree() {
    GameSave save;
    RepairSaveTree(save);
    return save;
}

TEST(SaveText, NewTreeWritesEveryFieldInOrder) {
    EXPECT_EQ(WriteSaveText(GameSave{}), kNewTree);
}

TEST(SaveText, EmptyObjectReadsIntoTheWholeDefaultTree) {
    // Missing records are not null after a read: the tree is built with its defaults first, so an
    // empty object gives the same text as a new tree.
    EXPECT_EQ(WriteSaveText(Read("{}")), kNewTree);
}

TEST(SaveText, RepairCreatesGestureParryBasicOnTheNextLoad) {
    // The new tree's text holds a null `basic`, and reading keeps it so. Only the repair step
    // creates the record, and the write after that includes it.
    GameSave save = Read(kNewTree);
    EXPECT_FALSE(save.mini_game->gesture_parry->basic);
    RepairSaveTree(save);
    ASSERT_TRUE(save.mini_game->gesture_parry->basic);
    EXPECT_EQ(save.mini_game->gesture_parry->basic->daily_claim_count, 0);
    EXPECT_NE(WriteSaveText(save).find(R"("basic":{"last_play_time":0,"last_reward_time":0,)"
                                       R"("daily_claim_count":0})"),
              std::string::npos);
}

TEST(SaveText, ShopKeepsItsLevelAndGetsItsListsFromConstructorOrRepair) {
    // The key for each list is absent, so the lists made by the constructor remain, while the
    // level comes from the text.
    GameSave onlyLevel = Read(R"({"shop":{"level":3}})");
    EXPECT_EQ(onlyLevel.shop->level, 3);
    EXPECT_TRUE(onlyLevel.shop->slots && onlyLevel.shop->slots->empty());
    EXPECT_TRUE(onlyLevel.shop->wishlist && onlyLevel.shop->wishlist->empty());

    // Here the null is written out and overrides the constructor's list. Repair has to supply an
    // empty one without touching the level beside it.
    GameSave nullWishlist = Read(R"({"shop":{"level":2,"wishlist":null}})");
    EXPECT_FALSE(nullWishlist.shop->wishlist);  // null differs from missing
    RepairSaveTree(nullWishlist);
    EXPECT_TRUE(nullWishlist.shop->wishlist && nullWishlist.shop->wishlist->empty());
    EXPECT_EQ(nullWishlist.shop->level, 2);
}

// Every record the repair step knows, absent in every way it can be; the two it leaves alone stay
// null.
TEST(SaveText, RepairFillsWhatIsMissingAndLeavesMerchantAndAchievementNull) {
    const std::string allNull =
        R"({"wallet":null,"inventory":null,"battle":null,"shop":null,"simulation":null,)"
        R"("level":null,"ng":null,"quest":null,"guide":null,"activity":null,"merchant":null,)"
        R"("mini_game":null,"platform":null,"skin":null,"treasure":null,"cultivation":null,)"
        R"("achievement":null})";
    // Sets the inner records to null one level down, which a repair that looked only at the top
    // level would miss. Merchant and achievement are null here too, so that both texts share one
    // expected tree.
    const std::string nestedNull =
        R"({"activity":{"daily_coin":null,"daily_share":null,"daily_checkin":null,)"
        R"("daily_interact":null,"daily_entrance":null,"inviter":null},)"
        R"("mini_game":{"gesture_parry":null},"platform":{"pending_gifts":null},)"
        R"("ng":{"ng_talent":null},"skin":{"owned_skins":null},"merchant":null,"achievement":null})";
    // Starts from a repaired tree, not a plain new one, because repair also creates `basic` and
    // the texts would differ there.
    GameSave expected = RepairedNewTree();
    // Repair leaves these two records null, so the expectation has to drop them by hand.
    expected.merchant.reset();
    expected.achievement.reset();
    for (const auto& text : {allNull, nestedNull}) {
        GameSave save = Read(text);
        RepairSaveTree(save);
        EXPECT_EQ(WriteSaveText(save), WriteSaveText(expected)) << text;
    }
    // A null two levels down, inside a record that is otherwise present: the list is created and
    // the ng_count of 4 is kept.
    GameSave talent = Read(R"({"ng":{"ng_count":4,"ng_talent":{"rolled_candidate_ids":null}}})");
    RepairSaveTree(talent);
    EXPECT_EQ(talent.ng->ng_count, 4);
    EXPECT_TRUE(talent.ng->ng_talent->rolled_candidate_ids);
}

TEST(SaveText, UnknownKeysAreDroppedAtTheNextWrite) {
    // Unknown keys appear both at the top level and inside a known record. SAVE_SLOT stands last,
    // out of writing order, and is still read.
    GameSave save = Read(
        R"({"from_newer_build":{"x":1},"level":{"current_level":9,"boss_rush":true},"SAVE_SLOT":2})");
    EXPECT_EQ(save.level->current_level, 9);
    const std::string written = WriteSaveText(save);
    EXPECT_EQ(written.find("from_newer_build"), std::string::npos);
    EXPECT_EQ(written.find("boss_rush"), std::string::npos);
    EXPECT_NE(written.find(R"("SAVE_SLOT":2)"), std::string::npos);
}

TEST(SaveText, TicksPast2To53StayExact) {
    GameSave save;
    // 2^53 + 1 is the first whole number a double cannot hold. A reader or writer that went
    // through double would turn 9007199254740993 into 9007199254740992.
    save.last_save_time = (std::int64_t{1} << 53) + 1;
    save.level->level_start_time = 639'000'000'000'000'007;  // a date in this century
    const std::string written = WriteSaveText(save);
    EXPECT_NE(written.find(R"("last_save_time":9007199254740993)"), std::string::npos);
    const GameSave back = Read(written);
    EXPECT_EQ(back.last_save_time, save.last_save_time);
    // This value is also too large and too finely stepped for a double, so the nested field needs
    // the same exact integer path.
    EXPECT_EQ(back.level->level_start_time, 639'000'000'000'000'007);
}

TEST(SaveText, BalancesAreTheBigNumberText) {
    // Pairs an amount with the text expected in the save.
    struct Case {
        base::BigDouble amount;
        const char* text;
    };
    // The rows cover a whole number written out in full, a large one in exponent form, zero and a
    // fraction.
    for (const Case& c : {Case{1'234'567, "1234567"}, Case{base::BigDouble(1.5e25), "1.5E+25"},
                          Case{0, "0"}, Case{2.5, "2.5"}}) {
        GameSave save;
        save.wallet->currencies->push_back({1, c.amount.ToString()});
        const std::string written = WriteSaveText(save);
        // The amount is searched for inside quotes: balances are saved as strings, not as JSON
        // numbers, so their size is not bound by a number type.
        EXPECT_NE(written.find(std::string(R"({"id":1,"amount":")") + c.text + "\"}"),
                  std::string::npos)
            << written;
        // `auto` makes a copy here, which matters because the tree returned by Read is gone at the
        // end of this statement.
        const auto amount = Read(written).wallet->currencies->at(0).amount;
        ASSERT_TRUE(amount);
        EXPECT_EQ(base::BigDouble::TryParse(*amount), c.amount);
    }
}

TEST(SaveText, AValueOfTheWrongKindFailsTheWholeText) {
    // One bad value is enough to refuse the text; the field does not quietly fall back to its
    // default. The id of 1.5 is refused as well, not rounded to a whole number.
    for (const char* text : {R"({"level":{"current_level":"seven"}})", R"({"shop":[]})",
                             R"({"wallet":{"currencies":[{"id":1.5}]}})", "[]", "null", "{", ""}) {
        EXPECT_FALSE(ReadSaveText(text)) << text;
    }
    auto read = ReadSaveText(R"({"level":{"current_level":"seven"}})");
    ASSERT_FALSE(read);
    // The message names the path to the offending field, so a log line tells where in the save the
    // read stopped.
    EXPECT_NE(read.error().find("level.current_level"), std::string::npos) << read.error();
    // The word null is valid JSON, so it passes the parser and needs a message of its own.
    EXPECT_EQ(ReadSaveText("null").error(), "parsed save is null");
}

}  // namespace
