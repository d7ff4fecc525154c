// The entry-point and club pop-ups played by touch from their layout buttons, over a host whose
// entry points and club counts the test sets.

#include "activity_fixture.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/label.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/online/activity/view/daily_entrance_view.h"
#include "game/online/activity/view/daily_interact_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"

namespace {

using activitytest::ActivityGame;
using Tolvo::CurrencyID;
using Tolvo::EntrySource;
using Tolvo::UserClubInteractType;

// Hands out the live game UI by reference and dereferences both pointers unchecked, so call it
// only while a game UI exists.
Tolvo::UIGame& Ui() {
    return *Tolvo::UIManager::Instance()->GameUI();
}

// Asks for activity through the whole hierarchy, so a button that is active itself but sits under
// a hidden page counts as not shown, and a null button counts as not shown too. Where a test cares
// about a node's own flag it calls ActiveSelf instead.
bool Shown(Tolvo::UIButton* button) {
    return button && button->GetNode().ActiveInHierarchy();
}

// Opens a pop-up by its layout button, which comes with the left row at level 2.
bool OpenBy(engine::testing::Driver& driver, Tolvo::UIButton* button, const char* name) {
    // The pointer serves for this check alone, as the tap below goes by name. A button the layout
    // did not bind makes the caller's ASSERT_TRUE fail rather than crash.
    if (!button) {
        return false;
    }
    auto* levels = Tolvo::LevelManager::Instance();
    // Skipped when the level is already 2 or more, so a second pop-up opened in the same test
    // costs neither another level event nor the three-second wait.
    if (levels->CurrentLevel() < 2) {
        // The level is set before the event is raised, so a listener that reads the level manager
        // finds 2 and not the old value.
        levels->SetLevel(2);
        Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnLevelChange, nullptr);
        // Let the quest toast that the new level brings fade before the pop-up's own tips.
        driver.Step(3.0);
    }
    driver.Step();
    // The outcome is kept while the pop-up gets its 0.3 s to open, so callers can look at its
    // state as soon as this returns.
    const bool tapped = driver.Tap(name);
    driver.Step(0.3);
    return tapped;
}

TEST_F(ActivityGame, BothLayoutButtonsComeWithTheLeftRowAndBothPopupsStartHidden) {
    EXPECT_FALSE(Shown(Ui().btnDailyEntrance));
    EXPECT_FALSE(Shown(Ui().btnClub));
    Tolvo::LevelManager::Instance()->SetLevel(2);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnLevelChange, nullptr);
    driver->Step();
    EXPECT_TRUE(Shown(Ui().btnDailyEntrance));
    EXPECT_TRUE(Shown(Ui().btnClub));
    // ActiveSelf reads each pop-up's own flag, so this holds because the pop-up itself is off and
    // not because some parent is hidden.
    EXPECT_FALSE(Ui().dailyEntrancePop->GetNode().ActiveSelf());
    EXPECT_FALSE(Ui().dailyInteractPop->GetNode().ActiveSelf());
}

// The test puts nothing into host.entered, which is what leaves the desktop entry unused. The
// waiting state is then the label, the red alert and the navigate button together, with no claim
// button.
TEST_F(ActivityGame, AnEntryNotUsedTodayWaitsAndTheHostRefusesToAddIt) {
    Tolvo::DailyEntranceView& pop = *Ui().dailyEntrancePop;
    ASSERT_TRUE(OpenBy(*driver, Ui().btnDailyEntrance, "btnDailyEntrance"));
    ASSERT_TRUE(pop.GetNode().ActiveSelf());
    // The desktop host opens on the desktop page alone.
    EXPECT_EQ(pop.CurrentPage(), EntrySource::Desktop);
    // The order is fixed: index 0 is the side bar and index 1 the desktop. The other tests index
    // the list directly and rely on this size and order.
    ASSERT_EQ(pop.pageEntries.size(), 2u);
    const auto& sidebar = pop.pageEntries[0];
    const auto& desktop = pop.pageEntries[1];
    EXPECT_FALSE(Shown(sidebar.tabBtn));
    EXPECT_FALSE(sidebar.pageRoot->ActiveSelf());
    EXPECT_TRUE(desktop.pageRoot->ActiveSelf());
    Tolvo::DailyEntranceRewardView& cell = *desktop.rewardView;
    EXPECT_TRUE(cell.notCompleteLabel->ActiveSelf());
    EXPECT_TRUE(cell.redAlert->ActiveSelf());
    EXPECT_FALSE(Shown(cell.btnClaim));
    ASSERT_TRUE(Shown(pop.btnAutoNavigate));
    EXPECT_EQ(driver->Read("btnAutoNavigate"), "添加到桌面");

    ASSERT_TRUE(driver->Tap("btnAutoNavigate"));
    // No step is made between the tap and these two checks, so the host's refusal must have ended
    // the navigation by the time Tap returns. A flag left set would keep the button disabled for
    // good.
    EXPECT_FALSE(pop.IsAutoNavigating());
    EXPECT_TRUE(pop.btnAutoNavigate->Interactable()) << "enabled again after the answer";
    // The refusal is worded in a toast, which gets 0.3 s to come up before its text is read.
    driver->Run(0.3);
    EXPECT_EQ(driver->Read("msg"), "暂时无法添加此入口");
}

