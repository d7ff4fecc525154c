#pragma once
// The facade of a further analytics engine. This build carries no engine behind it: every
// operation does nothing, calls no callback and answers nothing. The SDK's analytics calls it at
// fixed points so that a build with an engine reports the same data. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "base/json_fwd.h"
#include "engine/scene/component.h"

namespace Veltra::GravityEngine {

class Gravity {
public:
    static constexpr std::string_view Tag = "[Gravity]";
    // Nothing sets it in this build.
    static bool IsInitialized() { return false; }

    static void Init(const std::string& /*openId*/, const std::string& /*version*/,
                     const std::function<void()>& /*onSuccess*/,
                     const std::function<void()>& /*onFailure*/) {}
    static void TrackCustomEvent(const std::string& /*eventName*/) {}
    static void TrackCustomEvent(const std::string& /*eventName*/,
                                 const base::Json& /*properties*/) {}
    static void TrackWechatAdShow(const std::string& /*adUnitId*/, const std::string& /*label*/) {}
    static void SetSuperProperties(const base::Json& /*properties*/) {}
    static void UserAttributeSet(const base::Json& /*properties*/) {}
    static void UserAttributeSetOnce(const base::Json& /*properties*/) {}
    static void UserAttributeAdd(const base::Json& /*properties*/) {}
    static void UserAttributeAppend(const base::Json& /*properties*/) {}
    static void UserAttributeUniqAppend(const base::Json& /*properties*/) {}
    static void UserAttributeUnset(const std::string& /*name*/) {}
    static void UserAttributeDelete() {}
    static void UserAttributeNumberMax(const std::string& /*name*/, double /*value*/) {}
    static void UserAttributeNumberMin(const std::string& /*name*/, double /*value*/) {}
};

// Would report the application's pauses to the engine; nothing creates it in this build.
class GravityLifecycleHandler final : public engine::Component {
protected:
    void OnAppPause(bool /*paused*/) override {}
};

}  // namespace Veltra::GravityEngine
