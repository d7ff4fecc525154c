// The invitation stages: the back end's count of invited players against stages that grow,
// each claimed once in order.

#include <algorithm>

#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/network_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

// The completion gets false at once when there is no network manager. Otherwise it waits for the
// back end's answer.
void ActivityManager::RefreshInviterData(std::function<void(bool)> onComplete) {
    auto* network = NetworkManager::Instance();
    if (!network) {
        if (onComplete) {
            onComplete(false);
        }
        return;
    }
    network->RefreshInviteCount([onComplete = std::move(onComplete)](int count) {
        // A negative count means failure and raises no event. The number itself is not passed on;
        // readers take it from the save through GetInviteCount.
        const bool ok = count >= 0;
        if (ok) {
            EventManager::TriggerEvent(GameEvent::OnInviterChange);
        }
        if (onComplete) {
            onComplete(ok);
        }
    });
}

// The number of invites is read from inviter_reward_stage in the platform record, not from the
// activity record that holds the claim stage. It is 0 while either record is missing.
int ActivityManager::GetInviteCount() const {
    auto* store = SaveManager::Instance();
    const GameSave* data = store ? store->Data() : nullptr;
    return data && data->platform ? data->platform->inviter_reward_stage : 0;
}

int ActivityManager::GetInviterClaimStage() const {
    const auto* inviter = InviterSave();
    return inviter ? inviter->claim_stage : 0;
}

// The claim stage is the number of stages already claimed, and so also the index of the next one.
// With three stages, a claim stage of 2 gives the last row and 3 gives null. The result points
// into the table and must not outlive it.
const InviteStageReward* ActivityManager::GetCurrentInviterTargetStage() const {
    const ActivityTable* table = Table();
    const int stage = GetInviterClaimStage();
    if (!table || stage < 0 || stage >= static_cast<int>(table->inviterRewards.size())) {
        return nullptr;
    }
    return &table->inviterRewards[static_cast<std::size_t>(stage)];
}

ActivityManager::InviterRewardState ActivityManager::GetCurrentInviterState() const {
    const InviteStageReward* stage = GetCurrentInviterTargetStage();
    if (!stage) {
        return InviterRewardState::AllClaimed;
    }
    return GetInviteCount() >= stage->requireAmount ? InviterRewardState::Claimable
                                                    : InviterRewardState::NotReached;
}

bool ActivityManager::HasCompleteInviterRewards() const {
    return GetCurrentInviterState() == InviterRewardState::AllClaimed;
}

const InviteStageReward* ActivityManager::GetInviterConfigByUserCount(int count) const {
    const ActivityTable* table = Table();
    if (!table || table->inviterRewards.empty()) {
        return nullptr;
    }
    // The first stage that needs more than the count is the one being worked towards. For stages
    // of 1, 3 and 5 invites, a count of 3 gives the stage of 5, and a count of 5 or more falls
    // through to the last.
    for (const auto& stage : table->inviterRewards) {
        if (stage.requireAmount > count) {
            return &stage;
        }
    }
    return &table->inviterRewards.back();
}

// Counts the unclaimed stages that the invites already cover. With needs of 1, 3 and 5, one stage
// claimed and 4 invites, only the stage of 3 counts, so the result is 1.
int ActivityManager::GetInviterRewardableCount() const {
    const ActivityTable* table = Table();
    const int first = std::max(GetInviterClaimStage(), 0);
    if (!table) {
        return 0;
    }
    const int invites = GetInviteCount();
    int count = 0;
    for (std::size_t i = static_cast<std::size_t>(first); i < table->inviterRewards.size(); ++i) {
        count += invites >= table->inviterRewards[i].requireAmount ? 1 : 0;
    }
    return count;
}

// Claims one stage per call, so a player with several stages open has to call again for each.
bool ActivityManager::TryClaimInviterReward() {
    if (GetCurrentInviterState() != InviterRewardState::Claimable) {
        return false;
    }
    const InviteStageReward* stage = GetCurrentInviterTargetStage();
    if (!CanGrant(stage->reward)) {
        return false;
    }
    Grant(stage->reward);
    // Moving the stage on makes the next row the current target, which is why the reward was
    // looked up beforehand.
    InviterSave()->claim_stage += 1;
    WriteNow();
    EventManager::TriggerEvent(GameEvent::OnInviterChange);
    return true;
}

}  // namespace Tolvo
