/*
 * Filters mediation advertisement events and passes those that qualify to a static Java method on
 * the Android bridge. Impressions and clicks differ only in their event id and share one path:
 * consent checks, the own-network test, field checks, then the bridge call. Tagging takes another
 * route, through the mediation SDK, but uses the same run id, so a tagged unit and its records
 * carry one value. Without a runtime or a bridge, bridge calls end quietly.
 */
#include "sdk/iaa/ondrix_reporter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "base/clock.h"
#include "base/guid.h"
#include "base/log.h"
#include "sdk/core/platform.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/max_manager.h"

namespace Veltra::IAA::Impl::Ios {

namespace {

// The publisher's network by its names: its own, its second name and its mediation adapter's.
constexpr std::string_view OndrixName = "ondrix";
constexpr std::string_view OndrixSecondName = "odx";
constexpr std::string_view OndrixAdapterName = "ondrixmediationadapter";

// Matches must be lower case, since names are lowered before the search. A row with one match
// leaves the second slot empty.
struct NetworkRow {
    std::array<std::string_view, 2> matches;
    std::string_view result;
};

// First match wins, in this order.
constexpr std::array<NetworkRow, 15> NetworkRows{{
    {{"mediant", ""}, "Mediant"},
    {{"admob", "google"}, "AdMob"},
    {{"amazon", ""}, "Amazone"},
    {{"ondrix", "odx"}, "Ondrix"},
    {{"chartboost", ""}, "Chartboost"},
    {{"facebook", "meta"}, "Meta"},
    {{"bidmachine", ""}, "BidMachine"},
    {{"bigo", ""}, "BIGO"},
    {{"mintegral", "mbridge"}, "Mintegral"},
    {{"moloco", ""}, "Moloco"},
    {{"pangle", "bytedance"}, "Pangle"},
    {{"pubmatic", ""}, "PubMatic"},
    {{"tolvoads", ""}, "TolvoAds"},
    {{"ironsource", "levelplay"}, "IronSource"},
    {{"inmobi", ""}, "Inmobi"},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values,
    // which bytes of non-ASCII names can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The result views the caller's characters, so it must not outlive them. Text of white space alone
// comes back empty, which IsBlank relies on.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

// Shifts the clock's ticks to the Unix epoch, then divides by ticks per millisecond, dropping any
// fraction. Without a runtime it gives 0.
std::int64_t NowUnixMilliseconds() {
    const Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return 0;
    }
    return (runtime->Clock().UtcNow() - base::kUnixEpochTicks) / (base::kTicksPerSecond / 1000);
}

void CallBridge(std::string_view method, const std::vector<JavaArg>& args) {
    Runtime* runtime = Runtime::Current();
    AndroidBridge* bridge = runtime != nullptr ? runtime->Android() : nullptr;
    if (bridge == nullptr) {
        return;
    }
    try {
        bridge->CallStaticVoidMethod(OndrixReporter::BridgeClass, method, args);
    } catch (const std::exception& error) {
        base::LogWarning("[OndrixReporter] {} failed: {}", method, error.what());
    }
}

}  // namespace

const std::string& OndrixReporter::UniqueId() {
    // A function-local static is initialised once even when threads race here, so no lock is
    // needed.
    static const std::string id = base::NewGuidDashed();
    return id;
}

void OndrixReporter::ConfigureRewarded(const std::string& adUnitId) {
    Configure(MediationAdKind::Rewarded, adUnitId);
}

void OndrixReporter::ConfigureInterstitial(const std::string& adUnitId) {
    Configure(MediationAdKind::Interstitial, adUnitId);
}

void OndrixReporter::ConfigureBanner(const std::string& adUnitId) {
    Configure(MediationAdKind::Banner, adUnitId);
}

void OndrixReporter::Configure(MediationAdKind kind, const std::string& adUnitId) {
    if (IsBlank(adUnitId)) {
        return;
    }
    MediationBackend* sdk = MaxManager::Sdk();
    if (sdk == nullptr) {
        return;
    }
    try {
        sdk->SetLocalExtraParameter(kind, adUnitId, std::string(MediationUniqueIdKey), UniqueId());
    } catch (const std::exception& error) {
        base::LogWarning("[OndrixReporter] the unit could not be tagged: {}", error.what());
    }
}

void OndrixReporter::ReportImpression(const std::string& callbackAdUnitId,
                                      const MediationAdInfo& adInfo, std::string_view adScene) {
    Upload(ImpressionEventId, callbackAdUnitId, adInfo, adScene);
}

void OndrixReporter::ReportClick(const std::string& callbackAdUnitId, const MediationAdInfo& adInfo,
                                 std::string_view adScene) {
    Upload(ClickEventId, callbackAdUnitId, adInfo, adScene);
}

void OndrixReporter::ApplyPrivacy(bool hasUserConsent, bool doNotSell) {
    CallBridge("applyPrivacy", {hasUserConsent, doNotSell});
}

// Substring search over the lowered name: " Google AdMob " becomes "google admob" and gives
// "AdMob". An empty name gives "Others".
std::string OndrixReporter::NormalizeNetworkName(std::string_view networkName) {
    const std::string name = Lower(Trim(networkName));
    for (const NetworkRow& row : NetworkRows) {
        for (std::string_view match : row.matches) {
            // An empty string is found at position 0 of any name, so without the first test the
            // empty slot of the first row would turn every unmatched name into "Mediant".
            if (!match.empty() && name.find(match) != std::string::npos) {
                return std::string(row.result);
            }
        }
    }
    return "Others";
}

bool OndrixReporter::ContainsOndrixName(std::string_view value) {
    if (IsBlank(value)) {
        return false;
    }
    const std::string lower = Lower(value);
    return lower.find(OndrixName) != std::string::npos ||
           lower.find(OndrixSecondName) != std::string::npos ||
           lower.find(OndrixAdapterName) != std::string::npos;
}

bool OndrixReporter::IsOndrixAd(const MediationAdInfo& adInfo) {
    if (ContainsOndrixName(adInfo.networkName)) {
        return true;
    }
    for (const MediationNetworkResponse& response : adInfo.waterfall) {
        // Only a loaded entry counts: the own network may appear in the waterfall with
        // "failed_to_load" while another network served the advertisement.
        if (response.loadState == "loaded" && (ContainsOndrixName(response.mediatedNetworkName) ||
                                               ContainsOndrixName(response.adapterClassName))) {
            return true;
        }
    }
    return false;
}

void OndrixReporter::Upload(std::int32_t eventId, const std::string& callbackAdUnitId,
                            const MediationAdInfo& adInfo, std::string_view adScene) {
    // Consent is read anew for each event, so a withdrawal applies from the next one on.
    if (!MaxManager::IsInitialized() || !MaxManager::HasUserConsent() || MaxManager::DoNotSell()) {
        return;
    }
    if (IsOndrixAd(adInfo)) {
        return;
    }
    const std::string adUnitId =
        IsBlank(adInfo.adUnitIdentifier) ? callbackAdUnitId : adInfo.adUnitIdentifier;
    // This is the network's own placement, not adInfo.placement; an event without it is dropped
    // below.
    const std::string& placementId = adInfo.networkPlacement;
    const double revenue = adInfo.revenue;
    // Negative revenue means unknown and is dropped, while 0 passes. NaN compares false with < 0,
    // so the isfinite test is what stops it, along with infinity.
    if (IsBlank(adUnitId) || IsBlank(placementId) || IsBlank(adScene) || revenue < 0 ||
        !std::isfinite(revenue)) {
        return;
    }
    CallBridge("uploadInformation",
               {eventId, UniqueId(), NowUnixMilliseconds(), std::string(adScene), adUnitId,
                placementId, NormalizeNetworkName(adInfo.networkName), revenue});
}

}  // namespace Veltra::IAA::Impl::Ios
