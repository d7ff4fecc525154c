#pragma once
// What the rewarded and interstitial drivers share: the ad id of an event, the product-analytics
// advertisement events ("ad_click", "ad_start", "ad_end", "ad_revenue") and the pairing of each
// advertisement's viewing time with its revenue, and the routing of the SDK's events. Main thread
// only, except RouteAdEvent.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sdk/iaa/mediation_backend.h"

namespace Veltra::IAA::Impl::Ios {

// The ad information's unit, network name, network placement, placement, format and creative,
// joined with "_".
std::string GetAdId(const MediationAdInfo& adInfo);

// Where an event of the mediation SDK for a rewarded or interstitial advertisement goes, on
// whichever thread it arrives: a click and a paid impression are reported there (the captured
// revenue reaches `matchRevenue` on the main thread, while the SDK runs); every other event is
// queued to `handle` on the main thread.
using AdEventHandler = void (*)(MediationEvent event, const std::string& adUnitId,
                                const MediationAdInfo& adInfo);
void RouteAdEvent(MediationEvent event, const std::string& adUnitId, const MediationAdInfo& adInfo,
                  std::string_view adScene,
                  std::function<void(const std::string& adId, double revenue)> matchRevenue,
                  AdEventHandler handle);

// Whole seconds since 1970-01-01 UTC, by the SDK's clock.
std::int64_t NowUnixSeconds();

// The three properties every advertisement event carries.
struct AdEventTag {
    std::string adId;
    std::string_view adType;  // "rewarded", "interstitial"
    std::string adInfo;       // the caller's label, or the empty text
};

void TrackAdEvent(std::string_view event, const AdEventTag& tag);
void TrackAdEnd(const AdEventTag& tag, std::int64_t duration, bool viewComplete);
// "ad_revenue"; is_first_revenue is true once per install, across every kind.
void TrackAdRevenue(const AdEventTag& tag, std::int64_t duration, bool viewComplete,
                    double revenue);

// Half-matched entries of the time-and-revenue pairing, by ad id. The second half of an entry
// calls `complete` with the entry's duration and revenue and the second half's view flag.
class AdRevenuePairing {
public:
    struct Entry {
        std::int64_t duration = 0;
        double revenue = 0;
        bool addDuration = false;
        bool addRevenue = false;
    };
    using Complete = std::function<void(std::int64_t duration, double revenue, bool viewComplete)>;

    void MatchTime(const std::string& id, std::int64_t duration, bool isReward,
                   const Complete& complete);
    void MatchRevenue(const std::string& id, double revenue, bool isReward,
                      const Complete& complete);
    const std::map<std::string, Entry>& Entries() const { return mEntries; }

private:
    std::map<std::string, Entry> mEntries;
};

}  // namespace Veltra::IAA::Impl::Ios
