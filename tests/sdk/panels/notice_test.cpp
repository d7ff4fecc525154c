// The notice board against the stand-in's notice service: the served pictures stacked at the
// board's width, one fetch per process, refusals, unsafe picture addresses and a board that
// goes while it downloads.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/panels/game_notice_canvas.h"
#include "sdk/panels/panel_world.h"
#include "sdk/ui/sdk_texts.h"
#include "standins/publisher/game_panel_service.h"
#include "standins/standin_server.h"

namespace {

using standins::GamePanelService;
using Veltra::GameNoticeCanvas;

constexpr const char* kNoticePath = "/game/notice/api/latest";

struct NoticeFixture : testing::Test {
    sdktest::PanelWorld world;

    // Building a board sets off its loading, and the pump runs until the board reports itself
    // ready. A null board or a timeout is recorded without ending the test, so callers check the
    // pointer.
    GameNoticeCanvas* OpenBoard() {
        GameNoticeCanvas* board = GameNoticeCanvas::Build(world.Scene());
        EXPECT_NE(board, nullptr);
        if (board != nullptr) {
            EXPECT_TRUE(world.PumpUntil([&] { return board->Ready(); }));
        }
        return board;
    }
    // Searches below this board's node and not the whole scene, because a test can have two boards
    // open with nodes of the same names.
    static engine::Node* Find(GameNoticeCanvas& board, const char* name) {
        return board.GetNode().FindRecursive(name);
    }
    // A destroyed picture can still be among its parent's children, so those are left out of the
    // count. The order is that of the children.
    static std::vector<engine::Node*> Pictures(GameNoticeCanvas& board) {
        std::vector<engine::Node*> pictures;
        for (const auto& child : Find(board, "content")->Children()) {
            if (!child->IsDestroyed()) {
                pictures.push_back(child.get());
            }
        }
        return pictures;
    }
    // The height the scroll view has beyond its view port. Added to the content's height it gives
    // the height the board would like to have.
    static float Margin(GameNoticeCanvas& board) {
        return Find(board, "scrollView")->Size().y - Find(board, "viewPort")->Size().y;
    }
};

TEST_F(NoticeFixture, TheServedPicturesStackAtTheBoardsWidthAndASecondBoardFetchesNothing) {
    GameNoticeCanvas* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    const auto requests = world.RequestsTo(kNoticePath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].query.find("appId=org.example.moxian&version=1.4.2"), std::string::npos);

    const auto pictures = Pictures(*board);
    ASSERT_EQ(pictures.size(), 3u);
    const float width = Find(*board, "content")->Size().x;
    // Rules out a collapsed layout, in which the checks below would pass with zero equal to half
    // of zero.
    ASSERT_GT(width, 100.f);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i]->Name(), "notice-" + std::to_string(i));
        // 1000 x 500 pictures: half as high as wide.
        EXPECT_FLOAT_EQ(pictures[i]->Size().x, width);
        EXPECT_FLOAT_EQ(pictures[i]->Size().y, width / 2);
    }
    // Three pictures of half the width lie directly on one another with no gaps. At a width of
    // 600, for example, each is 300 high and the content 900.
    EXPECT_FLOAT_EQ(Find(*board, "content")->Size().y, 3 * width / 2);
    // The board grows with its content but stays within its limits. With a margin of 40 and
    // content of 900 it would want 940, and gets the nearer limit if that lies outside the range.
    EXPECT_FLOAT_EQ(Find(*board, "scrollView")->Size().y,
                    std::clamp(Margin(*board) + 3 * width / 2, board->minHeight, board->maxHeight));
    EXPECT_FALSE(Find(*board, "spinner")->ActiveSelf());
    EXPECT_FALSE(Find(*board, "noNotice")->ActiveSelf());

    // The first board is still open. The second shows the same three pictures while the count
    // stays at one, so the notice came from what the first fetch left behind.
    GameNoticeCanvas* second = OpenBoard();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(world.RequestsTo(kNoticePath).size(), 1u);
    EXPECT_EQ(Pictures(*second).size(), 3u);
}

