#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/scene/scene.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/abstract_implementation.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/ads_world.h"
#include "sdk/iaa/iaa.h"
#include "sdk/iaa/max_manager.h"
#include "sdk/iaa/rewarded_video_ad.h"

namespace {

using Veltra::IAA::IAA;
using Veltra::IAA::Impl::Ios::MaxRewardAd;
using Script = standins::MediationStandin::AdScript;

// The unit the rotation gives in these tests when no unit label matches.
constexpr const char* kUnit1 = "standin-rewarded-1";

class RewardedTest : public testing::Test {
protected:
    // Shows through the game's overload and lets the outcome arrive.
    void ShowAndSettle(std::optional<std::string> label = "DailyGetCoin") {
        IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), std::move(label), std::nullopt,
                                 true);
        // Eight frames cover the load, the show and the callbacks of the scripts used here. A
        // script that holds the advertisement open needs Finish and cannot settle this way.
        ads.Step(8);
    }

    // Comes up with the SDK ready and the advertisements loaded. The first test pins that state
    // and the others build on it.
    adstest::AdsWorld ads;
};

TEST_F(RewardedTest, TheSdkBecomesReadyAndPreloadsTheConfiguredAdvertisements) {
    EXPECT_TRUE(Veltra::MaxManager::IsInitialized());
    EXPECT_TRUE(IAA::RewardedVideoAdExists());
    EXPECT_TRUE(IAA::InterstitialAdExists());
    EXPECT_TRUE(IAA::BannerAdExists());
    // Exactly one load: a second one at start-up would break the tests that compare load counts.
    EXPECT_EQ(ads.Mediation().Count(std::string("LoadRewardedAd(") + kUnit1 + ")"), 1u);
    // Events may arrive off the main thread, so the drivers have to bring them over themselves.
    EXPECT_FALSE(ads.Mediation().InvokesEventsOnMainThread());
    EXPECT_EQ(ads.Mediation().ExtraParameters(kUnit1).count("mediation_unique_id"), 1u);
}

