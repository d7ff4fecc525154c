// The shop's VIP ladder, climbed by the VIP tokens spent (a relic may set a floor), and the
// refresh points that paid refreshes earn, up to the store the VIP level allows.

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/shop_support.h"
#include "game/economy/shop/shop_table.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

using ShopSupport::ForceWrite;
using ShopSupport::MarkSaveDirty;
using ShopSupport::Truncated;
using ShopSupport::UnlockAchievement;

const VipLevelConfig* ShopManager::CurrentVipConfig() const {
    const auto* table = Table();
    return table ? table->GetVipLevelData(CurrentVipLevel) : nullptr;
}

bool ShopManager::IsVipMaxLevel() const {
    const auto* table = Table();
    return table && CurrentVipLevel >= table->MaxVipLevel();
}

// The wallet keeps one running total of VIP tokens, so the thresholds of the rows below the
// current level are taken off to get the progress inside it. With thresholds 10, 20 and 30 for
// levels 0, 1 and 2, a balance of 17 at level 1 gives {7, 20}.
std::pair<base::BigDouble, base::BigDouble> ShopManager::GetVipProgress() const {
    const auto* table = Table();
    const auto* wallet = WalletManager::Instance();
    base::BigDouble below;
    // Stays 1 when no row carries the current level, so a ratio built from the pair still has a
    // divisor.
    base::BigDouble target = 1;
    if (table) {
        for (const auto& row : table->vipConfigs) {
            if (row.level < CurrentVipLevel) {
                below = below + row.threshold;
            } else if (row.level == CurrentVipLevel) {
                target = row.threshold;
            }
        }
    }
    base::BigDouble have = wallet ? wallet->GetBalance(CurrencyID::ShopVipToken) - below : 0;
    // CurrentVipLevel is a stored value, so a balance that fell since it was computed can lie
    // below the rows already passed.
    if (have < 0) {
        have = 0;
    }
    return {have, target};
}

// Adds up the thresholds until the balance falls short. With thresholds 10, 20 and 30 for levels 0
// to 2, a balance of 30 meets the second sum exactly and gives level 2, because only a smaller
// balance stops the walk.
void ShopManager::RefreshVipLevel() {
    const auto* table = Table();
    const auto* wallet = WalletManager::Instance();
    if (!wallet || !table || table->vipConfigs.empty()) {
        CurrentVipLevel = 0;
        return;
    }
    const auto balance = wallet->GetBalance(CurrencyID::ShopVipToken);
    base::BigDouble sum;
    int level = 0;
    for (const auto& row : table->vipConfigs) {
        sum = sum + row.threshold;
        if (balance < sum) {
            break;
        }
        level = row.level + 1;
    }
    // Passing the last row yields one level more than the table has, so the result is capped.
    CurrentVipLevel = std::min(level, table->MaxVipLevel());
    if (CurrentVipLevel >= table->MaxVipLevel()) {
        UnlockAchievement(AchievementID::Shop_VIP_Max);
    }
}

// Lifts the balance to the sum of the rows below the relic's level and leaves a higher balance
// alone. For a value of 2 and thresholds 10 and 20 the floor is 30, the amount at which
// RefreshVipLevel reaches level 2.
void ShopManager::EnsureRelicVipTokenFloor() {
    if (!AttributeManager::Instance()) {
        return;
    }
    const auto* table = Table();
    const float value = PassiveValue(static_cast<int>(RelicEffectID::ShopVIP));
    // The clamp comes before the cast because converting a float beyond the int range is
    // undefined. Fractions are dropped, so 2.9 counts as 2.
    const int v = static_cast<int>(std::clamp(std::trunc(value), -1e6f, 1e6f));
    if (v <= 0 || !table || table->vipConfigs.empty()) {
        return;
    }
    base::BigDouble floor;
    for (const auto& row : table->vipConfigs) {
        if (row.level >= v) {
            break;
        }
        floor = floor + row.threshold;
    }
    auto* wallet = WalletManager::Instance();
    if (wallet && wallet->GetBalance(CurrencyID::ShopVipToken) < floor) {
        wallet->SetBalance(CurrencyID::ShopVipToken, floor);
    }
}

