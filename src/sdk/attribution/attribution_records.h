#pragma once
// What the attribution wrappers read from text, apart from the classes that act on it: the SDK's
// reading of a service response, and the event cache's stored queue. Each reads any text without
// harm.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/expected.h"
#include "sdk/attribution/attribution_backend.h"

namespace Veltra {

// The SDK's reading of a service response.
struct AttributionResponse {
    std::int32_t statusCode = 0;
    std::string errorDescription;
};

// The SDK's response text as a record: "statusCode" (a number, else its text read as a whole
// number, else 0) and "errorDescription"; anything unreadable gives status 0. A number beyond
// 32 bits is no status at all, not the status its low bits spell.
AttributionResponse ReadAttributionResponse(std::string_view text);

// One event of the stored queue.
struct AttributionCachedEvent {
    std::string id;  // 32 lower-case hexadecimal digits
    std::string eventName;
    AttributionValues eventValues;
    std::int64_t timestamp = 0;  // Unix milliseconds, when queued
};

// The stored queue as read back: the events that read whole, oldest first, and how many records
// of the array did not (a damaged record costs only itself, never the events queued beside it).
struct CachedEventsRead {
    std::vector<AttributionCachedEvent> events;
    std::size_t skipped = 0;
};

// The stored queue, oldest first, as one JSON array of the events' fields; the error says why a
// text is no array at all.
base::Expected<CachedEventsRead, std::string> ReadCachedEvents(std::string_view text);
std::string WriteCachedEvents(const std::vector<AttributionCachedEvent>& events);

}  // namespace Veltra
