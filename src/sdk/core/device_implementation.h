#pragma once
// The device implementation, which runs on the phone (and on the desktop build): host Google,
// operating system Android. Its start-up waits, frame by frame and without limit, until the
// device reports the network, then loads the remote configuration.

#include <string>
#include <string_view>

#include "sdk/core/hostless_implementation.h"

namespace Veltra::Impl::Ios {

class Implementation final : public HostlessImplementation {
public:
    base::Task<> Init() override;
    // Fails at once: the device has no login of its own.
    base::Task<> Login(bool forceLogin) override;
    // Handed to the iOS bridge, which shows nothing outside an iOS player.
    void ShowToast(std::string message) override;

    // The device's stable id: the Android id, else the platform's device identifier, else a new
    // GUID of 32 hexadecimal digits.
    std::string GetNativeClientId();
    // The Android id from the secure settings; "" when it is a known bad value or any call of the
    // bridge fails.
    std::string GetAndroidId();
    static bool IsInvalidAndroidId(std::string_view id);
};

}  // namespace Veltra::Impl::Ios
