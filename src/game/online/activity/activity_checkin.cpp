// The daily check-in: one claim a day along the round's days, the first round paying its own
// rewards.

#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/network_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

// Starts the next round, but not before the day after the last claim. With 7 days, a count of 7
// stays 7 for the rest of that day, then becomes 0 with the round one higher. The count, round and
// claim methods call this first so that they work on the current round.
void ActivityManager::ApplyCheckinDayReset() {
    auto* checkin = CheckinSave();
    if (!checkin || IsSameDay(checkin->last_checkin_time, NetworkManager::ServerTime())) {
        return;
    }
    const ActivityTable* table = Table();
    const int days = table ? table->CheckInMaxDays() : 0;
    if (checkin->claim_count >= days) {
        checkin->claim_count = 0;
        checkin->claim_round += 1;
        if (auto* store = SaveManager::Instance()) {
            store->MarkDirty();
        }
    }
}

bool ActivityManager::CanCheckinToday() const {
    const auto* checkin = CheckinSave();
    return checkin && !IsSameDay(checkin->last_checkin_time, NetworkManager::ServerTime());
}

int ActivityManager::GetCheckinCount() {
    ApplyCheckinDayReset();
    const auto* checkin = CheckinSave();
    return checkin ? checkin->claim_count : 0;
}

int ActivityManager::GetCheckinRound() {
    ApplyCheckinDayReset();
    const auto* checkin = CheckinSave();
    // With no save the round reads as 1, the first, while the count reads as 0.
    return checkin ? checkin->claim_round : 1;
}

bool ActivityManager::TryClaimCheckin() {
    ApplyCheckinDayReset();
    auto* checkin = CheckinSave();
    if (!checkin || !CanCheckinToday()) {
        return false;
    }
    std::optional<ResourceEntry> reward;
    if (const ActivityTable* table = Table()) {
        for (const auto& entry : table->dailyCheckinRewards) {
            // Entry ids count from 1: after 2 claims the entry with id 3 is due, and in round 1 it
            // pays its first-round reward.
            if (entry.id == checkin->claim_count + 1) {
                reward = RewardOf(checkin->claim_round == 1 ? entry.firstRoundReward
                                                            : entry.generalReward);
                break;
            }
        }
    }
    // Tested before anything is changed, so a refusal leaves today's claim open.
    if (!CanGrant(reward)) {
        return false;
    }
    // The claim is stamped, counted and written before the reward is granted, so code reached from
    // the grant or the event already sees the new count.
    checkin->last_checkin_time = NetworkManager::ServerTime();
    checkin->claim_count += 1;
    WriteNow();
    Grant(reward);
    EventManager::TriggerEvent(GameEvent::OnDailyCheckin);
    return true;
}

int ActivityManager::GetDailyCheckinRewardableCount() {
    ApplyCheckinDayReset();
    return CanCheckinToday() ? 1 : 0;
}

}  // namespace Tolvo