// Each script gives one outcome: the reward comes before the hidden event when watched.
TEST_F(RewardedTest, EachScriptedShowEndsInExactlyOneOutcome) {
    struct Row {
        const char* name;
        Script script;
        const char* outcome;
    };
    Script early;
    early.watchToEnd = false;
    Script noFill;
    noFill.fill = false;
    Script displayFails;
    displayFails.displayFails = true;
    // A display failure ends as an unrewarded close, not as an error. The error callback is for
    // the load that brought nothing.
    const std::vector<Row> rows{{"watched", Script{}, "close:true"},
                                {"closed early", early, "close:false"},
                                {"display failed", displayFails, "close:false"},
                                {"no fill", noFill, "error:0"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one world, so the outcome of the previous row has to go first.
        ads.outcomes.clear();
        ads.Mediation().SetScript(kUnit1, row.script);
        // A fresh load under the row's script, then the show waits for it.
        MaxRewardAd::Current()->isReady = false;
        ShowAndSettle();
        EXPECT_EQ(ads.outcomes, std::vector<std::string>{row.outcome});
        // If the flag stayed up, the next row's request would count as a second one in progress
        // and show nothing.
        EXPECT_FALSE(IAA::IsShowingRewardedVideo());
    }
}

TEST_F(RewardedTest, AReadyAdvertisementShowsAtOnceWithClickThenStartEvents) {
    ShowAndSettle("Revive");
    ASSERT_EQ(ads.Tracked("ad_click").size(), 1u);
    ASSERT_EQ(ads.Tracked("ad_start").size(), 1u);
    const auto calls = ads.productAnalytics->Calls("track");
    std::vector<std::string> order;
    for (const auto& call : calls) {
        // Keeps the names that start with "ad_"; other events go through the same log and would
        // disturb the order check.
        if (call.name.rfind("ad_", 0) == 0) {
            order.push_back(call.name);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ad_click", "ad_start", "ad_end", "ad_revenue"}));
    EXPECT_NE(ads.Tracked("ad_revenue")[0].data.find("\"is_first_revenue\":true"),
              std::string::npos);
    EXPECT_NE(ads.Tracked("ad_click")[0].data.find("\"ad_info\":\"Revive\""), std::string::npos);
    EXPECT_NE(ads.Tracked("ad_end")[0].data.find("\"view_complete\":true"), std::string::npos);
    EXPECT_EQ(ads.outcomes, std::vector<std::string>{"close:true"});
}

TEST_F(RewardedTest, AShowWhileLoadingWaitsForThatLoadWithoutASecondOne) {
    Script slow;
    ads.Mediation().SetScript(kUnit1, slow);
    // With the ready flag down and a load started by hand, the request below arrives while that
    // load is still under way.
    MaxRewardAd::Current()->isReady = false;
    MaxRewardAd::LoadReward();
    // Counted after LoadReward, so the load being waited for is already included. A request that
    // started its own would end at loads + 2.
    const std::size_t loads = ads.Mediation().Count(std::string("LoadRewardedAd(") + kUnit1 + ")");
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "x", std::nullopt, true);
    ads.Step(8);
    EXPECT_EQ(ads.Mediation().Count(std::string("LoadRewardedAd(") + kUnit1 + ")"), loads + 1)
        << "only the next preload after the close";
    EXPECT_EQ(ads.outcomes, std::vector<std::string>{"close:true"});
}

TEST_F(RewardedTest, ASecondRequestInProgressTakesOverTheCallbacksAndShowsNothing) {
    Script held;
    // Keeps the first advertisement on screen until Finish, so the second request meets one in
    // progress.
    held.autoFinish = false;
    ads.Mediation().SetScript(kUnit1, held);
    std::vector<std::string> first;
    IAA::ShowRewardedVideoAd([&](bool r) { first.push_back(r ? "true" : "false"); }, "first",
                             std::nullopt, true);
    ads.Step(3);
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "second", std::nullopt, true);
    ads.Step(3);
    // Still one click, so the second request opened no advertisement of its own.
    EXPECT_EQ(ads.Tracked("ad_click").size(), 1u);
    ads.Mediation().Finish(true);
    ads.Step(6);
    // The first caller hears nothing at all: its callbacks were replaced, not called with a
    // failure.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(ads.outcomes, std::vector<std::string>{"close:true"});
}

TEST_F(RewardedTest, WithoutNetworkTheRequestFailsAtOnceEvenWhileAnotherIsInProgress) {
    Script held;
    held.autoFinish = false;
    ads.Mediation().SetScript(kUnit1, held);
    IAA::ShowRewardedVideoAd(ads.OnClose(), "first", std::nullopt, true);
    ads.Step(3);
    ASSERT_TRUE(IAA::IsShowingRewardedVideo());
    // The network goes away during the first show, so the second request fails the network check
    // before it could take over the callbacks of the first.
    Veltra::Vlt::impl()->NetWorkType = Veltra::RuntimeNetWorkType::None;
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "second", std::nullopt, true);
    // No frame is stepped after the request, so the error comes from inside the call. The first
    // request's close callback does not run.
    EXPECT_EQ(ads.outcomes, std::vector<std::string>{"error:-1"});
    EXPECT_FALSE(IAA::IsShowingRewardedVideo());
    EXPECT_EQ(ads.Tracked("ad_click").size(), 1u);
}

TEST_F(RewardedTest, WithoutRewardedUnitsTheRequestFailsWith1002AndIsNoLongerInProgress) {
    Veltra::RemoteConfig::Instance()->adIdConfig->rewardedVideoAdConfigs.clear();
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "x", std::nullopt, true);
    // This overload has no error callback, so the same failure reaches the caller as a close
    // without a reward.
    IAA::ShowRewardedVideoAd(ads.OnClose(), "y", std::nullopt, true);
    EXPECT_EQ(ads.outcomes, (std::vector<std::string>{"error:1002", "close:false"}))
        << "the first overload clears the earlier error callback";
    EXPECT_FALSE(IAA::IsShowingRewardedVideo());
}

TEST_F(RewardedTest, WithAdvertisementsRemovedTheRewardIsGrantedAtOnceAndCounted) {
    Veltra::Vlt::impl()->shouldRemoveAds = true;
    // The count is kept in the preferences, so it is set to zero before a test relies on its
    // value.
    IAA::ClearRewardedVideoCount("offline");
    IAA::ShowRewardedVideoAd(ads.OnClose(), "x", std::nullopt, true);
    IAA::ShowRewardedVideoAdWithCount(ads.OnCount(), "offline", std::nullopt, true);
    IAA::ShowRewardedVideoAdWithCount(ads.OnCount(), "offline", std::nullopt, true);
    EXPECT_EQ(ads.outcomes, (std::vector<std::string>{"close:true", "count:1", "count:2"}));
    EXPECT_EQ(IAA::GetRewardedVideoCount("offline"), 2);
    // The grants were given without an advertisement, so no click may be tracked.
    EXPECT_TRUE(ads.Tracked("ad_click").empty());
}

