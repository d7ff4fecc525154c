/*
 * Checks the wallet against a real save and table manager built in a test scene. Additions gather
 * per currency until an update or a spend flushes them; a flush writes the saved record, marks the
 * save and raises one event for each changed currency. The tests watch both ends, the spy for
 * events and the save data for what was written. Loading, rebirth, achievements and nested
 * notifications follow, then the scaling of a resource line and the currency table.
 */
#include "game/economy/wallet/wallet_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/driver.h"
#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace {

using base::BigDouble;
using Tolvo::CurrencyID;
using Tolvo::WalletManager;

struct Heard {
    CurrencyID id;
    double delta;
};

// Copies the id and the change out of each event, so nothing refers to the payload after the call.
// A failed ASSERT here ends only this handler, yet it still fails the test.
struct CurrencySpy {
    std::vector<Heard> heard;
    void Hear(Tolvo::EventArg arg) {
        const auto* change = arg.As<Tolvo::EvtArg_CurrencyChange>();
        ASSERT_NE(change, nullptr);
        heard.push_back({change->id, change->delta.ToDouble()});
    }
};

struct Wallet : testing::Test {
    engine::testing::Driver driver;
    Tolvo::SaveManager* save = nullptr;
    WalletManager* wallet = nullptr;
    CurrencySpy spy;

    // The save has to be initialised before the wallet, which loads its balances from it. The spy
    // comes last and hears nothing of the setup.
    void SetUp() override {
        auto& scene = driver.GetScene();
        save = &scene.CreateNode("save").AddComponent<Tolvo::SaveManager>();
        scene.CreateNode("tables").AddComponent<Tolvo::TableManager>();
        wallet = &scene.CreateNode("wallet").AddComponent<WalletManager>();
        save->Init();
        wallet->Init();
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnCurrencyChange, &spy,
                                            &CurrencySpy::Hear);
    }
    // The spy is a member of the fixture, so it must be unsubscribed before it is destroyed.
    void TearDown() override {
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnCurrencyChange, &spy,
                                           &CurrencySpy::Hear);
    }
    double Balance(CurrencyID id) const { return wallet->GetBalance(id).ToDouble(); }
};

TEST_F(Wallet, AdditionsCoalesceIntoOneEventAndASpendFlushesThemWithItself) {
    wallet->AddCurrency(CurrencyID::Coin, 5, "", false);
    wallet->AddCurrency(CurrencyID::Coin, 7, "", false);
    wallet->AddCurrency(CurrencyID::Gem, 0, "", false);  // ignored
    // A tenth of a second is too short for a flush; the second call brings the time to 0.2 and
    // releases both additions as 5 + 7 = 12.
    wallet->OnUpdate(0.1f);
    EXPECT_TRUE(spy.heard.empty());
    wallet->OnUpdate(0.1f);
    ASSERT_EQ(spy.heard.size(), 1u);
    EXPECT_EQ(spy.heard[0].id, CurrencyID::Coin);
    EXPECT_EQ(spy.heard[0].delta, 12);

    spy.heard.clear();
    wallet->AddCurrency(CurrencyID::Coin, 10, "", false);
    EXPECT_TRUE(wallet->ConsumeCurrency(CurrencyID::Coin, 3, "ItemUpgrade"));
    ASSERT_EQ(spy.heard.size(), 1u);
    // The pending 10 and the spent 3 leave in one event, as 10 - 3 = 7.
    EXPECT_EQ(spy.heard[0].delta, 7);
    // 12 from the first flush plus the net 7.
    EXPECT_EQ(Balance(CurrencyID::Coin), 19);
    // The flush wrote the record and marked the save.
    const auto& saved = *save->Data()->wallet->currencies;
    // The ignored gem addition left no entry, so the coin stands alone.
    ASSERT_EQ(saved.size(), 1u);
    // Amounts are saved as text.
    EXPECT_EQ(*saved[0].amount, "19");
    EXPECT_TRUE(save->IsDirty());
}

