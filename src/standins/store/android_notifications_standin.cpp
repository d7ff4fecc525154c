#include "standins/store/android_notifications_standin.h"

#include <stdexcept>

#include "base/json_codec.h"
#include "base/json_document.h"
#include "base/scheduler.h"
#include "sdk/notifications/local_notification_manager.h"

namespace standins {

AndroidNotificationsStandin::AndroidNotificationsStandin(int apiLevel) : mApiLevel(apiLevel) {}

std::string AndroidNotificationsStandin::CallStaticStringMethod(std::string_view className,
                                                                std::string_view method,
                                                                const Veltra::JavaObject& object,
                                                                std::string_view text) {
    if (className != Veltra::LocalNotificationManager::AndroidManagerClass) {
        return mPlain.CallStaticStringMethod(className, method, object, text);
    }
    if (mBridgeMissing) {
        throw std::runtime_error("java.lang.ClassNotFoundException: " + std::string(className));
    }
    // Recorded before the request is parsed, so a call that then throws still shows in
    // BridgeCalls, while one made with the bridge missing does not.
    mBridgeCalls.push_back(std::string(method));
    std::string reply = Bridge(method, text);
    // The override replaces the returned text alone; Bridge has already run, so a schedule still
    // lands in mPosted.
    return mReplyOverride ? *mReplyOverride : reply;
}

std::string AndroidNotificationsStandin::Bridge(std::string_view method, std::string_view json) {
    auto request = base::ParseJson(json);
    if (!request || !request->is_object()) {
        throw std::runtime_error("org.json.JSONException: unreadable request");
    }
    const std::string requestId = request->value("requestId", std::string());
    const std::string id = request->value("notificationId", std::string());
    if (method == "schedule") {
        // Scheduling an id again replaces its entry, and a request without a notificationId is
        // kept under the empty id.
        mPosted[id] =
            Posted{request->value("title", std::string()), request->value("body", std::string()),
                   request->value("triggerAtMs", std::int64_t{0})};
    } else if (method == "cancel") {
        // Cancelling an unknown id removes nothing and still replies with success.
        mPosted.erase(id);
    } else if (method == "cancelAll") {
        mPosted.clear();
    } else {
        throw std::runtime_error("java.lang.NoSuchMethodError: " + std::string(method));
    }
    base::Json reply = base::Json::object();
    reply["requestId"] = requestId;
    reply["success"] = true;
    reply["notificationId"] = id;
    reply["exact"] = false;
    reply["message"] = "";
    return base::DumpJson(reply);
}

int AndroidNotificationsStandin::ApiLevel() {
    if (!mApiLevel) {
        throw std::runtime_error("java.lang.NoSuchFieldError: SDK_INT");
    }
    return *mApiLevel;
}

bool AndroidNotificationsStandin::HasUserAuthorizedPermission(std::string_view /*permission*/) {
    return mGranted;
}

void AndroidNotificationsStandin::RequestUserPermission(std::string_view /*permission*/,
                                                        Callbacks callbacks) {
    ++mPermissionRequests;
    mOpenDialog = std::move(callbacks);
    if (mDialog == Dialog::Hold) {
        return;
    }
    const bool grant = mDialog == Dialog::Grant;
    auto answer = [this, grant] { AnswerDialog(grant); };
    if (base::Scheduler* scheduler = base::Scheduler::Current()) {
        scheduler->Post(answer);
    } else {
        answer();
    }
}

void AndroidNotificationsStandin::AnswerDialog(bool granted) {
    if (!mOpenDialog) {
        return;
    }
    // The dialog is closed and mGranted updated before a callback runs, so a callback that
    // requests the permission again does not have its new dialog wiped.
    Callbacks callbacks = std::move(*mOpenDialog);
    mOpenDialog.reset();
    mGranted = granted;
    const std::string permission(Veltra::LocalNotificationManager::AndroidNotificationPermission);
    if (granted) {
        if (callbacks.granted) {
            callbacks.granted(permission);
        }
    } else if (callbacks.denied) {
        callbacks.denied(permission);
    }
}

}  // namespace standins
