#pragma once
// The single holder of every currency balance. Additions are announced in batches on a 0.2 s
// timer; spends and set balances flush at once. Each flush rewrites the wallet record and marks
// the save dirty, then raises OnCurrencyChange once per changed currency with its net delta.
// Main thread only.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/big_double.h"
#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"
#include "game/economy/resource_entry.h"

namespace Tolvo {

// The payload of OnCurrencyChange: a new object for each notification.
struct EvtArg_CurrencyChange {
    EvtArg_CurrencyChange() = default;
    EvtArg_CurrencyChange(CurrencyID id, base::BigDouble delta) : id(id), delta(delta) {}
    CurrencyID id = CurrencyID::None;
    base::BigDouble delta;  // net change since the previous notification
};

class WalletManager : public SceneSingleton<WalletManager>, public IRebirthModule {
public:
    static constexpr float SYNC_INTERVAL = 0.2f;
    static constexpr float k_coinAchievementInterval = 5.0f;
    static constexpr double k_coin1M = 1000000;
    static constexpr double k_coin10M = 10000000;
    static constexpr double k_coin100M = 100000000;
    static constexpr double k_coinSpend10M = 10000000;
    static constexpr double k_coinSpend100M = 100000000;

    // Loads the balances from the save; raises and writes nothing.
    void Init();
    void OnUpdate(float dt);

    base::BigDouble GetBalance(int id) const;
    base::BigDouble GetBalance(CurrencyID id) const { return GetBalance(static_cast<int>(id)); }
    bool HasEnough(int id, base::BigDouble amount) const { return GetBalance(id) >= amount; }
    bool HasEnough(CurrencyID id, base::BigDouble amount) const {
        return HasEnough(static_cast<int>(id), amount);
    }
    // Ignores amounts of 0 or less; isManual announces at once, else within 0.2 s.
    void AddCurrency(int id, base::BigDouble amount, std::string_view source, bool isManual);
    void AddCurrency(CurrencyID id, base::BigDouble amount, std::string_view source,
                     bool isManual) {
        AddCurrency(static_cast<int>(id), amount, source, isManual);
    }
    // False for a negative amount or a short balance; true without change for 0. `reason` is the
    // analytics reason of coin and rebirth-token spending.
    bool ConsumeCurrency(int id, base::BigDouble amount, std::string_view reason);
    bool ConsumeCurrency(CurrencyID id, base::BigDouble amount, std::string_view reason) {
        return ConsumeCurrency(static_cast<int>(id), amount, reason);
    }
    // A negative amount counts as 0; an unchanged balance does nothing.
    void SetBalance(int id, base::BigDouble amount);
    void SetBalance(CurrencyID id, base::BigDouble amount) {
        SetBalance(static_cast<int>(id), amount);
    }
    // Announces every pending change, then writes the save at once.
    void ForceSave();

    // Rebirth tokens, battle experience and refresh tokens survive a rebirth; the rest is lost.
    void OnRebirthPrepare() override {}
    void OnRebirthReset() override;
    void OnRebirthRenew() override {}

private:
    using Balances = std::vector<std::pair<int, base::BigDouble>>;  // in order of first entry

    static base::BigDouble* Find(Balances& map, int id);
    static const base::BigDouble* Find(const Balances& map, int id);
    base::BigDouble& Entry(Balances& map, int id);
    void MarkDirty(int id, base::BigDouble delta);
    void ForgetUnreadable(int id);
    void Flush();
    void SyncSave();
    void CheckBalanceAchievements();

    Balances mWallet;
    Balances mPendingDeltas;
    // Saved amounts that did not parse, written back as they were; their balance reads 0.
    std::vector<std::pair<int, std::string>> mUnreadable;
    float mSyncTimer = 0;
    float mCoinAchievementTimer = 0;
};

}  // namespace Tolvo
