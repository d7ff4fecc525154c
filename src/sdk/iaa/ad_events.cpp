/*
 * Reports ad events to analytics and routes the events of the mediation layer. Clicks and paid
 * revenue go to the reporters at once, and other events go to a handler on the main thread. The
 * length of a view and its revenue arrive separately and in either order, so AdRevenuePairing
 * holds the first under the ad's id until the second comes, then passes both on together.
 */
#include "sdk/iaa/ad_events.h"

#include <fmt/format.h>

#include "base/json_codec.h"
#include "engine/prefs/preference_store.h"
#include "sdk/core/main_thread_queue.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/max_revenue_reporter.h"
#include "sdk/iaa/ondrix_reporter.h"
#include "sdk/product_analytics/td_manager.h"

namespace Veltra::IAA::Impl::Ios {

namespace {

// Preference that is 0 or absent until the first revenue event has been tracked.
constexpr std::string_view FirstRevenueKey = "TD_Ad_Revenue_First";

base::Json TagProperties(const AdEventTag& tag) {
    base::Json properties = base::Json::object();
    properties["ad_id"] = tag.adId;
    properties["ad_type"] = std::string(tag.adType);
    properties["ad_info"] = tag.adInfo;
    return properties;
}

}  // namespace

// RouteAdEvent hands out revenue under this id, so a duration finds its partner only if it is
// filed under exactly the same text.
std::string GetAdId(const MediationAdInfo& adInfo) {
    return fmt::format("{}_{}_{}_{}_{}_{}", adInfo.adUnitIdentifier, adInfo.networkName,
                       adInfo.networkPlacement, adInfo.placement, adInfo.adFormat,
                       adInfo.creativeIdentifier);
}

std::int64_t NowUnixSeconds() {
    return Vlt::GetTimestamp();
}

void TrackAdEvent(std::string_view event, const AdEventTag& tag) {
    const base::Json properties = TagProperties(tag);
    TDManager::Track(std::string(event), &properties);
}

void TrackAdEnd(const AdEventTag& tag, std::int64_t duration, bool viewComplete) {
    base::Json properties = TagProperties(tag);
    properties["ad_duration"] = duration;
    properties["view_complete"] = viewComplete;
    TDManager::Track("ad_end", &properties);
}

void TrackAdRevenue(const AdEventTag& tag, std::int64_t duration, bool viewComplete,
                    double revenue) {
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    // The flag must be read before it is set, or no event would ever count as the first.
    const bool first = prefs.GetInt(FirstRevenueKey, 0) == 0;
    prefs.SetInt(FirstRevenueKey, 1);
    base::Json properties = TagProperties(tag);
    properties["ad_duration"] = duration;
    properties["view_complete"] = viewComplete;
    properties["revenue_number"] = revenue;
    properties["is_first_revenue"] = first;
    TDManager::Track("ad_revenue", &properties);
}

// MatchTime("x", 12) on an empty map only stores the 12; MatchRevenue("x", 0.5) then completes
// with 12 and 0.5. A second duration before any revenue replaces the first. `isReward` is not
// stored: the call that completes the pair supplies it.
void AdRevenuePairing::MatchTime(const std::string& id, std::int64_t duration, bool isReward,
                                 const Complete& complete) {
    auto found = mEntries.find(id);
    if (found == mEntries.end()) {
        mEntries[id] = Entry{.duration = duration, .addDuration = true};
        return;
    }
    found->second.duration = duration;
    found->second.addDuration = true;
    // Separate flags tell what has arrived, because 0 can be a real duration or revenue.
    if (found->second.addRevenue) {
        // The entry is copied before the erase invalidates `found`, and erased before the call, so
        // `complete` may use this pairing again and the pair is reported once.
        const Entry entry = found->second;
        mEntries.erase(found);
        complete(entry.duration, entry.revenue, isReward);
    }
}

void AdRevenuePairing::MatchRevenue(const std::string& id, double revenue, bool isReward,
                                    const Complete& complete) {
    auto found = mEntries.find(id);
    if (found == mEntries.end()) {
        mEntries[id] = Entry{.revenue = revenue, .addRevenue = true};
        return;
    }
    found->second.revenue = revenue;
    found->second.addRevenue = true;
    if (found->second.addDuration) {
        const Entry entry = found->second;
        mEntries.erase(found);
        complete(entry.duration, entry.revenue, isReward);
    }
}

void RouteAdEvent(MediationEvent event, const std::string& adUnitId, const MediationAdInfo& adInfo,
                  std::string_view adScene,
                  std::function<void(const std::string& adId, double revenue)> matchRevenue,
                  AdEventHandler handle) {
    if (event == MediationEvent::Clicked) {
        OndrixReporter::ReportClick(adUnitId, adInfo, adScene);
        return;
    }
    if (event == MediationEvent::RevenuePaid) {
        // The id and the amount are copied now because the callback may run after the `adInfo`
        // reference has ended.
        const std::string id = GetAdId(adInfo);
        const double revenue = adInfo.revenue;
        MaxRevenueReporter::Capture(adUnitId, adInfo,
                                    [id, revenue, match = std::move(matchRevenue)] {
                                        // The SDK's runtime may be gone by the time the callback
                                        // runs; the revenue is then dropped.
                                        if (Runtime::Current() != nullptr) {
                                            match(id, revenue);
                                        }
                                    });
        OndrixReporter::ReportImpression(adUnitId, adInfo, adScene);
        return;
    }
    // Everything is captured by value, since the queued work can outlive this call. The runtime is
    // tested when the work runs, not when it is queued.
    MainThreadQueue::QueueOnMainThread([event, adUnitId, adInfo, handle] {
        if (Runtime::Current() != nullptr) {
            handle(event, adUnitId, adInfo);
        }
    });
}

}  // namespace Veltra::IAA::Impl::Ios
