// The leaderboard page: opened by touch from the main screen once it is open, the leaders in the
// fixed rows and the rest in the list, the player's own row, the tabs, the score texts and the
// avatars of recycled rows.

#include "leaderboard_fixture.h"

#include <QQuickItem>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/clock.h"
#include "engine/ui/label.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/jump_id.h"
#include "game/online/leaderboard/ranking_table.h"
#include "game/online/leaderboard/view/leaderboard_view.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/widgets/ui_loop_scroller.h"

namespace {

using leaderboardtest::LeaderboardGame;
using Tolvo::LeaderboardUserEntryView;
using Tolvo::LeaderboardView;
using Tolvo::RankingType;

// A missing label reads as an empty string, so a test expecting text fails on the comparison
// instead of crashing on a null pointer.
std::string Shown(const engine::Label* label) {
    return label ? label->ShownText() : std::string();
}

// Adds a way to write a board straight into the ranking manager's cache, so a test picks the
// number of rows and the board's age without seeding the back end. Tests that cache nothing leave
// the page to pull when it opens.
class LeaderboardPage : public LeaderboardGame {
protected:
    LeaderboardView& Page() { return *Ui().leaderboardPop; }
    // A fresh board of `rows` players, as a pull leaves it.
    void Cache(RankingType type, int rows, std::int64_t age = 0) {
        // Row i gets rank i + 1 and score 100 - i: row 0 is "p1" with 100, row 3 is "p4" with 97.
        // The ids all differ and the avatar address stays empty.
        Tolvo::RankingBoardData board;
        board.Type = type;
        for (int i = 0; i < rows; ++i) {
            board.TopList.push_back({"1000000" + std::to_string(10 + i),
                                     "p" + std::to_string(i + 1), "", i + 1, 100.0 - i});
        }
        // Rank -1 stands for a player who is not on the board; the page then writes "未上榜" in the
        // player's own row.
        board.SelfInfo = {MyId(), "me", "", -1, 0};
        // The sync time is in whole Unix seconds, taken from the game's own clock rather than the
        // machine's: ticks since the Unix epoch divided by ticks per second. An age of 600 puts
        // the last pull ten minutes back, and it stays there because that clock stands still
        // between steps.
        board.LastSyncTime =
            (driver->Clock().UtcNow() - base::kUnixEpochTicks) / base::kTicksPerSecond - age;
        // Replaces whatever board of this type was cached before. The page is not told, so one
        // that is already open needs HandleRankingUpdate or an event to draw it.
        Ranking().BoardCaches[type] = board;
    }
};

// Two boards cover both sides of the split. With 2 rows the third fixed row is hidden and the list
// is empty; with 10 rows the fixed rows take ranks 1 to 3 and the list holds the other 7.
TEST_F(LeaderboardPage, TheLeadersFillTheFixedRowsAndTheRestTheList) {
    Cache(RankingType::TotalLevels, 2);
    Page().Show();
    driver->Step();
    ASSERT_EQ(Page().top3s.size(), 3u);
    EXPECT_TRUE(Page().top3s[0]->GetNode().ActiveSelf());
    EXPECT_TRUE(Page().top3s[1]->GetNode().ActiveSelf());
    EXPECT_FALSE(Page().top3s[2]->GetNode().ActiveSelf());
    EXPECT_EQ(Page().scroller->DataCount(), 0);
    EXPECT_EQ(Shown(Page().localPlayerEntry->ranking), "未上榜");

    Cache(RankingType::TotalLevels, 10);
    // Redraws the open page from the board just cached. The third fixed row, hidden a moment ago,
    // has to come back.
    Page().HandleRankingUpdate();
    driver->Step();
    EXPECT_TRUE(Page().top3s[2]->GetNode().ActiveSelf());
    EXPECT_EQ(Shown(Page().top3s[2]->playerName), "p3");
    ASSERT_EQ(Page().scroller->DataCount(), 7);
    // The first item of the list must carry on where the fixed rows stop: rank 4, "p4", score 100
    // - 3 = 97. An offset slip between the two parts would show here.
    const auto& items = Page().scroller->ActiveItems();
    ASSERT_FALSE(items.empty());
    auto* fourth = items.front()->GetComponent<LeaderboardUserEntryView>();
    ASSERT_TRUE(fourth);
    EXPECT_EQ(Shown(fourth->ranking), "4");
    EXPECT_EQ(Shown(fourth->playerName), "p4");
    EXPECT_EQ(Shown(fourth->score), "97");
}

TEST_F(LeaderboardPage, RowsShowRanksNamesAndScoresAsTheBoardWrites) {
    Page().Show();
    driver->Step();
    LeaderboardUserEntryView& row = *Page().localPlayerEntry;
    const std::string fallback = DefaultName();
    // An empty name becomes the default name plus the last four characters of the id: "123456789"
    // gives "6789". A shorter id is used whole, as "42" is, and an empty one adds nothing. Ranks
    // of 0 and below read as unranked.
    const struct {
        int rank;
        std::string nick;
        std::string pid;
        std::string rankText;
        std::string name;
    } cases[] = {{-1, "x", "1", "未上榜", "x"},
                 {0, "x", "1", "未上榜", "x"},
                 {12, "", "123456789", "12", fallback + "6789"},
                 {3, "", "42", "3", fallback + "42"},
                 {3, "", "", "3", fallback},
                 // Another player's name is shown as written, never as markup.
                 {1, "<b>bold</b><img src=x>", "1", "1", "<b>bold</b><img src=x>"}};
    // Setup writes the labels at once, so they are read without a step. No frame runs inside the
    // loop, which also keeps a redraw of the page from overwriting the row between Setup and the
    // checks.
    for (const auto& c : cases) {
        row.Setup(c.rank, c.nick, "", 5, c.pid);
        EXPECT_EQ(Shown(row.ranking), c.rankText) << c.rank;
        EXPECT_EQ(Shown(row.playerName), c.name) << c.pid;
    }
}

TEST_F(LeaderboardPage, ClearTimesReadAsHoursAndMinutesWithHalvesToEven) {
    // Ticks are 100 ns, ten million to the second: 45,000,000,000 ticks are 4,500 seconds, or 75
    // minutes. The two values ending in .5 sit just below one hour (36,000,000,000 ticks), so the
    // direction of rounding decides between "1小时0分钟" and "0小时59分钟". A negative time reads as zero.
    const struct {
        double ticks;
        const char* text;
    } cases[] = {{45'000'000'000.0, "1小时15分钟"},
                 {18'000'000'000.0, "0小时30分钟"},
                 {35'999'999'999.5, "1小时0分钟"},   // rounds up to the even tick
                 {35'999'999'998.5, "0小时59分钟"},  // rounds down to the even tick
                 {-5.0, "0小时0分钟"},
                 {1e300, nullptr}};
    for (const auto& c : cases) {
        const std::string text = LeaderboardView::FormatDuration(c.ticks);
        if (c.text) {
            EXPECT_EQ(text, c.text) << c.ticks;
        } else {
            // 1e300 is far outside the range of a 64-bit integer, so no exact text is expected,
            // just some text.
            EXPECT_FALSE(text.empty());
        }
    }
    // Power scores are rounded to the nearest whole number, not cut off: 1234.6 reads "1235".
    EXPECT_EQ(LeaderboardView::FormatScore(RankingType::HighestPower, 1234.6), "1235");
}

TEST_F(LeaderboardPage, TabsShowACachedBoardWithoutAskingHoweverOld) {
    Cache(RankingType::TotalLevels, 4);
    // Ten minutes old and one row long. The age shows that a tab switch does not refresh by time,
    // and the single row lets the hidden second row prove that the board changed.
    Cache(RankingType::BestClearTime, 1, 600);
    Page().Show();
    driver->Step();
    // Taken after the page has opened, so a pull made by then is not counted against the tabs.
    const std::size_t pulls = Pulls();
    Page().OnClickTab(RankingType::TotalLevels);  // already selected: nothing
    Page().OnClickTab(RankingType::BestClearTime);
    driver->Step();
    EXPECT_EQ(Page().CurrentRankingType(), RankingType::BestClearTime);
    EXPECT_FALSE(Page().top3s[1]->GetNode().ActiveSelf());
    // The cached score of 100 is read as ticks on this board, a hundred-thousandth of a second,
    // hence zero hours and minutes. On the levels board the same number would read "100".
    EXPECT_EQ(Shown(Page().top3s[0]->score), "0小时0分钟");
    // A request sent by the tab switch would need time to reach the back end; without this wait
    // the count could match merely because it was read too early.
    Settle();
    EXPECT_EQ(Pulls(), pulls);

    // A levels update redraws the board on show, whichever it is.
    Page().top3s[0]->ToggleContent(false);
    // The event names the levels board while the clear-time board is on show. The hidden content
    // coming back proves the redraw, and the score still being a duration proves that the board
    // did not switch. The handler runs inside TriggerEvent: the argument lives on the stack and no
    // step follows.
    Tolvo::EvtArg_RankingUpdate update{RankingType::TotalLevels};
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnRankingUpdate, &update);
    EXPECT_TRUE(Page().top3s[0]->contentRoot->ActiveSelf());
    EXPECT_EQ(Shown(Page().top3s[0]->score), "0小时0分钟");
}

// The tint is changed after the page has opened, so a tab switch that wrote a fixed colour instead
// of just the alpha would lose it.
TEST_F(LeaderboardPage, OnlyTheOpacityMarksTheSelectedTabAndTheTintStays) {
    Page().Show();
    driver->Step();
    const base::Color jade{0.2f, 0.6f, 0.4f, 1};
    Tolvo::UIButton* tabs[] = {Page().btnTabLevels, Page().btnTabHighPower, Page().btnTabBestTime};
    for (auto* tab : tabs) {
        tab->icon.SetColor(jade);
    }
    // Gives the tab a board to draw, so the switch needs no pull.
    Cache(RankingType::HighestPower, 1);
    Page().OnClickTab(RankingType::HighestPower);
    // In the same order as the tabs array, with the middle one, HighestPower, selected. Jade
    // starts at alpha 1, so the switch has to write the alpha of the unselected tabs as well.
    const float alphas[] = {LeaderboardView::UNSELECTED_TAB_ALPHA,
                            LeaderboardView::SELECTED_TAB_ALPHA,
                            LeaderboardView::UNSELECTED_TAB_ALPHA};
    for (int i = 0; i < 3; ++i) {
        const base::Color color = tabs[i]->icon.Color();
        EXPECT_NEAR(color.r, jade.r, 1e-3) << i;
        EXPECT_NEAR(color.g, jade.g, 1e-3) << i;
        EXPECT_NEAR(color.b, jade.b, 1e-3) << i;
        EXPECT_NEAR(color.a, alphas[i], 1e-3) << i;
    }
}

TEST_F(LeaderboardPage, ALateAvatarIsNotSetOnARowThatMovedOn) {
    Page().Show();
    driver->Step();
    LeaderboardUserEntryView& row = *Page().top3s[0];
    const std::string slow = backend.BaseUrl() + "/avatar/slow.png";
    // Holds this one picture back by 300 ms, so the reply to the first Setup lands after the reply
    // to the second.
    backend.Server().SetFault(standins::GameBackendStandin::kHost, "/avatar/slow.png",
                              {standins::Fault::Kind::Slow, std::chrono::milliseconds(300)});
    row.Setup(1, "first", slow, 1, "1");
    const std::string fast = backend.BaseUrl() + "/avatar/fast.png";
    row.Setup(2, "second", fast, 1, "2");
    // The slow picture entering the cache is the sign that the late reply has been handled;
    // checking the row earlier would prove nothing. The late picture is kept for later use though
    // its row has moved on.
    ASSERT_TRUE(Until([&] { return Ranking().AvatarCache.contains(slow); }));
    ASSERT_TRUE(Ranking().AvatarCache.contains(fast));
    EXPECT_EQ(row.playerAvatar.Source(), Ranking().AvatarCache.at(fast));

    // A later row of that address takes the kept picture without a download.
    const std::size_t downloads = backend.Server().CountRequests("/avatar/slow.png");
    row.Setup(1, "first", slow, 1, "1");
    EXPECT_EQ(row.playerAvatar.Source(), Ranking().AvatarCache.at(slow));
    EXPECT_EQ(backend.Server().CountRequests("/avatar/slow.png"), downloads);

    // A row without an address shows the default picture, not the last player's.
    row.Setup(3, "third", "", 1, "3");
    // The row showed the slow picture just before this, so a picture left over from the last
    // player would be exactly that one.
    EXPECT_NE(row.playerAvatar.Source(), Ranking().AvatarCache.at(slow));
    EXPECT_FALSE(row.playerAvatar.Source().empty());
}

TEST_F(LeaderboardPage, PlayersWithoutAvatarsKeepAStandInOfTheirOwn) {
    Page().Show();
    driver->Step();
    LeaderboardUserEntryView& row = *Page().top3s[0];
    // Sets the row up without an address and returns the picture it shows at once; no download is
    // involved, so no step is needed.
    const auto standIn = [&](const std::string& pid) {
        row.Setup(1, "p", "", 1, pid);
        return row.playerAvatar.Source();
    };
    const std::vector<std::string>& pictures = Tolvo::RankingManager::Table()->defaultAvatars;
    std::set<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        const std::string pid = "1000000" + std::to_string(10 + i);
        const std::string first = standIn(pid);
        // Puts another player in the row between the two readings, so the second has to work the
        // picture out again and not just find the old one still there.
        standIn("another");
        EXPECT_EQ(standIn(pid), first) << pid;
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), first), pictures.end()) << first;
        seen.insert(first);
    }
    // Twelve ids that differ in their last digits must spread over at least four pictures; a pick
    // that ignored those digits would fail here.
    EXPECT_GE(seen.size(), 4u) << "a board of players without avatars is not one face";

