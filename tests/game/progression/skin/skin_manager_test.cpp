/*
 * Checks the skin manager's rules without the game's screens: who owns what, how a skin is
 * claimed, bought or worn, what effects it adds, and how portraits are loaded and pooled. The
 * fixture supplies a table with one skin for each unlock rule, and nearly every test begins with
 * Init, which reads the save and makes Default owned. Results are read on several sides, namely
 * return values, the saved ids, the recorded events and the log, since a refused action must leave
 * all the state as it was.
 */
#include "game/progression/skin/skin_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "game/combat/attribute/attribute_manager.h"
#include "game/progression/skin/view/skin_portrait_view.h"
#include "game/progression/skin/view/ui_portrait_display.h"
#include "skin_fixture.h"
#include "support/log_capture.h"

namespace {

using skintest::kByLevel;
using skintest::kByRebirth;
using skintest::kForSale;
using skintest::kGranted;
using Tolvo::GameEvent;
using Tolvo::RelicEffectID;
using Tolvo::SkinID;
using Tolvo::SkinState;
using Tolvo::SkinUnlockType;

// Bears the name of the class under test so that reports show it; within this namespace the class
// itself is written Tolvo::SkinManager.
struct SkinManager : skintest::SkinTest {};

TEST_F(SkinManager, AFreshSaveOwnsAndWearsDefaultOnlyAndInitAddsNothingTwice) {
    // The second call finds Default already owned and must not append it again.
    skins->Init();
    skins->Init();
    EXPECT_EQ(*Saved().owned_skins, std::vector<int>{1});
    EXPECT_EQ(Saved().current_skin_id, 1);
    EXPECT_EQ(skins->CurrentSkin(), SkinID::Default);
}

// A save may name ids the enumeration lacks (written by a newer build, or a table that dropped a
// row): they stay owned and worn, give no effect, and the portrait falls back to Default.
TEST_F(SkinManager, SavedIdsOutsideTheTableStayOwnedWithoutEffects) {
    // Id 7 is not in the fixture's table. Init has to keep it, in its place before Default, and
    // must not reset the worn id to 1.
    Saved().owned_skins = std::vector<int>{7, 1};
    Saved().current_skin_id = 7;
    skins->Init();
    const auto unknown = static_cast<SkinID>(7);
    EXPECT_EQ(skins->CurrentSkin(), unknown);
    EXPECT_EQ(skins->GetSkinState(unknown), SkinState::Owned);
    EXPECT_EQ(skins->GetEffectValue(RelicEffectID::AddStat_Luck), 0.f);
    testsupport::LogCapture log;
    Tolvo::SkinPortraitView* portrait = skins->GetSkinInstance(unknown);
    ASSERT_NE(portrait, nullptr);
    // Ownership and appearance part here: the unknown id stays worn, but the portrait handed out
    // is Default's and carries Default's id.
    EXPECT_EQ(portrait->ID, SkinID::Default);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "GetSkinInstance(7): skin not available"));
}

TEST_F(SkinManager, StatesFollowEachUnlockRule) {
    skins->Init();
    struct Case {
        const char* what;
        SkinID id;
        int level;
        int ng;
        SkinState expected;
    };
    const Case cases[] = {
        {"id 0", SkinID::None, 1, 1, SkinState::Locked},
        {"owned", SkinID::Default, 1, 1, SkinState::Owned},
        {"not in the table", static_cast<SkinID>(8), 99, 9, SkinState::Locked},
        {"level below", kByLevel, 4, 1, SkinState::Locked},
        {"level reached", kByLevel, 5, 1, SkinState::Unlockable},
        {"for sale", kForSale, 1, 1, SkinState::Unlockable},
        {"rebirth below", kByRebirth, 20, 1, SkinState::Locked},
        {"rebirth reached", kByRebirth, 1, 2, SkinState::Unlockable},
        {"granted", kGranted, 20, 9, SkinState::Locked},
    };
    for (const Case& c : cases) {
        // Both values are set for each case, as they would otherwise carry over from the one
        // before. The cases for rebirth use level 20 with count 1 and level 1 with count 2, which
        // shows that the level plays no part in that rule.
        levels->SetLevel(c.level);
        levels->DebugSetNGCount(c.ng);
        EXPECT_EQ(skins->GetSkinState(c.id), c.expected) << c.what;
    }
    // A rule the enumeration does not know is never claimable.
    tables->table_skin.skins[1].unlockType = static_cast<SkinUnlockType>(9);
    // The last case left level 20 and rebirth count 9, so the level of 5 is met and only the
    // unknown rule can be what locks the skin.
    EXPECT_EQ(skins->GetSkinState(kByLevel), SkinState::Locked);
}

