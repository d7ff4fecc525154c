/*
 * Sends game events, page visits and player attributes to an analytics service through a shared
 * table of native entry points. Init must succeed first: it sets one file-wide flag, and the
 * tracking and setter calls return with a warning while that flag is clear. TrackEvent looks up
 * the event's name and lets BuildPayload pick the properties that belong to it, while
 * TrackRawEvent takes a ready name and JSON text. CheckAndSendBuiltinEvents adds the service's own
 * stage events by way of TrackRawEvent. Exceptions from native calls end in Guard.
 */
#include "game/platform/data_events/umeng_handler.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>

#include "base/enum_names.h"
#include "base/log.h"

namespace Tolvo::DataAnalysis {

namespace {

// Set only after the native Init has returned, and cleared only by ResetInitialization. It is a
// plain bool without locking, which relies on the calls staying on one thread.
bool gInitialized = false;

// Takes the call as a lambda so that the string conversions of its arguments are guarded along
// with the native call itself.
template <class Call>
void Guard(const char* failure, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        base::LogError("{}{}", failure, error.what());
    } catch (...) {
        base::LogError("{}unknown failure", failure);
    }
}

// Tests and warns in one step, so each caller passes the message that names what it is about to
// skip.
bool Ready(const char* skipped) {
    if (!gInitialized) {
        base::LogWarning("{}", skipped);
    }
    return gInitialized;
}

// The pack's properties of one type under the given keys, in the order of the keys.
void CopyStrings(nlohmann::ordered_json& out, const DataEventPropertyPack& pack,
                 std::initializer_list<const char*> keys) {
    // A key that is absent, or present without a string, is left out, so the receiver can tell a
    // missing value from an empty one. The order of the keys matters, because ordered_json writes
    // them in the order of insertion.
    for (const char* key : keys) {
        std::optional<std::string> value;
        if (pack.TryGetString(key, value) && value) {
            out[key] = *value;
        }
    }
}
void CopyInts(nlohmann::ordered_json& out, const DataEventPropertyPack& pack,
              std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        std::int32_t value = 0;
        if (pack.TryGetInt(key, value)) {
            out[key] = value;
        }
    }
}
void CopyDoubles(nlohmann::ordered_json& out, const DataEventPropertyPack& pack,
                 std::initializer_list<const char*> keys) {
    // A value that is NaN or infinite is still stored under its key, but dump() writes it as null,
    // since JSON has no such numbers.
    for (const char* key : keys) {
        double value = 0;
        if (pack.TryGetDouble(key, value)) {
            out[key] = value;
        }
    }
}
void CopyFloats(nlohmann::ordered_json& out, const DataEventPropertyPack& pack,
                std::initializer_list<const char*> keys) {
    // JSON numbers are stored as double, so a float is widened and shows its rounding: 0.1f is
    // written as 0.10000000149011612.
    for (const char* key : keys) {
        float value = 0;
        if (pack.TryGetFloat(key, value)) {
            out[key] = value;
        }
    }
}

}  // namespace

// These entries return normally, so with them in place Init succeeds for any app key that isn't
// empty, and the later calls pass the Ready test and reach the log. The Init entry leaves the key
// unnamed and prints only the two flags.
UMengHandler::Native UMengHandler::Placeholders() {
    Native native;
    native.Init = [](const std::string&, int useOpenid, int debug) {
        base::LogInfo("[UMeng] Editor mock init: useOpenid={}, debug={}", useOpenid, debug);
    };
    native.TrackEvent = [](const std::string& id, const std::string& json) {
        base::LogInfo("[UMeng] Editor mock track: {}, properties={}", id, json);
    };
    native.TrackPageStart = [](const std::string& page) {
        base::LogInfo("[UMeng] Editor mock page start: {}", page);
    };
    native.TrackPageEnd = [](const std::string& page) {
        base::LogInfo("[UMeng] Editor mock page end: {}", page);
    };
    native.SetUserid = [](const std::string&, const std::string& provider) {
        base::LogInfo("[UMeng] Editor mock set userid, provider={}", provider);
    };
    native.SetOpenid = [](const std::string&) { base::LogInfo("[UMeng] Editor mock set openid"); };
    native.SetUnionid = [](const std::string&) {
        base::LogInfo("[UMeng] Editor mock set unionid");
    };
    native.SetAppVersion = [](const std::string& version) {
        base::LogInfo("[UMeng] Editor mock set app version: {}", version);
    };
    native.ShareAppMessage = [](const std::string& title, const std::string& path,
                                const std::string& image) {
        base::LogInfo("[UMeng] Editor mock share: title={}, path={}, imageUrl={}", title, path,
                      image);
    };
    native.OnShareAppMessage = [](const std::string& title, const std::string& path,
                                  const std::string& image) {
        base::LogInfo("[UMeng] Editor mock share listener: title={}, path={}, imageUrl={}", title,
                      path, image);
    };
    return native;
}

