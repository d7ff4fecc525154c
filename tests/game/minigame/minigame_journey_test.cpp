#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/ui/label.h"
#include "game/minigame/minigame_fixture.h"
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

float Distance(const GestureParryBullet* bullet) {
    const base::Vec2 p = bullet->Position();
    return std::sqrt(p.x * p.x + p.y * p.y);
}

// At level 2: open the collection, play the duel with the mouse until the incense burns out,
// seeing combos, perfect and multiple parries, read the result and return to the main screen.
TEST_F(MiniGameTest, APlayerDuelsWithTheMouseFromTheCollectionToTheResult) {
    ASSERT_TRUE(Shown(ui->btnMinigames));
    ASSERT_TRUE(Tap(*ui->btnMinigames));
    driver->Run(0.4);
    auto& cards = ui->minigameCollectionsPop->mMinigameViews;
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(driver->Read("titleName"), "剑意御符");
    for (std::size_t i = 1; i < cards.size(); ++i) {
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
    Heard revives(GameEvent::GP_OnRevive);
    // A quick hand: the rune of the bullet that will arrive first, drawn so that it is released
    // when the bullet is just inside the close guard.
    for (int frame = 0; frame < 60 * 140 && runtime->CurrentState() != State::GameOver; ++frame) {
        if (Shown(Board().revivePopRoot)) {
            ASSERT_TRUE(Tap(*Board().btnReviveConfirm));
        }
        const GestureParryBullet* next = nullptr;
        for (const GestureParryBullet* bullet : runtime->ActiveBullets()) {
            if (bullet->State == GestureParryBullet::BulletState::Flying &&
                (!next || Distance(bullet) < Distance(next))) {
                next = bullet;
            }
        }
        const double strokeTime = 14.0 / 60 * driver->GetScene().TimeScale();
        if (runtime->CurrentState() == State::Playing && next &&
            Distance(next) - next->Speed() * strokeTime < 0.9f) {
            DrawGesture(next->BindingData.name);
        } else {
            driver->Step();
        }
    }
    ASSERT_EQ(runtime->CurrentState(), State::GameOver);
    driver->Run(1.3);
    EXPECT_GT(runtime->TotalParries, 20);
    EXPECT_TRUE(std::any_of(combos.combos.begin(), combos.combos.end(),
                            [](const auto& c) { return c.isCombo; }));
    EXPECT_GT(perfects.count, 0);
    EXPECT_GT(multis.count, 0);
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

// A play of 8000 opens the day's reward: claimed free, then again after an advertisement; the
// badge clears; the next day it is back and the claim is closed again.
TEST_F(MiniGameTest, TheDailyRewardIsClaimedTwiceAndReturnsTheNextDay) {
    EnterByTaps();
    Config().gameTime = 1;
    StartByTap();
    runtime->Score = 8000;
    driver->Run(2.5);
    ASSERT_TRUE(Tap(*Board().resultPanel->btnContinue));
    driver->Run(0.3);

    driver->Run(1.2);
    EXPECT_EQ(Badge(), 1);
    ASSERT_TRUE(Tap(*ui->btnMinigames));
    driver->Run(0.4);
    MiniGameEntryView* card = ui->minigameCollectionsPop->mMinigameViews.front();
    ASSERT_TRUE(Shown(card->btnCliam));
    Heard grants(GameEvent::GrantResource);
    ASSERT_TRUE(Tap(*card->btnCliam));
    EXPECT_EQ(grants.count, 3);
    EXPECT_EQ(manager->GetDailyRewardState(MiniGameID::GestureParry),
              MiniGameRewardState::ClaimableSecond);
    ASSERT_TRUE(Shown(card->btnCliam));
    const int adsBefore = minigametest::MiniGameAdapter::requests;
    ASSERT_TRUE(Tap(*card->btnCliam));
    EXPECT_EQ(minigametest::MiniGameAdapter::requests, adsBefore + 1);
    EXPECT_EQ(grants.count, 6);
    EXPECT_FALSE(Shown(card->btnCliam));
    EXPECT_TRUE(Shown(card->claimedMask));
    EXPECT_FALSE(Shown(card->alertDot));
    driver->Run(1.2);
    EXPECT_EQ(Badge(), 0);

    Start(24 * 3600);
    EXPECT_EQ(manager->GetDailyRewardState(MiniGameID::GestureParry),
              MiniGameRewardState::NotComplete);
    driver->Run(1.2);
    EXPECT_EQ(Badge(), 1);
}

}  // namespace
