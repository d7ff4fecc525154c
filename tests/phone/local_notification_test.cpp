// Local notifications: the request checks, the bridge's call format and replies, and the
// permission dialog of newer Android versions holding schedule requests.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json_codec.h"
#include "base/json_document.h"
#include "game/platform/android/platform_native_android.h"
#include "game/ui/localization/localization_manager.h"
#include "sdk/core/vlt.h"
#include "sdk/notifications/local_notification_manager.h"
#include "sdk/support/sdk_world.h"
#include "standins/store/android_notifications_standin.h"
#include "support/log_capture.h"

namespace {

using standins::AndroidNotificationsStandin;
using Veltra::LocalNotificationManager;
using Veltra::LocalNotificationResult;
using Veltra::Vlt;

constexpr base::Ticks kMinute = base::kTicksPerMinute;
constexpr base::Ticks kHour = base::kTicksPerHour;

struct NotificationWorld {
    // Level 32 lies just below 33, where Android starts to require a runtime permission for
    // notifications, so by default a schedule reaches the bridge without a dialog. Tests about the
    // dialog pass 33 or 34.
    explicit NotificationWorld(int apiLevel = 32)
        : android(std::make_shared<AndroidNotificationsStandin>(apiLevel)), world(Options()) {}

    sdktest::SdkOptions Options() {
        sdktest::SdkOptions options;
        options.http = std::make_shared<sdktest::ScriptedHttp>();
        options.android = android;
        options.androidPermissions = android;
        return options;
    }
    base::Ticks LocalNow() {
        const auto utc = world.Clock().UtcNow();
        return utc + world.Clock().LocalOffset(utc);
    }
    // Takes the zone offset off the local time, then the ticks up to the Unix epoch, and divides
    // down to whole milliseconds, the unit in which the posted trigger time is compared.
    std::int64_t UnixMs(base::Ticks local) {
        return (local - world.Clock().LocalOffset(local) - base::kUnixEpochTicks) /
               base::kTicksPerMillisecond;
    }
    // Schedules and collects every answer.
    std::shared_ptr<std::vector<LocalNotificationResult>> Schedule(
        const std::string& id, base::Ticks local, const std::string& title = "标题",
        const std::string& body = "正文") {
        // The callback holds its own reference to the list, so an answer arriving after this call
        // has returned still has somewhere to go.
        auto answers = std::make_shared<std::vector<LocalNotificationResult>>();
        Vlt::ScheduleLocalNotification(
            id, title, body, local,
            [answers](const LocalNotificationResult& r) { answers->push_back(r); });
        return answers;
    }
    std::shared_ptr<std::vector<LocalNotificationResult>> Cancel(const std::string& id) {
        auto answers = std::make_shared<std::vector<LocalNotificationResult>>();
        Vlt::CancelLocalNotification(
            id, [answers](const LocalNotificationResult& r) { answers->push_back(r); });
        return answers;
    }