TEST_F(Wallet, RefusedAndEmptyChangesRaiseNothing) {
    // Spending nothing succeeds without an event, while a negative amount is refused, so a spend
    // cannot be used to add money.
    EXPECT_TRUE(wallet->ConsumeCurrency(CurrencyID::Coin, 0, ""));
    EXPECT_FALSE(wallet->ConsumeCurrency(CurrencyID::Coin, -1, ""));
    EXPECT_FALSE(wallet->ConsumeCurrency(CurrencyID::Coin, 1, ""));
    EXPECT_FALSE(wallet->HasEnough(CurrencyID::Gem, 1));
    wallet->SetBalance(CurrencyID::Gem, -5);  // 0 already: nothing
    EXPECT_TRUE(spy.heard.empty());
    EXPECT_TRUE(save->Data()->wallet->currencies->empty());

    wallet->SetBalance(CurrencyID::Gem, 3);
    wallet->SetBalance(CurrencyID::Gem, -5);
    ASSERT_EQ(spy.heard.size(), 2u);
    // The balance stops at 0, so the event reports the real change of -3 and not the -8 that was
    // asked for.
    EXPECT_EQ(spy.heard[1].delta, -3);
    EXPECT_EQ(Balance(CurrencyID::Gem), 0);
}

TEST_F(Wallet, SpendAchievementsLookAtOneSpendAndBalanceOnesAtTheFiveSecondCheck) {
    using Tolvo::AchievementID;
    // The last argument asks for the flush at once, without waiting for an update.
    wallet->AddCurrency(CurrencyID::Coin, 200000000, "", true);
    EXPECT_TRUE(wallet->ConsumeCurrency(CurrencyID::Coin, 9999999, ""));
    EXPECT_TRUE(wallet->ConsumeCurrency(CurrencyID::Coin, 9999999, ""));
    // The two spends add up to almost 20 million, but each is one short of the mark and they are
    // not summed.
    EXPECT_FALSE(save->IsAchievementUnlocked(AchievementID::Coin_Spend_10M));
    EXPECT_TRUE(wallet->ConsumeCurrency(CurrencyID::Coin, 20000000, ""));
    EXPECT_TRUE(save->IsAchievementUnlocked(AchievementID::Coin_Spend_10M));
    EXPECT_FALSE(save->IsAchievementUnlocked(AchievementID::Coin_Spend_100M));
    EXPECT_TRUE(wallet->ConsumeCurrency(CurrencyID::Coin, 100000000, ""));
    EXPECT_TRUE(save->IsAchievementUnlocked(AchievementID::Coin_Spend_100M));

    // About 60 million left: the 1M and 10M balance marks, not the 100M one.
    EXPECT_FALSE(save->IsAchievementUnlocked(AchievementID::Coin_1M));
    // Five updates of one second reach the check. 200,000,000 less the four spends leaves
    // 60,000,002.
    for (int i = 0; i < 5; ++i) {
        wallet->OnUpdate(1.f);
    }
    EXPECT_TRUE(save->IsAchievementUnlocked(AchievementID::Coin_1M));
    EXPECT_TRUE(save->IsAchievementUnlocked(AchievementID::Coin_10M));
    // The balance was above this mark earlier, but only its value at the moment of the check
    // counts.
    EXPECT_FALSE(save->IsAchievementUnlocked(AchievementID::Coin_100M));
}

TEST_F(Wallet, ARebirthKeepsOnlyTokensAndExperienceWithoutAnEvent) {
    wallet->AddCurrency(CurrencyID::Coin, 1000, "", true);
    wallet->AddCurrency(CurrencyID::Gem, 5, "", true);
    wallet->AddCurrency(CurrencyID::ShopRefreshToken, 40, "", true);
    wallet->AddCurrency(CurrencyID::ShopVipToken, 70, "", false);  // still pending: dropped
    // Forgets the events of the three immediate additions, so whatever is heard from here on would
    // come from the rebirth.
    spy.heard.clear();
    wallet->OnRebirthReset();
    // A pending amount that had survived the reset would be flushed and heard here.
    wallet->OnUpdate(1.f);
    EXPECT_TRUE(spy.heard.empty());
    EXPECT_EQ(Balance(CurrencyID::Coin), 0);
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), 0);
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), 40);
    std::vector<int> ids;
    for (const auto& entry : *save->Data()->wallet->currencies) {
        ids.push_back(entry.id);
    }
    // The kept currencies are written in this fixed order, even those with a balance of zero: only
    // the refresh token was given an amount.
    EXPECT_EQ(ids, (std::vector<int>{6, 4, 3}));
}

