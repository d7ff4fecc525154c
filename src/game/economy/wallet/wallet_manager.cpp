/*
 * Keeps the balances in memory, gathers net changes per id, and hands both on in a flush.
 * Additions wait for OnUpdate unless marked manual, while spends and set balances flush before
 * they return. Balances, pending changes and unreadable save texts are separate lists tied
 * together by id, so code that changes a balance must also record its delta and must not leave an
 * outdated text behind.
 */
#include "game/economy/wallet/wallet_manager.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/log.h"
#include "game/core/event_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/save/save_manager.h"

namespace Tolvo {

namespace {

const base::BigDouble kZero;

}  // namespace

base::BigDouble* WalletManager::Find(Balances& map, int id) {
    const auto it =
        std::find_if(map.begin(), map.end(), [id](const auto& entry) { return entry.first == id; });
    return it == map.end() ? nullptr : &it->second;
}

const base::BigDouble* WalletManager::Find(const Balances& map, int id) {
    const auto it =
        std::find_if(map.begin(), map.end(), [id](const auto& entry) { return entry.first == id; });
    return it == map.end() ? nullptr : &it->second;
}

void WalletManager::ForgetUnreadable(int id) {
    std::erase_if(mUnreadable, [id](const auto& entry) { return entry.first == id; });
}

// The reference points into a vector and a later insertion can invalidate it, so callers use it at
// once and do not keep it.
base::BigDouble& WalletManager::Entry(Balances& map, int id) {
    if (auto* found = Find(map, id)) {
        return *found;
    }
    map.emplace_back(id, base::BigDouble{});
    return map.back().second;
}

void WalletManager::Init() {
    mPendingDeltas.clear();
    mSyncTimer = 0;
    mWallet.clear();
    mUnreadable.clear();
    auto* save = SaveManager::Instance();
    if (!save || !save->Data() || !save->Data()->wallet || !save->Data()->wallet->currencies) {
        return;
    }
    for (const auto& currency : *save->Data()->wallet->currencies) {
        if (Find(mWallet, currency.id)) {
            continue;  // the first entry of an id wins
        }
        // An entry without an amount loads as 0 and is not noted as unreadable, so the next sync
        // writes it as an ordinary zero balance.
        const auto parsed =
            currency.amount ? base::BigDouble::TryParse(*currency.amount) : std::nullopt;
        if (currency.amount && !parsed) {
            // Kept as written until the balance changes, so a save never writes 0 over it.
            base::LogError("[WalletManager] Unreadable amount of currency {}: \"{}\"", currency.id,
                           *currency.amount);
            mUnreadable.emplace_back(currency.id, *currency.amount);
        }
        mWallet.emplace_back(currency.id, parsed.value_or(base::BigDouble{}));
    }
}

base::BigDouble WalletManager::GetBalance(int id) const {
    const auto* balance = Find(mWallet, id);
    return balance ? *balance : kZero;
}

// Deltas of one id add up until the next flush: additions of 5 and 3 are announced as one change
// of 8. An entry whose sum is 0 is still announced, as when a waiting addition of 5 is followed by
// a spend of 5.
void WalletManager::MarkDirty(int id, base::BigDouble delta) {
    Entry(mPendingDeltas, id) += delta;
}

void WalletManager::AddCurrency(int id, base::BigDouble amount, std::string_view /*source*/,
                                bool isManual) {
    if (amount <= kZero) {
        return;
    }
    Entry(mWallet, id) += amount;
    // From here the balance is a real number again. Without this, SyncSave would keep writing the
    // old text in place of the new balance.
    ForgetUnreadable(id);
    MarkDirty(id, amount);
    if (isManual) {
        Flush();
    }
}

bool WalletManager::ConsumeCurrency(int id, base::BigDouble amount, std::string_view reason) {
    if (amount < kZero) {
        return false;
    }
    if (amount == kZero) {
        return true;
    }
    // Spending the whole balance is allowed: with 50 held, an amount of 50 passes and leaves 0,
    // while 51 is refused with nothing changed.
    if (GetBalance(id) < amount) {
        return false;
    }
    // No unreadable text can remain for this id: such a balance reads 0 and cannot cover a
    // positive amount until an addition or a set balance has dropped the text.
    Entry(mWallet, id) -= amount;
    MarkDirty(id, -amount);
    // Listeners of the change run inside this call, before the analytics event and the
    // achievements below.
    Flush();
    const auto currency = static_cast<CurrencyID>(id);
    if (currency == CurrencyID::NgToken || currency == CurrencyID::Coin) {
        using Analytics::AnalyticsParamKey;
        auto bag = Analytics::AnalyticsParamBag::Rent();
        bag->SetString(AnalyticsParamKey::Currency_Type, base::EnumName(currency))
            .SetString(AnalyticsParamKey::Currency_Reason, reason)
            .SetDouble(AnalyticsParamKey::Currency_Change_Value, amount.ToDouble());
        Analytics::Fire(Analytics::AnalyticsEventKey::Currency_Change, std::move(bag));
    }
    if (currency == CurrencyID::Coin) {
        if (auto* save = SaveManager::Instance()) {
            // Judges this single spend, not a running total. The two checks are independent, so
            // spending 150,000,000 at once unlocks both achievements.
            if (amount >= base::BigDouble(k_coinSpend100M)) {
                save->MarkAchievementUnlocked(AchievementID::Coin_Spend_100M);
            }
            if (amount >= base::BigDouble(k_coinSpend10M)) {
                save->MarkAchievementUnlocked(AchievementID::Coin_Spend_10M);
            }
        }
    }
    return true;
}

void WalletManager::SetBalance(int id, base::BigDouble amount) {
    amount = base::BigDouble::Max(amount, kZero);
    // Taken after the clamp, so the announced delta matches what really happens: setting -5 on a
    // balance of 20 gives 0 and a delta of -20.
    const base::BigDouble delta = amount - GetBalance(id);
    if (delta == kZero) {
        return;
    }
    Entry(mWallet, id) = amount;
    ForgetUnreadable(id);
    MarkDirty(id, delta);
    Flush();
}

void WalletManager::ForceSave() {
    // Puts the current balances into the save record before it is written.
    Flush();
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
}

void WalletManager::Flush() {
    // Runs before the notifications, so a listener that reads the save record finds the new
    // balances there.
    SyncSave();
    // Taken out first: a listener that changes a balance flushes into an empty map.
    const Balances pending = std::exchange(mPendingDeltas, {});
    // Additions made after a flush start a full interval of their own.
    mSyncTimer = 0;
    for (const auto& [id, delta] : pending) {
        // A payload of its own per notification, so a nested flush cannot overwrite it.
        EvtArg_CurrencyChange change(static_cast<CurrencyID>(id), delta);
        EventManager::TriggerEvent(GameEvent::OnCurrencyChange, &change);
    }
}

void WalletManager::SyncSave() {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        return;
    }
    auto& wallet = save->Data()->wallet;
    if (!wallet) {
        wallet.emplace();
    }
    // Replaces the whole list, so the record mirrors mWallet: ids dropped by a rebirth and
    // repeated entries skipped by Init disappear from it.
    auto& currencies = wallet->currencies.emplace();
    currencies.reserve(mWallet.size());
    for (const auto& [id, balance] : mWallet) {
        const auto unreadable =
            std::find_if(mUnreadable.begin(), mUnreadable.end(),
                         [id = id](const auto& entry) { return entry.first == id; });
        currencies.push_back(
            {id, unreadable == mUnreadable.end() ? balance.ToString() : unreadable->second});
    }
    save->MarkDirty();
}

