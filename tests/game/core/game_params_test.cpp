#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"

namespace {

using Tolvo::ColorID;

struct GameParams : testing::Test {
    engine::testing::Driver driver;
    Tolvo::TableManager& tables =
        driver.GetScene().CreateNode("tables").AddComponent<Tolvo::TableManager>();
    Tolvo::Game& game = driver.GetScene().CreateNode("game").AddComponent<Tolvo::Game>();
};

TEST_F(GameParams, ColoursTakeTheFirstEntryAndWhiteWhenNoneIsListed) {
    auto& colors = tables.table_params.colors;
    colors = {{ColorID::Red, {1, 0, 0, 1}}, {ColorID::Red, {0, 0, 1, 1}}};
    EXPECT_EQ(game.GetColor(ColorID::Red), (base::Color{1, 0, 0, 1}));
    EXPECT_EQ(game.GetColor(ColorID::Green), (base::Color{1, 1, 1, 1}));
}

TEST_F(GameParams, EachSkillStyleNeedsTheWeaponOfItsFirstMatchingEntry) {
    EXPECT_EQ(game.GetSkillWeaponRequirement(Tolvo::SkillStyle::Sword), Tolvo::ItemSubType::Sword);
    EXPECT_EQ(game.GetSkillWeaponRequirement(Tolvo::SkillStyle::Fist), Tolvo::ItemSubType::Fist);
    EXPECT_EQ(game.GetSkillWeaponRequirement(Tolvo::SkillStyle::Spell),
              Tolvo::ItemSubType::Artifact);
    EXPECT_EQ(game.GetSkillWeaponRequirement(Tolvo::SkillStyle::InternalArt),
              Tolvo::ItemSubType::None);
}

TEST_F(GameParams, TheAdCoinMultiplierStaysInItsRangeAndFavoursSmallValues) {
    tables.table_params.coinMultipleRange = {2, 5};
    tables.table_params.multipleCoinFactor = 3;
    int counts[6] = {};
    for (int i = 0; i < 2000; ++i) {
        const int v = game.GetAdCoinRandomMultiplier();
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        ++counts[v];
    }
    EXPECT_GT(counts[2], counts[5]) << "a factor above 1 makes small multipliers likelier";
    EXPECT_GT(counts[5], 0) << "the top of the range is reachable";
}

}  // namespace
