// The rating prompt over the running game: when it comes, how a postponement spaces the next one,
// and what each rating does; and the journey from a won boss past level 4 to the prompt by taps.

#include <gtest/gtest.h>

#include "game/combat/battle/battle_events.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/platform/review/app_review_panel.h"
#include "game/platform/review/app_review_trigger.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/popups/ranking_star.h"
#include "game/ui/setting/ui_setting.h"
#include "sdk/core/runtime.h"
#include "sdk/store_services/google_manager.h"
#include "standins/store/store_services_standin.h"

namespace {

using Tolvo::SUID;

// Helpers for walking through the prompt on the running game. Each action is followed by a short
// run of the driver, since panels open and close over the next frames.
class ReviewPrompt : public progressiontest::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // With the guides done, no new-player tip gets in the way of the taps.
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        driver->Run(0.2);
    }
    bool Prompted() const { return ui->IsSubUIActive(SUID::AppReview); }
    // The helpers dereference this without a check, which is why they assert Prompted() first.
    Tolvo::AppReviewPanel* Panel() const {
        return ui->subUIController->GetSubUIInstance<Tolvo::AppReviewPanel>(SUID::AppReview);
    }
    Tolvo::AskReviewSave& Record() {
        return *Tolvo::SaveManager::Instance()->Data()->platform->ask_review;
    }
    // Announces a boss result directly, with no battle fought. The result carries the current
    // level, so AtLevel has to come before it. It is a local passed by address and is gone once
    // this helper returns.
    void Confirm(bool won) {
        Tolvo::EvtArg_BossChallengeResult result{
            Tolvo::LevelManager::Instance()->CurrentLevel(), won, {}};
        Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnConfirmBossResult, &result);
        driver->Run(0.4);
    }
    void AtLevel(int level) {
        Tolvo::BattleManager::Instance()->DebugSetLevel(level);
        driver->Run(0.2);
    }
    // Closes the prompt without rating: a postponement.
    void PutOff() {
        // A failed ASSERT leaves only this helper; the calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(Prompted());
        ASSERT_TRUE(Tap(*Panel()->btnX));
        driver->Run(0.4);
        ASSERT_FALSE(Prompted());
    }
    // Stars count from 1, so Rate(2) taps stars[1]. The confirm button is hidden until a star is
    // chosen, hence the order of the two taps. Whether the prompt has closed is left to the
    // caller.
    void Rate(int stars) {
        ASSERT_TRUE(Prompted());
        ASSERT_TRUE(Tap(*Panel()->stars[static_cast<std::size_t>(stars - 1)]));
        driver->Run(0.1);
        ASSERT_TRUE(Tap(*Panel()->btnGo));
        driver->Run(0.4);
    }
};

// Near misses come before the hit: a win at level 4, forty minutes of play and a loss at level 5
// each leave the prompt away. Only a win at level 5 brings it.
TEST_F(ReviewPrompt, TheFirstPromptNeedsAWonBossPastLevelFour) {
    AtLevel(4);
    Confirm(true);
    EXPECT_FALSE(Prompted());
    driver->Run(40 * 60, 5.0);  // the play clock alone never brings the first one
    EXPECT_FALSE(Prompted());
    AtLevel(5);
    Confirm(false);
    EXPECT_FALSE(Prompted());
    Confirm(true);
    EXPECT_TRUE(Prompted());
}

TEST_F(ReviewPrompt, PostponementsSpaceThePromptsByPlayTimeThenByDays) {
    AtLevel(5);
    Confirm(true);
    PutOff();
    EXPECT_EQ(Record().recommend_show_count, 1);
    driver->Run(29 * 60, 5.0);
    EXPECT_FALSE(Prompted());
    // 29 minutes and 65 seconds make 1805 s, just past the half hour, so the second prompt falls
    // due within this run.
    driver->Run(65, 5.0);
    ASSERT_TRUE(Prompted()) << "the second prompt needs only the play clock";
    PutOff();
    driver->Run(31 * 60, 5.0);
    EXPECT_FALSE(Prompted()) << "the third also needs three days";
    // Moves the wall clock alone; the play time needed was already reached above. The short run
    // after it gives the trigger a chance to look again.
    driver->Clock().JumpWallClock(3 * base::kTicksPerDay);
    driver->Run(1.0);
    EXPECT_TRUE(Prompted());
}