TEST_F(SkinManager, ClaimingOwnsWithoutWearingWritesAtOnceAndAnnouncesEffectsFirst) {
    skins->Init();
    levels->SetLevel(5);
    // Init and the level change may have announced something already; only what the claims cause
    // should be counted.
    events.heard.clear();
    // The save is made dirty on purpose: finding it no longer dirty after the claim proves that it
    // was written.
    save->MarkDirty();
    EXPECT_FALSE(skins->TryClaimSkin(kForSale)) << "a skin for sale is bought, not claimed";
    EXPECT_FALSE(skins->TryClaimSkin(kGranted));
    // A refused claim announces nothing, so listeners do not refresh for a change that did not
    // happen.
    EXPECT_TRUE(events.heard.empty());

    ASSERT_TRUE(skins->TryClaimSkin(kByLevel));
    EXPECT_EQ(skins->GetSkinState(kByLevel), SkinState::Owned);
    EXPECT_EQ(skins->CurrentSkin(), SkinID::Default);
    EXPECT_FALSE(save->IsDirty()) << "the unlock is written at once";
    EXPECT_EQ(events.heard,
              (std::vector{GameEvent::OnSkinEffectChange, GameEvent::OnCharacterSkinChanged}));
    EXPECT_FALSE(skins->TryClaimSkin(kByLevel)) << "owned skins are not claimed twice";
    // The refused second claim has not added the id again.
    EXPECT_EQ(*Saved().owned_skins, (std::vector<int>{1, 2}));
}

TEST_F(SkinManager, BuyingPaysTheCurrencyPriceOrChangesNothing) {
    skins->Init();
    levels->SetLevel(5);
    // Level 5 makes this skin Unlockable, the same state as one for sale, so the state alone
    // cannot decide whether buying is allowed; the rule must be looked at too.
    EXPECT_FALSE(skins->TryBuySkin(kByLevel)) << "a claimable skin is not for sale";

    // One coin below the price of 500. The refused purchase must leave both the balance and the
    // state alone.
    Coin(499);
    EXPECT_FALSE(skins->TryBuySkin(kForSale));
    EXPECT_EQ(Balance(), 499);
    EXPECT_EQ(skins->GetSkinState(kForSale), SkinState::Unlockable);

    // The balance is now exactly 500, so a balance equal to the price is enough and leaves 0.
    Coin(1);
    ASSERT_TRUE(skins->TryBuySkin(kForSale));
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(skins->GetSkinState(kForSale), SkinState::Owned);
    EXPECT_EQ(skins->CurrentSkin(), SkinID::Default);
}

TEST_F(SkinManager, OnlyCurrencyPricesArePaidAndNoPriceIsFree) {
    skins->Init();
    // A reference into the table's own row, so each change below is what the manager sees at its
    // next call.
    auto& price = tables->table_skin.skins[2].unlockCost;
    price = {Tolvo::ResourceType::Item, 1001, 1};
    EXPECT_FALSE(skins->CheckCost(price));
    EXPECT_FALSE(skins->TryBuySkin(kForSale)) << "an item price cannot be paid";
    // The type is still Item, yet the purchase succeeds: an amount of 0 needs no payment, whatever
    // the type.
    price.amount = 0;
    EXPECT_TRUE(skins->TryBuySkin(kForSale));
}

