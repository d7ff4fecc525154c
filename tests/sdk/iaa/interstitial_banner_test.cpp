#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "sdk/config/remote_config.h"
#include "sdk/iaa/ads_world.h"
#include "sdk/iaa/banner_ad.h"
#include "sdk/iaa/iaa.h"
#include "sdk/iaa/interstitial_ad.h"

namespace {

using Veltra::MediationAdKind;
using Veltra::MediationEvent;
using Veltra::IAA::BannerAdSize;
using Veltra::IAA::IAA;
using Veltra::IAA::SplashAd;
using Veltra::IAA::Impl::Ios::MaxBannerAd;
using Veltra::IAA::Impl::Ios::MaxInterstitialAd;
using Script = standins::MediationStandin::AdScript;

constexpr const char* kInterstitial = "standin-interstitial-1";
constexpr const char* kBanner = "standin-banner-1";

class InterstitialTest : public testing::Test {
protected:
    // Records either outcome by name and leaves the stepping to the test, so a test can look at
    // the list between frames.
    void Show() {
        IAA::ShowInterstitialAd([this] { outcomes.push_back("close"); },
                                [this] { outcomes.push_back("error"); }, "level-end");
    }
    adstest::AdsWorld ads;
    std::vector<std::string> outcomes;
};

TEST_F(InterstitialTest, TheCloseReachesTheCallerInALaterFrameThanTheHiddenEvent) {
    Script held;
    // The advertisement now stays up until Finish, which lets the test choose the frame that
    // raises the hidden event.
    held.autoFinish = false;
    ads.Mediation().SetScript(kInterstitial, held);
    Show();
    ads.Step(3);
    ads.Mediation().Finish(true);
    ads.Step(1);  // the hidden event is handled in this frame at the earliest
    EXPECT_TRUE(outcomes.empty());
    ads.Step(3);
    EXPECT_EQ(outcomes, std::vector<std::string>{"close"});
    for (const char* event : {"ad_end", "ad_revenue"}) {
        // Stops the test here when the event is missing, because the next lines index element 0.
        ASSERT_EQ(ads.Tracked(event).size(), 1u) << event;
        EXPECT_NE(ads.Tracked(event)[0].data.find("\"view_complete\":true"), std::string::npos);
        EXPECT_NE(ads.Tracked(event)[0].data.find("\"ad_info\":\"level-end\""), std::string::npos);
    }
}

TEST_F(InterstitialTest,
       AFailedLoadWhileWaitingReachesOnlyTheErrorCallbackAndADisplayFailureCloses) {
    Script noFill;
    noFill.fill = false;
    ads.Mediation().SetScript(kInterstitial, noFill);
    // Drops the advertisement loaded at start-up. With it still ready, the request would have no
    // load to wait for and the no-fill script would not come into play.
    MaxInterstitialAd::Current()->isReady = false;
    Show();
    ads.Step(6);
    EXPECT_EQ(outcomes, std::vector<std::string>{"error"});
    Script fails;
    fails.displayFails = true;
    ads.Mediation().SetScript(kInterstitial, fails);
    Show();
    ads.Step(8);
    // The list was not cleared between the halves, so "error" is left from the failed load. The
    // display failure adds "close" and no second "error".
    EXPECT_EQ(outcomes, (std::vector<std::string>{"error", "close"}));
}

TEST_F(InterstitialTest, WithoutAnInterstitialUnitTheCloseCallbackRunsAtOnce) {
    Veltra::RemoteConfig::Instance()->adIdConfig->interstitialAdId.clear();
    Show();
    // No frame was stepped, so the callback must have run inside Show itself.
    EXPECT_EQ(outcomes, std::vector<std::string>{"close"});
}

// A close callback that asks for the next interstitial keeps that request's callback.
TEST_F(InterstitialTest, ARequestMadeInsideTheCloseCallbackGetsItsOwnClose) {
    std::vector<std::string> seen;
    IAA::ShowInterstitialAd(
        [&] {
            seen.push_back("first");
            IAA::ShowInterstitialAd([&] { seen.push_back("second"); }, nullptr, "again");
        },
        nullptr, "level-end");
    // Leaves room for two shows in a row. If the driver cleared its stored callbacks after running
    // the first close, the nested request would lose its own and the list would end at "first".
    ads.Step(16);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

TEST_F(InterstitialTest, TheFirstRevenueFlagIsSharedWithRewardedAdvertisements) {
    // The rewarded view goes first and uses up the flag, so the interstitial that follows must
    // report false although it is the first of its own kind.
    IAA::ShowRewardedVideoAd(ads.OnClose(), "reward", std::nullopt, true);
    ads.Step(8);
    Show();
    ads.Step(8);
    const auto revenues = ads.Tracked("ad_revenue");
    ASSERT_EQ(revenues.size(), 2u);
    EXPECT_NE(revenues[0].data.find("\"is_first_revenue\":true"), std::string::npos);
    EXPECT_NE(revenues[1].data.find("\"is_first_revenue\":false"), std::string::npos);
}

class BannerTest : public testing::Test {
protected:
    adstest::AdsWorld ads;
};

TEST_F(BannerTest, ABannerShownBeforeItLoadedAppearsAndCallsOnShowOnlyOnceLoaded) {
    int shown = 0;
    auto banner = MaxBannerAd::Current();
    ASSERT_TRUE(banner);
    // A fresh view that has not loaded yet.
    MaxBannerAd::LoadAd();
    banner->onShow = [&] { ++shown; };
    IAA::ShowBannerAd(BannerAdSize::MaxSizeBanner);
    // Nothing has been stepped since the show, so the load cannot have been handled yet and onShow
    // must not have run.
    EXPECT_EQ(shown, 0);
    ads.Step(4);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(banner->IsLoaded);
    EXPECT_TRUE(banner->IsVisible);
    EXPECT_GE(ads.Mediation().Count(std::string("ShowBanner(") + kBanner + ")"), 2u);
}

TEST_F(BannerTest, AWantedBannerRetriesAboutOnceASecondUntilHidden) {
    Script noFill;
    noFill.fill = false;
    ads.Mediation().SetScript(kBanner, noFill);
    const std::string create = std::string("CreateBanner(") + kBanner + ")";
    MaxBannerAd::LoadAd();
    IAA::ShowBannerAd(BannerAdSize::MaxSizeBanner);
    ads.world->Run(3.5);
    const std::size_t retries = ads.Mediation().Count(create);
    // At about one retry a second, 3.5 seconds give three retries on top of the creation by
    // LoadAd, so four is the lower bound.
    EXPECT_GE(retries, 4u);
    EXPECT_TRUE(MaxBannerAd::Current()->IsError);
    IAA::HideBannerAd();
    ads.world->Run(3.0);
    // One extra creation is allowed for a retry already due when the banner was hidden. A loop
    // still running would add about three in these 3 seconds.
    EXPECT_LE(ads.Mediation().Count(create), retries + 1) << "hiding ends the reload loop";
}

TEST_F(BannerTest, AnEventForAnotherUnitIsIgnored) {
    // Cleared by hand, so that a Loaded event wrongly accepted from the other unit would show as
    // the flag going back up.
    MaxBannerAd::Current()->isRewady = false;
    ads.Mediation().Emit(MediationAdKind::Banner, MediationEvent::Loaded, "someone-else");
    ads.Step(3);
    EXPECT_FALSE(MaxBannerAd::Current()->isRewady);
}

TEST_F(BannerTest, NativeCustomAndSplashAdsKeepTheirIdsAndShowNothing) {
    IAA::CreateNativeAd(Veltra::IAA::NativeAdSize::MinSizeNative);
    EXPECT_TRUE(IAA::NativeAdExists());
    IAA::ShowNativeAd(nullptr, nullptr);
    IAA::HideNativeAd();
    bool splashClosed = false;
    SplashAd::Instance().Show([&] { splashClosed = true; });
    ads.Step(3);
    // Showing the splash neither loads anything nor runs the close callback, so a caller must not
    // wait for that callback.
    EXPECT_FALSE(splashClosed);
    EXPECT_FALSE(SplashAd::Instance().IsLoading());
    IAA::ShowCustomAd("no-such-ad", {0, 0});
    EXPECT_FALSE(IAA::CustomAdExists("no-such-ad"));
    IAA::ShowCustomAd("shop-single", {10, 10});
    EXPECT_TRUE(IAA::CustomAdExists("shop-single"));
    // The facade now answers for its debugging variant, which does not see the native and custom
    // advertisements made above.
    IAA::EnableDebugging();
    EXPECT_FALSE(IAA::NativeAdExists()) << "there is no editor native ad";
    EXPECT_FALSE(IAA::CustomAdExists("shop-single"));
    // The switch is set through static calls rather than on the fixture, so the test puts it back
    // before it ends.
    IAA::DisableDebugging();
}

}  // namespace