// The request names no language: the notice carries its pictures in both scripts, and each
// board shows those of the player's script, the default ones when the notice has none for it.
TEST(NoticeScript, EachBoardShowsTheNoticeInThePlayersScript) {
    using Veltra::Texts::Script;
    // Each row gives the player's script, the pictures listed by language and the one picture
    // expected. In the last row the language is present with an empty list, which counts the same
    // as having none.
    const struct {
        Script script;
        std::map<std::string, std::vector<std::string>> localized;
        const char* fetched;
    } cases[] = {
        {Script::Traditional,
         {{"zh-Hant", {GamePanelService::SamplePicture("notice_event_hant")}}},
         "notice_event_hant"},
        {Script::Simplified,
         {{"zh-Hant", {GamePanelService::SamplePicture("notice_event_hant")}}},
         "notice_event"},
        {Script::Traditional, {}, "notice_event"},
        {Script::Traditional, {{"zh-Hant", {}}}, "notice_event"},
    };
    for (const auto& c : cases) {
        // Each case needs its own world, since a notice once fetched is reused and a second board
        // would not ask for the new one.
        sdktest::PanelWorld fresh;
        fresh.Publisher().GamePanels().SetNotice({GamePanelService::SamplePicture("notice_event")},
                                                 c.localized);
        // The script must be set before the board is built, because it decides which of the
        // notice's pictures are fetched.
        Veltra::Texts::SetScript(c.script);
        GameNoticeCanvas* board = GameNoticeCanvas::Build(fresh.Scene());
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(fresh.PumpUntil([&] { return board->Ready(); }));
        EXPECT_EQ(NoticeFixture::Pictures(*board).size(), 1u) << c.fetched;
        // RequestsTo() compares whole paths, so a fetch of notice_event_hant.png is not counted as
        // one of notice_event.png. A single picture on the board alone would not show which script
        // was chosen.
        EXPECT_EQ(fresh.RequestsTo("/game/notice/images/" + std::string(c.fetched) + ".png").size(),
                  1u)
            << c.fetched;
    }
    // Sets back the script shared by the process, for the tests that follow.
    Veltra::Texts::SetScript(Script::Simplified);
}

TEST_F(NoticeFixture, ARefusedNoticeShowsTheNoNoticeTextAndTheNextBoardAsksAgain) {
    world.Publisher().GamePanels().ClearNotice();
    GameNoticeCanvas* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(Find(*board, "noNotice")->ActiveSelf());
    EXPECT_FALSE(Find(*board, "spinner")->ActiveSelf());
    // A refusal is not kept as the notice. That is why the next board sends a second request and
    // can show what has been published since.
    EXPECT_FALSE(GameNoticeCanvas::Notice().has_value());

    world.Publisher().GamePanels().SetNotice({GamePanelService::SamplePicture("notice_event")});
    GameNoticeCanvas* later = OpenBoard();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(world.RequestsTo(kNoticePath).size(), 2u);
    EXPECT_FALSE(Find(*later, "noNotice")->ActiveSelf());
    EXPECT_EQ(Pictures(*later).size(), 1u);
}

// Only web addresses are fetched: a server's list may name local files or be malformed, and a
// picture that fails drops out alone.
TEST_F(NoticeFixture, OnlyWebPicturesAreFetchedAndAFailedOneDropsOut) {
    // Three entries are no web addresses, the fourth is one that leads to no picture, and the
    // fifth is good. Only the fifth, at index 4, ends up on the board.
    world.Publisher().GamePanels().SetNotice({
        "file:///etc/passwd",
        "not an address",
        "ftp://api.example.org/a.png",
        GamePanelService::SamplePicture("missing"),
        GamePanelService::SamplePicture("notice_service"),
    });
    GameNoticeCanvas* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    const auto pictures = Pictures(*board);
    ASSERT_EQ(pictures.size(), 1u);
    // Named by its place in the notice's list, not among the pictures kept.
    EXPECT_EQ(pictures[0]->Name(), "notice-4");
    // The missing picture was really asked for, once, so it fell out because its download failed
    // and not because its address was rejected.
    EXPECT_EQ(world.RequestsTo("/game/notice/images/missing.png").size(), 1u);
    EXPECT_EQ(world.RequestsTo("/game/notice/images/notice_service.png").size(), 1u);
}

