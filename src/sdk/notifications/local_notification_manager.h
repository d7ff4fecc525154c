#pragma once
// Local notifications on Android, through the app's own bridge class. Each request is checked,
// written as one compact JSON object and handed to the bridge's static "schedule", "cancel" or
// "cancelAll", whose JSON reply names the request it answers. On API level 33 and later the
// notification permission is asked first, and schedule requests wait for the answer.
//
// Class-wide state, main thread only. Each callback is called at most once; a request whose
// reply never names it is never answered.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace Veltra {

struct LocalNotificationResult {
    bool Success = false;
    std::string NotificationId;
    bool Exact = false;
    std::string Message;

    static LocalNotificationResult Failed(std::string notificationId, std::string message) {
        return {false, std::move(notificationId), false, std::move(message)};
    }
};

class LocalNotificationManager {
public:
    using Callback = std::function<void(const LocalNotificationResult&)>;

    static constexpr std::string_view AndroidManagerClass =
        "com.veltra.sdk.notifications.LocalNotificationManager";
    static constexpr std::string_view AndroidNotificationPermission =
        "android.permission.POST_NOTIFICATIONS";
    static constexpr std::size_t kMaxIdLength = 128;
    static constexpr std::size_t kMaxTitleLength = 256;
    static constexpr std::size_t kMaxBodyLength = 2048;
    static constexpr std::int64_t kMinLeadMs = 1000;
    // The first API level that asks for the notification permission at run time.
    static constexpr int kPermissionApiLevel = 33;

    // The local date and time is in ticks of the device's local calendar.
    static void Schedule(const std::string& notificationId, const std::string& title,
                         const std::string& body, base::Ticks localDateTime, Callback callback);
    static void Cancel(const std::string& notificationId, Callback callback);
    static void CancelAll(Callback callback);

    // The first failure message of a request, its texts trimmed, or empty.
    static std::string Validate(std::string_view notificationId, std::string_view title,
                                std::string_view body, base::Ticks localDateTime);
    static void Register(const std::string& requestId, Callback callback);
    static void Dispatch(const LocalNotificationResult& result, const std::string& requestId);
    static void DispatchJson(std::string_view json);
    static void CallAndroid(std::string_view method, const std::string& json);
    static int GetAndroidSdkVersion();
    static void RequestAndroidPermission();
    static void OnAndroidPermissionGranted(const std::string& permission);
    static void OnAndroidPermissionDenied(const std::string& permission);
    static void CompleteAndroidPermissionRequest(bool granted);

    // For tests: callbacks waiting for a reply, requests held for the permission, and whether
    // a permission request is open.
    static std::size_t PendingCount();
    static std::size_t PermissionPendingCount();
    static bool PermissionRequestOpen();
};

// The UTC instant of a local date and time in the clock's zone; none when that local time does
// not exist there (it falls into a gap of the zone's offsets).
std::optional<base::Ticks> LocalToUtc(const base::Clock& clock, base::Ticks local);

}  // namespace Veltra