UMengHandler::Native& UMengHandler::Entry() {
    // One table for the whole run, created on first use. An entry has to be replaced before the
    // call that should use it, Init included.
    static Native native = Placeholders();
    return native;
}

bool UMengHandler::IsInitialized() {
    return gInitialized;
}

const std::map<DataEventID, std::string>& UMengHandler::EventNameMap() {
    // Built once and never changed, so references and iterators into it stay valid; TrackEvent
    // relies on this when it uses the found name after building the payload. An event without a
    // name here is not sent by TrackEvent.
    static const std::map<DataEventID, std::string> names = {
        {DataEventID::LevelStart, "evt_level_start"},
        {DataEventID::LevelResult, "evt_level_result"},
        {DataEventID::RewardAd, "evt_reward_ad"},
        {DataEventID::Guide, "evt_guide_step"},
        {DataEventID::Share, "evt_share"},
        {DataEventID::AdAppear, "evt_ad_appear"},
    };
    return names;
}

void UMengHandler::Init(std::string_view appKey, bool useOpenid, bool debug) {
    // This test comes before the key check, so a second call only warns, whatever key it brings.
    // To initialise again, for instance with another key, call ResetInitialization first.
    if (gInitialized) {
        base::LogWarning("[UMeng] SDK already initialized");
        return;
    }
    if (appKey.empty()) {
        base::LogError("[UMeng] init failed: appKey is empty");
        return;
    }
    Guard("[UMeng] init failed: ", [&] {
        // The entry point takes integers for its flags, so useOpenid true and debug false arrive
        // as 1 and 0. The order matters: if the call throws, the next line is skipped, the flag
        // stays false and Init can be tried again.
        Entry().Init(std::string(appKey), useOpenid ? 1 : 0, debug ? 1 : 0);
        gInitialized = true;
        base::LogInfo("[UMeng] SDK initialized");
    });
}

void UMengHandler::ResetInitialization() {
    // Clears only the flag; no native entry point is called. Tracking is then skipped until Init
    // succeeds again.
    gInitialized = false;
    base::LogInfo("[UMeng] reset initialization state");
}

// Works as a filter: only the properties listed for the event are copied, and others in the pack
// are dropped without a message. A null pack, or an event without a case, gives "{}". A Guide pack
// with guide_id 3 and stage "New" gives {"guide_id":3,"stage":"New"}.
std::string UMengHandler::BuildPayload(DataEventID id, const DataEventPropertyPack* pack) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (!pack) {
        return out.dump();
    }
    switch (id) {
        case DataEventID::RewardAd:
            CopyStrings(out, *pack, {"ad_type", "ad_stage", "senario"});
            CopyInts(out, *pack, {"context_id", "level_id"});
            break;
        case DataEventID::Share:
            CopyStrings(out, *pack, {"share_senario"});
            break;
        case DataEventID::Guide:
            CopyInts(out, *pack, {"guide_id"});
            CopyStrings(out, *pack, {"stage"});
            break;
        case DataEventID::LevelStart:
            // The integers are copied in two calls to keep the order level_id, power, ng; a single
            // call would put ng before power.
            CopyInts(out, *pack, {"level_id"});
            CopyDoubles(out, *pack, {"power"});
            CopyInts(out, *pack, {"ng"});
            break;
        case DataEventID::LevelResult:
            CopyInts(out, *pack, {"level_id"});
            CopyStrings(out, *pack, {"result"});
            // Each key must stay in the list of its own type, because the list decides which typed
            // getter is asked for it. A property added to the pack doesn't reach the service until
            // it is listed here.
            CopyDoubles(out, *pack, {"level_stay_time", "power", "atk_crit"});
            CopyFloats(out, *pack, {"atk_speed", "time_remain"});
            CopyInts(out, *pack, {"ng"});
            break;
        case DataEventID::AdAppear:
            CopyStrings(out, *pack, {"ad_type", "senario"});
            CopyInts(out, *pack, {"level_id"});
            break;
        default:
            break;
    }
    return out.dump();
}