TEST_F(Wallet, LoadingKeepsTheFirstEntryOfAnIdAndToleratesAMissingRecord) {
    save->Data()->wallet->currencies = std::vector<Tolvo::CurrencySave>{
        {1, std::string("2.5E+30")}, {1, std::string("9")}, {6, std::string("12")}};
    wallet->Init();
    // Compared as big numbers, so the check does not pass through a double. The later entry of 9
    // for the same id is ignored.
    EXPECT_EQ(wallet->GetBalance(CurrencyID::Coin), BigDouble::TryParse("2.5E+30").value());
    EXPECT_EQ(Balance(CurrencyID::NgToken), 12);
    save->Data()->wallet.reset();
    // A second Init replaces the balances in memory and does not add to them, so the coin is back
    // at 0.
    wallet->Init();
    EXPECT_EQ(Balance(CurrencyID::Coin), 0);
    wallet->AddCurrency(1, 4, "", true);  // the record comes back on the next flush
    EXPECT_EQ(save->Data()->wallet->currencies->size(), 1u);
}

TEST_F(Wallet, AnUnreadableSavedAmountIsKeptAsWrittenUntilItsBalanceChanges) {
    save->Data()->wallet->currencies = std::vector<Tolvo::CurrencySave>{
        {1, std::string("12abc")}, {6, std::string("oops")}, {4, std::string("5")}};
    wallet->Init();
    EXPECT_EQ(Balance(CurrencyID::Coin), 0);
    // A flush writes the whole list, including currencies that did not change, which is where an
    // unreadable text could be lost.
    wallet->AddCurrency(4, 1, "", true);  // writes the record
    const auto& written = *save->Data()->wallet->currencies;
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].amount, std::optional<std::string>("12abc"));
    EXPECT_EQ(written[1].amount, std::optional<std::string>("oops"));
    // For spending, an unreadable amount counts as 0.
    EXPECT_FALSE(wallet->ConsumeCurrency(CurrencyID::Coin, 1, ""));
    wallet->AddCurrency(CurrencyID::Coin, 7, "", true);
    EXPECT_EQ(Balance(CurrencyID::Coin), 7);
    // The first real change gives the currency a readable value, and from then on the number
    // replaces the old text.
    EXPECT_EQ((*save->Data()->wallet->currencies)[0].amount, std::optional<std::string>("7"));
    wallet->OnRebirthReset();  // the kept token's text survives; a reset id's does not
    EXPECT_EQ((*save->Data()->wallet->currencies)[0].amount, std::optional<std::string>("oops"));
}

// A listener that sets another balance from inside the notification flushes again; every
// listener still hears the outer change once and the inner change once.
struct CappingListener {
    WalletManager* wallet = nullptr;
    void Hear(Tolvo::EventArg arg) {
        const auto* change = arg.As<Tolvo::EvtArg_CurrencyChange>();
        // Reacts to the VIP token alone. The change it makes is to another currency, so its own
        // event does not set it off again.
        if (change && change->id == CurrencyID::ShopVipToken) {
            wallet->SetBalance(CurrencyID::ShopRefreshPoint, 9);
        }
    }
};

