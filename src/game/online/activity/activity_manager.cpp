// The daily activities' shared ground: their tables and saves, the day's reset clock, the grant
// of a reward line; and the advertisement coin of the day.

#include "game/online/activity/activity_manager.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/online/network_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

// Clears counts left over from an earlier day. GetDailyShareCount does no reset of its own, so it
// depends on this call or a later share reset.
void ActivityManager::Init() {
    ApplyCoinDayReset();
    ApplyShareDayReset();
    ApplyCheckinDayReset();
}

bool ActivityManager::IsSameDay(base::Ticks a, base::Ticks b) {
    return NetworkManager::IsSameDay(a, b);
}

// Null until both the game and its tables exist. The callers here take that as nothing to offer
// and return zero, null or a refusal.
const ActivityTable* ActivityManager::Table() const {
    const Game* game = Game::Instance();
    return game && game->Tables() ? &game->Tables()->table_activity : nullptr;
}

// Creates the activity record on first use, so even a const getter can change the save in memory.
// It does not mark the save dirty. The pointer leads into the save's own data and should be
// fetched afresh, not kept.
ActivitySave* ActivityManager::Save() const {
    auto* store = SaveManager::Instance();
    GameSave* data = store ? store->Data() : nullptr;
    if (!data) {
        return nullptr;
    }
    if (!data->activity) {
        data->activity.emplace();
    }
    return &*data->activity;
}

// This and the accessors below return null only when there is no save data; otherwise they create
// their missing record and return a pointer into it.
ActivitySaveDailyCoin* ActivityManager::CoinSave() const {
    ActivitySave* save = Save();
    if (!save) {
        return nullptr;
    }
    if (!save->daily_coin) {
        save->daily_coin.emplace();
    }
    return &*save->daily_coin;
}

ActivitySaveDailyShare* ActivityManager::ShareSave() const {
    ActivitySave* save = Save();
    if (!save) {
        return nullptr;
    }
    if (!save->daily_share) {
        save->daily_share.emplace();
    }
    return &*save->daily_share;
}

ActivitySaveDailyCheckin* ActivityManager::CheckinSave() const {
    ActivitySave* save = Save();
    if (!save) {
        return nullptr;
    }
    if (!save->daily_checkin) {
        save->daily_checkin.emplace();
    }
    return &*save->daily_checkin;
}

ActivitySaveDailyInteract* ActivityManager::InteractSave() const {
    ActivitySave* save = Save();
    if (!save) {
        return nullptr;
    }
    if (!save->daily_interact) {
        save->daily_interact.emplace();
    }
    // The list is optional inside an optional record. Creating it here is what lets the claim code
    // dereference interact_states without a check.
    if (!save->daily_interact->interact_states) {
        save->daily_interact->interact_states.emplace();
    }
    return &*save->daily_interact;
}

ActivitySaveDailyEntrance* ActivityManager::EntranceSave() const {
    ActivitySave* save = Save();
    if (!save) {
        return nullptr;
    }
    if (!save->daily_entrance) {
        save->daily_entrance.emplace();
    }
    // As with the club tasks, callers dereference entrance_states directly and rely on the list
    // being created here.
    if (!save->daily_entrance->entrance_states) {
        save->daily_entrance->entrance_states.emplace();
    }
    return &*save->daily_entrance;
}

ActivitySaveInviter* ActivityManager::InviterSave() const {
    ActivitySave* save = Save();
    if (!save) {
        return nullptr;
    }
    if (!save->inviter) {
        save->inviter.emplace();
    }
    return &*save->inviter;
}

void ActivityManager::WriteNow() {
    if (auto* store = SaveManager::Instance()) {
        // Marked dirty first, so that the forced save has a change to write.
        store->MarkDirty();
        store->ForceSave();
    }
}

// An empty reward passes, as does a missing game, and Grant does nothing in both cases. Callers
// that must refuse an empty reward have to test for it themselves.
bool ActivityManager::CanGrant(const std::optional<ResourceEntry>& reward) {
    if (!reward) {
        return true;
    }
    const Game* game = Game::Instance();
    return !game || game->CheckCanGrantResource(*reward, true) == GrantResourceRsp::Success;
}

void ActivityManager::Grant(const std::optional<ResourceEntry>& reward) {
    if (Game* game = Game::Instance(); game && reward) {
        game->GrantResource(*reward, ResourceNotification::Single);
    }
}

std::optional<ResourceEntry> ActivityManager::RewardOf(
    const std::optional<RewardDisplayData>& display) {
    return display ? display->reward : std::nullopt;
}

// The daily coin.

void ActivityManager::ApplyCoinDayReset() {
    if (auto* coin = CoinSave();
        coin && !IsSameDay(coin->last_daily_coin_time, NetworkManager::ServerTime())) {
        coin->daily_coin_times = 0;
    }
}

int ActivityManager::GetDailyCoinRewardCount() {
    ApplyCoinDayReset();
    const auto* coin = CoinSave();
    return coin ? coin->daily_coin_times : 0;
}

// A negative limit in the table counts as 0, which turns the coin off.
int ActivityManager::GetMaxDailyCoinRewardCount() const {
    const ActivityTable* table = Table();
    return table ? std::max(0, table->dailyCoinTimeLimit) : 0;
}

int ActivityManager::GetDailyCoinRemainingCount() {
    // The floor matters when the limit is below the count already used: a limit of 3 with 5
    // claimed gives 0, not -2.
    return std::max(0, GetMaxDailyCoinRewardCount() - GetDailyCoinRewardCount());
}

bool ActivityManager::CanClaimDailyCoinReward() {
    const ActivityTable* table = Table();
    return table && table->dailyCoinReward &&
           GetDailyCoinRewardCount() < GetMaxDailyCoinRewardCount();
}

bool ActivityManager::GetDailyCoinReward() {
    // The reset has to come before the limit check, or yesterday's full count would block today's
    // first coin.
    ApplyCoinDayReset();
    const ActivityTable* table = Table();
    auto* coin = CoinSave();
    if (!table || !table->dailyCoinReward || !coin) {
        return false;
    }
    if (coin->daily_coin_times >= GetMaxDailyCoinRewardCount()) {
        return false;
    }
    // The time must change together with the count. With yesterday's time left in place, the next
    // reset would clear the count and the limit would never be reached.
    coin->last_daily_coin_time = NetworkManager::ServerTime();
    coin->daily_coin_times += 1;
    WriteNow();
    Grant(table->dailyCoinReward);
    return true;
}

}  // namespace Tolvo