TEST_F(SkinManager, OwnedEffectsAddUpByIdAndFeedThePassiveTotal) {
    auto& attributes =
        driver.GetScene().CreateNode("attributes").AddComponent<Tolvo::AttributeManager>();
    skins->Init();
    EXPECT_EQ(skins->GetEffectValue(RelicEffectID::AddStat_Luck), 0.f);
    // Unlocking directly passes over the level and the price; neither is met here.
    skins->UnlockSkinDirectly(kByLevel);
    skins->UnlockSkinDirectly(kForSale);
    // The two skins give 2 and 3 luck, together 5. Neither is worn, so effects come from owning a
    // skin.
    EXPECT_FLOAT_EQ(skins->GetEffectValue(RelicEffectID::AddStat_Luck), 5.f);
    EXPECT_EQ(skins->GetEffectValue(RelicEffectID::None), 0.f) << "None effects are ignored";
    // Nothing else in this scene adds luck, so the attribute manager's total equals the skins'
    // share.
    EXPECT_FLOAT_EQ(attributes.GetTotalPassiveEffectValue(RelicEffectID::AddStat_Luck), 5.f);

    // Clearing goes back to Default alone and must rebuild the cached effects as well, or the luck
    // of skins no longer owned would remain.
    skins->DebugClearAllSkins();
    EXPECT_EQ(*Saved().owned_skins, std::vector<int>{1});
    EXPECT_EQ(skins->GetEffectValue(RelicEffectID::AddStat_Luck), 0.f);
}

TEST_F(SkinManager, WearingNeedsOwnershipAndGrantedSkinsComeOnlyDirectly) {
    skins->Init();
    EXPECT_FALSE(skins->EquipSkin(SkinID::None));
    // Refused because it is not owned yet; the same call succeeds once the skin has been unlocked
    // directly.
    EXPECT_FALSE(skins->EquipSkin(kGranted));
    skins->UnlockSkinDirectly(kGranted);
    ASSERT_TRUE(skins->EquipSkin(kGranted));
    EXPECT_EQ(Saved().current_skin_id, 9999);
    // Claiming writes the save at once, whereas this change waits for the next write.
    EXPECT_TRUE(save->IsDirty()) << "wearing only marks the save";
}

TEST_F(SkinManager, TheBadgeCountsClaimableSkinsButNotAffordableOnesForSale) {
    skins->Init();
    // Enough for the skin priced at 500. It is Unlockable and affordable, and still must not be
    // counted.
    Coin(1000);
    EXPECT_EQ(skins->CheckClaimableSkins(), 0);
    levels->SetLevel(5);
    EXPECT_EQ(skins->CheckClaimableSkins(), 1);
    skins->TryClaimSkin(kByLevel);
    EXPECT_EQ(skins->CheckClaimableSkins(), 0);
}

TEST_F(SkinManager, ALevelOrARebirthAnnouncesThatASkinMayHaveOpened) {
    skins->Init();
    events.heard.clear();
    // The events are raised by hand and neither the level nor the rebirth count changes. The
    // manager announces a possible change each time without checking whether a skin has really
    // opened.
    Tolvo::EventManager::TriggerEvent(GameEvent::OnLevelChange);
    Tolvo::EventManager::TriggerEvent(GameEvent::OnRebirthRenew);
    EXPECT_EQ(events.heard,
              (std::vector{GameEvent::OnCharacterSkinChanged, GameEvent::OnCharacterSkinChanged}));
}

TEST_F(SkinManager, WithoutATableNothingIsClaimableAndNoEffectIsAnnounced) {
    tables->table_skin = Tolvo::SkinTable{};
    skins->Init();
    events.heard.clear();
    skins->RebuildEffectCache();
    EXPECT_EQ(skins->GetSkinState(kByLevel), SkinState::Locked);
    EXPECT_EQ(skins->CheckClaimableSkins(), 0);
    // Starts as true, so a false can only come from the callback. No driver time passes, which
    // shows that the answer comes within the call.
    bool answer = true;
    skins->RequestPreloadSkins([&](bool success) { answer = success; });
    EXPECT_FALSE(answer) << "an empty table answers at once";
    EXPECT_TRUE(events.heard.size() == 1 && events.heard[0] == GameEvent::OnSkinEffectChange)
        << "an empty table still rebuilds; only a missing one is silent";
}

