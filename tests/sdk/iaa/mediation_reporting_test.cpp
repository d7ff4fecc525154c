#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "sdk/iaa/ads_world.h"
#include "sdk/iaa/max_manager.h"
#include "sdk/iaa/ondrix_reporter.h"

namespace {

using Veltra::MaxManager;
using Veltra::MediationAdInfo;
using Veltra::IAA::Impl::Ios::OndrixReporter;
using Ready = standins::MediationStandin::Ready;

// The defaults describe an impression that is uploaded once consent is given: another network and
// a positive revenue. A test changes one argument to get a case that is skipped.
MediationAdInfo Served(std::string network = "Pangle Ads", double revenue = 0.02) {
    MediationAdInfo info;
    info.adUnitIdentifier = "standin-rewarded-1";
    info.networkName = std::move(network);
    info.networkPlacement = "placement-3";
    info.revenue = revenue;
    return info;
}

std::size_t Uploads(const standins::AndroidBridgeStandin& bridge) {
    std::size_t count = 0;
    for (const auto& call : bridge.StaticCalls()) {
        // The same list also holds other static calls, such as applyPrivacy, so uploads are picked
        // out by method name.
        count += call.method == "uploadInformation";
    }
    return count;
}

TEST(MaxManagerTest, ASecondInitWhileStartingStartsNothingAndWaitingDriversHearOnce) {
    // OnRequest holds the SDK in its starting state until MakeReady, which gives the second Init
    // something to collide with.
    adstest::AdsWorld ads({.ready = Ready::OnRequest});
    MaxManager::Init();
    MaxManager::Init();
    EXPECT_EQ(ads.Mediation().Count("InitializeSdk"), 1u);
    EXPECT_FALSE(MaxManager::IsInitialized());
    int heard = 0;
    MaxManager::AddOnInitialized([&] { ++heard; });
    MaxManager::ShowMediationDebugger();
    EXPECT_EQ(ads.Mediation().Count("ShowMediationDebugger"), 0u) << "not before it is ready";
    ads.Mediation().MakeReady();
    EXPECT_EQ(heard, 0) << "the ready handling waits for the main thread";
    ads.Step(2);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(MaxManager::IsInitialized());
    EXPECT_EQ(MaxManager::sdkConfiguration()->countryCode, "CN");
    ads.Mediation().MakeReady();
    ads.Step(2);
    // A repeated ready event must not run the waiting callbacks again, so the count stays at one.
    EXPECT_EQ(heard, 1);
    MaxManager::ShowMediationDebugger();
    // One and not two: the request made before the SDK was ready was dropped, not queued for
    // later.
    EXPECT_EQ(ads.Mediation().Count("ShowMediationDebugger"), 1u);
}

TEST(MaxManagerTest, PrivacyDefaultsComeFromTheAssetAndStoredChoicesOverrideThem) {
    // Declared outside both worlds, so the stored choices outlast the first one. The inner scope
    // ends that world before the second reads the folder.
    testsupport::TempDir folder;
    {
        adstest::AdsWorld ads({.dataDir = folder.Path()});
        EXPECT_FALSE(MaxManager::HasUserConsent());
        EXPECT_TRUE(MaxManager::DoNotSell());
        EXPECT_GE(ads.Mediation().Count("SetHasUserConsent(false)"), 1u);
        MaxManager::SetPrivacyConsent(true, false);
        const auto calls = ads.android->StaticCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().method, "applyPrivacy");
        // The bridge receives consent first and do-not-sell second, the same order as
        // SetPrivacyConsent.
        EXPECT_EQ(calls.back().args, (std::vector<Veltra::JavaArg>{true, false}));
    }
    adstest::AdsWorld again({.dataDir = folder.Path()});
    EXPECT_TRUE(MaxManager::HasUserConsent());
    EXPECT_FALSE(MaxManager::DoNotSell());
    EXPECT_GE(again.Mediation().Count("SetHasUserConsent(true)"), 1u);
}

TEST(OndrixReporterTest, NetworkNamesNormaliseByTheirFirstMatchingRow) {
    // Padding and letter case do not matter, as the first row shows. An empty or unknown name
    // falls to "Others" instead of failing.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"  GOOGLE Bidding ", "AdMob"},
        {"amazon publisher", "Amazone"},
        {"Meta Audience", "Meta"},
        {"ODX exchange", "Ondrix"},
        {"", "Others"},
        {"Small Local Network", "Others"},
    };
    for (const auto& [name, expected] : rows) {
        EXPECT_EQ(OndrixReporter::NormalizeNetworkName(name), expected) << name;
    }
}

TEST(OndrixReporterTest, ReportsGoOutOnlyWithConsentForOtherNetworksAndSoundValues) {
    adstest::AdsWorld ads;
    MaxManager::SetPrivacyConsent(true, false);
    OndrixReporter::ReportImpression("cb", Served(), OndrixReporter::RewardedScene);
    ASSERT_EQ(Uploads(*ads.android), 1u);
    // Held as a copy, so it stays usable while further calls are recorded.
    const auto call = ads.android->StaticCalls().back();
    EXPECT_EQ(call.className, "com.veltra.ondrix.OndrixBridge");
    ASSERT_EQ(call.args.size(), 8u);
    EXPECT_EQ(std::get<std::int32_t>(call.args[0]), 10001);
    EXPECT_EQ(std::get<std::string>(call.args[1]), OndrixReporter::UniqueId());
    // The served name carries an extra word; the upload sends the normalised form.
    EXPECT_EQ(std::get<std::string>(call.args[6]), "Pangle");

    MediationAdInfo ownWaterfall = Served("Mixed");
    // The network name alone gives nothing away here. The row that loaded names the reporter's own
    // adapter, and that is enough to skip the report.
    ownWaterfall.waterfall = {{"failed_to_load", "Pangle", "PangleAdapter"},
                              {"loaded", "House", "OndrixMediationAdapter"}};
    // One reason to skip each: own network by name, own network by waterfall, and a negative
    // revenue.
    const std::vector<MediationAdInfo> skipped{Served("Ondrix Direct"), ownWaterfall,
                                               Served("Pangle", -1)};
    for (const MediationAdInfo& info : skipped) {
        OndrixReporter::ReportClick("cb", info, OndrixReporter::RewardedScene);
    }
    EXPECT_EQ(Uploads(*ads.android), 1u);

    // Do-not-sell blocks the upload even with consent given; missing consent blocks it further
    // down even without do-not-sell.
    MaxManager::SetPrivacyConsent(true, true);
    OndrixReporter::ReportImpression("cb", Served(), OndrixReporter::BannerScene);
    MaxManager::SetPrivacyConsent(false, false);
    OndrixReporter::ReportImpression("cb", Served(), OndrixReporter::BannerScene);
    EXPECT_EQ(Uploads(*ads.android), 1u);
}

TEST(OndrixReporterTest, ABridgeThatThrowsNeverReachesTheAdvertisementFlow) {
    adstest::AdsWorld ads;
    MaxManager::SetPrivacyConsent(true, false);
    // Aims the failure at the next bridge call: after six recorded calls it would be the seventh.
    // The consent must be set first, because it makes a bridge call of its own and would take the
    // failure.
    ads.android->FailAtCall(static_cast<int>(ads.android->Calls().size()) + 1);
    EXPECT_NO_THROW(
        OndrixReporter::ReportImpression("cb", Served(), OndrixReporter::InterstitialScene));
}

}  // namespace
