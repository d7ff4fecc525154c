// Offline earnings: the pending time away, capped by the offline limit, what the producers earned
// in it and its collection; and the reminders scheduled on the device.

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/core/game.h"
#include "game/core/game_modules.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/talent/talent_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

double Game::MaxOfflineTimeMins() const {
    // The economy table's limit, lengthened by the hours of the offline talent.
    const auto* tables = Tables();
    double mins = tables ? tables->table_economy.maxOfflineTimeMins : 0;
    if (const auto* talents = TalentManager::Instance()) {
        mins += 60.0 * talents->GetTalentEffect(TalentID::MoreOfflineRewardingTime);
    }
    return std::isnan(mins) || mins < 0 ? 0 : mins;
}

void Game::CalculateOfflineTime() {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        return;
    }
    GameSave& data = *save->Data();
    const double added = save->ConsumeOfflineTimeSeconds();
    if (added > 0) {
        data.pending_offline_seconds += added;
        save->MarkDirty();
    }
    data.pending_offline_seconds = std::min(data.pending_offline_seconds, MaxOfflineTimeSeconds());
    OfflineTimeSeconds = data.pending_offline_seconds;
    base::LogInfo("[Game] Offline Time: {}s (New: {}s)", data.pending_offline_seconds, added);
}

void Game::RefreshOfflineRewards() {
    // The producers in their fixed order: buildings, battle, shop, cultivation.
    if (auto* buildings = SimulationManager::Instance()) {
        buildings->CalculateOfflineEarnings(OfflineTimeSeconds);
    }
    if (auto* battle = BattleManager::Instance()) {
        battle->CalculateOfflineEarnings(OfflineTimeSeconds);
    }
    if (auto* shop = ShopManager::Instance()) {
        shop->CalculateOfflineEarnings(OfflineTimeSeconds);
    }
    if (auto* cultivation = CultivationManager::Instance()) {
        cultivation->CalculateOfflineEarnings(OfflineTimeSeconds);
    }
}

bool Game::CollectOfflineRewards(double rate) {
    const auto grant = [this, rate](IOfflineModule* producer) {
        if (!producer) {
            return;
        }
        ResourceEntry line = producer->ClaimOfflineEarnings();
        if (line.amount > 0) {
            line.ApplyRate(rate);
            GrantResource(line, ResourceNotification::Single);
        }
    };
    grant(SimulationManager::Instance());
    grant(BattleManager::Instance());
    grant(ShopManager::Instance());
    // Cultivation earns experience, which it applies itself at the same rate.
    if (auto* cultivation = CultivationManager::Instance()) {
        cultivation->ApplyOfflineExp(rate);
    }
    OfflineTimeSeconds = 0;
    if (auto* save = SaveManager::Instance()) {
        if (auto* data = save->Data()) {
            data->pending_offline_seconds = 0;
        }
        // The wallet keeps new balances out of its record until its notices flush: flushing
        // first writes the collected coin together with the emptied offline time.
        if (auto* wallet = WalletManager::Instance()) {
            wallet->ForceSave();
        } else {
            save->ForceSave();
        }
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_coin_collect", 1.f);
    }
    return true;
}

void Game::ScheduleOfflineRewardPush() {
    const double remaining = MaxOfflineTimeSeconds() - OfflineTimeSeconds;
    if (remaining <= 0) {
        return;
    }
    PushNotificationArgs args;
    args.Id = PushNotificationID::OfflineRewardFull;
    args.FireTime =
        NetworkManager::LocalTime() +
        static_cast<base::Ticks>(remaining * static_cast<double>(base::kTicksPerSecond));
    PlatformSDK::SchedulePushNotification(args, nullptr);
}

base::Ticks Game::RecallPushFireTime(base::Ticks now) const {
    const base::Ticks midnight = now - now % base::kTicksPerDay;
    return midnight + k_recallPushDelayDays * base::kTicksPerDay +
           k_recallPushFireHour * base::kTicksPerHour;
}

void Game::ScheduleRecallPush() {
    PushNotificationArgs args;
    args.Id = PushNotificationID::ReturnReminder;
    args.FireTime = RecallPushFireTime(NetworkManager::LocalTime());
    PlatformSDK::SchedulePushNotification(args, nullptr);
}

}  // namespace Tolvo