    // The pick depends on the id alone, so a player wears it on every build and device.
    Tolvo::RankingTable three;
    // With no list of pictures the table falls back to this single one.
    three.defaultPlayerAvatar = "none";
    EXPECT_EQ(three.GetDefaultAvatar("abc"), "none");
    three.defaultAvatars = {"a", "b", "c"};
    // Fixed answers for fixed ids pin the way of picking: changing it, or the order of the list,
    // would give players a different face.
    EXPECT_EQ(three.GetDefaultAvatar("abc"), "c");
    EXPECT_EQ(three.GetDefaultAvatar("123456789"), "b");
}

TEST_F(LeaderboardPage, AFailedPullOnOpeningEmptiesTheBoard) {
    // Nothing is cached here, so opening the page has to pull, and the back end answers with
    // status 500.
    backend.Server().SetFault(standins::GameBackendStandin::kHost, "/ranking/pull_board",
                              {standins::Fault::Kind::Status, {}, 500});
    Page().Show();
    // The mask covers the page while the pull is under way, and its going away marks the end of
    // the pull, failed or not. The player's own row is then hidden whole, while a fixed row hides
    // its content.
    ASSERT_TRUE(Until([&] { return !Page().blockMask->ActiveSelf(); }));
    EXPECT_FALSE(Page().localPlayerEntry->GetNode().ActiveSelf());
    EXPECT_FALSE(Page().top3s[0]->contentRoot->ActiveSelf());
    EXPECT_EQ(Page().scroller->DataCount(), 0);
}

