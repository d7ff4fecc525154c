/*
 * Builds the button panel and runs the machinery behind it. A waiting check claims the single
 * operation slot in StartAsyncTest, which sets the active name, raises the operation number and
 * starts a time-out routine. The slot is released by a finisher, the time-out or a cancel; each
 * clears the name first, so the others find nothing left to end. Every outcome goes through
 * AppendResult into the short log and the result row. The remaining helpers choose settings or
 * configured values and route account and cloud calls by the current player.
 */
#include "harness/native_sdk_test_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <utility>

#include "base/scheduler.h"
#include "engine/scene/scene.h"
#include "harness/bench_support.h"
#include "harness/native_sdk_test_support.h"
#include "sdk/config/native_config.h"
#include "sdk/core/vlt.h"
#include "sdk/notifications/unicode_text.h"

namespace Veltra::Demo {

using NativeTest::AndroidSection;
using NativeTest::Bool;
using NativeTest::ResolveOr;

namespace {

constexpr float kMinTimeout = 5;
// The most one frame may add to the time-out, in seconds. If the application returns after a gap
// of 40 seconds, that frame counts as 0.25.
constexpr double kMaxWatchStep = 0.25;
constexpr const char* kNotInitialized = "Veltra SDK is not initialized yet.";

// A float as invariant text parses it: white space around it, a sign, a point and an exponent,
// no group separators.
std::optional<float> ParseInvariantFloat(std::string_view text) {
    // The trimmed string must outlive body, which is only a view into it. Trimming is needed
    // because std::from_chars does not skip leading white space.
    const std::string trimmed = Trim(text);
    std::string_view body = trimmed;
    // std::from_chars accepts a minus sign but no plus sign, so "+4.99" needs its sign removed
    // first.
    if (!body.empty() && body.front() == '+') {
        body.remove_prefix(1);
    }
    if (body.empty() || body.find(',') != std::string_view::npos) {
        return std::nullopt;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // The whole text must be used up. "4.99 USD" stops at the space and is rejected instead of
    // being read as 4.99; a value out of range for float is rejected as well.
    if (error != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void NativeSdkTestPanel::CreateTest() {
    TestManager* manager = TestManager::Instance();
    // Without a manager or a panel nothing is built and resultInfo stays null. AppendResult allows
    // for that and still fills the log.
    mPanel = manager != nullptr ? manager->CreateTest(std::string(Title), true) : nullptr;
    if (mPanel == nullptr) {
        return;
    }
    resultInfo = mPanel->AddInfoRow("Results", "Ready");
    // Pairs a label with a member function, so one loop can bind all buttons. A new check needs a
    // public or private method without parameters that returns void, and an entry in the table
    // below.
    struct Button {
        const char* label;
        void (NativeSdkTestPanel::*run)();
    };
    struct RowSpec {
        const char* title;
        std::vector<Button> buttons;
    };
    const RowSpec rows[] = {
        {"SDK Status", {{"Check", &NativeSdkTestPanel::TestSdkStatus}}},
        {"User ID", {{"Read", &NativeSdkTestPanel::TestUserId}}},
        {"Rewarded Ad", {{"Show", &NativeSdkTestPanel::TestRewardedAd}}},
        {"Interstitial Ad", {{"Show", &NativeSdkTestPanel::TestInterstitialAd}}},
        {"Banner Ad",
         {{"Show", &NativeSdkTestPanel::TestShowBanner},
          {"Hide", &NativeSdkTestPanel::TestHideBanner}}},
        {"Ad Privacy",
         {{"Allow", &NativeSdkTestPanel::AllowAdDataSharing},
          {"Deny", &NativeSdkTestPanel::DenyAdDataSharing}}},
        {"MAX Diagnostics", {{"Show", &NativeSdkTestPanel::ShowMaxMediationDebugger}}},
        {"Product",
         {{"Query", &NativeSdkTestPanel::TestProductQuery},
          {"Purchase", &NativeSdkTestPanel::TestPurchase}}},
        {"Purchases", {{"Restore", &NativeSdkTestPanel::TestRestorePurchases}}},
        {"Platform Account",
         {{"Login", &NativeSdkTestPanel::TestPlatformLogin},
          {"Profile", &NativeSdkTestPanel::TestPlatformProfile}}},
        {"Platform Cloud",
         {{"Save", &NativeSdkTestPanel::TestCloudSave},
          {"Load", &NativeSdkTestPanel::TestCloudLoad}}},
        {"Cloud Round Trip", {{"Test", &NativeSdkTestPanel::TestCloudRoundTrip}}},
        {"Analytics", {{"Log", &NativeSdkTestPanel::TestAnalyticsEvent}}},
        {"In-App Review", {{"Show", &NativeSdkTestPanel::TestReview}}},
        {"Local Notification",
         {{"Schedule", &NativeSdkTestPanel::TestScheduleNotification},
          {"Cancel", &NativeSdkTestPanel::TestCancelNotification}}},
        {"All Notifications", {{"Cancel", &NativeSdkTestPanel::TestCancelAllNotifications}}},
        {"Test Control",
         {{"Cancel", &NativeSdkTestPanel::CancelActiveTest},
          {"Clear", &NativeSdkTestPanel::ClearResults}}},
    };
    // Buttons hold the panel weakly: they neither keep it alive nor call into it after it is gone.
    std::weak_ptr<NativeSdkTestPanel> weak = WeakAs<NativeSdkTestPanel>();
    for (const RowSpec& spec : rows) {
        ControlRow* row = mPanel->AddControlRow(spec.title);
        // A row that could not be made is skipped, and the rest of the panel is still built.
        if (row == nullptr) {
            continue;
        }
        for (const Button& button : spec.buttons) {
            // The member pointer is copied into the handler. The table is a local of CreateTest,
            // so capturing the button by reference would dangle by the time it is pressed.
            row->AddButton(button.label, [weak, run = button.run] {
                if (auto self = weak.lock(); self && !self->Deaf()) {
                    ((*self).*run)();
                }
            });
        }
    }
    // Comes after the result row exists, so this line replaces its initial "Ready" text.
    AppendResult("INFO", "Panel", "Ready. Run platform UI and payment tests manually on a device.");
}

// The log

void NativeSdkTestPanel::AppendResult(const std::string& status, const std::string& operationName,
                                      const std::string& detail) {
    // Line breaks become spaces so that one result stays one log line; a "\r\n" pair leaves two
    // spaces.
    std::string line = detail;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    // Length is counted in UTF-16 units, not bytes, so text outside ASCII is not cut earlier than
    // its character count suggests. A cut detail has up to 220 units plus three dots.
    if (Utf16Length(line) > MaxDetailLength) {
        line = Utf16Prefix(line, MaxDetailLength) + "...";
    }
    // The offset is looked up for this very moment and added to UTC, so the stamp shows local
    // time.
    const base::Clock& clock = GetScene().Clock();
    const base::Ticks now = clock.UtcNow();
    std::string entry = fmt::format("[{}] {} {}: {}", ClockText(now + clock.LocalOffset(now)),
                                    status, operationName, line);
    // The log gets its copy before the entry is shortened for the panel row, so ResultLines keeps
    // the longer text.
    resultLines.push_back(entry);
    // The oldest line goes first: with a limit of 8, the ninth result pushes out the first.
    while (resultLines.size() > MaxResultLines) {
        resultLines.erase(resultLines.begin());
    }
    if (resultInfo != nullptr) {
        // This limit applies to the whole entry, with time, status and name, so the row usually
        // shows less of the detail than the log does.
        if (Utf16Length(entry) > MaxPanelLineLength) {
            entry = Utf16Prefix(entry, MaxPanelLineLength) + "...";
        }
        resultInfo->SetContent(entry);
    }
}

// Gate for checks that do not claim an operation. It logs the FAIL itself, so a caller only has to
// return on false.
bool NativeSdkTestPanel::RequireInitialized(const std::string& operationName) {
    if (Vlt::IsInitialized()) {
        return true;
    }
    AppendResult("FAIL", operationName, kNotInitialized);
    return false;
}

// Claims the one operation slot and returns its number, or logs a FAIL and returns 0. Nothing is
// queued: a check refused here has to be started again by hand. A caller that gets a number must
// see that the operation ends, or the slot stays taken until the time-out.
std::int32_t NativeSdkTestPanel::StartAsyncTest(const std::string& operationName, double timeout) {
    // A non-empty name is the mark of a running check, so operationName must not be empty. With an
    // empty one the slot would look free and the result would be dropped.
    if (!activeOperationName.empty()) {
        AppendResult("FAIL", operationName, "Another test is running: " + activeOperationName);
        return 0;
    }
    if (!Vlt::IsInitialized()) {
        AppendResult("FAIL", operationName, kNotInitialized);
        return 0;
    }
    activeOperationName = operationName;
    // Raised before the time-out routine is created, so that routine carries the new number. The
    // first operation gets 1, which leaves 0 free to mean refusal.
    ++operationSequence;
    AppendResult("RUN", operationName, "Waiting for callback...");
    // Zero or a negative value selects the default, so the watch always has some time to run.
    if (timeout <= 0) {
        timeout = DefaultTimeout();
    }
    // The routine id is kept so that an earlier result can stop the watch.
    timeoutRoutine = StartRoutine(TimeoutOperation(operationSequence, static_cast<float>(timeout)));
    return operationSequence;
}

void NativeSdkTestPanel::FinishAsyncTest(std::int32_t operationId, bool success,
                                         const std::string& detail) {
    // Drops answers that come twice, after the time-out or after a cancel, and those of an older
    // check while a newer one runs.
    if (!IsOperationActive(operationId)) {
        return;
    }
    // Takes the name and frees the slot in one step. The saved copy is needed for the log line,
    // since activeOperationName is empty from here on.
    const std::string name = std::exchange(activeOperationName, {});
    StopTimeout();
    AppendResult(success ? "PASS" : "FAIL", name, detail);
}

bool NativeSdkTestPanel::IsOperationActive(std::int32_t operationId) const {
    // Both parts are needed. After operation 3 finishes the number is still 3, and only the empty
    // name shows that it ended. Once operation 4 runs the name is filled again, and only the
    // number shows that a late answer belongs to 3.
    return operationId == operationSequence && !activeOperationName.empty();
}

// Counts frame time until the limit and then fails the check, unless it has ended before. Unscaled
// time is used, so a changed game time scale does not stretch or freeze the wait. Because of the
// step cap, the real wait can be longer than the given seconds.
base::Routine NativeSdkTestPanel::TimeoutOperation(std::int32_t operationId, float seconds) {
    double elapsed = 0;
    while (elapsed < seconds) {
        co_await base::NextFrame{};
        // The check may have ended while this routine was suspended, so its number is tested after
        // each resume and before more time is added.
        if (!IsOperationActive(operationId)) {
            co_return;
        }
        // Time behind a native dialog, with the application suspended, counts for little.
        elapsed += std::min(GetScene().UnscaledDeltaTime(), kMaxWatchStep);
    }
    if (!IsOperationActive(operationId)) {
        co_return;
    }
    const std::string name = std::exchange(activeOperationName, {});
    // Only forgets the stored id. StopTimeout would ask to stop the routine that is running at
    // this moment, before it has written its FAIL line.
    timeoutRoutine.reset();
    AppendResult("FAIL", name, fmt::format("Timed out after {:.0f} seconds.", seconds));
}

void NativeSdkTestPanel::StopTimeout() {
    // The id is cleared after stopping, so calling this again, or with no watch running, does
    // nothing.
    if (timeoutRoutine) {
        StopRoutine(*timeoutRoutine);
        timeoutRoutine.reset();
    }
}

void NativeSdkTestPanel::CancelActiveTest() {
    if (activeOperationName.empty()) {
        AppendResult("INFO", "Cancel", "No asynchronous test is running.");
        return;
    }
    // Makes the cancelled number stale at once. Cancelling operation 3 moves the counter to 4, the
    // next check gets 5, and late callbacks carrying 3 can match neither.
    ++operationSequence;
    const std::string name = std::exchange(activeOperationName, {});
    StopTimeout();
    AppendResult("INFO", name,
                 "Future callbacks will be ignored; native UI or requests may continue.");
}

void NativeSdkTestPanel::ClearResults() {
    // Touches the log and the row only. A running check keeps its slot and its time-out, and its
    // result appears as the first new line.
    resultLines.clear();
    if (resultInfo != nullptr) {
        resultInfo->SetContent("Results cleared.");
    }
}

double NativeSdkTestPanel::DefaultTimeout() const {
    // A setting of 2 gives 5 seconds; the default 60 is used as it is.
    return std::max(kMinTimeout, timeoutSeconds);
}

// Binds a check to its operation number. The returned function can be copied into several
// callbacks and called more than once, because FinishAsyncTest accepts only the first call. The
// weak reference lets the panel be destroyed while a native request is pending.
std::function<void(bool, const std::string&)> NativeSdkTestPanel::Finisher(
    std::int32_t operationId) {
    std::weak_ptr<NativeSdkTestPanel> weak = WeakAs<NativeSdkTestPanel>();
    return [weak, operationId](bool success, const std::string& detail) {
        if (auto self = weak.lock(); self && !self->Deaf()) {
            self->FinishAsyncTest(operationId, success, detail);
        }
    };
}

// Resolvers

std::string NativeSdkTestPanel::ResolveProductId() const {
    // The setting wins. Otherwise the first product with a non-blank id in the Android section is
    // taken, with no look at the current player. An empty result tells the product checks to fail
    // with kNoProduct.
    if (!IsBlank(testProductId)) {
        return Trim(testProductId);
    }
    if (const NativeData* android = AndroidSection()) {
        for (const auto& product : android->ProductList) {
            if (!IsBlank(product.productId)) {
                return Trim(product.productId);
            }
        }
    }
    return {};
}

float NativeSdkTestPanel::ResolveProductPrice() const {
    // Only a positive setting overrides the configured price; the default 0 means "look it up".
    if (testProductPrice > 0) {
        return testProductPrice;
    }
    const std::string id = ResolveProductId();
    if (const NativeData* android = AndroidSection()) {
        for (const auto& product : android->ProductList) {
            if (product.productId != id) {
                continue;
            }
            // An entry whose price does not parse is passed over, and a later entry with the same
            // id may still supply one. A configured "4.99" yields 4.99.
            if (auto price = ParseInvariantFloat(product.usdPrice)) {
                return *price;
            }
        }
    }
    // No price was found. The purchase check does not stop on this and passes the 0 on.
    return 0;
}

std::string NativeSdkTestPanel::ResolveCloudSlot() const {
    // Save, Load and the round trip share this slot, so a round trip replaces what the Save button
    // stored there.
    return ResolveOr(cloudSlotName, "sdk_test");
}

std::string NativeSdkTestPanel::ResolveNotificationId() const {
    // Scheduling and cancelling both resolve the id here, which keeps them on the same
    // notification.
    return ResolveOr(notificationId, "sdk_test_reminder");
}

std::string NativeSdkTestPanel::RewardLabel() const {
    return ResolveOr(rewardSceneLabel, "sdk_test");
}

std::string NativeSdkTestPanel::PlatformServiceName() {
    switch (CurrentPlayer()) {
        case PlayerPlatform::Android:
            return "Google Play Games";
        case PlayerPlatform::IPhone:
            return "Game Center";
        case PlayerPlatform::Editor:
            break;
    }
    return "Platform account";
}

// Returns the value as a JSON string with its surrounding quotes, so the caller must not add its
// own. {"a":1} becomes "{\"a\":1}". Working on one input character at a time keeps the added
// backslashes from being escaped again.
std::string NativeSdkTestPanel::EscapeJsonString(const std::string& value) {
    std::string out = "\"";
    for (const char c : value) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                // UTF-8 sequences pass through byte by byte and stay intact.
                out += c;
        }
    }
    return out + "\"";
}

// Platform routing

void NativeSdkTestPanel::LoginPlatform(LoginDone callback) {
    // Every route reports through the callback. In the editor it runs before this method returns,
    // which works because callers claim their operation before they call; a round trip there fails
    // at once at its login step.
    switch (CurrentPlayer()) {
        case PlayerPlatform::Android:
            Vlt::GoogleLogin([callback](const GoogleLoginResult& result) {
                if (!result.Success) {
                    callback(false, result.Message);
                    return;
                }
                callback(true, "service=Google Play Games, userId=" + result.UserId +
                                   ", userName=" + result.UserName + ", title=" + result.Title +
                                   ", email=" + result.Email);
            });
            return;
        case PlayerPlatform::IPhone:
            Vlt::GameCenterLogin([callback](const GameCenterLoginResult& result) {
                if (!result.Success) {
                    callback(false, result.Message);
                    return;
                }
                // A sign-in that succeeded is reported as such, with empty fields when the host
                // sent no profile.
                const GameCenterPlayerProfile p =
                    result.Profile.value_or(GameCenterPlayerProfile{});
                // The avatar is reduced to whether one is present, which keeps a data URI from
                // filling the limited detail text.
                callback(true, fmt::format("service=Game Center, playerId={}, teamPlayerId={}, "
                                           "userName={}, avatarDataUri={}, email={}",
                                           p.PlayerId, p.TeamPlayerId, p.UserName,
                                           Bool(!p.AvatarUrl.empty()), p.Email));
            });
            return;
        case PlayerPlatform::Editor:
            break;
    }
    callback(false, "Platform login is only available in an Android or iOS player.");
}

void NativeSdkTestPanel::SavePlatformCloud(const std::string& slotName, const std::string& data,
                                           SaveDone callback) {
    // The two services have separate result types; both are reduced to the SaveDone arguments, so
    // callers need no platform code. The slot passed on is the one in the result, and only the
    // editor route returns the requested name.
    switch (CurrentPlayer()) {
        case PlayerPlatform::Android:
            Vlt::SaveGoogleCloud(
                slotName, data,
                [callback](const GoogleCloudSaveResult& result) {
                    callback(result.Success, result.SlotName, result.Message);
                },
                "Veltra SDK test save");
            return;
        case PlayerPlatform::IPhone:
            Vlt::SaveGameCenterCloud(
                slotName, data,
                [callback](const GameCenterCloudSaveResult& result) {
                    callback(result.Success, result.SlotName, result.Message);
                },
                "Veltra SDK test save");
            return;
        case PlayerPlatform::Editor:
            break;
    }
    callback(false, slotName, "Platform cloud save is only available in an Android or iOS player.");
}

void NativeSdkTestPanel::LoadPlatformCloud(const std::string& slotName, LoadDone callback) {
    // Result data is passed on even when the load failed, so a callback has to test success before
    // it uses the data. The editor route passes an empty string.
    switch (CurrentPlayer()) {
        case PlayerPlatform::Android:
            Vlt::LoadGoogleCloud(slotName, [callback](const GoogleCloudLoadResult& result) {
                callback(result.Success, result.SlotName, result.Data, result.Message);
            });
            return;
        case PlayerPlatform::IPhone:
            Vlt::LoadGameCenterCloud(slotName, [callback](const GameCenterCloudLoadResult& result) {
                callback(result.Success, result.SlotName, result.Data, result.Message);
            });
            return;
        case PlayerPlatform::Editor:
            break;
    }
    callback(false, slotName, "",
             "Platform cloud load is only available in an Android or iOS player.");
}

bool NativeSdkTestPanel::TryGetPlatformProfile(std::string& detail) {
    // Reads cached profiles only, so the answer is immediate. detail is filled on every path, with
    // the profile on true and the reason on false, and the caller can log it without a further
    // test.
    switch (CurrentPlayer()) {
        case PlayerPlatform::Android:
            if (const GooglePlayerProfile* profile = Vlt::GetGooglePlayerProfile()) {
                // The fields are copied into text right here, so the cached profile pointer is not
                // kept after the call. Unlike the Game Center branch, this one writes the avatar
                // address out in full.
                detail = "service=Google Play Games, userId=" + profile->UserId +
                         ", userName=" + profile->UserName + ", avatar=" + profile->AvatarUrl;
                return true;
            }
            detail = "Google Play Games profile cache is empty. Run Platform Login first.";
            return false;
        case PlayerPlatform::IPhone:
            if (const GameCenterPlayerProfile* profile = Vlt::GetGameCenterPlayerProfile()) {
                detail = fmt::format(
                    "service=Game Center, playerId={}, teamPlayerId={}, userName={}, "
                    "avatarDataUri={}",
                    profile->PlayerId, profile->TeamPlayerId, profile->UserName,
                    Bool(!profile->AvatarUrl.empty()));
                return true;
            }
            detail = "Game Center profile cache is empty. Run Platform Login first.";
            return false;
        case PlayerPlatform::Editor:
            break;
    }
    detail = "Platform profile is only available in an Android or iOS player.";
    return false;
}

}  // namespace Veltra::Demo
