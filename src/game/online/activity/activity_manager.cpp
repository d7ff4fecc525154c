#include "game/online/activity/activity_manager.h"

#include <algorithm>
#include <string>

#include "base/log.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

using LocalizationSystem::Localization;

std::string RewardDisplayData::GetOverrideName() const {
    return overrideName.empty() ? std::string() : Localization::Get(overrideName);
}

std::string DailyInteractEntry::GetDesc() const {
    return Localization::Get(desc);
}

std::string DailyEntranceEntry::GetDesc() const {
    return Localization::Get(desc);
}

namespace {

std::optional<ResourceEntry> RewardOf(const std::optional<RewardDisplayData>& display) {
    return display ? display->reward : std::nullopt;
}

}  // namespace

void ActivityManager::Init() {
    ApplyCoinDayReset();
    ApplyShareDayReset();
    ApplyCheckinDayReset();
}

bool ActivityManager::IsSameDay(base::Ticks a, base::Ticks b) {
    return NetworkManager::IsSameDay(a, b);
}

const ActivityTable* ActivityManager::Table() const {
    const Game* game = Game::Instance();
    return game && game->Tables() ? &game->Tables()->table_activity : nullptr;
}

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
        store->MarkDirty();
        store->ForceSave();
    }
}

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

int ActivityManager::GetMaxDailyCoinRewardCount() const {
    const ActivityTable* table = Table();
    return table ? std::max(0, table->dailyCoinTimeLimit) : 0;
}

int ActivityManager::GetDailyCoinRemainingCount() {
    return std::max(0, GetMaxDailyCoinRewardCount() - GetDailyCoinRewardCount());
}

bool ActivityManager::CanClaimDailyCoinReward() {
    const ActivityTable* table = Table();
    return table && table->dailyCoinReward &&
           GetDailyCoinRewardCount() < GetMaxDailyCoinRewardCount();
}

bool ActivityManager::GetDailyCoinReward() {
    ApplyCoinDayReset();
    const ActivityTable* table = Table();
    auto* coin = CoinSave();
    if (!table || !table->dailyCoinReward || !coin) {
        return false;
    }
    if (coin->daily_coin_times >= GetMaxDailyCoinRewardCount()) {
        return false;
    }
    coin->last_daily_coin_time = NetworkManager::ServerTime();
    coin->daily_coin_times += 1;
    WriteNow();
    Grant(table->dailyCoinReward);
    return true;
}

// The daily share.

void ActivityManager::ApplyShareDayReset() {
    if (auto* share = ShareSave();
        share && !IsSameDay(share->last_daily_share_time, NetworkManager::ServerTime())) {
        share->share_count = 0;
    }
}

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
    const int next = GetDailyShareCount() + 1;
    for (const auto& entry : table->dailyShareRewards) {
        if (entry.id == next) {
            return RewardOf(entry.display);
        }
    }
    return std::nullopt;
}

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
    mShareDelay.reset();
    GrantShareReward();
}

void ActivityManager::GrantShareReward() {
    auto* share = ShareSave();
    if (!share) {
        return;
    }
    if (!IsSameDay(share->last_daily_share_time, NetworkManager::ServerTime())) {
        share->share_count = 0;
    }
    const std::optional<ResourceEntry> reward = GetNextShareReward();
    if (!CanGrant(reward)) {
        return;
    }
    share->last_daily_share_time = NetworkManager::ServerTime();
    share->share_count += 1;
    WriteNow();
    Grant(reward);
    EventManager::TriggerEvent(GameEvent::OnDailyShare);
}

int ActivityManager::GetDailyShareRewardableCount() {
    ApplyShareDayReset();
    return GetNextShareReward() ? 1 : 0;
}

// The check-in.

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
            if (entry.id == checkin->claim_count + 1) {
                reward = RewardOf(checkin->claim_round == 1 ? entry.firstRoundReward
                                                            : entry.generalReward);
                break;
            }
        }
    }
    if (!CanGrant(reward)) {
        return false;
    }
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

// The invitation stages.

void ActivityManager::RefreshInviterData(std::function<void(bool)> onComplete) {
    auto* network = NetworkManager::Instance();
    if (!network) {
        if (onComplete) {
            onComplete(false);
        }
        return;
    }
    network->RefreshInviteCount([onComplete = std::move(onComplete)](int count) {
        const bool ok = count >= 0;
        if (ok) {
            EventManager::TriggerEvent(GameEvent::OnInviterChange);
        }
        if (onComplete) {
            onComplete(ok);
        }
    });
}

int ActivityManager::GetInviteCount() const {
    auto* store = SaveManager::Instance();
    const GameSave* data = store ? store->Data() : nullptr;
    return data && data->platform ? data->platform->inviter_reward_stage : 0;
}

int ActivityManager::GetInviterClaimStage() const {
    const auto* inviter = InviterSave();
    return inviter ? inviter->claim_stage : 0;
}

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
    for (const auto& stage : table->inviterRewards) {
        if (stage.requireAmount > count) {
            return &stage;
        }
    }
    return &table->inviterRewards.back();
}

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

bool ActivityManager::TryClaimInviterReward() {
    if (GetCurrentInviterState() != InviterRewardState::Claimable) {
        return false;
    }
    const InviteStageReward* stage = GetCurrentInviterTargetStage();
    if (!CanGrant(stage->reward)) {
        return false;
    }
    Grant(stage->reward);
    InviterSave()->claim_stage += 1;
    WriteNow();
    EventManager::TriggerEvent(GameEvent::OnInviterChange);
    return true;
}

// The game-club tasks.

void ActivityManager::RefreshDailyInteractData(std::function<void(int)> onComplete) {
    if (mIsClubDataFetching) {
        return;
    }
    mIsClubDataFetching = true;
    auto weak = WeakAs<ActivityManager>();
    PlatformSDK::RequestGameClubData(
        [weak, onComplete = std::move(onComplete)](const UserClubDataRsp& rsp) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            self->mIsClubDataFetching = false;
            if (rsp.code == 0 && rsp.dataList) {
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
        for (const auto& entry : table->dailyInteractRewards) {
            mCurrentClubDataCache[entry.id] = 1;
        }
    }
    EventManager::TriggerEvent(GameEvent::OnDailyInteract);
    if (onComplete) {
        onComplete(0);
    }
}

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
    const auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) {
        return s.id == static_cast<int>(activityId);
    });
    if (it != states.end()) {
        it->claim_time = now;
    } else {
        states.push_back({static_cast<int>(activityId), now});
    }
    interact->last_interact_time = now;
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

// The host entry points.

bool ActivityManager::IsEntranceReached(EntrySource source) {
    return PlatformSDK::IsEnterGameFromSource(source);
}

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
    const ActivityTable* table = Table();
    const auto entry =
        std::find_if(table->dailyEntranceRewards.begin(), table->dailyEntranceRewards.end(),
                     [source](const auto& e) { return e.source == source; });
    const std::optional<ResourceEntry> reward =
        entry != table->dailyEntranceRewards.end() ? RewardOf(entry->display) : std::nullopt;
    if (!reward || !CanGrant(reward)) {
        return false;
    }
    auto* entrance = EntranceSave();
    const base::Ticks now = NetworkManager::ServerTime();
    auto& states = *entrance->entrance_states;
    const auto it = std::find_if(states.begin(), states.end(),
                                 [&](const auto& s) { return s.id == static_cast<int>(source); });
    if (it != states.end()) {
        it->claim_time = now;
    } else {
        states.push_back({static_cast<int>(source), now});
    }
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
