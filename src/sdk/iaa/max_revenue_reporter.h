#pragma once
// Hands every revenue event of a rewarded or interstitial advertisement to four destinations, each
// retried until done, across crashes and restarts: the attribution SDK's ad-revenue log, the
// app-services analytics (with the cumulative revenue event), the SDK's own "bi_ad_revenue" event
// through the attribution event cache, and the driver's local continuation. Each event is written
// at once to "Veltra.MaxRevenueCache.json" in the data folder (through ".tmp" and ".bak" siblings,
// so a crash at any step leaves a whole old or whole new file), tried at once for the two
// attribution destinations, and then worked once per frame, at most eight events a frame, until
// every destination is done.
//
// Thread rules: Capture may be called on any thread. One lock guards the pending list, the
// continuations, the in-flight sets and every file operation; it is never held while a
// destination is called, since a destination may answer at once and call back in. Continuations
// run on the main thread, in the per-frame drain.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "sdk/iaa/mediation_backend.h"

namespace Veltra::IAA::Impl::Ios {

struct CachedRevenueEvent {
    std::string id;              // 32 lower-case hexadecimal digits
    std::int64_t timestamp = 0;  // Unix milliseconds
    std::string callbackAdUnitId;
    std::string adUnitId;
    std::string networkName;
    std::string format;
    std::string placement;
    std::string networkPlacement;
    std::string countryCode;
    double revenue = 0;
    bool appsFlyerLogged = false;
    bool firebaseLogged = false;
    bool biEventEnqueued = false;
    bool localStateProcessed = false;
};
BOOST_DESCRIBE_STRUCT(CachedRevenueEvent, (),
                      (id, timestamp, callbackAdUnitId, adUnitId, networkName, format, placement,
                       networkPlacement, countryCode, revenue, appsFlyerLogged, firebaseLogged,
                       biEventEnqueued, localStateProcessed))

struct RevenueCache {
    std::vector<CachedRevenueEvent> events;
};
BOOST_DESCRIBE_STRUCT(RevenueCache, (), (events))

class MaxRevenueReporter {
public:
    static constexpr std::string_view CacheFileName = "Veltra.MaxRevenueCache.json";
    static constexpr std::string_view TaichiTroasCacheKey = "TaichiTroasCache";
    static constexpr float TaichiTroasThreshold = 0.01f;
    static constexpr int MaxEventsPerFrame = 8;
    // The name under which the app-services analytics knows the mediation SDK.
    static constexpr std::string_view AdPlatform = "appmediation";
    // The attribution SDK's identifier of the mediation SDK.
    static constexpr std::string_view MediationNetwork = "mediation_sdk";

    // Once: loads the cache and makes the per-frame runner. Events captured before are dropped.
    static void Initialize();
    static bool IsInitialized();
    static void Capture(const std::string& callbackAdUnitId, const MediationAdInfo& adInfo,
                        std::function<void()> mainThreadContinuation);
    // One frame's work; the runner calls it.
    static void DrainOnMainThread();

    // The pending events, oldest first, as they stand now.
    static std::vector<CachedRevenueEvent> PendingEvents();
};

}  // namespace Veltra::IAA::Impl::Ios
