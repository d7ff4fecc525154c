/*
 * Feeds literal JSON replies to the online parsers and checks the records they return. Each parser
 * yields an empty result when the text cannot be read as its record, so every case first asserts
 * that there is a value and only then looks inside. The cases pin down how lenient the reading is:
 * members may be missing and numbers may arrive as text, while a value that cannot be converted
 * makes the whole reply fail. The last case sends a configuration asset through the general JSON
 * reader, which treats defaults and enumerator names in the same way.
 */
#include "game/online/online_records.h"

#include <gtest/gtest.h>

#include <string>

#include "base/json_codec.h"

namespace {

using Tolvo::ParseCloudSavePullRsp;
using Tolvo::ParseCloudSavePushRsp;
using Tolvo::ParsePullRankingBoardRsp;
using Tolvo::ParseServerGiftCheckRsp;
using Tolvo::RankingType;

TEST(OnlineRecords, PullRepliesReadDataOrRootAndKeepTheirDefaults) {
    // The empty cloud save: only a revision under "data".
    auto empty = ParseCloudSavePullRsp(R"({"code":0,"data":{"revision":0}})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->code, 0);
    EXPECT_EQ(empty->revision, 0);
    EXPECT_TRUE(empty->game_save.empty());
    EXPECT_TRUE(empty->hash.empty());
    // Times the reply does not carry stay at -1, so an absent time differs from a sent 0.
    EXPECT_EQ(empty->save_time, -1);
    EXPECT_EQ(empty->sync_time, -1);
    // The same members at the root; ticks above 2^53 keep every digit; "error" stands in for a
    // missing "message".
    auto root = ParseCloudSavePullRsp(
        R"({"code":0,"error":"e","revision":"5","game_save":"{}","save_time":638000000000000001,)"
        R"("sync_time":638000000000000003,"hash":"h","device_info":"d"})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->message, "e");
    // The revision came as the text "5"; numeric text is converted, whereas "five" in the next
    // test is refused.
    EXPECT_EQ(root->revision, 5);
    // Doubles of this size are 128 apart, so going through one would turn both ...001 and ...003
    // into 638000000000000000. The odd last digits reveal any such detour.
    EXPECT_EQ(root->save_time, 638000000000000001);
    EXPECT_EQ(root->sync_time, 638000000000000003);
    EXPECT_EQ(root->device_info, "d");
    // "code" is read at the root only.
    auto nested = ParseCloudSavePullRsp(R"({"data":{"code":0,"revision":3}})");
    ASSERT_TRUE(nested);
    // The 0 under "data" is not picked up: without a root code the field keeps -1, so the reply
    // cannot pass for a success.
    EXPECT_EQ(nested->code, -1);
    EXPECT_EQ(nested->revision, 3);
}

TEST(OnlineRecords, AWrongTypeFailsTheWholeReply) {
    // In turn: text that is no number, a number where text belongs, a code that is no number, an
    // array as root, text that is not JSON, and a "data" that is not an object. None of them gives
    // a partly filled record.
    for (const char* text :
         {R"({"code":0,"data":{"revision":"five"}})", R"({"code":0,"data":{"game_save":7}})",
          R"({"code":"x"})", "[1]", "<html></html>", R"({"code":0,"data":5})"}) {
        EXPECT_FALSE(ParseCloudSavePullRsp(text)) << text;
    }
    // A push reply without a code is an error to the caller, not a success.
    auto push = ParseCloudSavePushRsp(R"({"data":{"revision":7}})");
    ASSERT_TRUE(push);
    EXPECT_EQ(push->code, -1);
    EXPECT_EQ(push->revision, 7);
    // A fractional revision is refused rather than rounded to 1 or 2.
    EXPECT_FALSE(ParseCloudSavePushRsp(R"({"code":0,"revision":1.5})"));
    // A refused push names the stored revision at the root.
    auto refused = ParseCloudSavePushRsp(R"({"code":1,"message":"stale","revision":2})");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, 1);
    EXPECT_EQ(refused->revision, 2);
}

TEST(OnlineRecords, GiftRepliesIgnoreLetterCaseAndReadNumbersFromText) {
    auto gifts = ParseServerGiftCheckRsp(
        R"({"HAS_GIFT":true,"Gifts":[{"id":"g1","num":"5"},{"ID":"g2","NUM":2},null]})");
    ASSERT_TRUE(gifts);
    EXPECT_TRUE(gifts->has_gift);
    ASSERT_TRUE(gifts->gifts);
    ASSERT_EQ(gifts->gifts->size(), 3u);
    EXPECT_EQ((*gifts->gifts)[0]->Id, "g1");
    EXPECT_EQ((*gifts->gifts)[0]->Num, 5);
    EXPECT_EQ((*gifts->gifts)[1]->Num, 2);
    // A null entry keeps its place in the list as an empty pointer, so the size is 3 and code
    // walking the gifts must check each one before using it.
    EXPECT_FALSE((*gifts->gifts)[2]);
    // One unreadable gift fails the whole reply, even though "has_gift" itself could be read.
    EXPECT_FALSE(ParseServerGiftCheckRsp(R"({"has_gift":true,"gifts":[{"Id":"g","Num":"many"}]})"));
    // Conversion runs one way only: text may become a number, but the number 3 is not taken as an
    // Id.
    EXPECT_FALSE(ParseServerGiftCheckRsp(R"({"has_gift":true,"gifts":[{"Id":3,"Num":1}]})"));
}

TEST(OnlineRecords, BoardsTakeTheTypeByNumberOrNameAndMayLackTheOwnRow) {
    auto boards = ParsePullRankingBoardRsp(
        R"({"Code":0,"data":{"Boards":[)"
        R"({"board_type":2,"top_list":[{"rank":1,"player_id":"p","score":"12.5","nickname":"<b>n</b>"}]},)"
        R"({"BOARD_TYPE":"HighestPower","self_info":{"rank":0,"player_id":"me","score":3}}]}})");
    ASSERT_TRUE(boards);
    ASSERT_TRUE(boards->data);
    ASSERT_TRUE(boards->data->boards);
    const auto& list = *boards->data->boards;
    ASSERT_EQ(list.size(), 2u);
    const auto& first = *list[0];
    EXPECT_EQ(first.board_type, RankingType::BestClearTime);
    // The first board has no "self_info" and the second no "top_list"; either may be left out
    // without failing the board, but the own row must then be tested before use.
    EXPECT_FALSE(first.self_info);
    ASSERT_EQ(first.top_list.size(), 1u);
    EXPECT_DOUBLE_EQ(first.top_list[0]->score, 12.5);
    // Markup in a nickname comes through unchanged; parsing neither strips nor escapes it.
    EXPECT_EQ(first.top_list[0]->nickname, "<b>n</b>");
    EXPECT_EQ(list[1]->board_type, RankingType::HighestPower);
    EXPECT_EQ(list[1]->self_info->player_id, "me");
    // An unknown board name fails the reply instead of falling back to some default board.
    EXPECT_FALSE(ParsePullRankingBoardRsp(R"({"data":{"boards":[{"board_type":"Fastest"}]}})"));
    // A reply without the list is told apart from an empty one.
    const auto missing = ParsePullRankingBoardRsp(R"({"code":0,"data":{}})");
    ASSERT_TRUE(missing && missing->data);
    EXPECT_FALSE(missing->data->boards);
}

TEST(OnlineRecords, AFakeReplyConfigurationReadsFromItsAssetAndKeepsItsDefaults) {
    using Fake = Tolvo::FakeProtocolCollection;
    auto fake = base::DeserializeJson<Fake>(
        R"({"pull":{"delay":2,"code":1,"revision":7,"save_source":"Text","save_text":"{}",)"
        R"("time_mode":"Fixed","save_time":639000000000000001,"hash_mode":"Fixed","hash":"h"},)"
        R"("ranking":{"player_count":3,"name_prefix":"Tester"}})");
    ASSERT_TRUE(fake);
    EXPECT_FLOAT_EQ(fake->pull.delay, 2);
    EXPECT_EQ(fake->pull.revision, 7);
    EXPECT_EQ(fake->pull.save_source, Fake::SaveSource::Text);
    EXPECT_EQ(fake->pull.time_mode, Fake::TimeMode::Fixed);
    EXPECT_EQ(fake->pull.save_time, 639000000000000001);
    EXPECT_EQ(fake->pull.hash_mode, Fake::HashMode::Fixed);
    // Not given in the asset, so the default stays although its neighbours in "pull" were set; the
    // score step below behaves the same way.
    EXPECT_EQ(fake->pull.device_info, "Fake Device");
    EXPECT_EQ(fake->ranking.player_count, 3);
    EXPECT_EQ(fake->ranking.name_prefix, "Tester");
    EXPECT_DOUBLE_EQ(fake->ranking.score_step, 10);
    EXPECT_FALSE(base::DeserializeJson<Fake>(R"({"pull":{"save_source":"Disk"}})"));
}

}  // namespace