TEST_F(LeaderboardPage, TheAuthoriseButtonPullsAgainOrClosesThePageWhenRefused) {
    adapter->authorized = false;
    Cache(RankingType::TotalLevels, 3);
    Page().Show();
    driver->Step();
    ASSERT_TRUE(Page().btnAuthorize->GetNode().ActiveSelf());
    // The cached board is fresh, so the one extra pull counted below can come from the authorise
    // button alone.
    const std::size_t pulls = Pulls();
    ASSERT_TRUE(driver->Tap("btnAuthorize"));
    ASSERT_TRUE(Until([&] { return !Page().btnAuthorize->GetNode().ActiveSelf(); }));
    EXPECT_EQ(Pulls(), pulls + 1) << "the fresh cache was set aside";
    EXPECT_TRUE(Page().GetNode().ActiveSelf());

    // The first grant left authorized true, so it has to be withdrawn before a refusal can be
    // tried. The redraw that follows makes the page look at it again and bring the button back.
    adapter->authorized = false;
    adapter->grant = false;
    Page().HandleRankingUpdate();
    ASSERT_TRUE(driver->Tap("btnAuthorize"));
    driver->Step();
    EXPECT_FALSE(Page().GetNode().ActiveSelf());
}

// The whole way by touch: locked at level 3, open at 4; the player's own row and the leaders
// from the back end; another board by its tab.
TEST_F(LeaderboardGame, ThePlayerOpensTheBoardsPastLevelFourAndSwitchesBoards) {
    // Seeded before the page first opens: the single pull made then fills all three boards, and a
    // player added later would not appear on the tabs.
    SeedBoards();
    backend.Service().AddRankedPlayer("90000077", "mighty", 1, 9.8e6);
    SetLevel(3);
    EXPECT_FALSE(driver->Tap("btnLeaderboard"));
    // The level lock holds on both ways in, the button and the jump.
    EXPECT_FALSE(Tolvo::Game::Instance()->TransferTo(Tolvo::JumpID::RankingView));
    EXPECT_FALSE(Ui().leaderboardPop->GetNode().ActiveSelf());

    SetLevel(4);
    driver->Step();
    ASSERT_TRUE(driver->Tap("btnLeaderboard"));
    LeaderboardView& page = *Ui().leaderboardPop;
    ASSERT_TRUE(page.GetNode().ActiveSelf());
    ASSERT_TRUE(Until([&] { return !page.blockMask->ActiveSelf(); }));
    EXPECT_EQ(Shown(page.leaderboardTitle), "登天榜");
    EXPECT_EQ(Shown(page.top3s[0]->playerName), "player1");
    EXPECT_EQ(Shown(page.top3s[0]->score), "100");
    // The third seeded player has an empty name and the id 90000012, so the row shows the default
    // name with "0012".
    EXPECT_EQ(Shown(page.top3s[2]->playerName), DefaultName() + "0012");
    EXPECT_EQ(page.scroller->DataCount(), 7);
    EXPECT_EQ(Shown(page.localPlayerEntry->playerName), "云游道友") << "the uploaded profile";
    EXPECT_EQ(Shown(page.localPlayerEntry->ranking), "未上榜");

    // One pull brought every board: each tab shows its own without asking again.
    const std::size_t pulls = Pulls();
    ASSERT_TRUE(driver->Tap("btnTabHighPower"));
    driver->Step();
    EXPECT_EQ(page.CurrentRankingType(), RankingType::HighestPower);
    EXPECT_EQ(Shown(page.leaderboardTitle), "神通榜");
    EXPECT_EQ(Shown(page.top3s[0]->playerName), "mighty");
    EXPECT_EQ(Shown(page.top3s[0]->score), "9800000");
    EXPECT_FALSE(page.top3s[1]->GetNode().ActiveSelf());

    ASSERT_TRUE(driver->Tap("btnTabBestTime"));
    driver->Step();
    EXPECT_EQ(page.CurrentRankingType(), RankingType::BestClearTime);
    EXPECT_EQ(Shown(page.leaderboardTitle), "疾风榜");
    EXPECT_EQ(Shown(page.top3s[0]->playerName), "swift");
    EXPECT_EQ(Shown(page.top3s[0]->score), "1小时15分钟");
    EXPECT_FALSE(page.top3s[1]->GetNode().ActiveSelf());

    ASSERT_TRUE(driver->Tap("btnTabLevels"));
    driver->Step();
    EXPECT_EQ(Shown(page.top3s[0]->playerName), "player1");
    EXPECT_EQ(Pulls(), pulls);

    ASSERT_TRUE(driver->Tap("btnX"));
    EXPECT_FALSE(page.GetNode().ActiveSelf());
    EXPECT_TRUE(Tolvo::Game::Instance()->TransferTo(Tolvo::JumpID::RankingView));
    EXPECT_TRUE(page.GetNode().ActiveSelf());
    EXPECT_EQ(page.CurrentRankingType(), RankingType::TotalLevels) << "each opening starts here";
}