TEST_F(ReviewPrompt, APromptDueDuringABossChallengeWaitsForTheNextWin) {
    AtLevel(5);
    Confirm(true);
    PutOff();
    // 1790 s, ten short of the half hour. The 15 s inside the challenge then carry the play clock
    // past it.
    driver->Run(29 * 60 + 50, 5.0);
    Tolvo::BattleManager::Instance()->StartBossChallenge();
    driver->Run(15, 0.5);
    EXPECT_FALSE(Prompted());
    auto* trigger = game->AppReviewer();
    ASSERT_NE(trigger, nullptr);
    // The due prompt is remembered rather than dropped, and a lost challenge does not release it.
    EXPECT_TRUE(trigger->IsPendingShow());
    Confirm(false);
    EXPECT_FALSE(Prompted());
    Confirm(true);
    EXPECT_TRUE(Prompted());
}

TEST_F(ReviewPrompt, AHighRatingEndsThePromptsForGoodAcrossARestart) {
    AtLevel(5);
    Confirm(true);
    Rate(5);
    EXPECT_FALSE(Prompted()) << "no store review here: the flow ends at once";
    EXPECT_TRUE(Record().has_recommended);
    EXPECT_EQ(Record().recommend_show_count, 0) << "rating is no postponement";
    // The restarted game knows of the rating only through the save, so it is written first.
    Tolvo::SaveManager::Instance()->ForceSave();
    Start(60);
    Tolvo::GuideManager::Instance()->CompleteAllGuides();
    AtLevel(6);
    Confirm(true);
    EXPECT_FALSE(Prompted());
}

// The phone build's store: its review flow answers each step in the frame after the request.
TEST_F(ReviewPrompt, AHighRatingRunsTheStoresReviewFlowAndClosesWhenItEnds) {
    // The test keeps its own shared pointer, so it can still count launches after the environment
    // has moved into the runtime.
    auto store = std::make_shared<standins::StoreServicesStandin>();
    Veltra::Environment env;
    env.scene = &driver->GetScene();
    env.storeServices = store;
    Veltra::Runtime runtime(std::move(env));
    Veltra::GoogleManager::Init();
    AtLevel(5);
    Confirm(true);
    ASSERT_TRUE(Prompted());
    // Tapped by hand instead of through Rate(), whose closing 0.4 s would run past the moment when
    // the prompt still waits for the flow.
    ASSERT_TRUE(Tap(*Panel()->stars[4]));
    driver->Run(0.1);
    ASSERT_TRUE(Tap(*Panel()->btnGo));
    // Goes frame by frame and stops as soon as the flow is launched; the limit of 30 keeps a flow
    // that never starts from hanging the test.
    for (int i = 0; i < 30 && store->ReviewLaunches() == 0; ++i) {
        driver->Step();
    }
    ASSERT_EQ(store->ReviewLaunches(), 1);
    EXPECT_TRUE(Record().has_recommended);
    EXPECT_TRUE(Prompted()) << "the pop-up waits under its loading mask for the flow";
    EXPECT_TRUE(Panel()->loadingMask->ActiveSelf());
    driver->Run(0.4);
    EXPECT_FALSE(Prompted());
    EXPECT_FALSE(Veltra::GoogleManager::HasReviewInfo());
}

TEST_F(ReviewPrompt, ALowRatingOpensTheFeedbackForm) {
    AtLevel(5);
    Confirm(true);
    ASSERT_TRUE(Prompted());
    EXPECT_FALSE(Panel()->btnGo->GetNode().ActiveSelf()) << "no star, no confirm";
    Rate(2);
    EXPECT_FALSE(Prompted());
    // A low rating counts as an answer too and sets the same flag as a high one.
    EXPECT_TRUE(Record().has_recommended);
    auto* setting = dynamic_cast<Tolvo::UISetting*>(
        Tolvo::UIManager::Instance()->Get(Tolvo::PanelID::UISetting));
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->IsShowing());
    EXPECT_TRUE(setting->feedbackRoot->ActiveSelf());
}

TEST_F(ReviewPrompt, AWonBossPastLevelFourBringsThePromptByTaps) {
    AtLevel(5);
    ASSERT_TRUE(driver->Tap("btnBoss"));
    driver->Run(0.3);
    ASSERT_TRUE(driver->Tap("btnConfirm"));
    driver->Run(0.5);
    auto* battle = Tolvo::BattleManager::Instance();
    ASSERT_EQ(battle->CurrentStageState(), Tolvo::BattleStageMode::BossChallenge);
    // With one hit point left, a single tap ends the fight.
    battle->Boss().CurrentHP = 1;
    driver->Run(0.3);
    ASSERT_TRUE(driver->Tap("battleTouch"));
    driver->Run(1.2);
    ASSERT_TRUE(driver->Tap("btnWinContinue"));
    driver->Run(1.2);
    ASSERT_TRUE(driver->Tap("btnNext"));
    driver->Run(0.5);
    EXPECT_TRUE(Prompted());
}

}  // namespace
