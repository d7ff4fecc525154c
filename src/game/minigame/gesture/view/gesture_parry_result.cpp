/*
 * Fills the game-over panel with the runtime's figures, then lets the player leave or report the
 * score and raise a challenge. Init comes first, as it creates the animator and connects the
 * buttons. Show starts a delayed score report, which Hide, disabling or destruction cancels.
 * Platform answers arrive through callbacks that may run after the panel is gone, so they hold it
 * weakly.
 */
#include "game/minigame/gesture/view/gesture_parry_result.h"

#include "base/log.h"
#include "base/text_format.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/label.h"
#include "game/core/game_utils.h"
#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/minigame/gesture/view/gesture_view_support.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

using LocalizationSystem::Localization;

namespace {

constexpr double kReportDelay = 1.5;

void ShowToast(const std::string& text) {
    auto* ui = UIManager::Instance();
    if (UIOverlay* overlay = ui ? ui->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

}  // namespace

GestureParryRuntime* GestureParryResult::Runtime() {
    // A lookup that succeeds is kept; one that finds nothing is tried again on the next call.
    if (!mRuntime) {
        mRuntime = FindGestureRuntime();
    }
    return mRuntime;
}

void GestureParryResult::Init() {
    anim = &GetNode().GetOrAddComponent<engine::Animator>();
    if (auto controller = engine::LoadAnimatorController("gp_result")) {
        anim->SetController(std::move(*controller));
    }
    // The panel's animation keeps its pace even when game time is slowed or stopped.
    anim->SetUnscaledTime(true);
    auto weak = WeakAs<GestureParryResult>();
    if (btnContinue) {
        // Earlier handlers are removed first, so running Init again does not make one click act
        // twice.
        btnContinue->onClick.DisconnectAll();
        mContinue = btnContinue->onClick.Connect([weak] {
            if (const auto self = weak.lock()) {
                self->OnClickContinue();
            }
        });
    }
    if (btnChallenge) {
        btnChallenge->onClick.DisconnectAll();
        mChallenge = btnChallenge->onClick.Connect([weak] {
            if (const auto self = weak.lock()) {
                self->OnClickChallenge();
            }
        });
    }
    Hide();
}

void GestureParryResult::SetChallengeInteractable(bool on) {
    if (btnChallenge) {
        btnChallenge->GetNode().SetInteractable(on);
    }
}

void GestureParryResult::Show() {
    GestureParryRuntime* runtime = Runtime();
    if (!runtime) {
        return;
    }
    // A missing label is skipped. If the localized pattern cannot be formatted, the bare pattern
    // is shown instead of an empty label.
    const auto fill = [](engine::Label* label, std::string_view key, const base::FormatArg& arg) {
        if (label) {
            const std::array<base::FormatArg, 1> args{arg};
            const std::string pattern = Localization::Get(key);
            const auto text = base::FormatComposite(pattern, args);
            label->SetText(text ? *text : pattern);
        }
    };
    fill(playTime, "gp_result_time", base::FormatCustom(runtime->PlayTime, "0"));
    fill(parrys, "gp_result_parry", runtime->TotalParries);
    fill(perfectParrys, "gp_result_perfect", runtime->TotalPerfects);
    const GPCombo* combo = runtime->mComboConfig();
    fill(highestCombos, "gp_result_combo",
         combo ? std::to_string(combo->MaxCombo) : std::string("0"));
    fill(finalScore, "gp_result_total_score", runtime->Score);
    if (bg) {
        bg->SetActive(true);
    }
    if (root) {
        root->SetActive(true);
    }
    if (anim) {
        anim->SetTrigger("show");
    }
    // An earlier challenge or automatic report may have left the button disabled.
    SetChallengeInteractable(true);
    // Killed before it is replaced, so showing the panel twice leaves one pending report, not two.
    mReportDelayTween.Kill();
    auto weak = WeakAs<GestureParryResult>();
    mReportDelayTween =
        GetScene()
            .Tweens()
            .DelayedCall(kReportDelay,
                         [weak] {
                             const auto self = weak.lock();
                             if (!self) {
                                 return;
                             }
                             // The call has fired, so the handle is dropped and HasPendingReport
                             // no longer refers to it.
                             self->mReportDelayTween = {};
                             const IPlatformSDK* platform = PlatformSDK::Current();
                             GestureParryRuntime* current = self->Runtime();
                             // The automatic report is for players who came through a tournament
                             // invitation; for others the score is sent when they click the
                             // challenge button.
                             if (!platform || !platform->IsFromTournamentInvitation() || !current) {
                                 return;
                             }
                             self->SetChallengeInteractable(false);
                             PlatformSDK::Tournament_ReportScore(current->Score, [](bool ok) {
                                 if (!ok) {
                                     TipsUnavailable();
                                 }
                             });
                         })
            .SetUnscaled();
}

void GestureParryResult::Hide() {
    // Leaving before the delay has run out also drops the automatic report.
    mReportDelayTween.Kill();
    mReportDelayTween = {};
    if (anim) {
        anim->SetTrigger("hide");
    }
}

void GestureParryResult::OnClickContinue() {
    // The panel is hidden while it still exists, since finishing the game unloads it.
    Hide();
    if (GestureParryRuntime* runtime = Runtime()) {
        // Finishing unloads this screen; its nodes go at the end of the frame.
        runtime->FinishMiniGame();
    }
}

void GestureParryResult::OnClickChallenge() {
    GestureParryRuntime* runtime = Runtime();
    const GestureParryConfig* config = runtime ? runtime->Configs() : nullptr;
    if (!runtime || !config) {
        return;
    }
    // A score equal to the minimum passes: with a minimum of 500, 499 gets the message and 500
    // goes on.
    if (runtime->Score < config->minScoreToRaiseChallenge) {
        ShowToast(Localization::Get(
            "gp_tourment_low_score",
            GameUtils::ColorByTag(std::to_string(config->minScoreToRaiseChallenge), "red")));
        return;
    }
    // Disabled while the request runs, so a second click cannot send the score again; a failed
    // report enables it for another try.
    SetChallengeInteractable(false);
    // The score is copied so that the report and the challenge carry the same number, whatever the
    // runtime holds by the time the platform answers.
    const int score = runtime->Score;
    auto weak = WeakAs<GestureParryResult>();
    PlatformSDK::Tournament_ReportScore(score, [weak, score](bool reported) {
        const auto self = weak.lock();
        if (!reported) {
            TipsUnavailable();
            if (self) {
                self->SetChallengeInteractable(true);
            }
            return;
        }
        base::LogInfo("[Result] Score Reported. Ready for Tournament.");
        // The challenge is created after the report has succeeded. If creating it fails, the
        // player sees the message and the panel still continues out of the game.
        PlatformSDK::Tournament_CreateChallenge(score, [weak](bool created) {
            if (!created) {
                TipsUnavailable();
            }
            if (const auto panel = weak.lock()) {
                panel->OnClickContinue();
            }
        });
    });
}

void GestureParryResult::TipsUnavailable() {
    ShowToast(Localization::Get("gp_tourment_err"));
}

void GestureParryResult::OnDisable() {
    mReportDelayTween.Kill();
}

void GestureParryResult::OnDestroy() {
    mReportDelayTween.Kill();
}

}  // namespace Tolvo