TEST_F(RewardedTest, TheCountingRequestCountsEarnedViewsOnly) {
    IAA::ClearRewardedVideoCount("chest");
    IAA::ShowRewardedVideoAdWithCount(ads.OnCount(), "chest", std::nullopt, true);
    ads.Step(8);
    Script early;
    early.watchToEnd = false;
    ads.Mediation().SetScript(kUnit1, early);
    IAA::ShowRewardedVideoAdWithCount(ads.OnCount(), "chest", std::nullopt, true);
    ads.Step(8);
    // The view closed early still runs the count callback, but with the unchanged total. A caller
    // must compare totals and not take the callback itself as a reward.
    EXPECT_EQ(ads.outcomes, (std::vector<std::string>{"count:1", "count:1"}));
    // The count is stored under a prefix followed by the label, so each label has its own.
    EXPECT_EQ(ads.world->Prefs().GetInt("RV_COUNT_chest"), 1);
}

// A request made from inside the close callback keeps the callbacks it stored.
TEST_F(RewardedTest, ARequestStartedInsideTheCloseCallbackGetsItsOwnOutcome) {
    std::vector<std::string> seen;
    IAA::ShowRewardedVideoAd(
        [&](bool first) {
            seen.push_back(first ? "first:true" : "first:false");
            IAA::ShowRewardedVideoAd(
                [&](bool second) { seen.push_back(second ? "second:true" : "second:false"); },
                "again", std::nullopt, true);
        },
        "once", std::nullopt, true);
    // Twenty frames leave room for two full shows. The nested request is made while the first
    // close is being delivered, so clearing the stored callbacks after that call would wipe out
    // the second one.
    ads.Step(20);
    EXPECT_EQ(seen, (std::vector<std::string>{"first:true", "second:true"}));
    EXPECT_FALSE(IAA::IsShowingRewardedVideo());
}

// With advertisements removed the grant runs inside the request. A request made from the grant
// (here after the removal has ended, so it shows an advertisement) keeps its own callback.
TEST_F(RewardedTest, ARequestMadeInsideAGrantWithAdvertisementsRemovedGetsItsOwnOutcome) {
    Veltra::Vlt::impl()->shouldRemoveAds = true;
    IAA::ClearRewardedVideoCount("first");
    std::vector<std::string> seen;
    IAA::ShowRewardedVideoAdWithCount(
        [&](std::int32_t count) {
            seen.push_back("first:" + std::to_string(count));
            Veltra::Vlt::impl()->shouldRemoveAds = false;
            IAA::ShowRewardedVideoAd(
                [&](bool r) { seen.push_back(r ? "second:true" : "second:false"); }, "second",
                std::nullopt, true);
        },
        "first", std::nullopt, true);
    // Checked before any frame: returning from the grant must not reset the flag that the nested
    // request has just raised.
    EXPECT_TRUE(IAA::IsShowingRewardedVideo()) << "the second request is under way";
    ads.Step(8);
    EXPECT_EQ(seen, (std::vector<std::string>{"first:1", "second:true"}));
    EXPECT_FALSE(IAA::IsShowingRewardedVideo());
}

// A counting request that failed must not route the next plain request's reward to itself.
TEST_F(RewardedTest, APlainRequestAfterAFailedCountingRequestGetsItsOwnReward) {
    Veltra::RemoteConfig::Instance()->adIdConfig->rewardedVideoAdConfigs.clear();
    std::vector<std::string> counted;
    IAA::ShowRewardedVideoAdWithCount([&](std::int32_t c) { counted.push_back(std::to_string(c)); },
                                      ads.OnError(), "chest", std::nullopt, true);
    ASSERT_EQ(ads.outcomes, std::vector<std::string>{"error:1002"});
    // Puts a unit back, so the plain request can succeed and earn a reward that might go astray.
    Veltra::RemoteConfig::Instance()->adIdConfig->rewardedVideoAdConfigs.push_back(
        {"offline-reward", kUnit1});
    IAA::ShowRewardedVideoAd(ads.OnClose(), "plain", std::nullopt, true);
    ads.Step(8);
    // A count callback left over from the failed request would show up here.
    EXPECT_TRUE(counted.empty());
    EXPECT_EQ(ads.outcomes, (std::vector<std::string>{"error:1002", "close:true"}));
}