// By touch: a pull that fails when the page opens is told in a toast; one that fails on a tab
// switch only empties the board.
TEST_F(LeaderboardGame, AFailedPullIsToldOnOpeningAndQuietOnATabSwitch) {
    SetLevel(4);
    driver->Step();
    backend.Server().SetFault(standins::GameBackendStandin::kHost, "/ranking/pull_board",
                              {standins::Fault::Kind::Status, {}, 500});
    ASSERT_TRUE(driver->Tap("btnLeaderboard"));
    LeaderboardView& page = *Ui().leaderboardPop;
    // The count is part of the condition because the mask alone could also be down before a
    // request has gone out. It also shows that nothing had pulled the boards before the page
    // opened.
    ASSERT_TRUE(Until([&] { return Pulls() == 1 && !page.blockMask->ActiveSelf(); }));
    driver->Run(0.3);
    EXPECT_EQ(driver->Read("msg"), "天榜云雾缭绕，暂时无法查看，请稍后再试");
    EXPECT_FALSE(page.localPlayerEntry->GetNode().ActiveSelf());
    // Each row hides its own content only: the page's frame and tabs stay.
    EXPECT_NE(page.top3s[0]->contentRoot, page.localPlayerEntry->contentRoot);
    EXPECT_NE(driver->Find("btnTabHighPower"), nullptr);

    auto* overlay = Tolvo::UIManager::Instance()->Overlay();
    // Lets the first toast play out. The check for zero tips then makes sure that a toast seen
    // after the tab switch could come from that switch alone.
    driver->Run(6);
    ASSERT_EQ(overlay->PlayingTips() + overlay->QueuedTips(), 0u);
    // The failed pull left no board to show, so this tab has to ask again, unlike tabs whose board
    // is cached. The fault is still set, so the second pull fails too.
    ASSERT_TRUE(driver->Tap("btnTabHighPower"));
    EXPECT_TRUE(page.blockMask->ActiveSelf());
    ASSERT_TRUE(Until([&] { return Pulls() == 2 && !page.blockMask->ActiveSelf(); }));
    driver->Run(0.3);
    EXPECT_EQ(overlay->PlayingTips() + overlay->QueuedTips(), 0u) << "no toast on a switch";
    EXPECT_FALSE(page.localPlayerEntry->GetNode().ActiveSelf());
    EXPECT_FALSE(page.top3s[0]->contentRoot->ActiveSelf());
    EXPECT_EQ(page.scroller->DataCount(), 0);
}

