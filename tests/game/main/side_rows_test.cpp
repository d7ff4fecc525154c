// The side rows of the main screen late in a run, when every entry is open at once: at a phone's
// 700x1500 and a 3:4 window, each shown button lies on the canvas, clear of every other control,
// and answers a real tap; the right row folds what does not fit behind "more", which shows the
// fold picture while the row is open.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/platform/platform_sdk.h"
#include "game/testing/late_game.h"
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/widgets/ui_button_drawer.h"
#include "support/scene_boxes.h"

namespace {

using testsupport::Describe;
using testsupport::ExpectInsideAndApart;
using testsupport::NamedBox;
using testsupport::Overlap;
using testsupport::SceneBox;

using Tolvo::UIButton;

std::vector<UIButton*> Shown(const Tolvo::UIButtonDrawer& row) {
    std::vector<UIButton*> shown;
    for (UIButton* button : row.buttons) {
        if (button && button->GetNode().ActiveInHierarchy()) {
            shown.push_back(button);
        }
    }
    return shown;
}

class SideRows : public testing::TestWithParam<base::Vec2> {
protected:
    void TearDown() override {
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }

    // Every shown button of both rows: inside the canvas, overlapping no other button and none of
    // the screen's other controls, the level card or the enemy's health bar, and reached by a
    // press at its centre. Unfolded, the second column lies on a panel over the stage; the panel
    // too keeps off the card, the bar and the foe.
    void ExpectEveryButtonFitsAndAnswers(const std::vector<UIButton*>& buttons) {
        driver->GetScene().Layout();
        const base::Vec2 canvas = driver->GetScene().DesignSize();
        std::vector<std::pair<std::string, engine::Rect>> others;
        for (const char* name : {"btnQuestDetail", "btnSetting", "coins", "btnAvatar", "btnBoss",
                                 "navigation", "infoRoot", "btnSpeedBuff", "btnPreAutoAtk",
                                 "leftToggle", "rightToggle", "levelRoot", "hpBar"}) {
            if (const engine::Node* node = driver->Find(name)) {
                others.emplace_back(name, SceneBox(*node));
            }
        }
        for (const char* name : {"levelRoot", "hpBar", "minion"}) {
            EXPECT_NE(driver->Find(name), nullptr) << name;
        }
        // The panel shows only while the row is unfolded.
        const engine::Node* panel = driver->Find("rightFoldPanel");
        EXPECT_EQ(panel != nullptr, ui->IsRightRowUnfolded());
        if (panel) {
            for (const char* name : {"levelRoot", "hpBar", "minion"}) {
                const engine::Node* node = driver->Find(name);
                EXPECT_FALSE(node && Overlap(SceneBox(*panel), SceneBox(*node)))
                    << "the unfolded panel covers " << name << ": " << Describe(SceneBox(*panel))
                    << " over " << Describe(SceneBox(*node));
            }
        }
        std::vector<NamedBox> boxes;
        for (const UIButton* button : buttons) {
            const engine::Node& node = button->GetNode();
            const engine::Rect r = SceneBox(node);
            boxes.push_back({node.Name(), r});
            SCOPED_TRACE(node.Name());
            EXPECT_GE(std::min(r.width, r.height), 72.f);
            for (const auto& [name, other] : others) {
                EXPECT_FALSE(Overlap(r, other)) << "overlaps " << name;
            }
        }
        ExpectInsideAndApart(boxes, {0, 0, canvas.x, canvas.y});
        for (UIButton* button : buttons) {
            if (button == ui->btnRightMore) {
                continue;  // tapped for real below
            }
            // The entry's own view would cover the row; a counter stands in for it.
            int clicks = 0;
            button->ClearCallback();
            button->AddCallback([&clicks] { ++clicks; });
            EXPECT_TRUE(driver->TapAt(button->GetNode().LocalToScene({0, 0})))
                << button->GetNode().Name();
            driver->Run(0.1);
            EXPECT_EQ(clicks, 1) << button->GetNode().Name();
        }
    }