TEST_F(RewardedTest, AUnitLabelPicksItsUnitAndAChangedLabelRemakesTheAdvertisement) {
    IAA::ShowRewardedVideoAd(ads.OnClose(), "a", "daily-gift", true);
    ads.Step(8);
    EXPECT_EQ(MaxRewardAd::Current()->AdUnitId, "standin-rewarded-2");
    // Kept for comparison: a changed unit label must lead to a new advertisement object, not to
    // another unit on the old one.
    const auto before = IAA::DeviceRewardedVideoAd();
    IAA::ShowRewardedVideoAd(ads.OnClose(), "b", "no-such-label", true);
    ads.Step(8);
    EXPECT_NE(IAA::DeviceRewardedVideoAd(), before);
    EXPECT_EQ(MaxRewardAd::Current()->AdUnitId, kUnit1) << "no match keeps the rotation's unit";
    EXPECT_EQ(ads.outcomes, (std::vector<std::string>{"close:true", "close:true"}));
}

// No unit label is not the empty label: it picks a configured unit that carries no label.
TEST_F(RewardedTest, NoUnitLabelPicksAUnitWithoutOneAndAnEmptyLabelDoesNot) {
    // Adds a configured unit without a label, the one a request without a label should find.
    Veltra::RemoteConfig::Instance()->adIdConfig->rewardedVideoAdConfigs.push_back(
        {std::nullopt, "standin-rewarded-3"});
    struct Row {
        std::optional<std::string> unitLabel;
        const char* unit;
    };
    // Each row asks for a different label than the row before. The empty label equals neither
    // "daily-gift" nor the missing one, so it finds no match and ends on the rotation's unit.
    for (const Row& row : std::vector<Row>{{"daily-gift", "standin-rewarded-2"},
                                           {std::nullopt, "standin-rewarded-3"},
                                           {"", kUnit1}}) {
        // Shows a missing label as "(none)", so it can be told from the empty label in a failure
        // message.
        SCOPED_TRACE(row.unitLabel.value_or("(none)"));
        ads.outcomes.clear();
        IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "x", row.unitLabel, true);
        ads.Step(8);
        EXPECT_EQ(MaxRewardAd::Current()->AdUnitId, row.unit);
        EXPECT_EQ(ads.outcomes, std::vector<std::string>{"close:true"});
    }
}

TEST_F(RewardedTest, NoLoadWithinSixtyRealSecondsFailsEvenWithTheGamePaused) {
    ads.Mediation().SetReady(standins::MediationStandin::Ready::Never);
    Script silent;
    silent.fill = true;
    ads.Mediation().SetScript(kUnit1, silent);
    // The two flags together describe a load that is under way without one having been requested,
    // so no answer will come and the time limit has to end the request.
    MaxRewardAd::Current()->isReady = false;
    MaxRewardAd::Current()->isLoading = true;  // a load that never answers
    // At time scale zero game time stands still. A limit measured in game time would not run out.
    ads.world->Scene().SetTimeScale(0);
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "x", std::nullopt, true);
    ads.world->Run(59.0);
    EXPECT_TRUE(ads.outcomes.empty());
    // Brings the wait to 60.5 seconds: nothing at 59, the error once 60 has passed.
    ads.world->Run(1.5);
    EXPECT_EQ(ads.outcomes, std::vector<std::string>{"error:0"});
    // The late load only marks the advertisement ready.
    ads.Mediation().Emit(Veltra::MediationAdKind::Rewarded, Veltra::MediationEvent::Loaded, kUnit1);
    ads.Step(4);
    EXPECT_TRUE(MaxRewardAd::Current()->isReady);
    // The request has already ended with its error, so the late load must not show an
    // advertisement or call back again.
    EXPECT_EQ(ads.outcomes.size(), 1u);
}

