#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "sdk/iaa/ads_world.h"
#include "sdk/iaa/debug_canvas.h"
#include "sdk/iaa/debugging_ads.h"
#include "sdk/iaa/iaa.h"

namespace {

using Veltra::DebugCanvas::DebugCanvas;
using Veltra::IAA::BannerAdSize;
using Veltra::IAA::IAA;

class DebugCanvasTest : public testing::Test {
protected:
    // The canvas is built and given a frame before debugging is enabled, so the advertisements
    // shown by a test find it in place.
    void SetUp() override {
        canvas = DebugCanvas::Build(ads.world->Scene());
        ASSERT_NE(canvas, nullptr);
        ads.Step(1);
        IAA::EnableDebugging();
    }
    adstest::AdsWorld ads;
    DebugCanvas* canvas = nullptr;
};

TEST_F(DebugCanvasTest, TheRewardedButtonsCloseTheRequestOnceWithOrWithoutTheReward) {
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "debug", std::nullopt, true);
    // The display is reused: the pointer taken here also serves the second request, which is
    // cancelled through it.
    auto* display = IAA::FakeRewardedVideoAd()->ad;
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->GetNode().ActiveSelf());
    display->Complete();
    // The request has already ended, so this press must add nothing; a second "close:true" would
    // show in the outcomes.
    display->Complete();
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "debug", std::nullopt, true);
    display->Cancel();
    EXPECT_EQ(ads.outcomes, (std::vector<std::string>{"close:true", "close:false"}));
    EXPECT_FALSE(display->GetNode().ActiveSelf());
}

TEST_F(DebugCanvasTest, BannersHaveTheirNominalSizesAndSitOnOrJustBelowTheBottomEdge) {
    // On a nominal screen 390 wide, a banner of 300 is centred with (390 - 300) / 2 = 45 to its
    // left, while the large one fills the width and starts at 0.
    auto* min = canvas->CreateBannerAd(BannerAdSize::MinSizeBanner);
    EXPECT_EQ(std::make_tuple(min->left, min->width, min->height), std::make_tuple(45, 300, 100));
    auto* max = canvas->CreateBannerAd(BannerAdSize::MaxSizeBanner);
    EXPECT_EQ(std::make_tuple(max->left, max->width, max->height), std::make_tuple(0, 390, 130));
    // A width of 100 is raised to the minimum of 300. The height follows the width to 104, which
    // is not the 100 of the small banner.
    max->SetWidth(100);
    EXPECT_EQ(std::make_pair(max->width, max->height), std::make_pair(300, 104));

    IAA::ShowBannerAd(BannerAdSize::MaxSizeBanner);
    auto banner = IAA::FakeBannerAd();
    ASSERT_TRUE(banner && banner->ad);
    // The height follows the horizontal scale, so the edge meets the bottom within that rounding.
    const float canvasHeight = canvas->CanvasSize().y;
    // Y grows downwards, so position plus height is the bottom edge. When hidden, the top edge
    // itself sits at the canvas height, which puts the whole banner just out of view.
    EXPECT_NEAR(banner->ad->anchoredPosition.y + banner->ad->size.y, canvasHeight, 3.0f);
    IAA::HideBannerAd();
    EXPECT_NEAR(banner->ad->anchoredPosition.y, canvasHeight, 1.0f);
    EXPECT_EQ(banner->Y(), IAA::ScreenHeight());
}

// A nominal screen narrower than the smallest banner: the screen's width caps the banner.
TEST_F(DebugCanvasTest, ABannerWidthOnAScreenNarrowerThanTheSmallestBannerIsTheScreensWidth) {
    auto* banner = canvas->CreateBannerAd(BannerAdSize::MaxSizeBanner);
    IAA::SetScreenSize(250, 844);
    // One width below the screen's and two above it all end at 250: the minimum of 300 gives way
    // to the screen, which is the stronger limit.
    for (const std::int32_t asked : {100, 280, 400}) {
        banner->SetWidth(asked);
        EXPECT_EQ(std::make_pair(banner->width, banner->height), std::make_pair(250, 86)) << asked;
    }
    IAA::SetScreenSize(390, 844);
}