TEST_F(ActivityGame, AnEntryUsedTodayIsClaimedOnceByTouch) {
    // The entry is recorded before the pop-up opens, so the first drawing of the page already
    // offers the claim.
    host.entered.insert(EntrySource::Desktop);
    Tolvo::DailyEntranceView& pop = *Ui().dailyEntrancePop;
    ASSERT_TRUE(OpenBy(*driver, Ui().btnDailyEntrance, "btnDailyEntrance"));
    Tolvo::DailyEntranceRewardView& cell = *pop.pageEntries[1].rewardView;
    ASSERT_TRUE(Shown(cell.btnClaim));
    EXPECT_FALSE(cell.redAlert->ActiveSelf());
    EXPECT_FALSE(Shown(pop.btnAutoNavigate)) << "nothing to add once the entry was used";
    // Taken before the tap so that the check is on the difference: a balance of 5 must become 15,
    // whatever the fixture started with.
    const double gems = Balance(CurrencyID::ShopVipToken);
    // Tapping at the cell's own position picks out this button without relying on a node name,
    // since each page has a reward view with a claim button.
    ASSERT_TRUE(driver->TapAt(cell.btnClaim->GetNode().WorldPosition()));
    driver->Step();
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), gems + 10);
    EXPECT_TRUE(cell.claimedMask->ActiveSelf()) << "the claim event redrew the page";
    EXPECT_FALSE(Shown(cell.btnClaim));

    // The test does not record the entry again, so the claim button comes back through the change
    // of day. Refresh is called by hand because the pop-up has stayed open meanwhile.
    NextDay();
    pop.Refresh();
    EXPECT_TRUE(Shown(cell.btnClaim));
}

TEST_F(ActivityGame, AnEntryWithoutATableRowLosesItsPageAndNoneLeavesNoButton) {
    // The row goes before the pop-up opens, and the desktop row stays, so the checks below can
    // tell a page lost for want of a row from a pop-up that shows no page at all.
    Table().dailyEntranceRewards.erase(Table().dailyEntranceRewards.begin());  // the side bar
    Tolvo::DailyEntranceView& pop = *Ui().dailyEntrancePop;
    ASSERT_TRUE(OpenBy(*driver, Ui().btnDailyEntrance, "btnDailyEntrance"));
    EXPECT_FALSE(pop.pageEntries[0].rewardView->GetNode().ActiveSelf());
    EXPECT_FALSE(pop.pageEntries[0].pageRoot->ActiveSelf());
    EXPECT_TRUE(pop.pageEntries[1].pageRoot->ActiveSelf());

    // With the pop-up still open the table loses its last row. Refresh must cope with having no
    // page to select, and then has no entry to offer a navigate button for.
    Table().dailyEntranceRewards.clear();
    pop.Refresh();
    EXPECT_FALSE(Shown(pop.btnAutoNavigate));
}