TEST_F(RewardedTest, ADestroyedAdvertisementsPendingWaitDoesNothing) {
    MaxRewardAd::Current()->isReady = false;
    MaxRewardAd::Current()->isLoading = true;
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "x", std::nullopt, true);
    IAA::DeviceRewardedVideoAd()->Destroy();
    // Runs past the sixty-second limit, where a wait that was still alive would report error:0.
    ads.world->Run(61.0);
    EXPECT_TRUE(ads.outcomes.empty());
}

// The facade's advertisement ends its request even when the driver has left it.
TEST_F(RewardedTest, AShowOnAnAdvertisementTheDriverLeftTakesTheDriverBackAndEnds) {
    struct Row {
        const char* name;
        std::function<void()> leave;
    };
    // Declared outside the rows, so the advertisement that took the driver stays alive while the
    // facade's one is shown.
    std::shared_ptr<Veltra::IAA::Impl::Ios::RewardedVideoAd> other;
    const std::vector<Row> rows{
        {"another advertisement took the driver",
         [&] { other = Veltra::IAA::Impl::Ios::RewardedVideoAd::Create("standin-rewarded-2"); }},
        {"the driver dropped it", [] { MaxRewardAd::Destroy(*IAA::DeviceRewardedVideoAd()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ads.outcomes.clear();
        row.leave();
        ads.Step(4);
        // Makes sure the row really separated the driver from the facade's advertisement;
        // otherwise the show below would prove nothing.
        ASSERT_NE(MaxRewardAd::Current(), IAA::DeviceRewardedVideoAd());
        ShowAndSettle();
        EXPECT_EQ(MaxRewardAd::Current(), IAA::DeviceRewardedVideoAd());
        EXPECT_EQ(ads.outcomes, std::vector<std::string>{"close:true"});
        EXPECT_FALSE(IAA::IsShowingRewardedVideo());
    }
}

TEST_F(RewardedTest, SwitchingTheDebuggingSwitchKeepsEachVariantsObjects) {
    const auto device = IAA::DeviceRewardedVideoAd();
    IAA::EnableDebugging();
    EXPECT_FALSE(IAA::RewardedVideoAdExists());
    // With debugging on, the create call makes the debugging variant and leaves the device
    // advertisement alone.
    IAA::CreateRewardedVideoAd(false);
    EXPECT_TRUE(IAA::RewardedVideoAdExists());
    IAA::DisableDebugging();
    // The same object as before the switch, so a loaded device advertisement survives a visit to
    // debugging.
    EXPECT_EQ(IAA::DeviceRewardedVideoAd(), device);
    EXPECT_NE(IAA::FakeRewardedVideoAd(), nullptr);
    EXPECT_TRUE(IAA::IsRewardedVideoAvailable());
}

TEST(RewardedThreads, EventsFromTheSdksOwnThreadReachTheCallerOnceOnTheMainThread) {
    adstest::AdsWorld ads({.delivery = standins::MediationStandin::Delivery::FromThread});
    ASSERT_TRUE(ads.StepUntil([] { return Veltra::MaxManager::IsInitialized(); }));
    ASSERT_TRUE(
        ads.StepUntil([] { return MaxRewardAd::Current() && MaxRewardAd::Current()->isReady; }));
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    IAA::ShowRewardedVideoAd(
        [&](bool rewarded) {
            // The vectors have no lock. They rely on the rule under test, that the callback runs
            // on the main thread.
            threads.push_back(std::this_thread::get_id());
            ads.outcomes.push_back(rewarded ? "close:true" : "close:false");
        },
        "threaded", std::nullopt, true);
    ASSERT_TRUE(ads.StepUntil([&] { return !ads.outcomes.empty(); }));
    // The condition is false throughout, so this steps up to its limit and gives a second callback
    // the time to appear.
    ads.StepUntil([] { return false; }, 20);
    EXPECT_EQ(ads.outcomes, std::vector<std::string>{"close:true"});
    EXPECT_EQ(threads, std::vector<std::thread::id>{mainThread});
}

TEST(RewardedWithoutMediation, WithoutAMediationSdkARequestEndsWithErrorZeroAfterSixtySeconds) {
    adstest::AdsWorld ads({.mediation = false});
    IAA::ShowRewardedVideoAd(ads.OnClose(), ads.OnError(), "x", std::nullopt, true);
    // Nothing can answer the load, so the request ends through the same time limit and with the
    // same error as a load that stays silent.
    ads.world->Run(61.0);
    EXPECT_EQ(ads.outcomes, std::vector<std::string>{"error:0"});
}

}  // namespace