TEST_F(SkinManager, TheTableKeepsTheFirstOfTwoRowsWithOneId) {
    testsupport::LogCapture log;
    Tolvo::SkinTable table;
    table.skins = {skintest::Row(kByLevel, SkinUnlockType::LevelReached),
                   skintest::Row(kByLevel, SkinUnlockType::CostPrice),
                   skintest::Row(SkinID::None, SkinUnlockType::Default)};
    // Builds the lookup by id from the rows. The later row with a known id is logged and left out,
    // and a row with the id None cannot be found at all.
    table.Init();
    ASSERT_NE(table.GetSkin(kByLevel), nullptr);
    EXPECT_EQ(table.GetSkin(kByLevel)->unlockType, SkinUnlockType::LevelReached);
    EXPECT_EQ(table.GetSkin(SkinID::None), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Duplicate skin id found: CraneRobe"));
}

// Two requests while one load runs share its one answer; downloads go one a frame through the
// bundle service, whose failures and wrong assets are logged per skin.
TEST_F(SkinManager, PreloadAnswersEveryWaitingCallbackOnceAfterTheDownloads) {
    skins->Init();
    auto& rows = tables->table_skin.skins;
    // Rows 0 and 1 keep their packed portrait. These three get an empty template and a bundle key,
    // so they have to go through the loader, each with a different outcome.
    rows[2].asset = Tolvo::SkinResource{"", "skins/for_sale"};
    rows[3].asset = Tolvo::SkinResource{"", "skins/missing"};
    rows[4].asset = Tolvo::SkinResource{"", "skins/not_a_portrait"};
    std::vector<std::string> asked;
    // Key and callback are taken by value because the coroutine goes on after the call has
    // returned. The captured reference belongs to the lambda, which bundleLoader keeps for as long
    // as the load runs.
    skins->bundleLoader = [&asked](
                              std::string key,
                              std::function<void(Tolvo::SkinBundleHandle)> done) -> base::Routine {
        asked.push_back(key);
        // The answer comes a frame after the question, as with a real download, so the preload has
        // to wait for it.
        co_await base::NextFrame{};
        if (key == "skins/for_sale") {
            done(std::make_shared<Tolvo::SkinBundleAsset>(Tolvo::SkinBundleAsset{"test/Portrait"}));
        } else if (key == "skins/not_a_portrait") {
            // An asset that loads but names no template, as opposed to the null below, which
            // stands for a failed download. The manager logs the two differently.
            done(std::make_shared<Tolvo::SkinBundleAsset>());
        } else {
            done(nullptr);
        }
    };
    testsupport::LogCapture log;
    std::vector<std::string> answers;
    // No frame runs between the two requests, so the second arrives while the load of the first is
    // under way and joins it.
    skins->RequestPreloadSkins([&](bool ok) { answers.push_back(ok ? "first ok" : "first no"); });
    skins->RequestPreloadSkins([&](bool ok) { answers.push_back(ok ? "second ok" : "second no"); });
    EXPECT_TRUE(skins->IsPreloading());
    EXPECT_EQ(asked.size(), 0u) << "the packed rows come first, one a frame";
    driver.Run(0.5);
    EXPECT_EQ(asked, (std::vector<std::string>{"skins/for_sale", "skins/missing",
                                               "skins/not_a_portrait"}));
    // Success with two of the five portraits missing: one usable portrait is enough. Each callback
    // appears once, in the order of the requests.
    EXPECT_EQ(answers, (std::vector<std::string>{"first ok", "second ok"}));
    EXPECT_FALSE(skins->IsPreloading());
    EXPECT_EQ(skins->GetPreloadedTemplate(kForSale), "test/Portrait");
    // A failed download leaves no template, and an empty string tells the caller so.
    EXPECT_TRUE(skins->GetPreloadedTemplate(kByRebirth).empty());
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Error, "ThunderArmour CDN load failed (key=skins/missing)"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "ComingSoon asset is not a portrait"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Info, "completed, success=True"));

    // A second load finds the templates it has and asks for nothing it already holds.
    asked.clear();
    // A null callback is accepted. The failed keys are asked for again, so an earlier failure is
    // not remembered as final.
    skins->RequestPreloadSkins(nullptr);
    driver.Run(0.5);
    EXPECT_EQ(asked, (std::vector<std::string>{"skins/missing", "skins/not_a_portrait"}));
}