TEST_F(ActivityGame, ClubTasksShowTheirProgressAndAreClaimedByTouch) {
    host.answerClub = false;  // the host answers a moment after the pop-up opens
    Tolvo::DailyInteractView& pop = *Ui().dailyInteractPop;
    ASSERT_TRUE(OpenBy(*driver, Ui().btnClub, "btnClub"));
    ASSERT_TRUE(pop.GetNode().ActiveSelf());
    EXPECT_TRUE(pop.blockMask->ActiveSelf()) << "the list waits for the host";
    // The host holds the callback instead of calling it, which is what keeps the mask up. Without
    // a held callback the call further down would throw.
    ASSERT_TRUE(host.pendingClub);
    Tolvo::UserClubDataRsp counts;
    // Join is over its target of 1 and Comment over its target of 1, while Like is left out. The
    // text caps the first two, so 7 reads as 1/1, and a type missing from the reply counts as 0,
    // so Like reads 0/3.
    counts.dataList = std::vector<Tolvo::UserClubInteractData>{{UserClubInteractType::Join, 7},
                                                               {UserClubInteractType::Comment, 2}};
    // The holder is emptied before the callback runs, so the answer is given once and a new
    // request made from inside the callback would not be wiped afterwards.
    std::exchange(host.pendingClub, {})(counts);
    driver->Step();
    EXPECT_FALSE(pop.blockMask->ActiveSelf());
    // The list keeps four entries even when the host has no posts; the fourth is merely hidden, so
    // the indexes are the same on both platforms.
    ASSERT_EQ(pop.entries.size(), 4u);
    auto& join = *pop.entries[0];
    auto& like = *pop.entries[1];
    auto& comment = *pop.entries[2];
    EXPECT_FALSE(pop.entries[3]->GetNode().ActiveSelf()) << "this host has no posts";
    EXPECT_EQ(join.desc->ShownText(), "加入仙友会 (1/1)");
    EXPECT_EQ(comment.desc->ShownText(), "在仙友会评论1次 (1/1)");
    EXPECT_EQ(like.desc->ShownText(), "为仙友会的帖子点赞3次 (0/3)");
    // A finished task shows the claim button and an unfinished one the go button; the two checks
    // on each cell make sure they never appear together.
    EXPECT_TRUE(Shown(comment.btnClaim));
    EXPECT_FALSE(Shown(comment.btnGo));
    EXPECT_TRUE(Shown(like.btnGo));
    EXPECT_FALSE(Shown(like.btnClaim));

    // The comment task pays in ShopRefreshToken, so that balance is the one compared. The cell at
    // index 2 is named task3, as the names count from 1.
    const double tokens = Balance(CurrencyID::ShopRefreshToken);
    // Each cell has its own claim button, named by its cell.
    ASSERT_TRUE(driver->Tap("task3/btnClaim"));
    driver->Step();
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), tokens + 2);
    EXPECT_TRUE(comment.claimedMask->ActiveSelf());
    EXPECT_EQ(comment.desc->ShownText(), "在仙友会评论1次 (1/1)");
    EXPECT_FALSE(Shown(comment.btnClaim));
}

TEST_F(ActivityGame, AFailedClubRefreshExplainsItsCode) {
    Tolvo::DailyInteractView& pop = *Ui().dailyInteractPop;
    ASSERT_TRUE(OpenBy(*driver, Ui().btnClub, "btnClub"));
    // Set after opening, so the failure belongs to the refresh alone and the request made on
    // opening is not affected.
    host.club.code = -2;
    ASSERT_TRUE(driver->Tap("btnRefresh"));
    // A failed answer must lift the mask as a good one does, or the player would be left with a
    // blocked list.
    EXPECT_FALSE(pop.blockMask->ActiveSelf());
    driver->Run(0.3);
    EXPECT_EQ(driver->Read("msg"), "未获得仙友会数据授权");

    ASSERT_TRUE(driver->Tap("btnTips"));
    EXPECT_TRUE(pop.tipsPanel->ActiveSelf());
    ASSERT_TRUE(driver->Tap("btnCloseTips"));
    EXPECT_FALSE(pop.tipsPanel->ActiveSelf());
    // The tips panel is closed first, and entering the club then closes the whole pop-up along
    // with it.
    ASSERT_TRUE(driver->Tap("btnEnterClub"));
    EXPECT_FALSE(pop.GetNode().ActiveSelf());
}

