// The shares of the day: each pays its row's reward a moment after the host's share sheet
// has gone.

#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"

namespace Tolvo {

// Clears the count in memory when the last paid share was on another day. Nothing is written until
// a share completes.
void ActivityManager::ApplyShareDayReset() {
    if (auto* share = ShareSave();
        share && !IsSameDay(share->last_daily_share_time, NetworkManager::ServerTime())) {
        share->share_count = 0;
    }
}

// Returns the stored count as it stands, so a count from yesterday shows until a reset has run.
int ActivityManager::GetDailyShareCount() const {
    const auto* share = ShareSave();
    return share ? share->share_count : 0;
}

int ActivityManager::GetMaxDailyShareRewardCount() const {
    const ActivityTable* table = Table();
    return table ? static_cast<int>(table->dailyShareRewards.size()) : 0;
}

std::optional<ResourceEntry> ActivityManager::GetNextShareReward() const {
    const ActivityTable* table = Table();
    if (!table) {
        return std::nullopt;
    }
    // Rows are matched by id, not by position: after two shares the row with id 3 pays next. Past
    // the last id there is no reward.
    const int next = GetDailyShareCount() + 1;
    for (const auto& entry : table->dailyShareRewards) {
        if (entry.id == next) {
            return RewardOf(entry.display);
        }
    }
    return std::nullopt;
}

// The result says only that the share was requested. The reward follows later, once the host
// reports completion and the delay has run out.
bool ActivityManager::TryShare() {
    ApplyShareDayReset();
    auto weak = WeakAs<ActivityManager>();
    PlatformSDK::Share(ShareSource::DailyShare, [weak] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        // Shares that complete close together pay once, counted from the last.
        if (self->mShareDelay) {
            self->StopRoutine(*self->mShareDelay);
        }
        self->mShareDelay = self->StartRoutine(self->ShareRewardAfterDelay());
    });
    return true;
}

base::Routine ActivityManager::ShareRewardAfterDelay() {
    co_await base::WaitRealSeconds{kShareRewardDelay};
    // The wait is over, so its id is dropped before the grant; otherwise the next share would try
    // to stop a routine that is no longer waiting.
    mShareDelay.reset();
    GrantShareReward();
}

void ActivityManager::GrantShareReward() {
    auto* share = ShareSave();
    if (!share) {
        return;
    }
    // The day may have changed while the share sheet was open or during the delay, so the count is
    // checked again before it picks the row.
    if (!IsSameDay(share->last_daily_share_time, NetworkManager::ServerTime())) {
        share->share_count = 0;
    }
    const std::optional<ResourceEntry> reward = GetNextShareReward();
    if (!CanGrant(reward)) {
        return;
    }
    // Time and count move together so that the next reset keeps today's count. They are saved
    // before the reward is granted.
    share->last_daily_share_time = NetworkManager::ServerTime();
    share->share_count += 1;
    WriteNow();
    Grant(reward);
    EventManager::TriggerEvent(GameEvent::OnDailyShare);
}

int ActivityManager::GetDailyShareRewardableCount() {
    ApplyShareDayReset();
    // Reports 1 while today still has a paid share left, not how many are left.
    return GetNextShareReward() ? 1 : 0;
}

}  // namespace Tolvo
