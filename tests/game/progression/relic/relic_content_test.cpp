// The shipped relics as the game loads them: every effect has a relic, every relic a place on the
// board, its texts and its picture, and the board opens before the first run can end.

#include <gtest/gtest.h>

#include <set>

#include "engine/resources/assets.h"
#include "engine/scene/scene.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/ui/localization/localization.h"
#include "relic_fixture.h"

namespace relictest {
namespace {

TEST_F(RelicTest, ShippedRelicsCoverEveryEffectWithTextsPicturesAndAPlaceOnTheBoard) {
    const auto& rows = tables->table_item.relics;
    EXPECT_GE(rows.size(), 8u);
    std::set<int> ids;
    std::set<Tolvo::RelicEffectID> effects;
    for (const Tolvo::RelicItem& row : rows) {
        EXPECT_TRUE(ids.insert(row.ID).second) << "a repeated id " << row.ID;
        EXPECT_EQ(tables->table_item.GetItem(row.ID, false), nullptr) << row.ID;
        EXPECT_EQ(tables->table_item.GetItem(row.ID, true), &row) << row.ID;
        EXPECT_EQ(row.Category(), Tolvo::ItemCategory::Relic);
        EXPECT_GT(row.tokenCost, 0) << row.ID;
        for (const std::string& key : {row.name, row.description, row.functionDesc}) {
            EXPECT_NE(Tolvo::Localization::Get(key), key) << "no text for " << key;
        }
        EXPECT_TRUE(engine::AssetExists(row.icon)) << row.icon;
        EXPECT_FALSE(row.effects.empty()) << row.ID;
        for (const auto& effect : row.effects) {
            EXPECT_GT(effect.value, 0) << row.ID;
            effects.insert(effect.id);
        }
    }
    for (int id = 1; id <= 17; ++id) {
        EXPECT_TRUE(effects.contains(static_cast<Tolvo::RelicEffectID>(id))) << "effect " << id;
    }
    engine::Node* board = driver.GetScene().Instantiate("relic/RelicView");
    ASSERT_NE(board, nullptr);
    auto& view = board->AddComponent<Tolvo::RelicView>();
    driver.Step();
    EXPECT_GE(view.nodes.size(), rows.size());

    // The first run ends only through the board: it must be open once the last level is cleared.
    StartRun(1, true);
    EXPECT_TRUE(game->UnlockFactCheck(Tolvo::UnlockableFactID::RelicEntryBtn));
    EXPECT_TRUE(relics->IsCurrentPurchaseFree());
}

}  // namespace
}  // namespace relictest
