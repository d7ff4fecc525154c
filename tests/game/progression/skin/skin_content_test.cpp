// The shipped skins, through the real loader: every row has a portrait that builds, texts in the
// language profile, and rules the code can honour.

#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "game/core/tables/table_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/skin_portrait_view.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"

namespace {

using Tolvo::SkinID;
using Tolvo::SkinUnlockType;

// Needs just the table, text and skin managers on a bare scene, not a running game. Each failure
// names its row through the skin's id text, and a row without an asset or portrait ends the test
// there, because the lines after it dereference both.
TEST(SkinContent, EveryShippedSkinHasAPortraitTextsAndAPayableRule) {
    engine::testing::Driver driver;
    auto& scene = driver.GetScene();
    auto& tables = scene.CreateNode("tables").AddComponent<Tolvo::TableManager>();
    scene.CreateNode("texts").AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
    auto& skins = scene.CreateNode("skins").AddComponent<Tolvo::SkinManager>();
    tables.Init();
    EXPECT_TRUE(tables.LoadErrors().empty());
    const auto& rows = tables.table_skin.skins;
    ASSERT_FALSE(rows.empty());
    ASSERT_NE(tables.table_skin.GetSkin(SkinID::Default), nullptr) << "Default is always owned";
    for (const auto& row : rows) {
        const std::string what = Tolvo::SkinIdText(row.id);
        ASSERT_TRUE(row.asset && !row.asset->portraitTemplate.empty()) << what;
        // Built directly from the row's template, with no preload before it.
        Tolvo::SkinPortraitView* portrait =
            skins.InstantiatePortrait(row.asset->portraitTemplate, row.id);
        ASSERT_NE(portrait, nullptr) << what;
        EXPECT_TRUE(portrait->spine.IsValid()) << what << ": both layers take the tint";
        // Relies on a text that is not in the language profile coming back as its key: a name
        // equal to its key has no translation.
        EXPECT_NE(row.GetName(), row.name) << what;
        EXPECT_NE(row.GetDesc(), row.desc) << what;
        for (const auto& effect : row.effects) {
            EXPECT_NE(effect.GetDescription(), effect.description) << what;
        }
        if (row.unlockType == SkinUnlockType::CostPrice) {
            // TryBuySkin pays prices in currency only, so a skin priced in items could never be
            // bought.
            EXPECT_EQ(row.unlockCost.type, Tolvo::ResourceType::Currency) << what;
        }
    }
    // The placeholder is listed, and never claimable: it must not light the badge.
    const auto* placeholder = tables.table_skin.GetSkin(SkinID::ComingSoon);
    ASSERT_NE(placeholder, nullptr);
    // With this rule GetSkinState stays Locked at any level or rebirth count, which keeps the skin
    // out of CheckClaimableSkins.
    EXPECT_EQ(placeholder->unlockType, SkinUnlockType::SystemGrant);
}

}  // namespace