void ShopManager::HandleCurrencyChange(EventArg args) {
    const auto* change = args.As<EvtArg_CurrencyChange>();
    if (change && change->id == CurrencyID::ShopVipToken) {
        // The level goes first, since the cap used by the clamp is read for CurrentVipLevel.
        RefreshVipLevel();
        ClampRefreshPointsToSaveMax();
    }
}

// Acts only on a positive value: when the effect ends, tokens granted by the floor stay in the
// wallet.
void ShopManager::HandlePassiveEffectChange(EventArg) {
    if (AttributeManager::Instance() &&
        PassiveValue(static_cast<int>(RelicEffectID::ShopVIP)) > 0) {
        EnsureRelicVipTokenFloor();
    }
}

// ---- Refresh points ----

int ShopManager::CurrentRefreshPointSaveMax() const {
    const auto* table = Table();
    return table ? table->GetRefreshPointSaveMax(CurrentVipLevel) : 0;
}

int ShopManager::MaxRefreshPointSaveMax() const {
    const auto* table = Table();
    return table ? table->MaxRefreshPointSaveMax() : 0;
}

int ShopManager::CurrentRefreshCountForPoints() const {
    const auto* shop = Save();
    return shop ? std::max(0, shop->refresh_count_for_points) : 0;
}

// Cuts the stored points to the cap of the current VIP level, or to 0 when that level allows none.
// With a cap of 5, 8 points become 5, while 3 points and their partial count stay as they are.
void ShopManager::ClampRefreshPointsToSaveMax() {
    auto* wallet = WalletManager::Instance();
    auto* save = SaveManager::Instance();
    if (!wallet || !save || !save->Data()) {
        return;
    }
    const int cap = CurrentRefreshPointSaveMax();
    const int points = std::max(0, Truncated(wallet->GetBalance(CurrencyID::ShopRefreshPoint)));
    const int allowed = cap < 1 ? 0 : std::min(points, cap);
    if (points != allowed) {
        wallet->SetBalance(CurrencyID::ShopRefreshPoint, allowed);
    }
    auto* shop = Save();
    // A full store keeps no partial count towards the next point, the same rule that
    // AccumulateRefreshPoints follows.
    if (shop && (cap < 1 || allowed >= cap) && shop->refresh_count_for_points != 0) {
        shop->refresh_count_for_points = 0;
        save->MarkDirty();
    }
}

// Turns consumed refreshes into points, one per rate, and carries the remainder. With rate 10, cap
// 5, 2 points and a count of 7, consuming 15 makes the count 22, which pays 2 points and leaves 2.
void ShopManager::AccumulateRefreshPoints(int consumed) {
    auto* shop = Save();
    const auto* tables = TableManager::Instance();
    if (consumed < 1 || !shop || !tables) {
        return;
    }
    const int rate = tables->table_economy.refreshPointTransformRate;
    const int cap = CurrentRefreshPointSaveMax();
    if (rate < 1 || cap < 1) {
        base::LogWarning("[ShopManager] Refresh point config is invalid.");
        return;
    }
    auto* wallet = WalletManager::Instance();
    const int points =
        wallet ? std::max(0, Truncated(wallet->GetBalance(CurrencyID::ShopRefreshPoint))) : 0;
    // Refreshes made while the store is full are not counted, so they cannot pay out later when
    // room appears.
    if (points >= cap) {
        if (shop->refresh_count_for_points != 0) {
            shop->refresh_count_for_points = 0;
            MarkSaveDirty();
        }
        return;
    }
    const int counter = std::max(0, shop->refresh_count_for_points) + consumed;
    shop->refresh_count_for_points = counter;
    int gained = counter / rate;
    if (gained < 1) {
        MarkSaveDirty();
        return;
    }
    gained = std::min(gained, cap - points);
    // The remainder survives only while there is still room. With 4 of 5 points and a count of 22
    // at rate 10, one point is paid and the rest is dropped.
    shop->refresh_count_for_points = points + gained < cap ? counter % rate : 0;
    if (wallet) {
        wallet->AddCurrency(CurrencyID::ShopRefreshPoint, gained, "ShopRefreshPoint_FromRefresh",
                            true);
    }
    ForceWrite();
}

}  // namespace Tolvo