TEST_F(NoticeFixture, ANoticeWithoutPicturesFillsTheSmallestBoard) {
    // An empty list is still a valid notice, unlike the refusal above, so the text for no notice
    // stays hidden.
    world.Publisher().GamePanels().SetNotice({});
    GameNoticeCanvas* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(Pictures(*board).empty());
    EXPECT_FALSE(Find(*board, "noNotice")->ActiveSelf());
    // With no pictures the content is stretched to fill the view port of the smallest board. For a
    // least height of 400 and a margin of 40 it would be 360.
    EXPECT_FLOAT_EQ(Find(*board, "content")->Size().y, board->minHeight - Margin(*board));
    EXPECT_FLOAT_EQ(Find(*board, "scrollView")->Size().y, board->minHeight);
}

TEST_F(NoticeFixture, ABoardDestroyedWhileItDownloadsStopsQuietly) {
    GameNoticeCanvas* board = GameNoticeCanvas::Build(world.Scene());
    ASSERT_NE(board, nullptr);
    // Waits until the request has reached the service, so that the board is destroyed in the
    // middle of its loading and not before it began.
    ASSERT_TRUE(world.PumpUntil([&] { return world.RequestsTo(kNoticePath).size() == 1; }));
    board->GetNode().Destroy();
    // Gives the outstanding replies time to arrive after the board is gone, when touching its
    // nodes would be an error.
    world.PumpFor(std::chrono::milliseconds(300));
    // The next board still shows the notice.
    GameNoticeCanvas* next = OpenBoard();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Pictures(*next).size(), 3u);
}

TEST_F(NoticeFixture, TheWaitIndicatorTurnsClockwiseWhileTheNoticeIsOnItsWay) {
    // A request left without an answer holds the board in its waiting state for as long as the
    // test needs.
    world.Publisher().Server().SetFault("", kNoticePath, {standins::Fault::Kind::Silent});
    GameNoticeCanvas* board = GameNoticeCanvas::Build(world.Scene());
    ASSERT_NE(board, nullptr);
    engine::Node* spinner = Find(*board, "spinner");
    // One step first, so that the spinner is already turning when its starting angle is read.
    world.Driver().Step(0.1);
    const float before = spinner->LocalRotation();
    world.Driver().Step(0.1);
    world.Driver().Step(0.1);
    EXPECT_TRUE(spinner->ActiveSelf());
    EXPECT_FALSE(board->Ready());
    // Angles grow anticlockwise, so a smaller value after two more steps means a clockwise turn.
    EXPECT_LT(spinner->LocalRotation(), before);
    world.Publisher().Server().ClearFaults();
}

TEST(NoticeReply, AMissingOrUnreadablePictureListReadsAsEmpty) {
    struct Case {
        const char* text;
        std::size_t images;
    };
    // The list is absent, then a plain string where an array belongs, then an array of one
    // address, a number and null. In the last, just the string counts, which gives 1.
    const Case cases[] = {
        {R"({"errCode":0,"errMsg":"","data":{"createdAt":"2026-12-28"}})", 0},
        {R"({"errCode":0,"data":{"images":"https://a.example/x.png"}})", 0},
        {R"({"errCode":0,"data":{"images":["https://a.example/x.png", 7, null]}})", 1},
    };
    for (const Case& c : cases) {
        const auto reply = Veltra::ReadGameNoticeResponse(c.text);
        ASSERT_TRUE(reply && reply->data) << c.text;
        EXPECT_EQ(reply->data->images.size(), c.images) << c.text;
    }
    // Text that is no JSON gives no reply at all, unlike a readable reply with a faulty list.
    EXPECT_FALSE(Veltra::ReadGameNoticeResponse("<html>").has_value());
}

}  // namespace
