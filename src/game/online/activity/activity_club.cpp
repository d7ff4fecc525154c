// The game-club tasks: join, like, comment and post, as the host reports them, each claimed
// once a day.

#include <algorithm>

#include "base/log.h"
#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"

namespace Tolvo {

// Drops a call made during a fetch, so one host request at a time can fill the cache. The getters
// below read only that cache, and a caller learns of fresh values through OnDailyInteract or its
// completion.
void ActivityManager::RefreshDailyInteractData(std::function<void(int)> onComplete) {
    if (mIsClubDataFetching) {
        return;
    }
    mIsClubDataFetching = true;
    auto weak = WeakAs<ActivityManager>();
    // The reply may come after the manager is gone. The callback therefore holds a weak reference,
    // and in that case it ends without calling the completion.
    PlatformSDK::RequestGameClubData(
        [weak, onComplete = std::move(onComplete)](const UserClubDataRsp& rsp) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            // Cleared for failed replies as well, since a flag left set would make every later
            // refresh return at the top. It comes before the completion, which may then ask for
            // another refresh.
            self->mIsClubDataFetching = false;
            // A failed reply, or one without a list, leaves the earlier values in place and raises
            // no event, but the completion still hears its code.
            if (rsp.code == 0 && rsp.dataList) {
                // The new list replaces the old one whole, so a task that the host no longer
                // reports has no cached value and counts as not reached unless it is already
                // claimed.
                self->mCurrentClubDataCache.clear();
                for (const auto& item : *rsp.dataList) {
                    self->mCurrentClubDataCache[item.type] = item.value;
                }
                std::string lines = "[DailyInteract] Parsed Club Data:";
                for (const auto& [type, value] : self->mCurrentClubDataCache) {
                    lines += "\nID: " + std::to_string(static_cast<int>(type)) +
                             ", Value: " + std::to_string(value);
                }
                base::LogInfo("{}", lines);
                EventManager::TriggerEvent(GameEvent::OnDailyInteract);
            }
            if (onComplete) {
                onComplete(rsp.code);
            }
        });
}

// Takes the same in-flight flag as the real refresh, so the fake reply and a host request cannot
// overlap.
void ActivityManager::DebugTestInteractEntry(std::function<void(int)> onComplete) {
    if (mIsClubDataFetching) {
        return;
    }
    mIsClubDataFetching = true;
    StartRoutine(DebugClubReply(std::move(onComplete)));
}

base::Routine ActivityManager::DebugClubReply(std::function<void(int)> onComplete) {
    co_await base::WaitRealSeconds{kDebugClubReplyDelay};
    mIsClubDataFetching = false;
    mCurrentClubDataCache.clear();
    if (const ActivityTable* table = Table()) {
        // Each configured task gets the value 1. That meets a target of 1, while a daily task with
        // a target of 3 stays NotReached.
        for (const auto& entry : table->dailyInteractRewards) {
            mCurrentClubDataCache[entry.id] = 1;
        }
    }
    EventManager::TriggerEvent(GameEvent::OnDailyInteract);
    if (onComplete) {
        onComplete(0);
    }
}

// The save is consulted before the cache, so a claimed task reads Claimed even before the first
// refresh. Any saved claim settles Join for good; the other tasks count as claimed only if the
// claim falls on the server's current day.
ActivityManager::InteractRewardState ActivityManager::GetInteractRewardStateAt(
    UserClubInteractType activityId) const {
    if (const auto* interact = InteractSave()) {
        for (const auto& state : *interact->interact_states) {
            if (state.id == static_cast<int>(activityId) &&
                (activityId == UserClubInteractType::Join ||
                 IsSameDay(state.claim_time, NetworkManager::ServerTime()))) {
                return InteractRewardState::Claimed;
            }
        }
    }
    const auto cached = mCurrentClubDataCache.find(activityId);
    if (cached == mCurrentClubDataCache.end()) {
        return InteractRewardState::NotReached;
    }
    // Join needs a value of 1 whatever its row says. Other tasks use their row's target: with a
    // target of 3, a cached 2 is NotReached and 3 is Claimable.
    int target = 1;
    if (activityId != UserClubInteractType::Join) {
        if (const ActivityTable* table = Table()) {
            for (const auto& entry : table->dailyInteractRewards) {
                if (entry.id == activityId) {
                    target = entry.target;
                    break;
                }
            }
        }
    }
    return cached->second >= target ? InteractRewardState::Claimable
                                    : InteractRewardState::NotReached;
}

int ActivityManager::GetInteractRawDataValue(UserClubInteractType activityId) const {
    const auto cached = mCurrentClubDataCache.find(activityId);
    if (cached == mCurrentClubDataCache.end()) {
        return 0;
    }
    // Join is a yes or no, so any positive host value is shown as 1.
    if (activityId == UserClubInteractType::Join) {
        return cached->second > 0 ? 1 : 0;
    }
    return cached->second;
}

bool ActivityManager::TryClaimInteractReward(UserClubInteractType activityId) {
    if (GetInteractRewardStateAt(activityId) != InteractRewardState::Claimable) {
        return false;
    }
    const ActivityTable* table = Table();
    const DailyInteractEntry* config = nullptr;
    if (table) {
        for (const auto& entry : table->dailyInteractRewards) {
            if (entry.id == activityId) {
                config = &entry;
                break;
            }
        }
    }
    // The state check can pass without a table row, because the target then falls back to 1. A
    // claim needs the row for its reward, so it stops here with nothing changed.
    if (!config) {
        return false;
    }
    const std::optional<ResourceEntry> reward = RewardOf(config->display);
    if (!CanGrant(reward)) {
        return false;
    }
    auto* interact = InteractSave();
    const base::Ticks now = NetworkManager::ServerTime();
    auto& states = *interact->interact_states;
    // An existing record gets a new time instead of a second entry, which keeps one record per
    // task and the list from growing each day.
    const auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) {
        return s.id == static_cast<int>(activityId);
    });
    if (it != states.end()) {
        it->claim_time = now;
    } else {
        states.push_back({static_cast<int>(activityId), now});
    }
    interact->last_interact_time = now;
    // The claim is sent to the save before the reward is handed out, so an interruption between
    // the two does not leave a granted reward with its claim still unrecorded.
    WriteNow();
    Grant(reward);
    EventManager::TriggerEvent(GameEvent::OnDailyInteract);
    return true;
}

int ActivityManager::GetDailyInteractRewardableCount() const {
    const ActivityTable* table = Table();
    if (!table) {
        return 0;
    }
    return static_cast<int>(std::count_if(table->dailyInteractRewards.begin(),
                                          table->dailyInteractRewards.end(), [this](const auto& e) {
                                              return GetInteractRewardStateAt(e.id) ==
                                                     InteractRewardState::Claimable;
                                          }));
}

}  // namespace Tolvo
