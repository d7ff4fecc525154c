// The buildings overview rows on the real page: what a capped row shows and what entering a
// building without an interior says.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/core/tables/table_manager.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/sim_asset_entry_view.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/ui/framework/ui_button.h"

namespace progressiontest {
namespace {

using Tolvo::BuildingType;

class AssetRows : public GameScreenTest {
protected:
    Tolvo::SimAssetEntryView* Row(BuildingType type) {
        for (auto* row : ui->simulation->mAssetEntries) {
            if (row->BindingData && row->BindingData->Type() == type) {
                return row;
            }
        }
        return nullptr;
    }

    // Every toast on screen, oldest first.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        Collect(driver->GetScene().Root(), texts);
        return texts;
    }

private:
    static void Collect(engine::Node& node, std::vector<std::string>& texts) {
        if (!node.ActiveSelf()) {
            return;
        }
        if (node.Name() == "msg") {
            if (auto* label = node.GetComponent<engine::Label>()) {
                texts.push_back(label->ShownText());
            }
        }
        for (const auto& child : node.Children()) {
            Collect(*child, texts);
        }
    }
};

TEST_F(AssetRows, ACappedClubShowsMaxWithoutUpgradeAndItsEntranceSaysItIsNotReady) {
    // A player past the new-player guide: the buildings tab is open and no tip interrupts.
    Tolvo::GuideManager::Instance()->CompleteAllGuides();
    driver->Run(0.2);
    auto* buildings = Tolvo::SimulationManager::Instance();
    const int cap = Tolvo::TableManager::Instance()->table_simulation.maxBuildingLevel;
    const auto club = buildings->GetBuildingByType(BuildingType::Club);
    ASSERT_NE(club, nullptr);
    ASSERT_TRUE(driver->Tap("tabBuildings"));
    driver->Run(0.5);
    ASSERT_TRUE(buildings->DebugSetBuildingLevel(club->ID(), cap));
    driver->Run(0.2);

    Tolvo::SimAssetEntryView* row = Row(BuildingType::Club);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->workingRoot->ActiveSelf());
    EXPECT_EQ(row->assetLevel->ShownText(), "MAX");
    EXPECT_EQ(row->production->ShownText(), "已达最高等级");
    EXPECT_FALSE(row->upgradeBonus->GetNode().ActiveSelf());
    EXPECT_FALSE(row->btnUpgrade->GetNode().ActiveSelf());
    EXPECT_EQ(buildings->UpgradeBuilding(club->ID()), Tolvo::BuildingUpgradeRsp::MaxLevel);

    // The club has no interior yet: two tips, the works first.
    driver->Run(3.0);
    ASSERT_TRUE(Tap(*row->btnEnter));
    driver->Run(0.3);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"内院尚在修葺", "敬请期待"}));
}

}  // namespace
}  // namespace progressiontest