void WalletManager::OnUpdate(float dt) {
    // The timer runs only while something is pending. Later additions join the waiting batch
    // without restarting it, so a steady stream of income cannot postpone the flush.
    if (!mPendingDeltas.empty()) {
        mSyncTimer += dt;
        if (mSyncTimer >= SYNC_INTERVAL) {
            Flush();
        }
    }
    mCoinAchievementTimer += dt;
    if (mCoinAchievementTimer >= k_coinAchievementInterval) {
        mCoinAchievementTimer = 0;
        CheckBalanceAchievements();
    }
}

// Polled from OnUpdate, since adding currency does not check these thresholds itself. Each
// threshold is tested on its own: a balance of 12,000,000 unlocks the 10M and 1M achievements in
// the same pass.
void WalletManager::CheckBalanceAchievements() {
    auto* save = SaveManager::Instance();
    if (!save) {
        return;
    }
    const double coin = GetBalance(CurrencyID::Coin).ToDouble();
    if (coin >= k_coin100M) {
        save->MarkAchievementUnlocked(AchievementID::Coin_100M);
    }
    if (coin >= k_coin10M) {
        save->MarkAchievementUnlocked(AchievementID::Coin_10M);
    }
    if (coin >= k_coin1M) {
        save->MarkAchievementUnlocked(AchievementID::Coin_1M);
    }
}

void WalletManager::OnRebirthReset() {
    constexpr CurrencyID kKept[] = {CurrencyID::NgToken, CurrencyID::BattleExp,
                                    CurrencyID::ShopRefreshToken};
    Balances kept;
    for (const auto id : kKept) {
        // GetBalance gives 0 for an id with no entry, so each kept currency has an entry
        // afterwards, even if it was never owned.
        kept.emplace_back(static_cast<int>(id), GetBalance(id));
    }
    mWallet = std::move(kept);
    // Must follow the replacement of mWallet, which decides what stays: a kept currency retains
    // its unreadable text, the others lose theirs.
    std::erase_if(mUnreadable, [this](const auto& entry) { return !Find(mWallet, entry.first); });
    // Waiting additions are dropped unannounced; for the kept currencies they are already part of
    // the balance. The record is then synced directly instead of through Flush, so the reset
    // raises no OnCurrencyChange.
    mPendingDeltas.clear();
    mSyncTimer = 0;
    SyncSave();
}

}  // namespace Tolvo