TEST_F(SkinManager, WithDownloadsOffOnlyPackedPortraitsCount) {
    skins->Init();
    // No bundleLoader is set in this test, which is what having downloads off means. With the
    // packed templates taken away no row can load, and the answer is false.
    for (auto& row : tables->table_skin.skins) {
        row.asset = Tolvo::SkinResource{"", "skins/any"};
    }
    bool answer = true;
    skins->RequestPreloadSkins([&](bool ok) { answer = ok; });
    driver.Run(0.5);
    EXPECT_FALSE(answer);
}

TEST_F(SkinManager, ReleasedPortraitsAreReusedAndClearedPoolsStartAfresh) {
    skins->Init();
    Tolvo::SkinPortraitView* first = skins->GetSkinInstance(kByLevel);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ID, kByLevel);
    // Releasing hides the portrait and puts it into the pool for its skin; the next request takes
    // out the same object and shows it again.
    skins->ReleaseSkinInstance(first);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    EXPECT_EQ(skins->PooledCount(kByLevel), 1u);
    EXPECT_EQ(skins->GetSkinInstance(kByLevel), first);
    EXPECT_TRUE(first->GetNode().ActiveSelf());

    skins->ReleaseSkinInstance(first);
    skins->ClearAllCache();
    // Gives the destroyed nodes a frame to go before the pool is used again.
    driver.Step();
    EXPECT_EQ(skins->PooledCount(kByLevel), 0u);
    Tolvo::SkinPortraitView* fresh = skins->GetSkinInstance(kByLevel);
    // Not compared with the earlier pointer: a new object may be given the address of one that was
    // destroyed.
    ASSERT_NE(fresh, nullptr);

    // A pooled portrait destroyed elsewhere is passed over.
    skins->ReleaseSkinInstance(fresh);
    fresh->GetNode().Destroy();
    driver.Step();
    Tolvo::SkinPortraitView* again = skins->GetSkinInstance(kByLevel);
    ASSERT_NE(again, nullptr);
    // The entry for the destroyed portrait has left the pool, and the one handed out was newly
    // built.
    EXPECT_EQ(skins->PooledCount(kByLevel), 0u);
}

TEST_F(SkinManager, WithoutADefaultPortraitThereIsNoneAndTheFailureIsLogged) {
    skins->Init();
    // Default's row loses its asset too, so the fallback has nothing to fall back on. It must end
    // with null and a log entry instead of trying Default again.
    for (auto& row : tables->table_skin.skins) {
        row.asset.reset();
    }
    testsupport::LogCapture log;
    EXPECT_EQ(skins->GetSkinInstance(kByLevel), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "even Default is missing"));
}

}  // namespace

namespace {

// Before the manager has started nothing is owned, Default included: the display shows nothing
// rather than falling back for ever.
TEST_F(SkinManager, TheDisplayShowsNothingWhileEvenDefaultIsNotOwned) {
    auto& display =
        driver.GetScene().CreateNode("display").AddComponent<Tolvo::UIPortraitDisplay>();
    testsupport::LogCapture log;
    // The skin asked for is not owned, so the display turns to Default, which is not owned either
    // before Init. The log names Default, which shows that the fallback was tried and then
    // stopped.
    display.SetSkin(kByLevel);
    EXPECT_EQ(display.Shown(), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "un-owned skin: Default"));
    skins->Init();
    // The same request after Init: the skin is still not owned, but Default now is, so the
    // fallback has something to show.
    display.SetSkin(kByLevel);
    ASSERT_NE(display.Shown(), nullptr);
    EXPECT_EQ(display.Shown()->ID, SkinID::Default);
}

}  // namespace
