#pragma once
// The bridge from the game's data events to the analytics service of another mini-game host. As
// with the other host bridge, the native entry points are placeholders in this build, every
// operation but the two initialisation ones needs the service initialised, failures of the entry
// points are logged and swallowed, and no identifier of the player or the app key is logged.
//
// Main thread only.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/platform/data_event_property_pack.h"
#include "game/platform/platform_types.h"

namespace Tolvo::DataAnalysis {

class UMengHandler {
public:
    struct Native {
        std::function<void(const std::string&, int, int)> Init;
        std::function<void(const std::string&, const std::string&)> TrackEvent;
        std::function<void(const std::string&)> TrackPageStart, TrackPageEnd;
        std::function<void(const std::string&, const std::string&)> SetUserid;
        std::function<void(const std::string&)> SetOpenid, SetUnionid, SetAppVersion;
        std::function<void(const std::string&, const std::string&, const std::string&)>
            ShareAppMessage, OnShareAppMessage;
    };
    static Native& Entry();
    static Native Placeholders();

    static bool IsInitialized();
    static const std::map<DataEventID, std::string>& EventNameMap();

    static void Init(std::string_view appKey, bool useOpenid, bool debug);
    static void ResetInitialization();
    static void TrackEvent(DataEventID id, const DataEventPropertyPack* pack);
    static void TrackRawEvent(std::string_view eventId, std::string_view dataJson);
    static void CheckAndSendBuiltinEvents(DataEventID evtID, const DataEventPropertyPack* data);
    static void TrackPageStart(std::string_view pageName);
    static void TrackPageEnd(std::string_view pageName);
    static void SetUserid(std::string_view userId, std::string_view provider);
    static void SetOpenid(std::string_view openid);
    static void SetUnionid(std::string_view unionid);
    static void SetAppVersion(std::string_view appVersion);

    // The JSON object that TrackEvent sends for the pack.
    static std::string BuildPayload(DataEventID id, const DataEventPropertyPack* pack);
};

}  // namespace Tolvo::DataAnalysis
