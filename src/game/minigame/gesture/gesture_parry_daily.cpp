// The duel's daily challenge: the day's best score against the challenge's target, and the
// two claims of its reward a day.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/text_format.h"
#include "game/core/event_manager.h"
#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

int GestureParryRuntime::GetDailyCompleteScore() const {
    // A negative target in the table counts as 0, as do missing settings.
    const GestureParryConfig* config = Configs();
    return config ? std::max(config->highScoreChallenge, 0) : 0;
}

int GestureParryRuntime::GetTodayBestScore(const MiniGameSave_GestureParry* record,
                                           base::Ticks now) {
    // A best score set on an earlier day counts as 0.
    return record && IsSameDay(record->last_high_record_time, now) ? record->today_high_score : 0;
}

MiniGameRewardState GestureParryRuntime::GetDailyRewardState() const {
    const MiniGameSave_GestureParry* record = Record();
    if (!record || !record->basic) {
        return MiniGameRewardState::NotComplete;
    }
    const base::Ticks now = GetCurrentRewardTime();
    // The stored count belongs to the day of the last claim. Two claims made yesterday read as 0
    // today, without the save being changed here.
    const int claims =
        IsSameDay(record->basic->last_reward_time, now) ? record->basic->daily_claim_count : 0;
    if (claims > 1) {
        return MiniGameRewardState::AllClaimed;
    }
    // With a target of 8000, a best of 8200 set today gives Claimable before the first claim and
    // ClaimableSecond after it; after two claims the test above has already answered AllClaimed.
    if (IsSameDay(record->last_high_record_time, now) &&
        record->today_high_score >= GetDailyCompleteScore()) {
        return claims <= 0 ? MiniGameRewardState::Claimable : MiniGameRewardState::ClaimableSecond;
    }
    return MiniGameRewardState::NotComplete;
}

bool GestureParryRuntime::TryClaimDailyReward(const std::vector<RewardDisplayData>& rewards) {
    const MiniGameRewardState state = GetDailyRewardState();
    MiniGameSave_GestureParry* record = Record();
    if ((state != MiniGameRewardState::Claimable &&
         state != MiniGameRewardState::ClaimableSecond) ||
        !record || !record->basic) {
        return false;
    }
    const base::Ticks now = GetCurrentRewardTime();
    // A count left from an earlier day is reset before the new claim is added. The comparison has
    // to come first, because last_reward_time is overwritten next.
    if (!IsSameDay(record->basic->last_reward_time, now)) {
        record->basic->daily_claim_count = 0;
    }
    record->basic->last_reward_time = now;
    record->basic->daily_claim_count += 1;
    // The claim is saved before the reward is granted, so the count is already raised if granting
    // leads back here.
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
        save->Save();
    }
    GrantRewardDisplays(&rewards);
    EvtArg_MiniGame_Event change{MiniGameID::GestureParry};
    EventManager::TriggerEvent(GameEvent::MiniGame_OnRewardStateChange, &change);
    return true;
}

void GestureParryRuntime::RecordDailyRewardProgress() {
    if (MiniGameSave_GestureParry* record = Record(); record && record->basic) {
        RecordDailyRewardProgressTime(record->basic->last_play_time);
    }
}

void GestureParryRuntime::RecordTodayBestScore() {
    MiniGameSave_GestureParry* record = Record();
    if (!record) {
        return;
    }
    const base::Ticks now = GetCurrentRewardTime();
    // The first result of a day replaces the stored best even when it is lower: 9000 from
    // yesterday gives way to 500 today. Later results must beat the best, so an equal score
    // neither saves nor raises the event.
    if (!IsSameDay(record->last_high_record_time, now) || Score > record->today_high_score) {
        record->last_high_record_time = now;
        record->today_high_score = Score;
        if (auto* save = SaveManager::Instance()) {
            save->MarkDirty();
            save->Save();
        }
        EvtArg_MiniGame_Event change{MiniGameID::GestureParry};
        EventManager::TriggerEvent(GameEvent::MiniGame_OnRewardStateChange, &change);
    }
}

std::string GestureParryRuntime::GetDailyChallengeDesc() const {
    const MiniGameSave_GestureParry* record = Record();
    if (!record) {
        return {};
    }
    const int best = GetTodayBestScore(record, GetCurrentRewardTime());
    const int target = GetDailyCompleteScore();
    const std::string text = LocalizationSystem::Localization::Get("gp_daily_reward");
    if (text.empty()) {
        return LocalizationSystem::Localization::Get("gp_daily_highscore", best, target);
    }
    const std::array<base::FormatArg, 2> args{base::FormatArg(best), base::FormatArg(target)};
    const auto once = base::FormatComposite(text, args);
    std::string r = once ? *once : text;
    // If a placeholder is still there after the first pass, the text is formatted once more with
    // the same numbers. A pass that fails leaves the text as it stood before it.
    if (r.find("{0}") == std::string::npos && r.find("{1}") == std::string::npos) {
        return r;
    }
    const auto twice = base::FormatComposite(r, args);
    return twice ? *twice : r;
}

}  // namespace Tolvo
