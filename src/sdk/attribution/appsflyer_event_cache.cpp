/*
 * Keeps attribution events in the preference store and hands them to the SDK one by one. SendEvent
 * appends to the stored array and starts the sender; SendNextCachedEvent hands over the oldest
 * event, and HandleInAppResponse removes it on status 200 and moves on to the next, so the
 * responses drive the loop. An immediate send and the cached sender exclude each other through
 * isSendingCachedEvents and immediateResponseHandler, both checked and set under syncRoot, which
 * is how a response without an id finds its owner. The lock is released before each call into the
 * SDK or a handler.
 */
#include "sdk/attribution/appsflyer_event_cache.h"

#include <exception>
#include <mutex>
#include <utility>

#include "base/clock.h"
#include "base/guid.h"
#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "sdk/core/runtime.h"

namespace Veltra {

namespace {

using CachedEvent = AppsFlyerEventCache::CachedEvent;

// At most one of isSendingCachedEvents and immediateResponseHandler is set at a time.
// inFlightEventId is set only while the cached sender runs, and is empty between taking a response
// and handing over the next event.
struct CacheState {
    std::mutex syncRoot;
    AttributionBackend* sdk = nullptr;  // held by the runtime's environment
    bool isSendingCachedEvents = false;
    std::optional<std::string> inFlightEventId;
    AppsFlyerEventCache::ResponseHandler immediateResponseHandler;
};

// Null once the runtime is gone: a late callback of the SDK then does nothing.
CacheState* State() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? &runtime->State<CacheState>() : nullptr;
}

// Under the lock.
std::vector<CachedEvent> LoadLocked() {
    const std::string text = Runtime::Get().Prefs().GetString(AppsFlyerEventCache::CacheKey, "[]");
    auto read = ReadCachedEvents(text);
    if (!read) {
        base::LogWarning("{} the stored events cannot be read ({}); starting afresh",
                         AppsFlyerEventCache::Tag, read.error());
        return {};
    }
    if (read->skipped > 0) {
        base::LogWarning("{} {} damaged stored events left out; the other {} are kept",
                         AppsFlyerEventCache::Tag, read->skipped, read->events.size());
    }
    // The damaged entries are still in the store at this point; they disappear with the next
    // StoreLocked, which writes just the events returned here.
    return std::move(read->events);
}

// Under the lock: the whole array, written through at once.
void StoreLocked(const std::vector<CachedEvent>& events) {
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    prefs.SetString(AppsFlyerEventCache::CacheKey, WriteCachedEvents(events));
    prefs.Flush();
}

// Under the lock.
void StopSendingLocked(CacheState& state) {
    state.inFlightEventId.reset();
    state.isSendingCachedEvents = false;
}

// The SDK when it is there and initialised, else null. The SDK answers under its own lock and
// may call into the cache while holding it, so it is asked outside the cache's lock.
AttributionBackend* ReadySdk(CacheState& state) {
    AttributionBackend* sdk = nullptr;
    {
        std::lock_guard guard(state.syncRoot);
        sdk = state.sdk;
    }
    return sdk != nullptr && sdk->IsInitialized() ? sdk : nullptr;
}

// The SDK's event call; an exception counts as a refusal.
bool HandOver(AttributionBackend& sdk, const std::string& name, const AttributionValues& values) {
    try {
        return sdk.SendEvent(name, values);
    } catch (const std::exception& error) {
        base::LogError("{} the SDK refused the event {}: {}", AppsFlyerEventCache::Tag, name,
                       error.what());
    } catch (...) {
        base::LogError("{} the SDK refused the event {}", AppsFlyerEventCache::Tag, name);
    }
    return false;
}

// Runs with isSendingCachedEvents already set by the caller. Each way out either leaves one event
// in flight, whose response continues the loop, or clears the flag so that a later call can start
// again.
void SendNextCachedEvent(CacheState& state) {
    AttributionBackend* sdk = ReadySdk(state);
    CachedEvent next;
    {
        std::lock_guard guard(state.syncRoot);
        if (sdk == nullptr) {
            StopSendingLocked(state);
            return;
        }
        // Read afresh for each event, so events appended while the previous one was in flight are
        // picked up without a second sender.
        std::vector<CachedEvent> events = LoadLocked();
        if (events.empty()) {
            StopSendingLocked(state);
            return;
        }
        next = std::move(events.front());
        // The id is recorded before the hand-over because the response may arrive during the SDK's
        // call; set afterwards, it would be missing when HandleInAppResponse looks for it.
        state.inFlightEventId = next.id;
    }
    // A refused event stays first in the store and is not retried here; the next SendEvent,
    // ResendCachedEvents or immediate response tries it again.
    if (!HandOver(*sdk, next.eventName, next.eventValues)) {
        std::lock_guard guard(state.syncRoot);
        // A response may already have moved the sender on; only this event's send stops.
        if (state.inFlightEventId == next.id) {
            StopSendingLocked(state);
        }
    }
}

std::int64_t UnixMillisNow() {
    const base::Ticks utc = Runtime::Get().Clock().UtcNow();
    // The divisor is the number of ticks in one millisecond; the integer division drops any
    // fraction.
    return (utc - base::kUnixEpochTicks) / (base::kTicksPerSecond / 1000);
}

}  // namespace