    // Must stay declared before `world`: members are initialised in declaration order, and
    // Options(), which builds the world, copies this pointer.
    std::shared_ptr<AndroidNotificationsStandin> android;
    sdktest::SdkWorld world;
};

// A zone that moves its clocks forward an hour at 02:00 local time on the day of the start.
class GapClock final : public base::Clock {
public:
    explicit GapClock(base::Ticks switchUtc) : mSwitch(switchUtc) {}
    base::Ticks UtcNow() const override { return mSwitch - 10 * kHour; }
    base::Ticks LocalOffset(base::Ticks utc) const override {
        // At the switch instant itself the new offset already applies, so local time jumps from
        // just under 02:00 to 03:00.
        return utc < mSwitch ? 1 * kHour : 2 * kHour;
    }
    double RealSeconds() const override { return 0; }

private:
    base::Ticks mSwitch;
};

// Each row breaks exactly one rule and keeps the other fields valid, so the message can come from
// that rule alone. The rows also fix the limits: 128 for the id, 256 for the title, 2048 for the
// body, and a time equal to now is already too late.
TEST(LocalNotifications, RequestsAreCheckedWithTrimmedTextsCountedInUtf16Units) {
    NotificationWorld w;
    const base::Ticks soon = w.LocalNow() + kHour;
    const struct {
        std::string id, title, body;
        base::Ticks at;
        std::string message;
    } cases[] = {
        {"  \t ", "t", "b", soon, "notificationId is required."},
        {std::string(129, 'n'), "t", "b", soon, "notificationId is too long."},
        {"id", " ", "b", soon, "title is required."},
        {"id", std::string(257, 't'), "b", soon, "title is too long."},
        {"id", std::string(256, 't'), "", soon, "body is required."},
        {"id", "t", std::string(2049, 'b'), soon, "body is too long."},
        {"id", "t", "b", w.LocalNow() - kMinute, "localDateTime must be in the future."},
        {"id", "t", "b", w.LocalNow(), "localDateTime must be in the future."},
    };
    for (const auto& c : cases) {
        // The check is tried on its own and then through the public call, which must answer once
        // with the same message.
        EXPECT_EQ(LocalNotificationManager::Validate(c.id, c.title, c.body, c.at), c.message)
            << c.message;
        const auto answers = w.Schedule(c.id, c.at, c.title, c.body);
        ASSERT_EQ(answers->size(), 1u) << c.message;
        EXPECT_FALSE((*answers)[0].Success);
        EXPECT_EQ((*answers)[0].Message, c.message);
    }
    // A rejected request must leave no trace: nothing waits for a reply and the bridge is not
    // called.
    EXPECT_EQ(LocalNotificationManager::PendingCount(), 0u);
    EXPECT_TRUE(w.android->BridgeCalls().empty());
    // Characters beyond the basic plane count twice: 128 of them are 256 units.
    std::string wide;
    // Each of these characters takes four bytes in UTF-8 but two units in UTF-16. The title is
    // therefore 512 bytes long yet exactly 256 units, and a limit counted in bytes would refuse
    // it. One more letter makes 257 units.
    for (int i = 0; i < 128; ++i) {
        wide += "\U0001F319";
    }
    EXPECT_EQ(LocalNotificationManager::Validate("id", wide, std::string(2048, 'b'), soon), "");
    EXPECT_EQ(LocalNotificationManager::Validate("id", wide + "x", "b", soon),
              "title is too long.");
}

TEST(LocalNotifications, ALocalTimeInTheZonesGapIsInvalid) {
    const base::Ticks switchUtc = base::kUnixEpochTicks + 1'774'746'000LL * base::kTicksPerSecond;
    const GapClock clock(switchUtc);
    const base::Ticks before = switchUtc + 1 * kHour;  // 02:00 local, the first missing minute
    // 02:30 has no UTC counterpart. Taking off one hour gives 01:30 UTC, when the offset is
    // already two hours; taking off two gives 00:30 UTC, when it is still one. Neither converts
    // back to 02:30, so the result is empty.
    EXPECT_FALSE(Veltra::LocalToUtc(clock, before + 30 * kMinute));
    // The last minute before the gap, 01:59, uses the old offset and gives 00:59 UTC.
    EXPECT_EQ(Veltra::LocalToUtc(clock, before - kMinute), switchUtc - kMinute);
    // 03:00 is the first local time after the gap. With the new two-hour offset it lands exactly
    // on the switch.
    EXPECT_EQ(Veltra::LocalToUtc(clock, before + kHour), switchUtc);
}

TEST(LocalNotifications, AScheduleGoesToTheBridgeAsCompactJsonAndItsReplyAnswersOnce) {
    NotificationWorld w;
    const base::Ticks at = w.LocalNow() + kHour;
    const auto answers = w.Schedule(" push_notification_key_2 ", at, " 回来吧 ", "正文");
    // No frame is stepped here: without a dialog, the bridge's reply is handled inside the
    // schedule call.
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_TRUE((*answers)[0].Success);
    EXPECT_EQ((*answers)[0].NotificationId, "push_notification_key_2");
    ASSERT_EQ(w.android->BridgeCalls(), std::vector<std::string>{"schedule"});
    const auto& posted = w.android->Notifications().at("push_notification_key_2");
    EXPECT_EQ(posted.title, "回来吧");
    EXPECT_EQ(posted.triggerAtMs, w.UnixMs(at));
    // The reply has taken the request off the pending list, so a second reply would find nothing
    // to answer.
    EXPECT_EQ(LocalNotificationManager::PendingCount(), 0u);
}

TEST(LocalNotifications, TheBridgeReceivesOneCompactObjectWithItsKeysInOrder) {
    // The request's own text, as the bridge receives it.
    std::string seen;
    // A local class cannot use the test's local variables directly, so it gets the string by
    // reference. `seen` is declared before the world that holds the recorder and therefore
    // outlives it.
    class Recorder final : public Veltra::AndroidBridge {
    public:
        explicit Recorder(std::string& out) : mOut(out) {}
        Veltra::JavaObject CurrentActivity() override { return nullptr; }
        Veltra::JavaObject CallObjectMethod(const Veltra::JavaObject&, std::string_view) override {
            return nullptr;
        }
        std::string CallStaticStringMethod(std::string_view, std::string_view,
                                           const Veltra::JavaObject&,
                                           std::string_view text) override {
            // Copied because a view need not stay valid after the call. A later call would
            // overwrite the text, so the test makes a single schedule.
            mOut = std::string(text);
            return "";
        }
        void CallStaticVoidMethod(std::string_view, std::string_view,
                                  const std::vector<Veltra::JavaArg>&) override {}

    private:
        std::string& mOut;
    };
    sdktest::SdkOptions options;
    options.http = std::make_shared<sdktest::ScriptedHttp>();
    options.android = std::make_shared<Recorder>(seen);
    sdktest::SdkWorld other(options);
    const base::Ticks local = other.Clock().UtcNow() + other.Clock().LocalOffset(0) + 2 * kHour;
    // Called without a callback: the request must go out even when nobody wants the answer.
    LocalNotificationManager::Schedule("id", "t", "b", local, nullptr);
    const auto json = base::ParseJson(seen);
    ASSERT_TRUE(json) << seen;
    std::vector<std::string> keys;
    // The parsed object has to keep the order of the text for this comparison to mean anything;
    // sorted keys would put `body` first.
    for (const auto& [key, value] : json->items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"requestId", "notificationId", "title", "body",
                                              "triggerAtMs", "permissionDelayMs"}));
    // The id, title and body contain no spaces, so a space found here could only come from
    // formatting.
    EXPECT_EQ(seen.find(' '), std::string::npos);
    EXPECT_EQ((*json)["requestId"].get<std::string>().size(), 32u);
    // The time was set two hours ahead of the clock, hence 7,200,000 milliseconds.
    EXPECT_EQ((*json)["permissionDelayMs"].get<std::int64_t>(), 2 * 3600 * 1000);
}