// A new event needs a name in EventNameMap and a case in BuildPayload. Without the name it is
// skipped with a warning; with the name alone it is sent with an empty object.
void UMengHandler::TrackEvent(DataEventID id, const DataEventPropertyPack* pack) {
    if (!Ready("[UMeng] SDK not initialized, skip track")) {
        return;
    }
    const auto found = EventNameMap().find(id);
    if (found == EventNameMap().end()) {
        base::LogWarning("[UMeng] event id not registered: {}", base::EnumName(id));
        return;
    }
    const std::string payload = BuildPayload(id, pack);
    Guard("[UMeng] track failed: ", [&] { Entry().TrackEvent(found->second, payload); });
}

void UMengHandler::TrackRawEvent(std::string_view eventId, std::string_view dataJson) {
    if (!Ready("[UMeng] SDK not initialized, skip track")) {
        return;
    }
    if (eventId.empty()) {
        base::LogError("[UMeng] event id is empty");
        return;
    }
    Guard("[UMeng] track failed: ", [&] {
        // The id bypasses EventNameMap and the text is not parsed, so the caller answers for both.
        // Empty text becomes "{}", which keeps the payload a JSON object.
        Entry().TrackEvent(std::string(eventId),
                           dataJson.empty() ? std::string("{}") : std::string(dataJson));
    });
}

// Sends only the built-in stage event; the game's own event for the same moment goes through
// TrackEvent. The initialisation test is left to TrackRawEvent.
void UMengHandler::CheckAndSendBuiltinEvents(DataEventID evtID, const DataEventPropertyPack* data) {
    // Handled before the null test because the start event needs nothing from the pack, so it is
    // sent even when data is null.
    if (evtID == DataEventID::LevelStart) {
        TrackRawEvent("_um.stage.start", "{}");
        return;
    }
    if (evtID != DataEventID::LevelResult || !data) {
        return;
    }
    std::optional<std::string> result;
    if (!data->TryGetString("result", result) || !result) {
        return;
    }
    // Only a win or a loss ends a stage for the service. Other results, such as "Begin" or
    // "Cancel", send nothing and log nothing.
    if (*result == "Win") {
        TrackRawEvent("_um.stage.end.complete", "{}");
    } else if (*result == "Fail") {
        TrackRawEvent("_um.stage.end.fail", "{}");
    }
}

// No record is kept of open pages, so pairing each start with an end of the same name is up to the
// caller.
void UMengHandler::TrackPageStart(std::string_view pageName) {
    if (!Ready("[UMeng] SDK not initialized, skip page start")) {
        return;
    }
    if (pageName.empty()) {
        base::LogError("[UMeng] page name is empty");
        return;
    }
    Guard("[UMeng] page start failed: ", [&] { Entry().TrackPageStart(std::string(pageName)); });
}

void UMengHandler::TrackPageEnd(std::string_view pageName) {
    if (!Ready("[UMeng] SDK not initialized, skip page end")) {
        return;
    }
    if (pageName.empty()) {
        base::LogError("[UMeng] page name is empty");
        return;
    }
    Guard("[UMeng] page end failed: ", [&] { Entry().TrackPageEnd(std::string(pageName)); });
}

void UMengHandler::SetUserid(std::string_view userId, std::string_view provider) {
    if (!Ready("[UMeng] SDK not initialized, skip set userid")) {
        return;
    }
    // Logged before the native call, so this line shows an attempt and not a success; a failure
    // adds an error line after it. The other setters below do the same. An empty id is not
    // rejected but passed on.
    base::LogInfo("[UMeng] set userid");
    Guard("[UMeng] set userid failed: ",
          [&] { Entry().SetUserid(std::string(userId), std::string(provider)); });
}

void UMengHandler::SetOpenid(std::string_view openid) {
    if (!Ready("[UMeng] SDK not initialized, skip set openid")) {
        return;
    }
    base::LogInfo("[UMeng] set openid");
    Guard("[UMeng] set openid failed: ", [&] { Entry().SetOpenid(std::string(openid)); });
}

void UMengHandler::SetUnionid(std::string_view unionid) {
    if (!Ready("[UMeng] SDK not initialized, skip set unionid")) {
        return;
    }
    base::LogInfo("[UMeng] set unionid");
    Guard("[UMeng] set unionid failed: ", [&] { Entry().SetUnionid(std::string(unionid)); });
}

void UMengHandler::SetAppVersion(std::string_view appVersion) {
    if (!Ready("[UMeng] SDK not initialized, skip set app version")) {
        return;
    }
    base::LogInfo("[UMeng] set app version: {}", appVersion);
    Guard("[UMeng] set app version failed: ",
          [&] { Entry().SetAppVersion(std::string(appVersion)); });
}

}  // namespace Tolvo::DataAnalysis
