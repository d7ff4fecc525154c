#pragma once
// What the local notifications read back from JSON, apart from the manager: the bridge's reply to
// a request, and the identity of a request whose bridge call failed. Each reads any text without
// harm.

#include <string>
#include <string_view>

#include "base/expected.h"
#include "sdk/notifications/local_notification_manager.h"

namespace Veltra {

// The bridge's reply: the request it answers and its result.
struct NativeResult {
    std::string requestId;
    LocalNotificationResult result;
};

// The reply read from its JSON object; absent or null members are empty or false, one of another
// type fails the reply. The error says why a text does not read.
base::Expected<NativeResult, std::string> ReadNativeResult(std::string_view json);

// The request and notification ids of a request's own JSON; empty where they cannot be read.
struct RequestIdentity {
    std::string requestId;
    std::string notificationId;
};
RequestIdentity ReadRequestIdentity(std::string_view json);

}  // namespace Veltra
