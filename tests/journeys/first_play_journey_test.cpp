// A first start as a player meets it: the loading view, the music, a minion tapped dead with its
// damage numbers, loot and coin, auto-attack switched on by the advertisement, and a quit after
// which the coin is still there.

#include <gtest/gtest.h>

#include <string>

#include "base/text_format.h"
#include "engine/scene/camera.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/combat_fixture.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/view/battle_view.h"
#include "game/combat/view/idle_enemy_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/localization/localization.h"

namespace {

using Tolvo::BattleManager;
using Tolvo::CurrencyID;

struct FirstPlay : progressiontest::GameScreenTest {
    void SetUp() override {}  // the journey watches the start itself

    static double Coin() {
        return Tolvo::WalletManager::Instance()->GetBalance(CurrencyID::Coin).ToDouble();
    }
    // Taps the battle until the current minion has died; the number of taps it took.
    int TapMinionDead() {
        combattest::EventSpy<> dead(Tolvo::GameEvent::OnEnemyDead);
        int taps = 0;
        for (; taps < 60 && dead.count == 0; ++taps) {
            EXPECT_TRUE(driver->Tap("battleTouch"));
            driver->Run(1.05);  // the cooldown of a bare-handed hero
        }
        EXPECT_EQ(dead.count, 1);
        return taps;
    }
};

TEST_F(FirstPlay, LoadingViewMusicATappedKillAndTheCoinKeptOverAQuit) {
    // The loading view shows while the game starts, and is gone once it plays.
    driver = std::make_unique<engine::testing::Driver>(
        engine::testing::DriverOptions{.dataDir = folder.Path()});
    Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
    game = &Tolvo::BuildGameScene(driver->GetScene(), {.skipCloud = true});
    bool loadingSeen = false;
    std::string lastTitle;
    for (int i = 0; i < 600 && game->CurrentGameState() != Tolvo::GameState::Playing; ++i) {
        driver->Step();
        if (driver->Find("loadingView")) {
            loadingSeen = true;
            lastTitle = driver->Read("titleText");
        }
    }
    ASSERT_EQ(game->CurrentGameState(), Tolvo::GameState::Playing);
    EXPECT_TRUE(loadingSeen);
    EXPECT_EQ(lastTitle, Tolvo::LocalizationSystem::Localization::Get("bootstrap_stage_4"));
    driver->Run(1.0);
    EXPECT_EQ(driver->Find("loadingView"), nullptr);
    auto* sfx = Tolvo::SFXManager::Instance();
    EXPECT_EQ(sfx->CurrentBGMName(), sfx->DefaultLooperMusic());
    ui = Tolvo::UIManager::Instance()->GameUI();
    ASSERT_NE(ui, nullptr);
    if (ui->dailyCheckinPop && ui->dailyCheckinPop->GetNode().ActiveSelf()) {
        ui->dailyCheckinPop->OnClickClose();
        driver->Run(0.4);
    }
    Tolvo::GuideManager::Instance()->CompleteAllGuides();
    driver->Run(0.5);

    // Tapping a minion dead: each hit floats a number, the loot flies and is picked up, the coin
    // rises with a pop-up over the pick-up, and the next minion stands within 0.8 s.
    Tolvo::IdleEnemyView& minion = *ui->battle->minionView;
    combattest::EventSpy<Tolvo::EvtArg_Loot> loot(Tolvo::GameEvent::OnLoot);
    combattest::EventSpy<> spawned(Tolvo::GameEvent::OnEnemySpawn);
    const double before = Coin();
    ASSERT_TRUE(driver->Tap("battleTouch"));
    driver->Step();
    EXPECT_FALSE(minion.damagePopup.GetActiveItems().empty()) << "a damage number";
    driver->Run(1.05);
    TapMinionDead();
    driver->Run(0.85);
    EXPECT_EQ(spawned.count, 1) << "a new minion 0.8 s after the kill";
    const BattleManager& battle = *BattleManager::Instance();
    EXPECT_EQ(battle.CurrentEnemy().CurrentHP, battle.CurrentEnemy().MaxHP);
    for (int i = 0; i < 40 && loot.count == 0; ++i) {
        driver->Run(0.1);
    }
    ASSERT_GE(loot.count, 1);
    const auto popups = ui->rewardPopup->GetActiveItems();
    ASSERT_FALSE(popups.empty()) << "the coin rises from the loot";
    const base::Vec3 picked = loot.payloads.front().wpos;
    const base::Vec2 expected = engine::Camera::Main()->WorldToScene({picked.x, picked.y});
    const base::Vec2 shown = popups.front()->WorldPosition();
    EXPECT_NEAR(shown.x, expected.x, 1.f);
    EXPECT_NEAR(shown.y, expected.y, 90.f) << "it rises from where the loot was picked up";
    EXPECT_TRUE(shown.x > 0 && shown.x < 700 && shown.y > 0 && shown.y < 1500);
    EXPECT_GT(Coin(), before);
    driver->Run(0.5);
    EXPECT_EQ(driver->Read("coinCount"), base::FormatFixed(base::BigDouble(Coin()), 0));

    // Before level 3 the advertisement switches auto-attack on: the minion then loses health
    // without a tap.
    ASSERT_FALSE(Tolvo::LevelManager::Instance()->IsAutoAtkUnlocked());
    ASSERT_TRUE(driver->Tap("btnPreAutoAtk"));
    driver->Run(0.5);
    EXPECT_EQ(driver->Find("btnPreAutoAtk"), nullptr) << "the offer goes once taken";
    const base::BigDouble health = battle.CurrentEnemy().CurrentHP;
    driver->Run(3.0);
    EXPECT_TRUE(battle.CurrentEnemy().CurrentHP < health || spawned.count > 1);

    // Quitting writes the coin; the next start finds it.
    const double kept = Coin();
    driver->GetScene().NotifyQuit();
    Start(5);
    EXPECT_EQ(Coin(), kept);
    EXPECT_EQ(driver->Read("coinCount"), base::FormatFixed(base::BigDouble(kept), 0));
}

}  // namespace
