// The host entry points: a reward a day for entering from the quick access or from the desktop.

#include <algorithm>

#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"

namespace Tolvo {

bool ActivityManager::IsEntranceReached(EntrySource source) {
    return PlatformSDK::IsEnterGameFromSource(source);
}

// A source without a table row is NotReached even if the player came through it. After that a
// claim made today wins over the entry check, so a claimed source stays Claimed however the game
// was entered.
ActivityManager::EntranceRewardState ActivityManager::GetEntranceRewardStateAt(EntrySource source) {
    const ActivityTable* table = Table();
    if (!table ||
        std::none_of(table->dailyEntranceRewards.begin(), table->dailyEntranceRewards.end(),
                     [source](const auto& e) { return e.source == source; })) {
        return EntranceRewardState::NotReached;
    }
    if (const auto* entrance = EntranceSave()) {
        for (const auto& state : *entrance->entrance_states) {
            if (state.id == static_cast<int>(source) &&
                IsSameDay(state.claim_time, NetworkManager::ServerTime())) {
                return EntranceRewardState::Claimed;
            }
        }
    }
    return IsEntranceReached(source) ? EntranceRewardState::Claimable
                                     : EntranceRewardState::NotReached;
}

bool ActivityManager::TryClaimEntranceReward(EntrySource source) {
    if (GetEntranceRewardStateAt(source) != EntranceRewardState::Claimable) {
        return false;
    }
    // No null check is needed here: the state is Claimable only when the table exists and has a
    // row for this source.
    const ActivityTable* table = Table();
    const auto entry =
        std::find_if(table->dailyEntranceRewards.begin(), table->dailyEntranceRewards.end(),
                     [source](const auto& e) { return e.source == source; });
    const std::optional<ResourceEntry> reward =
        entry != table->dailyEntranceRewards.end() ? RewardOf(entry->display) : std::nullopt;
    // CanGrant accepts an empty reward, so the separate test is what stops a row without a reward
    // from being marked as claimed.
    if (!reward || !CanGrant(reward)) {
        return false;
    }
    auto* entrance = EntranceSave();
    const base::Ticks now = NetworkManager::ServerTime();
    auto& states = *entrance->entrance_states;
    // Each source keeps a single record whose time moves forward. Yesterday's record needs no
    // clearing, because the state check compares its day with the server's.
    const auto it = std::find_if(states.begin(), states.end(),
                                 [&](const auto& s) { return s.id == static_cast<int>(source); });
    if (it != states.end()) {
        it->claim_time = now;
    } else {
        states.push_back({static_cast<int>(source), now});
    }
    // The record is written before the reward is granted, and the event comes last, so listeners
    // that ask for the state already see Claimed.
    WriteNow();
    Grant(reward);
    EventManager::TriggerEvent(GameEvent::OnDailyEntranceReward);
    return true;
}

int ActivityManager::GetDailyEntranceRewardableCount() {
    const ActivityTable* table = Table();
    if (!table) {
        return 0;
    }
    int count = 0;
    for (const auto& entry : table->dailyEntranceRewards) {
        if (GetEntranceRewardStateAt(entry.source) != EntranceRewardState::Claimed) {
            ++count;
        }
    }
    return count;
}

}  // namespace Tolvo
