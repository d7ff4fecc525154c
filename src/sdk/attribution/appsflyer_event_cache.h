#pragma once
// A persisted retry queue for events sent through the attribution SDK: an event stays in the
// preference store until the SDK reports that the attribution service accepted it (status 200).
// One event is in flight at a time. Responses carry no event id, so each in-app response answers
// whatever is in flight when it arrives. An immediate send goes outside the queue when nothing
// else is in flight; keeping it for a retry is its caller's affair.
//
// Thread rules: every operation may be called from any thread. The state and the stored array
// are touched only under one lock; the SDK's event call and the immediate handler run outside it,
// so a handler may call back into the cache.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/attribution/attribution_backend.h"
#include "sdk/attribution/attribution_records.h"

namespace Veltra {

class AttributionBackend;

class AppsFlyerEventCache {
public:
    static constexpr std::string_view Tag = "[AppsFlyerEventCache]";
    static constexpr std::string_view CacheKey = "Veltra.AppsFlyer.EventCache";

    using CachedEvent = AttributionCachedEvent;

    using ResponseHandler = std::function<void(const AttributionResponse&)>;

    // Stores the event (a blank name is ignored) and starts the sender.
    static void SendEvent(const std::string& eventName, const AttributionValues* eventValues);
    // Hands one event to the SDK outside the queue when nothing is in flight; the next response
    // goes to the handler. True when the SDK took it. The event is not stored.
    static bool TrySendEventImmediately(const std::string& eventName,
                                        const AttributionValues* eventValues,
                                        ResponseHandler responseHandler);
    // Starts the sender unless it runs or an immediate send awaits its response.
    static void ResendCachedEvents();
    // Routes a response to the immediate sender or to the cached event in flight.
    static void HandleInAppResponse(const std::optional<AttributionResponse>& response);

    // The attribution SDK the sender uses once it runs; null (the default) keeps events stored.
    // Set by the attribution manager's start-up.
    static void SetSdk(AttributionBackend* sdk);

    // The stored queue, oldest first; an unreadable array reads as empty.
    static std::vector<CachedEvent> LoadCachedEvents();
};

}  // namespace Veltra
