// The panel's checks, one a button: the SDK's state and user, advertisements, purchases,
// platform sign-in, profile and cloud, analytics, the review prompt and local notifications.

#include "harness/native_sdk_test_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "base/enum_names.h"
#include "base/scheduler.h"
#include "engine/scene/scene.h"
#include "harness/bench_support.h"
#include "harness/native_sdk_test_support.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/native_config.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/iaa.h"
#include "sdk/iaa/max_manager.h"
#include "sdk/iap/iap.h"
#include "sdk/store_services/google_manager.h"

namespace Veltra::Demo {

using NativeTest::AndroidSection;
using NativeTest::Bool;
using NativeTest::ResolveOr;

namespace {

// Lower limit for the checks that wait on a person, the rewarded ad and the purchase. It is
// combined with timeoutSeconds through std::max, so the default 60 becomes 180 while a setting of
// 300 stays 300.
constexpr float kLongTimeout = 180;
// One time-out covers the login, the save and the load together, so the round trip gets a higher
// floor than a single cloud call.
constexpr float kRoundTripTimeout = 120;
// In seconds. Shorter delays, zero and negative ones included, are raised to this value when the
// fire time is computed.
constexpr std::int32_t kMinNotificationDelay = 5;
constexpr const char* kNoProduct = "No test product ID or configured product was found.";

}  // namespace

// Does not go through RequireInitialized: an SDK that is not up is itself a result here, and the
// FAIL line still carries all the other values.
void NativeSdkTestPanel::TestSdkStatus() {
    const bool initialized = Vlt::IsInitialized();
    const RuntimeOS os = Vlt::OS();
    const PlayerPlatform player = CurrentPlayer();
    // The player and the SDK must agree on the platform. The editor accepts either desktop system,
    // so Editor with Mac matches, while Editor with Android does not and turns the check into a
    // FAIL.
    const bool matches =
        (player == PlayerPlatform::Android && os == RuntimeOS::Android) ||
        (player == PlayerPlatform::IPhone && os == RuntimeOS::Ios) ||
        (player == PlayerPlatform::Editor && (os == RuntimeOS::Mac || os == RuntimeOS::Windows));
    const NativeData* android = AndroidSection();
    // AppendResult cuts the detail at MaxDetailLength, so the fields at the end are the first to
    // be lost when the application id is long. A missing Android section leaves appId empty and
    // does not fail the check.
    const std::string detail =
        fmt::format("initialized={}, platform={}, sdkOS={}, appId={}, ", Bool(initialized),
                    PlayerPlatformName(player), base::EnumName(os),
                    android != nullptr ? android->applicationIdentifier : std::string()) +
        fmt::format("maxInitialized={}, consent={}, doNotSell={}",
                    Bool(MaxManager::IsInitialized()), Bool(MaxManager::HasUserConsent()),
                    Bool(MaxManager::DoNotSell()));
    // Only initialization and the platform match decide the verdict. The MAX and privacy values
    // are shown for reading and cannot cause a FAIL.
    AppendResult(initialized && matches ? "PASS" : "FAIL", "SDK Status", detail);
}

void NativeSdkTestPanel::TestUserId() {
    if (!RequireInitialized("User ID")) {
        return;
    }
    const std::string& id = Vlt::UserId();
    if (id.empty()) {
        AppendResult("FAIL", "User ID", "User ID is empty.");
    } else {
        AppendResult("PASS", "User ID", "userId=" + id);
    }
}

void NativeSdkTestPanel::TestRewardedAd() {
    // The wait includes the whole playback, hence the longer floor in place of DefaultTimeout.
    const std::int32_t id =
        StartAsyncTest("Rewarded Ad", std::max<double>(timeoutSeconds, kLongTimeout));
    // Zero means StartAsyncTest refused and has already logged why, so returning quietly is
    // enough. Real operation numbers start at 1. The other waiting checks rely on the same
    // convention.
    if (id == 0) {
        return;
    }
    // Both callbacks below hold a copy of the same finisher. Whichever runs first settles the
    // check, and a later one finds the operation closed and is dropped.
    auto finish = Finisher(id);
    IAA::IAA::ShowRewardedVideoAd(
        [finish](bool ended) {
            // The close callback alone is not a pass: an ad closed early arrives here with ended
            // false and is logged as a FAIL.
            finish(ended, ended ? "Playback completed and reward callback received."
                                : "Ad closed before completion.");
        },
        [finish](std::int32_t code) {
            finish(false, fmt::format("Show failed. errorCode={}", code));
        },
        RewardLabel(), std::nullopt, true);
}

void NativeSdkTestPanel::TestInterstitialAd() {
    const std::int32_t id = StartAsyncTest("Interstitial Ad", DefaultTimeout());
    if (id == 0) {
        return;
    }
    auto finish = Finisher(id);
    // PASS is tied to the close callback, so the check stays in the running state for as long as
    // the ad is open, up to the time-out.
    IAA::IAA::ShowInterstitialAd([finish] { finish(true, "Close callback received."); },
                                 [finish] { finish(false, "Show error callback received."); },
                                 std::string("sdk_test"));
}

void NativeSdkTestPanel::TestShowBanner() {
    if (!RequireInitialized("Banner Show")) {
        return;
    }
    // The banner calls take no callback here, so they claim no operation and can be used while a
    // waiting check is running. The result is INFO because there is nothing to judge.
    IAA::IAA::ShowBannerAd(IAA::BannerAdSize::MaxSizeBanner);
    AppendResult("INFO", "Banner Show",
                 "Show request sent. This is not proof that a banner rendered.");
}

void NativeSdkTestPanel::TestHideBanner() {
    if (!RequireInitialized("Banner Hide")) {
        return;
    }
    IAA::IAA::HideBannerAd();
    AppendResult("INFO", "Banner Hide", "Hide request sent. Confirm the rendered banner is gone.");
}

void NativeSdkTestPanel::AllowAdDataSharing() {
    // The arguments are user consent and Do Not Sell, in that order; the Deny button passes the
    // opposite pair. Neither button asks for an initialized SDK first.
    MaxManager::SetPrivacyConsent(true, false);
    AppendResult("INFO", "Ad Privacy", "User consent enabled and Do Not Sell disabled.");
}

void NativeSdkTestPanel::DenyAdDataSharing() {
    MaxManager::SetPrivacyConsent(false, true);
    AppendResult("INFO", "Ad Privacy", "User consent disabled and Do Not Sell enabled.");
}

void NativeSdkTestPanel::ShowMaxMediationDebugger() {
    if (!RequireInitialized("MAX Diagnostics")) {
        return;
    }
    MaxManager::ShowMediationDebugger();
    AppendResult("INFO", "MAX Diagnostics", "Mediation debugger request sent.");
}

void NativeSdkTestPanel::TestProductQuery() {
    const std::int32_t id = StartAsyncTest("Product Query", DefaultTimeout());
    if (id == 0) {
        return;
    }
    const std::string productId = ResolveProductId();
    // The operation is already claimed at this point, so the failure has to go through
    // FinishAsyncTest. A bare return would block every other waiting check until the time-out.
    if (productId.empty()) {
        FinishAsyncTest(id, false, kNoProduct);
        return;
    }
    auto finish = Finisher(id);
    // The product id is captured by value because the answer may come after this method has
    // returned. An empty price string is the only sign of failure this callback carries.
    IAP::IAP::QueryProductPrice(productId, [finish, productId](std::string price) {
        if (price.empty()) {
            finish(false,
                   "productId=" + productId + " returned no store price on the current platform.");
        } else {
            finish(true, "productId=" + productId + ", price=" + price);
        }
    });
}

void NativeSdkTestPanel::TestPurchase() {
    // The player may spend a while in the store's payment dialog, so the longer floor applies here
    // too.
    const std::int32_t id =
        StartAsyncTest("Real Purchase", std::max<double>(timeoutSeconds, kLongTimeout));
    if (id == 0) {
        return;
    }
    std::string productId = ResolveProductId();
    if (productId.empty()) {
        FinishAsyncTest(id, false, kNoProduct);
        return;
    }
    // The id is moved into a by-value parameter, which lives in the coroutine frame. A reference
    // to this local would dangle once the routine is suspended and TestPurchase has returned.
    StartRoutine(PurchaseRoutine(id, std::move(productId)));
}

// Runs one purchase and turns its callbacks into log lines. The payment callback only adds an INFO
// line; the success and error callbacks end the check. If the awaited purchase ends with neither,
// the routine closes the check itself.
base::Routine NativeSdkTestPanel::PurchaseRoutine(std::int32_t operationId, std::string productId) {
    // The callbacks hold a weak reference, so a store answer that is still pending does not keep
    // the panel alive.
    std::weak_ptr<NativeSdkTestPanel> weak = WeakAs<NativeSdkTestPanel>();
    auto finish = Finisher(operationId);
    base::Routine purchase = IAP::IAP::PurchaseProduct(
        productId, ResolveProductPrice(), "sdk_test", false,
        [weak, operationId](std::string paid) {
            // Payment is a step on the way and not the verdict, so it logs directly and leaves the
            // operation open. After a time-out or cancel the number no longer matches an active
            // operation and the line is left out.
            if (auto self = weak.lock(); self && self->IsOperationActive(operationId)) {
                self->AppendResult("INFO", "Payment", "Payment callback: productId=" + paid);
            }
        },
        [finish](std::string bought) { finish(true, "Purchase succeeded: productId=" + bought); },
        [finish](IAP::ErrCode code) {
            finish(false, fmt::format("Purchase failed: errorCode={}", base::EnumName(code)));
        });
    co_await std::move(purchase);
    // When a success or error callback came first, FinishAsyncTest has already cleared the active
    // name and this test is false. It is true only if the purchase ended silently while the check
    // was still waiting.
    if (IsOperationActive(operationId)) {
        FinishAsyncTest(operationId, false,
                        "Purchase coroutine ended without a terminal callback.");
    }
}

void NativeSdkTestPanel::TestRestorePurchases() {
    const std::int32_t id = StartAsyncTest("Restore Purchases", DefaultTimeout());
    if (id == 0) {
        return;
    }
    auto finish = Finisher(id);
    // The callback carries no success flag, so its arrival is the pass, even with a count of 0.
    // The count is read inside the callback, after loading, and not when the button is pressed.
    IAP::IAP::LoadPaidOrders([finish] {
        finish(true, fmt::format("Paid-order callback received. paidOrderCount={}",
                                 IAP::IAP::PaidOrders().size()));
    });
}

void NativeSdkTestPanel::TestPlatformLogin() {
    const std::int32_t id = StartAsyncTest("Platform Login", DefaultTimeout());
    if (id == 0) {
        return;
    }
    // The finisher has the same signature as LoginDone, so the success flag and text from the
    // login become the logged result without a wrapper.
    LoginPlatform(Finisher(id));
}

void NativeSdkTestPanel::TestPlatformProfile() {
    if (!RequireInitialized("Platform Profile")) {
        return;
    }
    std::string detail;
    // Answers at once from the cached profile and starts no sign-in. It therefore fails until a
    // login has filled the cache, and detail then holds the reason.
    const bool ok = TryGetPlatformProfile(detail);
    AppendResult(ok ? "PASS" : "FAIL", "Platform Profile", detail);
}

void NativeSdkTestPanel::TestCloudSave() {
    const std::int32_t id = StartAsyncTest("Cloud Save", DefaultTimeout());
    if (id == 0) {
        return;
    }
    auto finish = Finisher(id);
    SavePlatformCloud(
        ResolveCloudSlot(), cloudData,
        [finish](bool ok, const std::string& slot, const std::string& message) {
            // The slot shown is the one reported back in the result, not the one requested. The
            // message is used only on failure.
            finish(ok, ok ? "service=" + PlatformServiceName() + ", slot=" + slot : message);
        });
}

void NativeSdkTestPanel::TestCloudLoad() {
    const std::int32_t id = StartAsyncTest("Cloud Load", DefaultTimeout());
    if (id == 0) {
        return;
    }
    auto finish = Finisher(id);
    LoadPlatformCloud(
        ResolveCloudSlot(), [finish](bool ok, const std::string& slot, const std::string& data,
                                     const std::string& message) {
            // Any successful load passes, whatever the data is; only the round trip compares
            // contents. Long data is shortened by AppendResult.
            finish(ok, ok ? "service=" + PlatformServiceName() + ", slot=" + slot + ", data=" + data
                          : message);
        });
}

// Chains login, save and load under one operation number and one time-out. Each step starts inside
// the callback of the step before, and the first failure ends the check with a text naming that
// step.
void NativeSdkTestPanel::TestCloudRoundTrip() {
    const std::int32_t id =
        StartAsyncTest("Cloud Round Trip", std::max<double>(timeoutSeconds, kRoundTripTimeout));
    if (id == 0) {
        return;
    }
    // Slot and payload are fixed before the login starts, so a change to the settings during the
    // wait cannot make the save and the load disagree.
    const std::string slot = ResolveCloudSlot();
    // The time and operation number tell this payload apart from data an earlier run left in the
    // slot. cloudData is embedded as an escaped JSON string, not as an object: for operation 3 the
    // default gives "data":"{\"version\":1,...}" after an id ending in -3. Doubled braces in the
    // format are literal ones.
    const std::string payload =
        fmt::format(R"({{"sdkTestId":"{}-{}","data":{}}})",
                    RoundTripUtcText(GetScene().Clock().UtcNow()), id, EscapeJsonString(cloudData));
    std::weak_ptr<NativeSdkTestPanel> weak = WeakAs<NativeSdkTestPanel>();
    // The finisher alone would drop a late result but not stop the chain. This test runs before
    // each further step, so after a cancel or time-out no new save or load is sent.
    auto active = [weak, id] {
        auto self = weak.lock();
        return self && !self->Deaf() && self->IsOperationActive(id);
    };
    auto finish = Finisher(id);
    // The nested callbacks copy the slot, payload, active and finish. The platform helpers are
    // static, so the panel itself is reached only through the weak references inside active and
    // finish.
    LoginPlatform([=](bool loggedIn, const std::string& detail) {
        if (!active()) {
            return;
        }
        if (!loggedIn) {
            finish(false, "Login failed: " + detail);
            return;
        }
        SavePlatformCloud(
            slot, payload, [=](bool saved, const std::string&, const std::string& message) {
                if (!active()) {
                    return;
                }
                if (!saved) {
                    finish(false, "Save failed: " + message);
                    return;
                }
                LoadPlatformCloud(slot, [=](bool loaded, const std::string&,
                                            const std::string& data,
                                            const std::string& loadMessage) {
                    // The comparison is exact, byte for byte: the same JSON with other spacing or
                    // key order counts as a mismatch. No active test is needed here because no
                    // step follows and finish drops a stale result.
                    if (loaded && data == payload) {
                        finish(true,
                               PlatformServiceName() +
                                   " login, save and exact load comparison passed. slot=" + slot);
                    } else {
                        finish(false, "Load failed or data mismatched: " + loadMessage);
                    }
                });
            });
    });
}

void NativeSdkTestPanel::TestAnalyticsEvent() {
    if (!RequireInitialized("Analytics")) {
        return;
    }
    const std::string name = ResolveOr(analyticsEventName, "sdk_test_event");
    // No answer is awaited, so PASS says only that the call was made.
    Analytics::LogEvent(name, 0);
    AppendResult("PASS", "Analytics",
                 "Event queued: " + name + ". Confirm delivery in the analytics backend.");
}

void NativeSdkTestPanel::TestReview() {
    if (!RequireInitialized("In-App Review")) {
        return;
    }
    const std::int32_t id = StartAsyncTest("In-App Review", DefaultTimeout());
    if (id == 0) {
        return;
    }
    StartRoutine(ReviewRoutine(id));
}

// There is no failing branch: the check passes as soon as the awaited request ends. If the
// time-out or a cancel came first, FinishAsyncTest ignores the old number and the running routine
// does no harm to a newer check.
base::Routine NativeSdkTestPanel::ReviewRoutine(std::int32_t operationId) {
    co_await GoogleManager::RequestReview();
    FinishAsyncTest(
        operationId, true,
        "Google Play review flow finished. The API does not report whether the dialog was shown.");
}

void NativeSdkTestPanel::TestScheduleNotification() {
    const std::int32_t id = StartAsyncTest("Schedule Notification", DefaultTimeout());
    if (id == 0) {
        return;
    }
    const base::Clock& clock = GetScene().Clock();
    const base::Ticks now = clock.UtcNow();
    // Fire time in local ticks: UTC now, plus the zone offset, plus the delay. At 12:00:00 UTC
    // with an offset of two hours and the default delay of 10 the result is 14:00:10 local time; a
    // delay of 2 would give 14:00:05. Dropping the offset would shift the time by the whole zone
    // difference.
    const base::Ticks fireTime =
        now + clock.LocalOffset(now) +
        std::max(kMinNotificationDelay, notificationDelaySeconds) * base::kTicksPerSecond;
    auto finish = Finisher(id);
    Vlt::ScheduleLocalNotification(
        ResolveNotificationId(), notificationTitle, notificationBody, fireTime,
        [finish, fireTime](const LocalNotificationResult& result) {
            if (!result.Success) {
                finish(false, result.Message);
                return;
            }
            // The exact flag is reported but not judged, so a notification scheduled inexactly
            // still passes.
            finish(true,
                   fmt::format("id={}, requestedLocalTime={}, ", result.NotificationId,
                               DateTimeText(fireTime)) +
                       fmt::format("exact={}, message={}", Bool(result.Exact), result.Message));
        });
}

void NativeSdkTestPanel::TestCancelNotification() {
    const std::int32_t id = StartAsyncTest("Cancel Notification", DefaultTimeout());
    if (id == 0) {
        return;
    }
    auto finish = Finisher(id);
    // Uses the same resolved id as scheduling, so it addresses the notification of the Schedule
    // button as long as notificationId was not changed in between.
    Vlt::CancelLocalNotification(
        ResolveNotificationId(), [finish](const LocalNotificationResult& result) {
            finish(result.Success,
                   result.Success ? "Cancelled id=" + result.NotificationId : result.Message);
        });
}

void NativeSdkTestPanel::TestCancelAllNotifications() {
    const std::int32_t id = StartAsyncTest("Cancel All Notifications", DefaultTimeout());
    if (id == 0) {
        return;
    }
    auto finish = Finisher(id);
    // Needs no id, so it also covers notifications scheduled under an earlier notificationId.
    Vlt::CancelAllLocalNotifications([finish](const LocalNotificationResult& result) {
        finish(result.Success,
               result.Success ? "All SDK notifications were cancelled." : result.Message);
    });
}

}  // namespace Veltra::Demo
