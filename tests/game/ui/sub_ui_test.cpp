/*
 * Tests how a controller makes, caches, destroys and forgets sub-UI pages by id. A table row ties
 * each id to a template, a registered view class, a root tier and a hide action; asking for an id
 * builds the page under its tier's root or returns the living one. The probe view's counters tell
 * a reused page from a new one, and a step is run before checking that destroyed nodes have left
 * the tree.
 */
#include "game/ui/subui/sub_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "support/log_capture.h"

namespace {

using Tolvo::SUHideAction;
using Tolvo::SUID;
using Tolvo::SURootTier;

// A sub-UI that counts its Init and keeps a little state.
struct ProbeView : Tolvo::SubUIBase {
    // Stays at 1 as long as the same instance is handed out again.
    int inits = 0;
    int state = 0;
    void Bind(engine::Binder&) override {}
    void Init() override { ++inits; }
    void Show() override { GetNode().SetActive(true); }
    // Just deactivates the node and tells nobody, so what the controller does for a Destroy page
    // follows from that deactivation.
    void Close() override { GetNode().SetActive(false); }
};

// Another sub-UI class, for asking a template for the wrong one.
struct OtherView : Tolvo::SubUIBase {
    void Bind(engine::Binder&) override {}
    void Init() override {}
    void Show() override {}
    void Close() override {}
};

struct SubUI : testing::Test {
    engine::testing::Driver driver;
    Tolvo::SubUIController* controller = nullptr;
    engine::Node* tier1 = nullptr;

    void SetUp() override {
        auto& scene = driver.GetScene();
        scene.RegisterTemplateSource("SubUIProbe",
                                     "import QtQuick\nItem { width: 300; height: 200 }");
        Tolvo::SubUIController::RegisterView(
            "SubUIProbeView",
            [](engine::Node& node) -> Tolvo::SubUIBase& { return node.AddComponent<ProbeView>(); });
        controller = &scene.CreateNode("main").AddComponent<Tolvo::SubUIController>();
        // The first tier's root lies beside the controller, so either can go without the other.
        tier1 = &scene.CreateNode("tier1");
        // Tier0 is listed with a null root and Tier2 is left out, which gives the fallback test
        // both ways of lacking a root.
        controller->rootMaps = {{SURootTier::Tier0, nullptr}, {SURootTier::Tier1, tier1}};
        controller->hasTable = true;
        // The rows share one template and class and differ in tier and hide action.
        // CultivationView has no row, so the tests use it as the unknown id.
        controller->table.subs = {
            {SUID::SkinView, "SubUIProbe", "SubUIProbeView", SURootTier::Tier1,
             SUHideAction::Cache},
            {SUID::TreasureView, "SubUIProbe", "SubUIProbeView", SURootTier::Tier1,
             SUHideAction::Destroy},
            {SUID::AppReview, "SubUIProbe", "SubUIProbeView", SURootTier::Tier0,
             SUHideAction::Cache},
        };
    }
    ProbeView* Get(SUID id) { return controller->GetSubUI<ProbeView>(id); }
};

TEST_F(SubUI, ASecondAskReturnsTheSameInstanceOnTopWithoutANewInit) {
    ProbeView* skin = Get(SUID::SkinView);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->GetNode().Parent(), tier1);
    EXPECT_EQ(skin->subUIId, SUID::SkinView);
    EXPECT_EQ(skin->controller.lock().get(), controller);
    ProbeView* treasure = Get(SUID::TreasureView);
    ASSERT_NE(treasure, nullptr);
    // Skin was made first at index 0, so treasure lands at 1; asking for skin again swaps them, as
    // the last sibling is the front one.
    EXPECT_EQ(treasure->GetNode().SiblingIndex(), 1);
    EXPECT_EQ(Get(SUID::SkinView), skin);
    EXPECT_EQ(skin->inits, 1);
    EXPECT_EQ(skin->GetNode().SiblingIndex(), 1);  // brought to the front
    EXPECT_EQ(controller->GetSubUIInstance<ProbeView>(SUID::SkinView), skin);
    // GetSubUIInstance looks up a living page and gives null for an id that has none.
    EXPECT_EQ(controller->GetSubUIInstance<ProbeView>(SUID::CultivationView), nullptr);
}

TEST_F(SubUI, ADestroyPageIsMadeAnewAfterClosingWhileACachePageKeepsItsState) {
    ProbeView* skin = Get(SUID::SkinView);
    skin->state = 7;
    skin->Close();
    driver.Step();
    ASSERT_EQ(Get(SUID::SkinView), skin);
    EXPECT_EQ(skin->state, 7);
    EXPECT_EQ(skin->inits, 1);

    ProbeView* first = Get(SUID::TreasureView);
    first->state = 7;
    first->Close();
    // The controller forgets the page as soon as it closes, before any step. The node itself goes
    // later, so the old pointer must not be used after the step below.
    EXPECT_EQ(controller->GetSubUIInstance<ProbeView>(SUID::TreasureView), nullptr);
    driver.Step();
    ProbeView* second = Get(SUID::TreasureView);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->state, 0);
    EXPECT_EQ(second->inits, 1);
    // The two children are the cached skin page and the second treasure page.
    EXPECT_EQ(tier1->ChildCount(), 2u);  // the closed one is gone
}

TEST_F(SubUI, ATierWithoutARootFallsBackToTheController) {
    ProbeView* review = Get(SUID::AppReview);
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->GetNode().Parent(), &controller->GetNode());
    // A tier missing from the map falls back just like one mapped to null.
    EXPECT_EQ(&controller->GetRoot(SURootTier::Tier2), &controller->GetNode());
}

TEST_F(SubUI, FaultsAreLoggedAndGiveNull) {
    testsupport::LogCapture log;
    // Undefined gives null without a log line, unlike an id that merely lacks a row.
    EXPECT_EQ(Get(SUID::Undefined), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(Get(SUID::CultivationView), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error,
                             "[SubUIController] No sub UI configuration or template for "
                             "CultivationView"));

    // A template without the asked class is logged by a readable name, destroyed and forgotten.
    log.Clear();
    EXPECT_EQ(controller->GetSubUI<OtherView>(SUID::SkinView), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error,
                             "[SubUIController] SkinView has no component "
                             "(anonymous namespace)::OtherView"));
    // The step lets the destroyed node leave the tier, so the count drops to 0.
    driver.Step();
    EXPECT_EQ(tier1->ChildCount(), 0u);
    EXPECT_EQ(controller->GetSubUIInstance<ProbeView>(SUID::SkinView), nullptr);
    ProbeView* skin = Get(SUID::SkinView);  // the next ask tries again
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->inits, 1);

    log.Clear();
    // The rows are still in the table, but the cleared flag alone makes the ask fail. TreasureView
    // is used because it has no living page here.
    controller->hasTable = false;
    EXPECT_EQ(Get(SUID::TreasureView), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "[SubUIController] Table is null!"));
}

TEST_F(SubUI, ADestroyPageOutlivingItsControllerClosesWithoutIt) {
    ProbeView* treasure = Get(SUID::TreasureView);
    ASSERT_NE(treasure, nullptr);
    // The page hangs under tier1, beside the controller's node, so it survives this destruction
    // with its weak handle expired, and Close must cope with that.
    controller->GetNode().Destroy();
    driver.Step();
    EXPECT_TRUE(treasure->controller.expired());
    treasure->Close();
    driver.Step();
    EXPECT_EQ(tier1->ChildCount(), 1u);  // nobody to tell, so it stays
}

}  // namespace