// Levels cleared in play are reported by the level manager; the page then ranks the player.
TEST_F(LeaderboardGame, LevelsClearedInPlayGiveThePlayersOwnRowARank) {
    SeedBoards();
    auto* levels = Tolvo::LevelManager::Instance();
    // Three levels cleared are enough to open the button without SetLevel, and they become the
    // score of 3 on the board.
    for (int i = 0; i < 3; ++i) {
        levels->AdvanceLevel();
    }
    Ui().HandleLevelHooks(false);
    ASSERT_TRUE(
        Until([&] { return backend.Server().CountRequests("/ranking/report_total_levels") > 0; }));
    // The wait above ends when the report reaches the back end; this lets the replies come back
    // before the page pulls, so the board already holds the player.
    Settle();
    ASSERT_TRUE(driver->Tap("btnLeaderboard"));
    LeaderboardView& page = *Ui().leaderboardPop;
    ASSERT_TRUE(page.GetNode().ActiveSelf());
    ASSERT_TRUE(Until([&] { return !page.blockMask->ActiveSelf(); }));
    // Ten seeded players score 91 to 100, so 3 comes eleventh. Eleven rows less the three fixed
    // ones leave 8 in the list.
    EXPECT_EQ(Shown(page.localPlayerEntry->ranking), "11");
    EXPECT_EQ(Shown(page.localPlayerEntry->score), "3");
    EXPECT_EQ(page.scroller->DataCount(), 8) << "the player's row joins the list";
}