TEST(LocalNotifications, BridgeFailuresReachTheirRequestAndUnreadableRepliesOnlyTheLog) {
    NotificationWorld w;
    const base::Ticks at = w.LocalNow() + kHour;
    w.android->SetBridgeMissing(true);
    const auto failed = w.Schedule("a", at);
    ASSERT_EQ(failed->size(), 1u);
    EXPECT_FALSE((*failed)[0].Success);
    EXPECT_EQ((*failed)[0].NotificationId, "a");
    EXPECT_NE((*failed)[0].Message.find("ClassNotFoundException"), std::string::npos);

    w.android->SetBridgeMissing(false);
    // A reply that cannot be parsed does not say which request it belongs to, so no callback can
    // be chosen. The error is logged and request "b" stays pending, which is the count of 1 below.
    w.android->SetReplyOverride("not json");
    testsupport::LogCapture log;
    const auto unanswered = w.Schedule("b", at);
    EXPECT_TRUE(unanswered->empty());
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "[LocalNotification] Invalid native result: "));
    EXPECT_EQ(LocalNotificationManager::PendingCount(), 1u);

    // An unreadable API level counts as 0: no permission is asked.
    w.android->SetReplyOverride(std::nullopt);
    w.android->SetApiLevel(std::nullopt);
    EXPECT_EQ(LocalNotificationManager::GetAndroidSdkVersion(), 0);
    EXPECT_EQ(w.Schedule("c", at)->size(), 1u);
    EXPECT_EQ(w.android->PermissionRequests(), 0);
}

TEST(LocalNotifications, HeldRequestsWaitForOnePermissionDialogAndAreMovedPastTheGrant) {
    NotificationWorld w(34);
    w.android->SetDialog(AndroidNotificationsStandin::Dialog::Hold);
    const auto first = w.Schedule("first", w.LocalNow() + kHour);
    const auto second = w.Schedule("second", w.LocalNow() + 3 * kHour);
    EXPECT_TRUE(first->empty());
    // The second request joins the dialog that is already open instead of asking again.
    EXPECT_EQ(w.android->PermissionRequests(), 1);
    EXPECT_EQ(LocalNotificationManager::PermissionPendingCount(), 2u);
    EXPECT_TRUE(w.android->BridgeCalls().empty());

    // Two hours later: the first was due an hour ago and fires an hour after the grant.
    w.world.Clock().Advance(2 * kHour);
    w.android->AnswerDialog(true);
    ASSERT_EQ(first->size(), 1u);
    EXPECT_TRUE((*first)[0].Success);
    ASSERT_EQ(second->size(), 1u);
    // Both end up an hour after the grant, for different reasons. With T as the start, the grant
    // comes at T+2h. The first was due at T+1h, already past, and is moved to T+3h; the second was
    // set for T+3h, still ahead, and keeps its time.
    EXPECT_EQ(w.android->Notifications().at("first").triggerAtMs, w.UnixMs(w.LocalNow() + kHour));
    EXPECT_EQ(w.android->Notifications().at("second").triggerAtMs, w.UnixMs(w.LocalNow() + kHour));
    EXPECT_FALSE(LocalNotificationManager::PermissionRequestOpen());

    // Granted now: straight to the bridge.
    EXPECT_EQ(w.Schedule("third", w.LocalNow() + kHour)->size(), 1u);
    EXPECT_EQ(w.android->PermissionRequests(), 1);
}

