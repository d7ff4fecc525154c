#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "engine/ui/label.h"
#include "game/minigame/minigame_fixture.h"
#include "game/progression/offline/view/offline_reward_panel.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/alerts/alert_node.h"
#include "game/ui/framework/ui_button.h"

namespace {

using namespace Tolvo;
using minigametest::Heard;
using minigametest::MiniGameTest;
using State = GestureParryRuntime::State;

// The count on the main screen's mini-game badge.
int Badge() {
    const AlertNode* node = AlertManager::Instance()->FindNode(AlertDefine::MiniGame_Entrance);
    return node ? node->TotalCount() : -1;
}

// What a button reads.
std::string Caption(const UIButton& button) {
    const auto label = button.label.lock();
    return label ? label->ShownText() : std::string("(no caption)");
}

// The lowest and highest scene height a node covers.
std::pair<float, float> HeightSpan(const engine::Node& node) {
    const engine::Rect rect = node.LocalRect();
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const base::Vec2 corner : {base::Vec2{rect.xMin, rect.yMin},
                                    {rect.xMax(), rect.yMin},
                                    {rect.xMin, rect.yMax()},
                                    {rect.xMax(), rect.yMax()}}) {
        const float y = node.LocalToScene(corner).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    return {low, high};
}

// At level 2: open the collection, play the duel with the mouse until the incense burns out,
// seeing combos, perfect and multiple parries, read the result and return to the main screen.
TEST_F(MiniGameTest, APlayerDuelsWithTheMouseFromTheCollectionToTheResult) {
    // Below level 2 there is no way in.
    LevelManager::Instance()->SetLevel(1);
    ui->HandleLevelHooks(false);
    driver->Run(0.2);
    EXPECT_FALSE(Shown(ui->btnMinigames));
    LevelManager::Instance()->SetLevel(2);
    ui->HandleLevelHooks(false);
    driver->Run(0.2);
    ASSERT_TRUE(Shown(ui->btnMinigames));
    ASSERT_TRUE(Tap(*ui->btnMinigames));
    driver->Run(0.4);
    auto& cards = ui->minigameCollectionsPop->mMinigameViews;
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(driver->Read("titleName"), "剑意御符");
    for (std::size_t i = 1; i < cards.size(); ++i) {
        // Placeholders are titled by their place.
        ASSERT_NE(cards[i]->titleName, nullptr);
        EXPECT_TRUE(Shown(cards[i]->titleName));
        EXPECT_EQ(cards[i]->titleName->ShownText(), i == 1 ? "未启之局·贰" : "未启之局·叁");
        EXPECT_FALSE(Shown(cards[i]->activeRoot));
        EXPECT_TRUE(Shown(cards[i]->inDevelopmentRoot));
        EXPECT_FALSE(Shown(cards[i]->btnCliam));
        EXPECT_FALSE(Shown(cards[i]->alertDot));
    }
    EXPECT_TRUE(Shown(cards[0]->alertDot));  // today's challenge is still open
    EXPECT_FALSE(Shown(cards[0]->btnCliam));
    ASSERT_TRUE(Tap(*cards[0]->btnEnter));
    driver->Run(0.4);
    ASSERT_TRUE(manager->IsMiniGameRunning());
    EXPECT_FALSE(ui->GetNode().ActiveSelf());
    StartByTap();

    Heard combos(GameEvent::GP_OnCombo);
    Heard perfects(GameEvent::GP_OnPerfectParry);
    Heard multis(GameEvent::GP_OnMultiParry);
    // What the player reads on the board, not only what the game announces.
    std::set<std::string> seen[3];
    PlayByHand([&] {
        GestureInfoPop* labels[] = {Board().combo, Board().prefectParry, Board().multiParry};
        for (int i = 0; i < 3; ++i) {
            if (Shown(labels[i]) && labels[i]->info && !labels[i]->info->ShownText().empty()) {
                seen[i].insert(labels[i]->info->ShownText());
            }
        }
    });
    ASSERT_EQ(runtime->CurrentState(), State::GameOver);
    driver->Run(1.3);
    EXPECT_GT(runtime->TotalParries, 20);
    EXPECT_TRUE(std::any_of(combos.combos.begin(), combos.combos.end(),
                            [](const auto& c) { return c.isCombo; }));
    EXPECT_GT(perfects.count, 0);
    EXPECT_GT(multis.count, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(seen[i].empty()) << "label " << i << " never shown";
    }
    EXPECT_GT(runtime->Score, 0);

    ASSERT_TRUE(Shown(Board().resultPanel->root));
    EXPECT_EQ(driver->Read("resultScore"), "总分 " + std::to_string(runtime->Score));
    EXPECT_EQ(Record().today_high_score, runtime->Score);
    ASSERT_TRUE(Tap(*Board().resultPanel->btnContinue));
    driver->Run(0.3);
    EXPECT_FALSE(manager->IsMiniGameRunning());
    EXPECT_TRUE(ui->GetNode().ActiveSelf());
    EXPECT_TRUE(Shown(ui->btnMinigames));
}

// A play of 8000 or more, drawn by hand, opens the day's reward: claimed free, then again after
// an advertisement (one closed early changes nothing); the badge clears. The next day the badge is
// back and the card shows the challenge open again.
TEST_F(MiniGameTest, TheDailyRewardIsClaimedTwiceAndReturnsTheNextDay) {
    EnterByTaps();
    StartByTap();
    PlayByHand();
    ASSERT_GE(runtime->Score, Config().highScoreChallenge);
    driver->Run(1.3);
    ASSERT_TRUE(Shown(Board().resultPanel->root));
    ASSERT_TRUE(Tap(*Board().resultPanel->btnContinue));
    driver->Run(1.5);
    EXPECT_EQ(Badge(), 1);

    ASSERT_TRUE(Tap(*ui->btnMinigames));
    driver->Run(0.4);
    MiniGameEntryView* card = ui->minigameCollectionsPop->mMinigameViews.front();
    EXPECT_EQ(driver->Read("conditionDesc"),
              "今日最高：" + std::to_string(runtime->Score) + " / 目标：8000");
    ASSERT_TRUE(Shown(card->btnCliam));
    // Every reward's name ends above the claim button and the seal that takes its place.
    driver->GetScene().Layout();
    ASSERT_EQ(card->mRewardItems.size(), 3u);
    for (const MiniGameRewardItemView* item : card->mRewardItems) {
        const float nameBottom = HeightSpan(item->itemName->GetNode()).first;
        EXPECT_GT(nameBottom, HeightSpan(card->btnCliam->GetNode()).second);
        EXPECT_GT(nameBottom, HeightSpan(*card->claimedMask).second);
        EXPECT_FALSE(item->itemName->Text().empty());
    }
    const engine::Node* adMark = card->btnCliam->GetNode().FindRecursive("icon");
    ASSERT_NE(adMark, nullptr);
    EXPECT_EQ(Caption(*card->btnCliam), "领取");
    EXPECT_FALSE(Shown(adMark));
    Heard grants(GameEvent::GrantResource);
    const int adsAtFirst = minigametest::MiniGameAdapter::requests;
    ASSERT_TRUE(Tap(*card->btnCliam));
    EXPECT_EQ(minigametest::MiniGameAdapter::requests, adsAtFirst);  // the first is free
    EXPECT_EQ(grants.count, 3);
    EXPECT_EQ(manager->GetDailyRewardState(MiniGameID::GestureParry),
              MiniGameRewardState::ClaimableSecond);
    ASSERT_TRUE(Shown(card->btnCliam));
    EXPECT_EQ(Caption(*card->btnCliam), "再领一份");
    EXPECT_TRUE(Shown(adMark));

    const int adsBefore = minigametest::MiniGameAdapter::requests;
    minigametest::MiniGameAdapter::cancel = true;
    ASSERT_TRUE(Tap(*card->btnCliam));
    EXPECT_EQ(minigametest::MiniGameAdapter::requests, adsBefore + 1);
    EXPECT_EQ(grants.count, 3);
    EXPECT_EQ(manager->GetDailyRewardState(MiniGameID::GestureParry),
              MiniGameRewardState::ClaimableSecond);
    EXPECT_TRUE(Shown(card->btnCliam));
    EXPECT_FALSE(Shown(card->claimedMask));

    minigametest::MiniGameAdapter::cancel = false;
    ASSERT_TRUE(Tap(*card->btnCliam));
    EXPECT_EQ(minigametest::MiniGameAdapter::requests, adsBefore + 2);
    EXPECT_EQ(grants.count, 6);
    EXPECT_FALSE(Shown(card->btnCliam));
    EXPECT_TRUE(Shown(card->claimedMask));
    EXPECT_FALSE(Shown(card->alertDot));
    driver->Run(1.2);
    EXPECT_EQ(Badge(), 0);

    Start(24 * 3600);
    driver->Run(1.2);
    EXPECT_EQ(Badge(), 1);
    // The player takes the night's earnings first.
    if (Shown(ui->offlineRewardPop)) {
        ASSERT_TRUE(driver->Tap("btnFreeCollect"));
        driver->Run(0.4);
    }
    ASSERT_TRUE(Tap(*ui->btnMinigames));
    driver->Run(0.4);
    ASSERT_FALSE(ui->minigameCollectionsPop->mMinigameViews.empty());
    card = ui->minigameCollectionsPop->mMinigameViews.front();
    EXPECT_TRUE(Shown(card->alertDot));
    EXPECT_FALSE(Shown(card->btnCliam));
    EXPECT_FALSE(Shown(card->claimedMask));
    EXPECT_EQ(driver->Read("conditionDesc"), "今日最高：0 / 目标：8000");
}

}  // namespace
