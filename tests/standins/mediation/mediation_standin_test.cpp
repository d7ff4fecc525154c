#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "sdk/iaa/ads_world.h"
#include "sdk/iaa/iaa.h"
#include "sdk/iaa/max_manager.h"
#include "sdk/ui/loading_ui.h"
#include "standins/mediation/mediation_screens.h"

namespace {

using Veltra::IAA::IAA;
using Presentation = standins::MediationStandin::Presentation;

// Null means that no advertisement is up, so the tests use it to check for absence as well.
standins::MediationAdView* AdOnScreen(engine::Scene& scene) {
    std::vector<standins::MediationAdView*> views;
    scene.Root().GetComponentsInChildren(views, false);
    return views.empty() ? nullptr : views.front();
}

engine::Button* ButtonOf(standins::MediationAdView& view, std::string_view name) {
    engine::Node* node = view.GetNode().FindRecursive(name);
    return node != nullptr ? node->GetComponent<engine::Button>() : nullptr;
}

class MediationScreenTest : public testing::Test {
protected:
    // Chosen before a test asks for an advertisement, so that it appears as a view whose buttons
    // can be clicked.
    void SetUp() override { ads.Mediation().SetPresentation(Presentation::Screen); }
    adstest::AdsWorld ads;
};

TEST_F(MediationScreenTest, WatchingTheCountDownToItsEndEarnsTheReward) {
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "DailyGetCoin", std::nullopt, true);
    ads.Step(4);
    standins::MediationAdView* view = AdOnScreen(ads.world->Scene());
    ASSERT_NE(view, nullptr);
    engine::Button* reward = ButtonOf(*view, "btnReward");
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->GetNode().ActiveInHierarchy());
    ads.world->Scene().SetTimeScale(0);  // the game pauses for the advertisement
    // The count-down has to run on real time, because the time scale is 0 here. The reward button
    // shows only once it is over.
    ads.world->Run(5.2);
    ASSERT_TRUE(reward->GetNode().ActiveInHierarchy());
    reward->InvokeClick();
    ads.Step(6);
    EXPECT_EQ(ads.outcomes, std::vector<std::string>{"close:true"});
    EXPECT_EQ(AdOnScreen(ads.world->Scene()), nullptr);
}

// The loading overlay stays up until the outcome; the advertisement draws above it and above
// whatever the game raises meanwhile.
TEST_F(MediationScreenTest, ClosingEarlyEarnsNothingAndTheAdStaysAboveTheOverlays) {
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "DailyGetCoin", std::nullopt, true);
    EXPECT_TRUE(Veltra::LoadingUI::IsShowing());
    ads.Step(4);
    standins::MediationAdView* view = AdOnScreen(ads.world->Scene());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Veltra::LoadingUI::IsShowing());
    // The new node takes the last place, which draws on top, and one step later the advertisement
    // must have moved behind it in the order again. Sibling indices start at 0, so the last one is
    // the child count less one.
    ads.world->Scene().CreateNode("BlockMask").SetAsLastSibling();
    ads.Step(1);
    EXPECT_EQ(view->GetNode().SiblingIndex() + 1,
              static_cast<int>(view->GetNode().Parent()->ChildCount()));
    ButtonOf(*view, "btnClose")->InvokeClick();
    ads.Step(6);
    EXPECT_EQ(ads.outcomes, std::vector<std::string>{"close:false"});
    EXPECT_FALSE(Veltra::LoadingUI::IsShowing());
}

TEST_F(MediationScreenTest, TheDebuggerOpensOnlyOnceTheSdkIsReady) {
    // Asked for before the first step; the request must be kept and not lost, and must open a
    // single view.
    Veltra::MaxManager::ShowMediationDebugger();
    ads.Step(1);
    std::vector<standins::MediationDebuggerView*> views;
    ads.world->Scene().Root().GetComponentsInChildren(views, false);
    EXPECT_EQ(views.size(), 1u);
}

}  // namespace