TEST_F(Wallet, ANestedFlushNeitherLosesNorRepeatsANotification) {
    CappingListener capping{wallet};
    // The spy is taken out and added again after the capping listener, because listeners are
    // called in the order they subscribed and the nested flush must happen before the spy hears
    // the outer change.
    Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnCurrencyChange, &spy,
                                       &CurrencySpy::Hear);
    Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnCurrencyChange, &capping,
                                        &CappingListener::Hear);
    Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnCurrencyChange, &spy,
                                        &CurrencySpy::Hear);
    wallet->AddCurrency(CurrencyID::ShopVipToken, 50, "", false);
    wallet->AddCurrency(CurrencyID::Coin, 8, "", false);
    wallet->OnUpdate(0.25f);
    // The listener is a local variable, so it is removed before the ASSERT below, which could
    // leave the test early with a dangling subscription.
    Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnCurrencyChange, &capping,
                                       &CappingListener::Hear);
    ASSERT_EQ(spy.heard.size(), 3u);
    // The token's event reaches the capping listener first. Its SetBalance flushes inside that
    // call, so the spy hears the refresh point, then the token itself, then the coin.
    EXPECT_EQ(spy.heard[0].id, CurrencyID::ShopRefreshPoint);  // the inner flush, heard first
    EXPECT_EQ(spy.heard[1].id, CurrencyID::ShopVipToken);
    EXPECT_EQ(spy.heard[1].delta, 50);
    EXPECT_EQ(spy.heard[2].id, CurrencyID::Coin);
    EXPECT_EQ(spy.heard[2].delta, 8);
}

TEST(ResourceEntry, ApplyRateScalesOnlyPositiveAmountsByPositiveRatesOtherThanOne) {
    struct Case {
        double amount, rate, expected;
    };
    // Only 10 at a rate of 2 changes. A rate of 0 or -1 leaves the 10 alone instead of wiping or
    // turning it, and -3 stays -3 where plain scaling would give -6.
    for (const Case c : {Case{10, 2, 20}, Case{0, 2, 0}, Case{10, 1, 10}, Case{10, 0, 10},
                         Case{10, -1, 10}, Case{-3, 2, -3}}) {
        Tolvo::ResourceEntry line(Tolvo::ResourceType::Currency, 1, c.amount);
        line.ApplyRate(c.rate);
        EXPECT_EQ(line.amount.ToDouble(), c.expected) << c.amount << " x " << c.rate;
    }
}

TEST(EconomyTable, EveryCurrencyHasARowAndTheFirstRowOfAnIdWins) {
    engine::testing::Driver driver;
    auto& tables = driver.GetScene().CreateNode("tables").AddComponent<Tolvo::TableManager>();
    // Display names are looked up through the localization manager, so it has to exist before the
    // loop asks for them.
    driver.GetScene()
        .CreateNode("texts")
        .AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(tables.LoadErrors().empty()) << tables.LoadErrors().front();
    const auto& economy = tables.table_economy;
    for (int id = 1; id <= 7; ++id) {
        const auto* row = economy.GetCurrencyConfig(static_cast<CurrencyID>(id));
        ASSERT_NE(row, nullptr) << id;
        EXPECT_FALSE(row->icon.empty());
        // A name equal to its key means that no text was found for it.
        EXPECT_NE(row->GetDisplayName(), row->displayName) << "no text for " << row->displayName;
    }
    EXPECT_GT(economy.refreshPointTransformRate, 0);
    EXPECT_GE(economy.maxOfflineTimeMins, 0);

    // Built by hand, apart from the loaded tables, so the repeated id does not touch the shipped
    // data.
    Tolvo::EconomyTable doubled;
    doubled.currencies = {{CurrencyID::Gem, "a", "", "", "", {}},
                          {CurrencyID::Gem, "b", "t", "", "", {}}};
    EXPECT_EQ(doubled.GetCurrencyConfig(CurrencyID::Gem)->displayName, "a");
    // An id without a row gives a null pointer, which callers have to test.
    EXPECT_EQ(doubled.GetCurrencyConfig(CurrencyID::Coin), nullptr);
    EXPECT_EQ(doubled.GetCurrencyTypeName(CurrencyID::Gem),
              doubled.GetCurrencyTypeName(CurrencyID::Coin));
}

}  // namespace