    std::unique_ptr<engine::testing::Driver> driver;
    Tolvo::UIGame* ui = nullptr;
};

TEST_P(SideRows, EveryButtonOfALateRunFitsBesideTheOtherControlsAndAnswersATap) {
    driver = std::make_unique<engine::testing::Driver>(
        engine::testing::DriverOptions{.windowSize = GetParam()});
    ASSERT_TRUE(Tolvo::StartLateGame(*driver));
    ui = Tolvo::UIManager::Instance()->GameUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->btnRightMore, nullptr);

    // Folded: the places of the column, "more" last, and the whole left row.
    const std::vector<UIButton*> left = Shown(*ui->leftButtonGroup);
    EXPECT_EQ(left.size(), 5u);
    std::vector<UIButton*> right = Shown(*ui->rightButtonGroup);
    ASSERT_EQ(right.size(), Tolvo::UIGame::kRightRowPlaces);
    EXPECT_TRUE(ui->btnRightMore->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(ui->btnRelics->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(ui->btnLeaderboard->GetNode().ActiveInHierarchy());
    // The rebirth, open at the end of the run, is one of them.
    ASSERT_TRUE(ui->btnRebirth->GetNode().ActiveInHierarchy());
    std::vector<UIButton*> all = left;
    all.insert(all.end(), right.begin(), right.end());
    all.push_back(ui->btnRebirth);
    ExpectEveryButtonFitsAndAnswers(all);

    // "More" is lit while an entry it folds away is lit, and only then.
    ASSERT_NE(ui->rightMoreAlert, nullptr);
    auto* checkinBadge =
        ui->btnDailyCheckin->GetNode().GetComponentInChildren<Tolvo::AlertViewUI>();
    ASSERT_NE(checkinBadge, nullptr);
    ASSERT_FALSE(ui->btnDailyCheckin->GetNode().ActiveSelf());
    const auto moreLit = [&] {
        driver->Step();
        const auto dot = ui->rightMoreAlert->root.lock();
        return dot && dot->ActiveSelf();
    };
    for (UIButton* folded :
         {ui->btnEmail, ui->btnDailyCheckin, ui->btnOfflineReward, ui->btnInviter}) {
        if (auto* badge = folded->GetNode().GetComponentInChildren<Tolvo::AlertViewUI>()) {
            badge->Hide();
        }
    }
    EXPECT_FALSE(moreLit());
    checkinBadge->Show();
    EXPECT_TRUE(moreLit());
    // "More" follows the badge at once, with no frame between; and a folded entry's badge still
    // follows its count in the badge tree.
    const auto moreShown = [&] { return ui->rightMoreAlert->IsShown(); };
    checkinBadge->Hide();
    EXPECT_FALSE(moreShown());
    auto* alerts = Tolvo::AlertManager::Instance();
    ASSERT_NE(alerts, nullptr);
    ASSERT_FALSE(checkinBadge->Path().empty());
    int checkins = 0;
    alerts->Register(checkinBadge->Path(), [&checkins] { return checkins; });
    alerts->ProcessDirtyNodes();
    EXPECT_FALSE(moreShown());
    checkins = 1;
    alerts->SetDirty(checkinBadge->Path());
    alerts->ProcessDirtyNodes();
    EXPECT_TRUE(checkinBadge->IsShown());
    EXPECT_TRUE(moreShown());

    // Unfolded by a tap on "more": all eight entries of the row, and "more" to fold them back.
    ASSERT_TRUE(driver->Tap("btnRightMore"));
    driver->Run(0.2);
    ASSERT_TRUE(ui->IsRightRowUnfolded());
    EXPECT_EQ(ui->btnRightMore->icon.Source(), "qrc:/art/buttons/fold.svg");
    right = Shown(*ui->rightButtonGroup);
    EXPECT_EQ(right.size(), 9u);
    for (UIButton* entry :
         {ui->btnOfflineReward, ui->btnRelics, ui->btnRecord, ui->btnSkin, ui->btnDailyCheckin,
          ui->btnEmail, ui->btnInviter, ui->btnLeaderboard}) {
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->GetNode().ActiveInHierarchy()) << entry->GetNode().Name();
    }
    all = left;
    all.insert(all.end(), right.begin(), right.end());
    all.push_back(ui->btnRebirth);
    ExpectEveryButtonFitsAndAnswers(all);
    // Nothing is folded away now: the lit check-in shows its own dot.
    EXPECT_FALSE(moreLit());
    ASSERT_TRUE(driver->Tap("btnRightMore"));
    driver->Run(0.2);
    EXPECT_FALSE(ui->IsRightRowUnfolded());
    EXPECT_EQ(Shown(*ui->rightButtonGroup).size(), Tolvo::UIGame::kRightRowPlaces);
    EXPECT_EQ(ui->btnRightMore->icon.Source(), "qrc:/art/buttons/more.svg");
}

// A loot pop that rises from beside a row, from a canvas edge, from under "more" or from the
// unfolded column's last entry: its whole rise stays on the canvas and off both rows' buttons and
// their labels, folded and unfolded.
TEST_P(SideRows, ALootPopRisesOnTheCanvasAndClearOfTheRows) {
    driver = std::make_unique<engine::testing::Driver>(
        engine::testing::DriverOptions{.windowSize = GetParam()});
    ASSERT_TRUE(Tolvo::StartLateGame(*driver));
    ui = Tolvo::UIManager::Instance()->GameUI();
    ASSERT_NE(ui, nullptr);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    for (const bool unfolded : {false, true}) {
        SCOPED_TRACE(unfolded ? "unfolded" : "folded");
        if (unfolded) {
            ASSERT_TRUE(driver->Tap("btnRightMore"));
            driver->Run(0.2);
            ASSERT_TRUE(ui->IsRightRowUnfolded());
        }
        driver->GetScene().Layout();
        const base::Vec2 canvas = driver->GetScene().DesignSize();
        std::vector<engine::Rect> rows;
        for (const Tolvo::UIButtonDrawer* row : {ui->leftButtonGroup, ui->rightButtonGroup}) {
            for (UIButton* button : Shown(*row)) {
                rows.push_back(SceneBox(button->GetNode()));
            }
        }
        ASSERT_FALSE(rows.empty());
        const base::Vec2 more = ui->btnRightMore->GetNode().WorldPosition();
        const base::Vec2 last = ui->btnInviter->GetNode().WorldPosition();
        for (const base::Vec2 wanted :
             {more - base::Vec2{60, 0}, more, last, last + base::Vec2{60, 0},
              base::Vec2{canvas.x, 700}, base::Vec2{0, 900}, base::Vec2{canvas.x / 2, canvas.y}}) {
            SCOPED_TRACE(testing::Message() << "from " << wanted.x << "," << wanted.y);
            ui->ShowRewardPopAtWpos({Tolvo::ResourceType::Currency, 1, 123456789},
                                    camera->SceneToWorld(wanted));
            const auto active = ui->rewardPopup->GetActiveItems();
            ASSERT_FALSE(active.empty());
            const engine::Node& pop = *active.back();
            for (int frame = 0; frame < 3; ++frame) {
                const engine::Rect r = SceneBox(pop);
                EXPECT_GE(r.xMin, 0.f);
                EXPECT_GE(r.yMin, 0.f);
                EXPECT_LE(r.xMax(), canvas.x);
                EXPECT_LE(r.yMax(), canvas.y);
                for (const engine::Rect& button : rows) {
                    EXPECT_FALSE(Overlap(r, button))
                        << Describe(r) << " over a side button at " << Describe(button);
                }
                driver->Run(0.4);  // the rise
            }
            driver->Run(1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SideRows, testsupport::LayoutSizes(), testsupport::LayoutSizeName);

}  // namespace
