/*
 * Schedules and cancels Android notifications and brings each outcome back to the caller's
 * callback. Schedule checks the input, stores the callback under a fresh request id, and then
 * either sends the request as JSON or holds it until the player answers the permission question.
 * Replies and local failures meet in Dispatch, which finds the callback by request id and removes
 * it, so a request is answered at most once. The callbacks, the held requests and the
 * open-question flag share one state in the Runtime.
 */
#include "sdk/notifications/local_notification_manager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/guid.h"
#include "base/json_codec.h"
#include "base/json_document.h"
#include "base/log.h"
#include "sdk/core/platform.h"
#include "sdk/core/runtime.h"
#include "sdk/notifications/android_permissions.h"
#include "sdk/notifications/native_result.h"
#include "sdk/notifications/unicode_text.h"

namespace Veltra {

namespace {

constexpr std::string_view kCancelled = "Notification scheduling was cancelled.";
constexpr std::string_view kDenied = "Notification permission was denied.";

struct SchedulePayload {
    std::string requestId;
    std::string notificationId;
    std::string title;
    std::string body;
    // A point in time, in milliseconds since the Unix epoch.
    std::int64_t triggerAtMs = 0;
    // The lead the request had when it was made; it gives a new trigger time if the permission
    // answer comes too late.
    std::int64_t permissionDelayMs = 0;
};

struct NotificationState {
    // Keyed by request id, not notification id, so several requests for the same notification keep
    // separate callbacks.
    std::map<std::string, LocalNotificationManager::Callback> pending;
    std::vector<SchedulePayload> permissionPending;
    bool permissionRequestOpen = false;
};

NotificationState& State() {
    return Runtime::Get().State<NotificationState>();
}

// Takes UTC ticks; local time must go through LocalToUtc first. The division drops any part of a
// millisecond.
std::int64_t UnixMs(base::Ticks utc) {
    return (utc - base::kUnixEpochTicks) / base::kTicksPerMillisecond;
}

std::int64_t NowMs() {
    return UnixMs(Runtime::Get().Clock().UtcNow());
}

// CallAndroid reads the request id and notification id back out of this JSON when a call fails, so
// both must stay in it.
std::string ScheduleJson(const SchedulePayload& p) {
    base::Json json = base::Json::object();
    json["requestId"] = p.requestId;
    json["notificationId"] = p.notificationId;
    json["title"] = p.title;
    json["body"] = p.body;
    json["triggerAtMs"] = p.triggerAtMs;
    json["permissionDelayMs"] = p.permissionDelayMs;
    return base::DumpJson(json);
}

std::string CancelJson(const std::string& requestId, const std::string& notificationId) {
    base::Json json = base::Json::object();
    json["requestId"] = requestId;
    json["notificationId"] = notificationId;
    return base::DumpJson(json);
}

// An empty result means the id is valid. The id must already be trimmed, or one made of white
// space would pass as present.
std::string IdValidation(std::string_view id) {
    if (id.empty()) {
        return "notificationId is required.";
    }
    if (Utf16Length(id) > LocalNotificationManager::kMaxIdLength) {
        return "notificationId is too long.";
    }
    return {};
}

void Answer(const LocalNotificationManager::Callback& callback,
            const LocalNotificationResult& result) {
    if (callback) {
        callback(result);
    }
}

void SendSchedule(const SchedulePayload& payload) {
    LocalNotificationManager::CallAndroid("schedule", ScheduleJson(payload));
}

// Fails every held request of the id (every one for none), scanning from the end.
void FailHeld(const std::optional<std::string>& notificationId) {
    auto& state = State();
    // Counting down keeps the indexes still to be visited valid when an entry is erased.
    for (std::size_t i = state.permissionPending.size(); i-- > 0;) {
        if (notificationId && state.permissionPending[i].notificationId != *notificationId) {
            continue;
        }
        // Taken out of the list before the answer, so the callback already sees the request as no
        // longer held.
        SchedulePayload held = std::move(state.permissionPending[i]);
        state.permissionPending.erase(state.permissionPending.begin() +
                                      static_cast<std::ptrdiff_t>(i));
        LocalNotificationManager::Dispatch(
            LocalNotificationResult::Failed(held.notificationId, std::string(kCancelled)),
            held.requestId);
    }
}

}  // namespace

// Example: clocks go from +1 to +2 hours at 01:00 UTC, and local is 02:30. The guesses are +1 and
// +2, giving 01:30 and 00:30 UTC, which read back as 03:30 and 01:30. Neither is 02:30, so there
// is no result. In a repeated hour, the first guess that reads back correctly wins.
std::optional<base::Ticks> LocalToUtc(const base::Clock& clock, base::Ticks local) {
    // Try the offsets in force on either side of the local time; a local time that neither
    // reproduces lies in a gap.
    const base::Ticks guesses[] = {clock.LocalOffset(local - clock.LocalOffset(local)),
                                   clock.LocalOffset(local)};
    for (const base::Ticks offset : guesses) {
        const base::Ticks utc = local - offset;
        if (utc + clock.LocalOffset(utc) == local) {
            return utc;
        }
    }
    return std::nullopt;
}

// Returns the first failure found, or an empty text when all is valid. It trims its own copies, so
// raw input can be checked without scheduling anything.
std::string LocalNotificationManager::Validate(std::string_view rawId, std::string_view rawTitle,
                                               std::string_view rawBody,
                                               base::Ticks localDateTime) {
    const std::string notificationId = TrimUnicodeWhite(rawId);
    const std::string title = TrimUnicodeWhite(rawTitle);
    const std::string body = TrimUnicodeWhite(rawBody);
    if (std::string failure = IdValidation(notificationId); !failure.empty()) {
        return failure;
    }
    if (title.empty()) {
        return "title is required.";
    }
    if (Utf16Length(title) > kMaxTitleLength) {
        return "title is too long.";
    }
    if (body.empty()) {
        return "body is required.";
    }
    if (Utf16Length(body) > kMaxBodyLength) {
        return "body is too long.";
    }
    const base::Clock& clock = Runtime::Get().Clock();
    const std::optional<base::Ticks> utc = LocalToUtc(clock, localDateTime);
    if (!utc) {
        return "localDateTime is invalid in the device time zone.";
    }
    // A time equal to now is rejected too.
    if (*utc <= clock.UtcNow()) {
        return "localDateTime must be in the future.";
    }
    return {};
}

void LocalNotificationManager::Schedule(const std::string& notificationId, const std::string& title,
                                        const std::string& body, base::Ticks localDateTime,
                                        Callback callback) {
    SchedulePayload payload;
    payload.notificationId = TrimUnicodeWhite(notificationId);
    payload.title = TrimUnicodeWhite(title);
    payload.body = TrimUnicodeWhite(body);
    if (std::string failure =
            Validate(payload.notificationId, payload.title, payload.body, localDateTime);
        !failure.empty()) {
        // Nothing has been registered yet, so the callback is answered directly, before Schedule
        // returns.
        Answer(callback, LocalNotificationResult::Failed(payload.notificationId, failure));
        return;
    }
    payload.requestId = base::NewGuid();
    // Dereferenced without a check because Validate has just converted the same local time.
    payload.triggerAtMs = UnixMs(*LocalToUtc(Runtime::Get().Clock(), localDateTime));
    // The clock has moved on since Validate and milliseconds are cut off, so the difference can be
    // tiny or even 0; kMinLeadMs is the floor.
    payload.permissionDelayMs = std::max(kMinLeadMs, payload.triggerAtMs - NowMs());
    // Must come before sending: CallAndroid dispatches its reply before it returns, and a reply
    // whose id is not registered is dropped.
    Register(payload.requestId, std::move(callback));

    // An unknown version reads as 0 and so counts as one that needs no permission.
    bool allowed = GetAndroidSdkVersion() < kPermissionApiLevel;
    if (!allowed) {
        auto* permissions = Runtime::Get().Env().androidPermissions.get();
        allowed = permissions == nullptr ||
                  permissions->HasUserAuthorizedPermission(AndroidNotificationPermission);
    }
    if (allowed) {
        SendSchedule(payload);
        return;
    }
    // Held before the question is put, so that the answer finds it in the list.
    State().permissionPending.push_back(std::move(payload));
    RequestAndroidPermission();
}

void LocalNotificationManager::Cancel(const std::string& notificationId, Callback callback) {
    const std::string id = TrimUnicodeWhite(notificationId);
    if (std::string failure = IdValidation(id); !failure.empty()) {
        Answer(callback, LocalNotificationResult::Failed(id, failure));
        return;
    }
    // The cancellation has its own request id, separate from those of the requests it cancels.
    const std::string requestId = base::NewGuid();
    Register(requestId, std::move(callback));
    // Held requests have not been sent to Android, so they are failed here. Their callbacks run
    // before the cancellation itself is sent.
    FailHeld(id);
    CallAndroid("cancel", CancelJson(requestId, id));
}

void LocalNotificationManager::CancelAll(Callback callback) {
    const std::string requestId = base::NewGuid();
    Register(requestId, std::move(callback));
    FailHeld(std::nullopt);
    // The notification id is left empty, since the method name already says that all are meant.
    CallAndroid("cancelAll", CancelJson(requestId, {}));
}

void LocalNotificationManager::Register(const std::string& requestId, Callback callback) {
    // Without a callback there is no entry, and Dispatch later ignores the reply.
    if (!callback) {
        return;
    }
    State().pending[requestId] = std::move(callback);
}

void LocalNotificationManager::Dispatch(const LocalNotificationResult& result,
                                        const std::string& requestId) {
    if (requestId.empty()) {
        return;
    }
    auto& pending = State().pending;
    const auto it = pending.find(requestId);
    if (it == pending.end()) {
        return;
    }
    // Moved out and erased first, so the callback may schedule or cancel again without disturbing
    // this entry, and a second reply for the same id finds nothing.
    Callback callback = std::move(it->second);
    pending.erase(it);
    Answer(callback, result);
}

void LocalNotificationManager::DispatchJson(std::string_view json) {
    // An empty reply answers nothing and leaves the callback registered. So does an unreadable
    // one, which is logged below.
    if (json.empty()) {
        return;
    }
    auto reply = ReadNativeResult(json);
    if (!reply) {
        base::LogError("[LocalNotification] Invalid native result: {}", reply.error());
        return;
    }
    Dispatch(reply->result, reply->requestId);
}

void LocalNotificationManager::CallAndroid(std::string_view method, const std::string& json) {
    std::string reply;
    try {
        AndroidBridge* android = Runtime::Get().Android();
        if (android == nullptr) {
            // Thrown so that a missing bridge takes the same path as a failed call: the caller
            // gets a failed result with this text.
            throw std::runtime_error("The Android bridge is not available.");
        }
        const JavaObject activity = android->CurrentActivity();
        reply = android->CallStaticStringMethod(AndroidManagerClass, method, activity, json);
    } catch (const std::exception& e) {
        RequestIdentity request = ReadRequestIdentity(json);
        Dispatch(LocalNotificationResult::Failed(std::move(request.notificationId), e.what()),
                 request.requestId);
        return;
    }
    // Outside the try block, so an exception from the caller's callback is not taken for a failed
    // Android call.
    DispatchJson(reply);
}

int LocalNotificationManager::GetAndroidSdkVersion() {
    auto* permissions = Runtime::Get().Env().androidPermissions.get();
    if (permissions == nullptr) {
        return 0;
    }
    try {
        return permissions->ApiLevel();
    } catch (const std::exception&) {
        return 0;
    }
}

void LocalNotificationManager::RequestAndroidPermission() {
    auto& state = State();
    // One question serves all held requests; those added while it is open wait for the same
    // answer.
    if (state.permissionRequestOpen) {
        return;
    }
    auto* permissions = Runtime::Get().Env().androidPermissions.get();
    if (permissions == nullptr) {
        return;
    }
    // Set before asking, so that it cannot overwrite the reset made by the answer.
    state.permissionRequestOpen = true;
    AndroidRuntimePermissions::Callbacks callbacks;
    callbacks.granted = [](const std::string& p) { OnAndroidPermissionGranted(p); };
    callbacks.denied = [](const std::string& p) { OnAndroidPermissionDenied(p); };
    callbacks.deniedAndDontAskAgain = [](const std::string& p) { OnAndroidPermissionDenied(p); };
    permissions->RequestUserPermission(AndroidNotificationPermission, std::move(callbacks));
}

void LocalNotificationManager::OnAndroidPermissionGranted(const std::string& /*permission*/) {
    CompleteAndroidPermissionRequest(true);
}

void LocalNotificationManager::OnAndroidPermissionDenied(const std::string& /*permission*/) {
    CompleteAndroidPermissionRequest(false);
}

void LocalNotificationManager::CompleteAndroidPermissionRequest(bool granted) {
    // The answer may arrive after the Runtime has ended, when there is no state left to complete.
    if (Runtime::Current() == nullptr) {
        return;
    }
    auto& state = State();
    // The flag is cleared and the list emptied before any callback runs. A callback that schedules
    // again then fills a new list and can open a new question, without changing the one being
    // walked.
    state.permissionRequestOpen = false;
    std::vector<SchedulePayload> held = std::exchange(state.permissionPending, {});
    const std::int64_t now = NowMs();
    for (SchedulePayload& payload : held) {
        if (granted) {
            // Example: asked at 1000000 ms for 1060000, the delay is 60000. An answer at 1075000
            // comes too late and moves the trigger to 1135000; one at 1030000 leaves it as it was.
            if (now >= payload.triggerAtMs) {
                payload.triggerAtMs = now + payload.permissionDelayMs;
            }
            SendSchedule(payload);
        } else {
            Dispatch(LocalNotificationResult::Failed(payload.notificationId, std::string(kDenied)),
                     payload.requestId);
        }
    }
}

// Counts only requests that came with a callback.
std::size_t LocalNotificationManager::PendingCount() {
    return State().pending.size();
}

// A held request that has a callback is counted both here and in PendingCount.
std::size_t LocalNotificationManager::PermissionPendingCount() {
    return State().permissionPending.size();
}

bool LocalNotificationManager::PermissionRequestOpen() {
    return State().permissionRequestOpen;
}

}  // namespace Veltra