// Other players name themselves: a name that looks like markup, the game's own colour tags
// included, reaches the fixed rows and the recycled list as written and is drawn as plain text.
TEST_F(LeaderboardGame, OtherPlayersNamesAreDrawnAsWrittenNeverAsMarkup) {
    // Five names, so the first three land in the fixed rows and the last two in the list, which
    // covers both ways of drawing. "a<<b&amp;" would lose its "amp;" if entities were decoded.
    const std::vector<std::string> names = {"<b>醉里挑灯</b>", "<color=red>赤霄</color>",
                                            "<size=90>大</size>", "<img src=x>", "a<<b&amp;"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        backend.Service().AddRankedPlayer("9000002" + std::to_string(i), names[i], 0,
                                          100.0 - static_cast<double>(i));
    }
    SetLevel(4);
    driver->Step();
    ASSERT_TRUE(driver->Tap("btnLeaderboard"));
    LeaderboardView& page = *Ui().leaderboardPop;
    ASSERT_TRUE(Until([&] { return !page.blockMask->ActiveSelf(); }));
    std::vector<const engine::Label*> shown;
    for (const auto* row : page.top3s) {
        shown.push_back(row->playerName);
    }
    for (auto* item : page.scroller->ActiveItems()) {
        if (auto* row = item->GetComponent<LeaderboardUserEntryView>()) {
            shown.push_back(row->playerName);
        }
    }
    std::vector<std::string> drawn;
    for (const auto* label : shown) {
        ASSERT_TRUE(label && label->GetNode().Item());
        const QQuickItem* item = label->GetNode().Item();
        // 0 is Qt's PlainText. The default, AutoText, would guess from the content and could draw
        // a player's name as markup.
        EXPECT_EQ(item->property("textFormat").toInt(), 0) << Shown(label) << " is drawn plain";
        drawn.push_back(item->property("text").toString().toStdString());
        EXPECT_EQ(Shown(label), drawn.back());
    }
    // Looked up by value, so the order of the list's active items does not matter.
    for (const auto& name : names) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), name), drawn.end()) << name;
    }
}

}  // namespace