// On the phone none of the host branches apply: the entrance opens on the side-bar page with
// both tabs, and the club lists the post task too.
class ActivityOnPhone : public ActivityGame {
protected:
    // A virtual call made in the base constructor would not reach this override, so the fixture
    // has to ask for the host after construction. The first assertion of the test below proves
    // that the platform took effect.
    Tolvo::PlatformID Host() const override { return Tolvo::PlatformID::AndroidNative; }
};

TEST_F(ActivityOnPhone, TheSideBarPageComesFirstAndThePostTaskIsListed) {
    ASSERT_EQ(Tolvo::PlatformSDK::ID(), Tolvo::PlatformID::AndroidNative);
    Tolvo::DailyEntranceView& entrance = *Ui().dailyEntrancePop;
    ASSERT_TRUE(OpenBy(*driver, Ui().btnDailyEntrance, "btnDailyEntrance"));
    EXPECT_EQ(entrance.CurrentPage(), EntrySource::QuickAccess);
    const auto& sidebar = entrance.pageEntries[0];
    const auto& desktop = entrance.pageEntries[1];
    EXPECT_TRUE(Shown(sidebar.tabBtn));
    EXPECT_TRUE(Shown(desktop.tabBtn));
    EXPECT_TRUE(sidebar.pageRoot->ActiveSelf());
    EXPECT_FALSE(desktop.pageRoot->ActiveSelf());
    EXPECT_TRUE(sidebar.rewardView->notCompleteLabel->ActiveSelf());
    EXPECT_FALSE(Shown(sidebar.rewardView->btnClaim));
    EXPECT_EQ(driver->Read("btnAutoNavigate"), "前往侧边栏");
    ASSERT_TRUE(driver->Tap("btnAutoNavigate"));
    driver->Run(0.3);
    EXPECT_EQ(driver->Read("msg"), "暂时无法添加此入口");

    // Both tabs exist here, so the desktop page is reached by touch. The selected page, the two
    // roots and the button's wording must all change together.
    ASSERT_TRUE(driver->TapAt(desktop.tabBtn->GetNode().WorldPosition()));
    driver->Step();
    EXPECT_EQ(entrance.CurrentPage(), EntrySource::Desktop);
    EXPECT_TRUE(desktop.pageRoot->ActiveSelf());
    EXPECT_FALSE(sidebar.pageRoot->ActiveSelf());
    EXPECT_EQ(driver->Read("btnAutoNavigate"), "添加到桌面");
    // The entrance pop-up is closed and given time to go before the club button is tapped, so that
    // it does not cover the button.
    entrance.Close();
    driver->Step(0.3);

    host.answerClub = false;  // the host answers once the pop-up is up
    Tolvo::DailyInteractView& club = *Ui().dailyInteractPop;
    ASSERT_TRUE(OpenBy(*driver, Ui().btnClub, "btnClub"));
    ASSERT_TRUE(host.pendingClub);
    Tolvo::UserClubDataRsp counts;
    // Post alone is reported, with its target of 1 met. Join is missing from the reply and so
    // stays at the go button.
    counts.dataList = std::vector<Tolvo::UserClubInteractData>{{UserClubInteractType::Post, 1}};
    std::exchange(host.pendingClub, {})(counts);
    driver->Step();
    ASSERT_EQ(club.entries.size(), 4u);
    auto& post = *club.entries[3];
    ASSERT_TRUE(post.GetNode().ActiveSelf());
    EXPECT_EQ(post.desc->ShownText(), "在仙友会发帖1次 (1/1)");
    EXPECT_FALSE(Shown(club.entries[0]->btnClaim)) << "no join reported";
    EXPECT_TRUE(Shown(club.entries[0]->btnGo));
    const double tokens = Balance(CurrencyID::ShopVipToken);
    // task4 is the cell at index 3. It pays 5 in ShopVipToken, unlike the comment task, which pays
    // in ShopRefreshToken.
    ASSERT_TRUE(driver->Tap("task4/btnClaim"));
    driver->Step();
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), tokens + 5);
    EXPECT_TRUE(post.claimedMask->ActiveSelf());
}

}  // namespace
