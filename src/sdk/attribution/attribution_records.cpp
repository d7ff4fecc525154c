/*
 * Turns JSON text from the SDK and from the stored event queue into plain records, and the queue
 * back into text. Neither reader lets bad input escape as a failure of the whole where a part can
 * be saved: a response falls back to default fields, and a queue drops single records and counts
 * them.
 */
#include "sdk/attribution/attribution_records.h"

#include <boost/describe/class.hpp>
#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

#include "base/json_codec.h"
#include "base/json_document.h"
#include "sdk/core/text_parse.h"

namespace Veltra {

// Lists the members visible to reflection, which the JSON codec works from. A field added to the
// struct must be added here as well, or it is not described.
BOOST_DESCRIBE_STRUCT(AttributionCachedEvent, (), (id, eventName, eventValues, timestamp))

AttributionResponse ReadAttributionResponse(std::string_view text) {
    AttributionResponse parsed;
    const auto json = base::ParseJson(text);
    if (!json || !json->is_object()) {
        return parsed;
    }
    if (const auto code = json->find("statusCode"); code != json->end()) {
        // True for signed and unsigned integers alike; strings, fractions and other kinds take the
        // text path below.
        if (code->is_number_integer()) {
            using Limits = std::numeric_limits<std::int32_t>;
            // Unsigned values are compared as 64-bit unsigned, since a very large one would turn
            // negative as int64. For example 4294967496 is 2^32 + 200: a bare cast would give 200,
            // this check gives 0.
            const bool fits =
                code->is_number_unsigned()
                    ? code->get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())
                    : code->get<std::int64_t>() >= Limits::min() &&
                          code->get<std::int64_t>() <= Limits::max();
            parsed.statusCode = fits ? static_cast<std::int32_t>(code->get<std::int64_t>()) : 0;
        } else {
            const std::string codeText =
                code->is_string() ? code->get<std::string>() : code->dump();
            parsed.statusCode = ParseInt32(codeText).value_or(0);
        }
    }
    if (const auto description = json->find("errorDescription");
        description != json->end() && description->is_string()) {
        parsed.errorDescription = description->get<std::string>();
    }
    return parsed;
}

base::Expected<CachedEventsRead, std::string> ReadCachedEvents(std::string_view text) {
    auto json = base::ParseJson(text);
    if (!json) {
        return base::Unexpected(json.error().ToString());
    }
    if (!json->is_array()) {
        return base::Unexpected(std::string("the stored queue is no array"));
    }
    CachedEventsRead read;
    for (const auto& record : *json) {
        // A fresh event for each record, so a half-read one leaves nothing behind in the next.
        AttributionCachedEvent event;
        if (record.is_object() && base::FromJson(record, event)) {
            read.events.push_back(std::move(event));
        } else {
            ++read.skipped;
        }
    }
    return read;
}

std::string WriteCachedEvents(const std::vector<AttributionCachedEvent>& events) {
    return base::SerializeJson(events);
}

}  // namespace Veltra
