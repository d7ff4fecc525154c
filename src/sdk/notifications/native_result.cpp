/*
 * Reads the bridge's JSON into plain structs, holding no state. ReadNativeResult is strict and
 * returns an error for a reply it cannot use, while ReadRequestIdentity salvages what it can and
 * leaves the rest empty. Both rely on the member helpers, which keep "absent" apart from "wrong
 * type".
 */
#include "sdk/notifications/native_result.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "base/json_document.h"

namespace Veltra {

namespace {

// A text member, empty when absent; none when it is there with another type.
std::optional<std::string> TextMember(const base::Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) {
        return std::string();
    }
    if (!it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

// False and none differ here: false means absent, null or a real false, none means another type,
// such as the text "true".
std::optional<bool> BoolMember(const base::Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) {
        return false;
    }
    if (!it->is_boolean()) {
        return std::nullopt;
    }
    return it->get<bool>();
}

}  // namespace

base::Expected<NativeResult, std::string> ReadNativeResult(std::string_view json) {
    auto parsed = base::ParseJson(json);
    if (!parsed) {
        return base::Unexpected(parsed.error().ToString());
    }
    if (!parsed->is_object()) {
        return base::Unexpected(std::string("the reply is not an object"));
    }
    const base::Json& reply = *parsed;
    auto requestId = TextMember(reply, "requestId");
    auto success = BoolMember(reply, "success");
    auto notificationId = TextMember(reply, "notificationId");
    auto exact = BoolMember(reply, "exact");
    auto message = TextMember(reply, "message");
    // All five optionals are tested before any is dereferenced below.
    // {"requestId":"r1","success":true} passes with exact false and empty texts; {"success":1}
    // fails.
    if (!requestId || !success || !notificationId || !exact || !message) {
        return base::Unexpected(std::string("a member has the wrong type"));
    }
    return NativeResult{
        std::move(*requestId),
        LocalNotificationResult{*success, std::move(*notificationId), *exact, std::move(*message)}};
}

RequestIdentity ReadRequestIdentity(std::string_view json) {
    RequestIdentity identity;
    if (auto request = base::ParseJson(json); request && request->is_object()) {
        // Each id falls back by itself: with a numeric requestId, the notificationId is still
        // read.
        identity.requestId = TextMember(*request, "requestId").value_or(std::string());
        identity.notificationId = TextMember(*request, "notificationId").value_or(std::string());
    }
    return identity;
}

}  // namespace Veltra
