/*
 * Builds the smallest scene in which the skin manager works and gives the tests a known table in
 * place of the shipped one. SetUp creates and initialises the other managers, swaps the table and
 * then starts recording the two skin events. It does not call Init on the skin manager: a test
 * does that itself, after preparing the save or table it wants to start from. Balance, Coin and
 * Saved are shortcuts to the state that the skin manager reads and changes.
 */
#pragma once
// A scene with the save, the shipped tables and texts, the wallet, the level manager and the skin
// manager, over a small table of its own: one skin of each unlock rule with a packed portrait.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace skintest {

using Tolvo::SkinID;
using Tolvo::SkinUnlockType;

// Ids of the fixture's table beyond Default.
inline constexpr auto kByLevel = static_cast<SkinID>(2);    // level 5
inline constexpr auto kForSale = static_cast<SkinID>(3);    // 500 coin
inline constexpr auto kByRebirth = static_cast<SkinID>(4);  // NG count 2
// Stands in the table with the rule SystemGrant, so only UnlockSkinDirectly can give it.
inline constexpr auto kGranted = SkinID::ComingSoon;

// A minimal portrait. The ids texture and spine match the members of SkinPortraitView that the
// tests look at.
inline constexpr const char* kPortrait = R"(import QtQuick
import Moxian.Engine
Item {
    width: 160; height: 160
    Sprite { id: texture; anchors.fill: parent; source: "qrc:/art/skin/default_figure.svg" }
    Sprite { id: spine; anchors.fill: parent; source: "qrc:/art/skin/default_accent.svg" }
})";

// Makes a row with a packed portrait and no bundle key, so it loads without a download. The text
// keys are borrowed from a shipped skin. The value that a rule needs, such as a level, price or
// rebirth count, is left for the caller to set.
inline Tolvo::SkinEntry Row(SkinID id, SkinUnlockType type,
                            std::vector<Tolvo::SkinEffectEntry> effects = {}) {
    Tolvo::SkinEntry row;
    row.id = id;
    row.name = "skin_1_name";
    row.desc = "skin_1_desc";
    row.asset = Tolvo::SkinResource{"test/Portrait", ""};
    row.unlockType = type;
    row.effects = std::move(effects);
    return row;
}

// The order of the two skin events, as heard.
struct SkinEvents {
    // Grows over the whole test, including what Init announces, so tests clear it just before the
    // action they examine.
    std::vector<Tolvo::GameEvent> heard;
    void Effect(Tolvo::EventArg) { heard.push_back(Tolvo::GameEvent::OnSkinEffectChange); }
    void Skin(Tolvo::EventArg) { heard.push_back(Tolvo::GameEvent::OnCharacterSkinChanged); }
};

class SkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = driver.GetScene();
        scene.RegisterTemplateSource("test/Portrait", kPortrait);
        save = &scene.CreateNode("save").AddComponent<Tolvo::SaveManager>();
        tables = &scene.CreateNode("tables").AddComponent<Tolvo::TableManager>();
        scene.CreateNode("texts").AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
        wallet = &scene.CreateNode("wallet").AddComponent<Tolvo::WalletManager>();
        levels = &scene.CreateNode("levels").AddComponent<Tolvo::LevelManager>();
        skins = &scene.CreateNode("skins").AddComponent<Tolvo::SkinManager>();
        save->Init();
        tables->Init();
        wallet->Init();
        levels->Init();
        // The second effect has the id None and a large value, so a sum that wrongly counted it
        // would be far off the expected 2.
        auto byLevel = Row(kByLevel, SkinUnlockType::LevelReached,
                           {{Tolvo::RelicEffectID::AddStat_Luck, 2, "skin_effect_luck"},
                            {Tolvo::RelicEffectID::None, 50, ""}});
        byLevel.reqLevel = 5;
        auto forSale = Row(kForSale, SkinUnlockType::CostPrice,
                           {{Tolvo::RelicEffectID::AddStat_Luck, 3, "skin_effect_luck"}});
        forSale.unlockCost = {Tolvo::ResourceType::Currency,
                              static_cast<int>(Tolvo::CurrencyID::Coin), 500};
        auto byRebirth = Row(kByRebirth, SkinUnlockType::NGReached);
        byRebirth.reqNG = 2;
        // TableManager::Init has loaded the shipped rows, so this must come after it. Assigning a
        // new table first also drops whatever was built for those rows, before the fixture's own
        // are put in.
        tables->table_skin = Tolvo::SkinTable{};
        tables->table_skin.skins = {Row(SkinID::Default, SkinUnlockType::Default), byLevel, forSale,
                                    byRebirth, Row(kGranted, SkinUnlockType::SystemGrant)};
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnSkinEffectChange, &events,
                                            &SkinEvents::Effect);
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnCharacterSkinChanged, &events,
                                            &SkinEvents::Skin);
    }
    // The event manager is reached statically and events is a member of the fixture, so the
    // listeners must be removed before the fixture is destroyed.
    void TearDown() override {
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnSkinEffectChange, &events,
                                           &SkinEvents::Effect);
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnCharacterSkinChanged, &events,
                                           &SkinEvents::Skin);
    }

    Tolvo::SkinSave& Saved() { return *save->Data()->skin; }
    // Adds to the balance and does not set it: Coin(499) followed by Coin(1) gives 500.
    void Coin(double amount) { wallet->AddCurrency(Tolvo::CurrencyID::Coin, amount, "", true); }
    double Balance() const { return wallet->GetBalance(Tolvo::CurrencyID::Coin).ToDouble(); }

    // Owns the scene and with it the components that the pointers below refer to; those pointers
    // own nothing.
    engine::testing::Driver driver;
    Tolvo::SaveManager* save = nullptr;
    Tolvo::TableManager* tables = nullptr;
    Tolvo::WalletManager* wallet = nullptr;
    Tolvo::LevelManager* levels = nullptr;
    Tolvo::SkinManager* skins = nullptr;
    SkinEvents events;
};

}  // namespace skintest
