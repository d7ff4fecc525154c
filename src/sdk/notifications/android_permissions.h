#pragma once
// The Android runtime permissions and the device's API level, as the notification scheduling
// needs them. A build hands an implementation to the runtime (Environment::androidPermissions);
// without one the API level reads as 0, so no permission is asked.

#include <functional>
#include <string>
#include <string_view>

namespace Veltra {

class AndroidRuntimePermissions {
public:
    struct Callbacks {
        std::function<void(const std::string&)> granted;
        std::function<void(const std::string&)> denied;
        std::function<void(const std::string&)> deniedAndDontAskAgain;
    };

    virtual ~AndroidRuntimePermissions() = default;
    // SDK_INT of android.os.Build$VERSION; throws when it cannot be read.
    virtual int ApiLevel() = 0;
    virtual bool HasUserAuthorizedPermission(std::string_view permission) = 0;
    // Asks the player; exactly one callback answers later, on the main thread.
    virtual void RequestUserPermission(std::string_view permission, Callbacks callbacks) = 0;
};

}  // namespace Veltra
