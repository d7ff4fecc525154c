#pragma once
// A stand-in of the phone's Android side as the notification scheduling meets it: the app's
// notification bridge class (which keeps what it was asked to post), the runtime permission
// dialog and the device's API level. Every other Android call goes to the plain bridge stand-in.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/platform.h"
#include "sdk/notifications/android_permissions.h"
#include "standins/device_standins.h"

namespace standins {

class AndroidNotificationsStandin final : public Veltra::AndroidBridge,
                                          public Veltra::AndroidRuntimePermissions {
public:
    // How the permission dialog answers: at once on the next frame, or only when the test says.
    enum class Dialog { Grant, Deny, Hold };

    struct Posted {
        std::string title;
        std::string body;
        std::int64_t triggerAtMs = 0;
    };

    explicit AndroidNotificationsStandin(int apiLevel = 34);

    void SetApiLevel(std::optional<int> level) { mApiLevel = level; }  // none: unreadable
    void SetGranted(bool granted) { mGranted = granted; }
    void SetDialog(Dialog dialog) { mDialog = dialog; }
    // The bridge class: missing (every call throws), or answering a text that is no reply.
    void SetBridgeMissing(bool missing) { mBridgeMissing = missing; }
    void SetReplyOverride(std::optional<std::string> reply) { mReplyOverride = std::move(reply); }
    // Answers the open permission dialog.
    void AnswerDialog(bool granted);

    int PermissionRequests() const { return mPermissionRequests; }
    const std::map<std::string, Posted>& Notifications() const { return mPosted; }
    const std::vector<std::string>& BridgeCalls() const { return mBridgeCalls; }

    // AndroidBridge.
    Veltra::JavaObject CurrentActivity() override { return mPlain.CurrentActivity(); }
    Veltra::JavaObject CallObjectMethod(const Veltra::JavaObject& target,
                                        std::string_view method) override {
        return mPlain.CallObjectMethod(target, method);
    }
    std::string CallStaticStringMethod(std::string_view className, std::string_view method,
                                       const Veltra::JavaObject& object,
                                       std::string_view text) override;
    void CallStaticVoidMethod(std::string_view className, std::string_view method,
                              const std::vector<Veltra::JavaArg>& args) override {
        mPlain.CallStaticVoidMethod(className, method, args);
    }
    // The plain bridge stand-in behind every other Android call.
    AndroidBridgeStandin& Plain() { return mPlain; }

    // AndroidRuntimePermissions.
    int ApiLevel() override;
    bool HasUserAuthorizedPermission(std::string_view permission) override;
    void RequestUserPermission(std::string_view permission, Callbacks callbacks) override;

private:
    std::string Bridge(std::string_view method, std::string_view json);

    AndroidBridgeStandin mPlain;
    std::optional<int> mApiLevel;
    bool mGranted = false;
    Dialog mDialog = Dialog::Grant;
    bool mBridgeMissing = false;
    std::optional<std::string> mReplyOverride;
    std::optional<Callbacks> mOpenDialog;
    int mPermissionRequests = 0;
    std::map<std::string, Posted> mPosted;
    std::vector<std::string> mBridgeCalls;
};

}  // namespace standins