// The screen canvas gives a place in window pixels; a camera's world layer gives none.
TEST_F(DebugCanvasTest, ANodeOnTheScreenCanvasHasAScreenPlaceAndOneOnAWorldLayerHasNone) {
    using Veltra::DebugCanvas::ContainingCanvas;
    using Veltra::DebugCanvas::Utils;
    engine::Scene& scene = ads.world->Scene();
    engine::Node& panel = scene.CreateNode("panel");
    engine::Node& marker = scene.CreateNode("marker", &panel);
    // Neither the marker nor its panel belongs to a world layer, so the search ends at the scene's
    // root, which counts as the screen overlay.
    marker.SetWorldPosition({100, 200});
    auto screen = Utils::GetContainingCanvas(marker);
    ASSERT_TRUE(screen.has_value());
    EXPECT_EQ(screen->mode, ContainingCanvas::Mode::ScreenOverlay);
    EXPECT_EQ(screen->node, &scene.Root());
    base::Vec2 at;
    ASSERT_TRUE(Utils::GetScreenPos(marker, at));
    // Taking the difference of two mapped points gives window pixels per scene unit without any
    // offset. The checks below also need the scene's origin to map to the window's origin.
    const float pixels = (scene.SceneToWindow({1, 0}) - scene.SceneToWindow({0, 0})).x;
    EXPECT_NEAR(at.x, 100 * pixels, 0.01f);
    EXPECT_NEAR(at.y, 200 * pixels, 0.01f);

    engine::Node& world = scene.CreateNode("world");
    auto& camera = scene.CreateNode("camera").AddComponent<engine::Camera>();
    // It is this link that turns the node into a world layer; anything below it is then found to
    // be in world space, together with the camera that shows it.
    camera.SetWorld(&world);
    engine::Node& inWorld = scene.CreateNode("sign", &world);
    auto layer = Utils::GetContainingCanvas(inWorld);
    ASSERT_TRUE(layer.has_value());
    EXPECT_EQ(layer->mode, ContainingCanvas::Mode::WorldSpace);
    EXPECT_EQ(layer->camera, &camera);
    EXPECT_FALSE(Utils::GetScreenPos(inWorld, at));

    // A placeholder on the world layer shows nothing.
    auto& placeholder = inWorld.AddComponent<Veltra::DebugCanvas::CustomAdPlaceholder>();
    // A configuration is chosen, so the missing corner and the empty map come from the node's
    // place on the world layer and not from an unset index.
    placeholder.configIdx = 0;
    base::Vec2 corner;
    EXPECT_FALSE(placeholder.GetTopLeftCorner(corner));
    placeholder.Show();
    EXPECT_TRUE(canvas->customAdMap.empty());
}

TEST_F(DebugCanvasTest, OnlyMatrixCustomAdsHaveACloseButton) {
    for (const auto& [label, closable] : std::vector<std::pair<std::string, bool>>{
             {"shop-single", false}, {"shop-multiple", false}, {"shop-matrix", true}}) {
        IAA::ShowCustomAd(label, {20, 400});
        // Has to stop the test on a missing label, because operator[] below would insert a null
        // entry and then be dereferenced.
        ASSERT_TRUE(canvas->customAdMap.contains(label)) << label;
        EXPECT_EQ(canvas->customAdMap[label]->CloseButtonShown(), closable) << label;
        EXPECT_TRUE(canvas->customAdMap[label]->GetNode().ActiveSelf()) << label;
    }
    IAA::HideAllCustomAds();
    // Hiding keeps the entry in the map and only deactivates its node.
    EXPECT_FALSE(canvas->customAdMap["shop-matrix"]->GetNode().ActiveSelf());
}

TEST_F(DebugCanvasTest, TheInterstitialButtonClosesTheRequest) {
    int closed = 0;
    IAA::ShowInterstitialAd([&] { ++closed; }, nullptr, "debug");
    auto interstitial = IAA::FakeInterstitialAd();
    ASSERT_TRUE(interstitial && interstitial->ad);
    interstitial->ad->Close();
    // The second press finds the request already closed, so the callback count stays at one.
    interstitial->ad->Close();
    EXPECT_EQ(closed, 1);
}

TEST_F(DebugCanvasTest, TheCanvasStaysAboveWhateverIsRaisedAfterIt) {
    engine::Node& mask = ads.world->Scene().CreateNode("BlockMask");
    // The mask takes the last place among its siblings, and one frame is enough for the canvas to
    // take it back: its index plus one equals the number of children.
    mask.SetAsLastSibling();
    ads.Step(1);
    EXPECT_EQ(canvas->GetNode().SiblingIndex() + 1,
              static_cast<int>(canvas->GetNode().Parent()->ChildCount()));
}

// Without a canvas nobody could end a request: it closes (a rewarded one without the reward).
TEST(DebugAdsWithoutCanvas, ARewardedOrInterstitialShowWithoutACanvasStillCloses) {
    // No canvas is built here, so there is no button to press, and the close has to come from
    // stepping frames.
    adstest::AdsWorld ads;
    IAA::EnableDebugging();
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "debug", std::nullopt, true);
    // The request counts as showing until its close is delivered, even though nothing is visible.
    EXPECT_TRUE(IAA::IsShowingRewardedVideo());
    ads.Step(2);
    EXPECT_EQ(ads.outcomes, std::vector<std::string>{"close:false"});
    EXPECT_FALSE(IAA::IsShowingRewardedVideo());
    int closed = 0;
    IAA::ShowInterstitialAd([&] { ++closed; }, nullptr, "debug");
    EXPECT_EQ(closed, 0) << "the close comes in a later frame";
    ads.Step(2);
    EXPECT_EQ(closed, 1);
    IAA::ShowBannerAd(BannerAdSize::MinSizeBanner);
    EXPECT_EQ(IAA::FakeBannerAd()->Y(), 0) << "no display, so the coordinates read 0";
}

}  // namespace
