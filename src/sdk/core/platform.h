#pragma once
// What the SDK asks of the device it runs on, behind narrow interfaces: network reachability and
// the device's own identifier, and the bridge to the Android platform's classes. The desktop
// build answers the first itself; the Android bridge exists only on the phone (and as a stand-in
// in tests).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace Veltra {

class DevicePlatform {
public:
    virtual ~DevicePlatform() = default;
    // Whether the device reports any network; a loopback-only machine counts as reachable.
    virtual bool IsNetworkReachable() const = 0;
    // The platform's device-unique identifier; empty or "n/a" when it has none.
    virtual std::string DeviceUniqueIdentifier() = 0;
};

// The desktop: always reachable (start-up would otherwise wait for ever on a machine with only
// loopback), and the device id the engine keeps in the preferences.
std::shared_ptr<DevicePlatform> MakeDesktopPlatform(engine::PreferenceStore& prefs);

// A reference to an object on the Java side. The bridge hands it out with its own release, so
// every object a call takes is released when its last copy goes.
using JavaObject = std::shared_ptr<void>;
// An argument of a static call: a Java boolean, int, long, double or String.
using JavaArg = std::variant<bool, std::int32_t, std::int64_t, double, std::string>;

// Calls into the Android platform's classes by name. Every call throws on a failure of the
// bridge (a missing class or method, a Java exception); callers decide what a failure means.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    virtual JavaObject CurrentActivity() = 0;
    // A method without arguments that answers an object.
    virtual JavaObject CallObjectMethod(const JavaObject& target, std::string_view method) = 0;
    // A static method of a class, taking an object and a text, that answers a text.
    virtual std::string CallStaticStringMethod(std::string_view className, std::string_view method,
                                               const JavaObject& object, std::string_view text) = 0;
    // A static method of a class that answers nothing.
    virtual void CallStaticVoidMethod(std::string_view className, std::string_view method,
                                      const std::vector<JavaArg>& args) = 0;
};

}  // namespace Veltra