TEST(LocalNotifications, ADeniedPermissionFailsTheHeldRequests) {
    NotificationWorld w(33);
    w.android->SetDialog(AndroidNotificationsStandin::Dialog::Deny);
    const auto answers = w.Schedule("a", w.LocalNow() + kHour);
    EXPECT_TRUE(answers->empty());
    w.world.Step();
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_FALSE((*answers)[0].Success);
    EXPECT_EQ((*answers)[0].Message, "Notification permission was denied.");
    EXPECT_TRUE(w.android->BridgeCalls().empty());
}

TEST(LocalNotifications, CancellingFailsTheHeldRequestAndStillAsksTheBridge) {
    NotificationWorld w(34);
    w.android->SetDialog(AndroidNotificationsStandin::Dialog::Hold);
    const auto kept = w.Schedule("kept", w.LocalNow() + kHour);
    const auto held = w.Schedule("gone", w.LocalNow() + kHour);
    // The padded id must be trimmed before it is matched, or the held request would not be found.
    // Two callbacks result: the held schedule fails and the cancel itself succeeds.
    const auto cancel = w.Cancel(" gone ");
    ASSERT_EQ(held->size(), 1u);
    EXPECT_EQ((*held)[0].Message, "Notification scheduling was cancelled.");
    ASSERT_EQ(cancel->size(), 1u);
    EXPECT_TRUE((*cancel)[0].Success);
    EXPECT_EQ((*cancel)[0].NotificationId, "gone");
    // The bridge is asked even though "gone" was never posted, since an earlier notification under
    // that id might exist. No schedule call appears, because both requests were held.
    EXPECT_EQ(w.android->BridgeCalls(), std::vector<std::string>{"cancel"});
    EXPECT_TRUE(kept->empty());
    EXPECT_EQ(w.Cancel(std::string(129, 'x'))->at(0).Message, "notificationId is too long.");

    auto all = std::make_shared<std::vector<LocalNotificationResult>>();
    Vlt::CancelAllLocalNotifications(
        [all](const LocalNotificationResult& r) { all->push_back(r); });
    ASSERT_EQ(kept->size(), 1u);
    EXPECT_EQ((*kept)[0].Message, "Notification scheduling was cancelled.");
    ASSERT_EQ(all->size(), 1u);
    EXPECT_TRUE((*all)[0].Success);
    EXPECT_EQ(LocalNotificationManager::PermissionPendingCount(), 0u);
    // The open dialog's late answer finds nothing to release.
    w.android->AnswerDialog(true);
    EXPECT_TRUE(w.android->Notifications().empty());
}

// The phone adapter's reminders: each kind posts under its own key with its own texts, and a
// schedule that fails answers false.
TEST(LocalNotifications, TheAdaptersRemindersPostUnderTheirKeyAndAFailedOneAnswersFalse) {
    using Tolvo::PushNotificationID;
    NotificationWorld w;
    w.world.Scene()
        .CreateNode("localization")
        .AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
    // The rows share one world and its posted notifications. The failing rows therefore use a key
    // that no earlier row has posted, so its absence proves the failure.
    const struct {
        PushNotificationID id;
        base::Ticks at;
        bool bridgeMissing;
        bool success;
        std::string key;
        std::string title;
    } cases[] = {
        {PushNotificationID::OfflineRewardFull, w.LocalNow() + kHour, false, true,
         "push_notification_key_1", "洞府宝箱已满"},
        {PushNotificationID::ReturnReminder, w.LocalNow() - kMinute, false, false,
         "push_notification_key_2", ""},
        {PushNotificationID::ReturnReminder, w.LocalNow() + kHour, true, false,
         "push_notification_key_2", ""},
    };
    Tolvo::PlatformNativeAndroid adapter;
    for (const auto& c : cases) {
        w.android->SetBridgeMissing(c.bridgeMissing);
        std::vector<bool> answers;
        // The lambda borrows this round's list, so the answer has to arrive by the step below.
        // Comparing with a one-element list checks both the value and that it came once.
        adapter.SchedulePushNotification({c.id, c.at}, [&](bool ok) { answers.push_back(ok); });
        w.world.Step();
        EXPECT_EQ(answers, std::vector<bool>{c.success}) << c.key;
        const auto& posted = w.android->Notifications();
        ASSERT_EQ(posted.contains(c.key), c.success) << c.key;
        if (c.success) {
            EXPECT_EQ(posted.at(c.key).title, c.title);
        }
    }
}

}  // namespace
