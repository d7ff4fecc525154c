#pragma once
// Reports the advertisements served through the mediation SDK to the publisher's own network
// through the app's Android bridge class: every unit is tagged with a per-run mediation id before
// each load, the player's privacy choices are forwarded, and one record goes out per impression
// and per click of advertisements that other networks served. Reporting never affects the
// advertisement flow: every failure is swallowed.
//
// Thread rules: callable from any thread (the reports run where the mediation SDK delivers its
// events); the only state is the run's id, made once.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/iaa/mediation_backend.h"

namespace Veltra::IAA::Impl::Ios {

class OndrixReporter {
public:
    static constexpr std::string_view BridgeClass = "com.veltra.ondrix.OndrixBridge";
    static constexpr std::string_view BannerScene = "Banner";
    static constexpr std::string_view InterstitialScene = "Interstitial";
    static constexpr std::string_view RewardedScene = "RewardedVideo";
    static constexpr std::string_view MediationUniqueIdKey = "mediation_unique_id";
    static constexpr std::int32_t ImpressionEventId = 10001;
    static constexpr std::int32_t ClickEventId = 10002;

    // A hyphenated lower-case GUID, the same for every report of one process.
    static const std::string& UniqueId();

    static void ConfigureRewarded(const std::string& adUnitId);
    static void ConfigureInterstitial(const std::string& adUnitId);
    static void ConfigureBanner(const std::string& adUnitId);

    static void ReportImpression(const std::string& callbackAdUnitId, const MediationAdInfo& adInfo,
                                 std::string_view adScene);
    static void ReportClick(const std::string& callbackAdUnitId, const MediationAdInfo& adInfo,
                            std::string_view adScene);
    static void ApplyPrivacy(bool hasUserConsent, bool doNotSell);

    // The network's name as the publisher's reports spell it; "Others" when none matches.
    static std::string NormalizeNetworkName(std::string_view networkName);
    // Whether the publisher's own network served the advertisement.
    static bool IsOndrixAd(const MediationAdInfo& adInfo);
    static bool ContainsOndrixName(std::string_view value);

private:
    static void Configure(MediationAdKind kind, const std::string& adUnitId);
    static void Upload(std::int32_t eventId, const std::string& callbackAdUnitId,
                       const MediationAdInfo& adInfo, std::string_view adScene);
};

}  // namespace Veltra::IAA::Impl::Ios
