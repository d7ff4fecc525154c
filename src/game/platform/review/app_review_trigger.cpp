/*
 * Schedules the rating prompt from two sides: OnFrame watches play time and cooldown for repeat
 * prompts, while OnConfirmBossResult gives the first prompt and releases one held back during a
 * boss challenge. Both end in ShowPrompt, and the panel reports back through the OnPlayer methods,
 * which update the saved record. mIsChecking gates the per-frame test: it drops when a prompt is
 * due and rises again in Init or after a postponement. Init must run before any of this works,
 * since it starts both the clock and the listening.
 */
#include "game/platform/review/app_review_trigger.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/online/network_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "sdk/store_services/google_manager.h"

namespace Tolvo {

namespace {

constexpr double kSecondsPerMinute = 60;

}  // namespace

// Creates an empty record on first use, and returns null while the save or its platform part is
// absent. The pointer leads into the save data, so callers fetch it anew instead of keeping it
// across a replacement of the record.
AskReviewSave* AppReviewTrigger::Record() {
    SaveManager* save = SaveManager::Instance();
    if (!save || !save->Data() || !save->Data()->platform) {
        return nullptr;
    }
    auto& platform = *save->Data()->platform;
    if (!platform.ask_review) {
        platform.ask_review = AskReviewSave{};
    }
    return &*platform.ask_review;
}

void AppReviewTrigger::MarkDirty() {
    if (SaveManager* save = SaveManager::Instance()) {
        save->MarkDirty();
    }
}

// Used for play time within the session; the cooldown in days uses server time, because it is
// saved and compared across launches.
double AppReviewTrigger::RealNow() const {
    return GetScene().RealTime();
}

void AppReviewTrigger::Init() {
    mSessionStartTime = RealNow();
    mPendingShow = false;
    mIsChecking = true;
    EventManager::StartListening(GameEvent::OnConfirmBossResult, this,
                                 &AppReviewTrigger::OnConfirmBossResult);
}

void AppReviewTrigger::OnDestroy() {
    EventManager::StopListening(GameEvent::OnConfirmBossResult, this,
                                &AppReviewTrigger::OnConfirmBossResult);
}

void AppReviewTrigger::OnFrame(double) {
    if (!mIsChecking) {
        return;
    }
    const AskReviewSave* record = Record();
    // Checking stays on, so the test is repeated next frame once the save is there.
    if (!record) {
        return;
    }
    if (record->has_recommended) {
        mIsChecking = false;
        return;
    }
    // Zero postponements means the first prompt is still due, and that one belongs to
    // OnConfirmBossResult.
    if (record->recommend_show_count <= 0) {
        return;
    }
    // With the default setting, 30 × 60 gives 1800 seconds.
    if (RealNow() - mSessionStartTime < SESSION_REQUIRED_MINUTES * kSecondsPerMinute) {
        return;
    }
    // Days times ticks needs 64 bits.
    const long long cooldown = static_cast<long long>(DAYS_COOLDOWN) * kTicksPerDay;
    // After one postponement play time alone is enough; from the second on, the default 3 days,
    // 2'592'000'000'000 ticks, must also have passed.
    if (record->recommend_show_count >= 2 &&
        NetworkManager::ServerTime() - record->last_recommend_show_time < cooldown) {
        return;
    }
    TryShow();
}

void AppReviewTrigger::TryShow() {
    // Lowered before showing or waiting, so the prompt is not raised again on each following
    // frame.
    mIsChecking = false;
    if (const BattleManager* battle = BattleManager::Instance();
        battle && battle->CurrentStageState() == BattleStageMode::BossChallenge) {
        mPendingShow = true;
        return;
    }
    ShowPrompt();
}

void AppReviewTrigger::ShowPrompt() {
    base::LogInfo("[AppReviewTrigger] Try Show Custom Review UI!");
    if (UIManager* manager = UIManager::Instance()) {
        if (UIGame* game = manager->GameUI()) {
            game->ToggleSubUI(SUID::AppReview, true);
        }
    }
}

void AppReviewTrigger::OnConfirmBossResult(EventArg arg) {
    // A lost challenge returns before mPendingShow is touched, so a waiting prompt is kept for a
    // later win.
    if (const auto* result = arg.As<EvtArg_BossChallengeResult>(); result && !result->success) {
        return;
    }
    const AskReviewSave* record = Record();
    if (!record || record->has_recommended) {
        return;
    }
    const LevelManager* levels = LevelManager::Instance();
    // With the default of 4, the first prompt needs level 5 or higher. Showing it does not raise
    // the count, a postponement does; until the player answers, a later win can ask again.
    if (record->recommend_show_count == 0 && levels &&
        levels->CurrentLevel() > FIRST_TRIGGER_LEVEL) {
        mIsChecking = false;
        ShowPrompt();
        return;
    }
    if (mPendingShow) {
        mPendingShow = false;
        ShowPrompt();
    }
}

void AppReviewTrigger::OnPlayerClickedRate(std::function<void()> onComplete) {
    if (AskReviewSave* record = Record()) {
        // Recorded before the store flow starts, so the player counts as having rated whatever the
        // store does.
        record->has_recommended = true;
        MarkDirty();
    }
    StartRoutine(RunReviewFlow(std::move(onComplete)));
}

// The store's review flow ends whatever its outcome; without a review service (the desktop
// build) it ends at once, so onComplete runs before this returns.
base::Routine AppReviewTrigger::RunReviewFlow(std::function<void()> onComplete) {
    co_await Veltra::GoogleManager::RequestReview();
    if (onComplete) {
        onComplete();
    }
}

void AppReviewTrigger::OnPlayerClickedLater() {
    if (AskReviewSave* record = Record()) {
        record->recommend_show_count += 1;
        record->last_recommend_show_time = NetworkManager::ServerTime();
        MarkDirty();
    }
    // Restarts the play clock and checking, so the next prompt needs a full session length from
    // this moment, even when there is no record to update.
    mSessionStartTime = RealNow();
    mIsChecking = true;
}

void AppReviewTrigger::OnPlayerRatedLow() {
    if (AskReviewSave* record = Record()) {
        // A low rating sets the same flag as a high one and so ends the prompts too.
        record->has_recommended = true;
        MarkDirty();
    }
}

}  // namespace Tolvo
