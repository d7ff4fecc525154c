#pragma once
// Decides when the game asks the player to rate it: the first time at a won boss result past an
// early level, then, after each postponement, once enough play time has passed since launch or
// the postponement and, from the third prompt on, enough days of server time since the last one.
// A prompt never interrupts a boss challenge: it waits for the next won result. Once the player
// has rated, it never asks again. The record lives in the save's `platform.ask_review`.
//
// Main thread only.

#include <functional>

#include "base/routine.h"
#include "engine/scene/component.h"
#include "game/core/event_arg.h"

namespace Tolvo {

struct AskReviewSave;

class AppReviewTrigger : public engine::Component {
public:
    static constexpr long long kTicksPerDay = 864'000'000'000LL;

    // Scene settings.
    int FIRST_TRIGGER_LEVEL = 4;
    float SESSION_REQUIRED_MINUTES = 30;
    int DAYS_COOLDOWN = 3;

    // Starts the play clock and checking; called at the end of entering and after the review
    // record was replaced. Listening is held once however often it runs.
    void Init();

    // The rating pop-up's answers: rated high (the store's review flow, then onComplete), rated
    // low, or closed without rating (a postponement).
    void OnPlayerClickedRate(std::function<void()> onComplete);
    void OnPlayerClickedLater();
    void OnPlayerRatedLow();

    bool IsChecking() const { return mIsChecking; }
    bool IsPendingShow() const { return mPendingShow; }

protected:
    void OnFrame(double dt) override;
    void OnDestroy() override;

private:
    void OnConfirmBossResult(EventArg arg);
    base::Routine RunReviewFlow(std::function<void()> onComplete);
    void TryShow();
    void ShowPrompt();
    double RealNow() const;
    static AskReviewSave* Record();
    static void MarkDirty();

    double mSessionStartTime = 0;
    bool mPendingShow = false;
    bool mIsChecking = false;
};

}  // namespace Tolvo
