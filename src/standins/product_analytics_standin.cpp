/*
 * Turns each tracking call into an entry of op, name and data appended through Record, so entries
 * stand in the order in which the calls took the lock. Super properties are held apart from that
 * log as JSON text, which the set and unset methods parse, change and write back under the same
 * mutex. The getters and SetStartFails leave no entry. Record takes the mutex itself, so a method
 * must not hold it when it calls Record.
 */
#include "standins/product_analytics_standin.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "base/json_document.h"

namespace standins {

void ProductAnalyticsStandin::SetStartFails(bool fails) {
    std::lock_guard guard(mMutex);
    mStartFails = fails;
}

void ProductAnalyticsStandin::Record(std::string op, std::string name, std::string data) {
    std::lock_guard guard(mMutex);
    mCalls.push_back({std::move(op), std::move(name), std::move(data)});
}

// A refused start throws before Record runs, so it leaves no entry. The inner block ends the lock
// first because the mutex is not recursive and Record locks it again.
void ProductAnalyticsStandin::Start(const std::string& appId, const std::string& serverUrl) {
    {
        std::lock_guard guard(mMutex);
        if (mStartFails) {
            throw std::runtime_error("the product-analytics SDK could not start");
        }
    }
    Record("start", appId, serverUrl);
}

void ProductAnalyticsStandin::EnableAutoTrack(int eventTypes) {
    Record("autoTrack", std::to_string(eventTypes));
}

void ProductAnalyticsStandin::Login(const std::string& accountId) {
    Record("login", accountId);
}

void ProductAnalyticsStandin::Track(const std::string& eventName, const base::Json* properties) {
    // A null pointer leaves data empty, while an empty object is still written as JSON text, so
    // the log tells the two apart.
    Record("track", eventName, properties != nullptr ? base::DumpJson(*properties) : "");
}

void ProductAnalyticsStandin::TrackFirst(const std::string& eventName, const base::Json& properties,
                                         const std::optional<std::string>& firstCheckId) {
    // With a check id of c1, the properties {"a":1} are logged as {"a":1} c1; without one the JSON
    // text stands alone.
    Record("trackFirst", eventName,
           base::DumpJson(properties) + (firstCheckId ? " " + *firstCheckId : ""));
}

void ProductAnalyticsStandin::TrackUpdatable(const std::string& eventName,
                                             const base::Json& properties,
                                             const std::string& eventId) {
    Record("trackUpdatable", eventName, base::DumpJson(properties) + " " + eventId);
}

void ProductAnalyticsStandin::TrackOverwritable(const std::string& eventName,
                                                const base::Json& properties,
                                                const std::string& eventId) {
    Record("trackOverwritable", eventName, base::DumpJson(properties) + " " + eventId);
}

void ProductAnalyticsStandin::TimeEvent(const std::string& eventName) {
    Record("timeEvent", eventName);
}

void ProductAnalyticsStandin::SetSuperProperties(const base::Json& properties) {
    Record("setSuper", "", base::DumpJson(properties));
    std::lock_guard guard(mMutex);
    // The dereference relies on mSuper holding valid JSON, which is so because it starts as {} and
    // is written only from DumpJson or as {}.
    base::Json current = *base::ParseJson(mSuper);
    // Merges by top-level key: {"a":1,"b":2} followed by {"b":3} gives {"a":1,"b":3}. A nested
    // object is replaced whole.
    for (const auto& [key, value] : properties.items()) {
        current[key] = value;
    }
    mSuper = base::DumpJson(current);
}

void ProductAnalyticsStandin::UnsetSuperProperty(const std::string& key) {
    Record("unsetSuper", key);
    std::lock_guard guard(mMutex);
    base::Json current = *base::ParseJson(mSuper);
    current.erase(key);
    mSuper = base::DumpJson(current);
}

void ProductAnalyticsStandin::ClearSuperProperties() {
    Record("clearSuper", "");
    std::lock_guard guard(mMutex);
    mSuper = "{}";
}

std::optional<base::Json> ProductAnalyticsStandin::GetSuperProperties() {
    std::lock_guard guard(mMutex);
    return *base::ParseJson(mSuper);
}

void ProductAnalyticsStandin::UserSet(const base::Json& properties) {
    Record("userSet", "", base::DumpJson(properties));
}

void ProductAnalyticsStandin::UserSetOnce(const base::Json& properties) {
    Record("userSetOnce", "", base::DumpJson(properties));
}

void ProductAnalyticsStandin::UserAdd(const base::Json& properties) {
    Record("userAdd", "", base::DumpJson(properties));
}

void ProductAnalyticsStandin::UserUnset(const std::string& key) {
    Record("userUnset", key);
}

void ProductAnalyticsStandin::UserDelete() {
    Record("userDelete", "");
}

void ProductAnalyticsStandin::UserAppend(const base::Json& properties) {
    Record("userAppend", "", base::DumpJson(properties));
}

void ProductAnalyticsStandin::UserUniqAppend(const base::Json& properties) {
    Record("userUniqAppend", "", base::DumpJson(properties));
}

std::optional<std::string> ProductAnalyticsStandin::GetDeviceId() {
    return "standin-analytics-device";
}

std::optional<std::string> ProductAnalyticsStandin::GetLocalRegion() {
    return "CN";
}

void ProductAnalyticsStandin::Flush() {
    Record("flush", "");
}

std::vector<ProductAnalyticsStandin::Call> ProductAnalyticsStandin::Calls() const {
    std::lock_guard guard(mMutex);
    return mCalls;
}

std::vector<ProductAnalyticsStandin::Call> ProductAnalyticsStandin::Calls(
    const std::string& op) const {
    std::vector<Call> kind;
    // Calls() returns a copy made under its own lock, so entries can be moved out without touching
    // mCalls, and this method must not lock as well. The match is exact: "track" does not bring
    // back "trackFirst".
    for (auto& call : Calls()) {
        if (call.op == op) {
            kind.push_back(std::move(call));
        }
    }
    return kind;
}

}  // namespace standins