void AppsFlyerEventCache::SetSdk(AttributionBackend* sdk) {
    if (CacheState* state = State()) {
        std::lock_guard guard(state->syncRoot);
        state->sdk = sdk;
    }
}

std::vector<CachedEvent> AppsFlyerEventCache::LoadCachedEvents() {
    CacheState* state = State();
    if (state == nullptr) {
        return {};
    }
    std::lock_guard guard(state->syncRoot);
    return LoadLocked();
}

void AppsFlyerEventCache::SendEvent(const std::string& eventName,
                                    const AttributionValues* eventValues) {
    CacheState* state = State();
    if (eventName.empty() || state == nullptr) {
        return;
    }
    // A fresh id tells apart two events with the same name and values, so that a delivery removes
    // just one of them. Null values are stored as an empty set.
    CachedEvent event{base::NewGuid(), eventName,
                      eventValues != nullptr ? *eventValues : AttributionValues{}, UnixMillisNow()};
    {
        std::lock_guard guard(state->syncRoot);
        std::vector<CachedEvent> events = LoadLocked();
        events.push_back(std::move(event));
        StoreLocked(events);
    }
    // Does nothing if a sender is already running or an immediate send is waiting; the event just
    // stored is then reached once that work finishes successfully.
    ResendCachedEvents();
}

bool AppsFlyerEventCache::TrySendEventImmediately(const std::string& eventName,
                                                  const AttributionValues* eventValues,
                                                  ResponseHandler responseHandler) {
    CacheState* state = State();
    if (eventName.empty() || state == nullptr) {
        return false;
    }
    AttributionBackend* sdk = ReadySdk(*state);
    if (sdk == nullptr) {
        return false;
    }
    {
        std::lock_guard guard(state->syncRoot);
        // With a cached event or another immediate send outstanding, the next response could not
        // be matched to this one, so the caller gets false.
        if (state->isSendingCachedEvents || state->immediateResponseHandler) {
            return false;
        }
        // An empty handler would not mark the send as awaiting its response.
        state->immediateResponseHandler =
            responseHandler ? std::move(responseHandler) : [](const AttributionResponse&) {};
    }
    if (HandOver(*sdk, eventName, eventValues != nullptr ? *eventValues : AttributionValues{})) {
        return true;
    }
    std::lock_guard guard(state->syncRoot);
    state->immediateResponseHandler = nullptr;
    return false;
}

void AppsFlyerEventCache::ResendCachedEvents() {
    CacheState* state = State();
    if (state == nullptr) {
        return;
    }
    {
        std::lock_guard guard(state->syncRoot);
        if (state->isSendingCachedEvents || state->immediateResponseHandler) {
            return;
        }
        // Claimed under the same lock as the check above, so two threads calling at once cannot
        // both start a sender.
        state->isSendingCachedEvents = true;
    }
    SendNextCachedEvent(*state);
}

void AppsFlyerEventCache::HandleInAppResponse(const std::optional<AttributionResponse>& response) {
    CacheState* state = State();
    if (!response || state == nullptr) {
        return;
    }
    ResponseHandler immediate;
    std::optional<std::string> eventId;
    {
        std::lock_guard guard(state->syncRoot);
        if (state->immediateResponseHandler) {
            immediate = std::exchange(state->immediateResponseHandler, nullptr);
        } else {
            // isSendingCachedEvents stays set while the id is taken, so no other call can start a
            // second sender before this one goes on.
            eventId = std::exchange(state->inFlightEventId, std::nullopt);
        }
        if (!immediate && !eventId) {
            return;
        }
    }
    if (immediate) {
        immediate(*response);
        // Events stored while the immediate send was waiting could not start the sender, so it is
        // started here, whatever the status was.
        ResendCachedEvents();
        return;
    }
    // The loop ends at the first refusal instead of skipping ahead: with A and B stored and A
    // answered by 500, both stay, and A is first again on the next start.
    if (response->statusCode != 200) {
        base::LogWarning("{} the event {} was refused ({} {}); it stays stored", Tag, *eventId,
                         response->statusCode, response->errorDescription);
        std::lock_guard guard(state->syncRoot);
        StopSendingLocked(*state);
        return;
    }
    {
        std::lock_guard guard(state->syncRoot);
        std::vector<CachedEvent> events = LoadLocked();
        // Removed by id, not by position, from a newly read array: if C was appended while A was
        // in flight, [A, B, C] becomes [B, C].
        std::erase_if(events, [&](const CachedEvent& event) { return event.id == *eventId; });
        StoreLocked(events);
    }
    SendNextCachedEvent(*state);
}

}  // namespace Veltra
