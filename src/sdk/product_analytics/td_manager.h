#pragma once
// The wrapper of the outside product-analytics SDK: its start-up from the native configuration,
// the player's account id (which follows the facade's open id), events, super properties and
// user properties. The game's analytics tracker and the advertisement and purchase modules send
// through it.
//
// Every operation but Init and LoginWithOpenId first makes sure the SDK has started; when it
// cannot (no settings, or no SDK in the build) the operation logs "ThinkingData is not
// initialized!" and does nothing. A start-up that found no settings is not tried again in the
// process. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "base/json_fwd.h"

namespace Veltra {

class TDManager {
public:
    // The SDK's automatic events: app start (1), app end (2) and app install (32).
    static constexpr int AutoTrackEvents = 1 | 2 | 32;

    static void Init();
    // Hands the facade's open id to the SDK, when it is known.
    static void LoginWithOpenId();
    // A blank id is an error; the id already handed over is ignored.
    static void SetUserId(const std::string& userId);

    // Events. Null properties: the event carries none.
    static void Track(const std::string& eventName, const base::Json* properties = nullptr);
    static void TrackFirstEvent(const std::string& eventName, const base::Json& properties,
                                const std::optional<std::string>& firstCheckId = std::nullopt);
    static void TrackUpdatableEvent(const std::string& eventName, const base::Json& properties,
                                    const std::string& eventId);
    static void TrackReplaceableEvent(const std::string& eventName, const base::Json& properties,
                                      const std::string& eventId);
    static void TimeEvent(const std::string& eventName);

    static void SetSuperProperties(const base::Json& superProperties);
    static void UnsetSuperProperty(const std::string& propertyKey);
    static void ClearSuperProperties();
    static std::optional<base::Json> GetSuperProperties();
    // Does nothing: this build has no dynamic super properties.
    static void SetDynamicSuperProperties();

    // User properties; null properties hand over an empty object.
    static void UserSet(const base::Json* properties = nullptr);
    static void UserSetOnce(const base::Json* properties = nullptr);
    static void UserAdd(const base::Json* properties = nullptr);
    static void UserUnset(const std::string& propertyKey);
    static void UserDelete();
    static void UserAppend(const std::string& propertyKey, const std::vector<std::string>& list);
    static void UserUniqAppend(const std::string& propertyKey,
                               const std::vector<std::string>& list);

    static std::optional<std::string> GetDeviceId();
    static void Flush();
    static std::optional<std::string> GetLocalRegion();

    // The state, for the debug tools.
    static bool IsInitialized();
    static bool InitFailed();
    static std::string CurrentUserId();
};

}  // namespace Veltra
