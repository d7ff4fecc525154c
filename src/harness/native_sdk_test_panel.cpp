#include "harness/native_sdk_test_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <utility>

#include "base/enum_names.h"
#include "base/scheduler.h"
#include "engine/scene/scene.h"
#include "harness/bench_support.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/native_config.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/iaa.h"
#include "sdk/iaa/max_manager.h"
#include "sdk/iap/iap.h"
#include "sdk/notifications/unicode_text.h"
#include "sdk/store_services/google_manager.h"

namespace Veltra::Demo {

namespace {

constexpr float kMinTimeout = 5;
constexpr float kLongTimeout = 180;
constexpr float kRoundTripTimeout = 120;
constexpr double kMaxWatchStep = 0.25;
constexpr std::int32_t kMinNotificationDelay = 5;
constexpr const char* kNotInitialized = "Veltra SDK is not initialized yet.";
constexpr const char* kNoProduct = "No test product ID or configured product was found.";

std::string Bool(bool value) {
    return value ? "True" : "False";
}

std::string ResolveOr(const std::string& value, const char* fallback) {
    return IsBlank(value) ? std::string(fallback) : Trim(value);
}

// A float as invariant text parses it: white space around it, a sign, a point and an exponent,
// no group separators.
std::optional<float> ParseInvariantFloat(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view body = trimmed;
    if (!body.empty() && body.front() == '+') {
        body.remove_prefix(1);
    }
    if (body.empty() || body.find(',') != std::string_view::npos) {
        return std::nullopt;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return value;
}

const NativeData* AndroidSection() {
    NativeConfig* config = NativeConfig::Instance();
    return config != nullptr ? &config->androidData : nullptr;
}

}  // namespace

void NativeSdkTestPanel::CreateTest() {
    TestManager* manager = TestManager::Instance();
    mPanel = manager != nullptr ? manager->CreateTest(std::string(Title), true) : nullptr;
    if (mPanel == nullptr) {
        return;
    }
    resultInfo = mPanel->AddInfoRow("Results", "Ready");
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
    std::weak_ptr<NativeSdkTestPanel> weak = WeakAs<NativeSdkTestPanel>();
    for (const RowSpec& spec : rows) {
        ControlRow* row = mPanel->AddControlRow(spec.title);
        if (row == nullptr) {
            continue;
        }
        for (const Button& button : spec.buttons) {
            row->AddButton(button.label, [weak, run = button.run] {
                if (auto self = weak.lock(); self && !self->Deaf()) {
                    ((*self).*run)();
                }
            });
        }
    }
    AppendResult("INFO", "Panel", "Ready. Run platform UI and payment tests manually on a device.");
}

// The log

void NativeSdkTestPanel::AppendResult(const std::string& status, const std::string& operationName,
                                      const std::string& detail) {
    std::string line = detail;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    if (Utf16Length(line) > MaxDetailLength) {
        line = Utf16Prefix(line, MaxDetailLength) + "...";
    }
    const base::Clock& clock = GetScene().Clock();
    const base::Ticks now = clock.UtcNow();
    std::string entry = fmt::format("[{}] {} {}: {}", ClockText(now + clock.LocalOffset(now)),
                                    status, operationName, line);
    resultLines.push_back(entry);
    while (resultLines.size() > MaxResultLines) {
        resultLines.erase(resultLines.begin());
    }
    if (resultInfo != nullptr) {
        if (Utf16Length(entry) > MaxPanelLineLength) {
            entry = Utf16Prefix(entry, MaxPanelLineLength) + "...";
        }
        resultInfo->SetContent(entry);
    }
}

bool NativeSdkTestPanel::RequireInitialized(const std::string& operationName) {
    if (Vlt::IsInitialized()) {
        return true;
    }
    AppendResult("FAIL", operationName, kNotInitialized);
    return false;
}

std::int32_t NativeSdkTestPanel::StartAsyncTest(const std::string& operationName, double timeout) {
    if (!activeOperationName.empty()) {
        AppendResult("FAIL", operationName, "Another test is running: " + activeOperationName);
        return 0;
    }
    if (!Vlt::IsInitialized()) {
        AppendResult("FAIL", operationName, kNotInitialized);
        return 0;
    }
    activeOperationName = operationName;
    ++operationSequence;
    AppendResult("RUN", operationName, "Waiting for callback...");
    if (timeout <= 0) {
        timeout = DefaultTimeout();
    }
    timeoutRoutine = StartRoutine(TimeoutOperation(operationSequence, static_cast<float>(timeout)));
    return operationSequence;
}

void NativeSdkTestPanel::FinishAsyncTest(std::int32_t operationId, bool success,
                                         const std::string& detail) {
    if (!IsOperationActive(operationId)) {
        return;
    }
    const std::string name = std::exchange(activeOperationName, {});
    StopTimeout();
    AppendResult(success ? "PASS" : "FAIL", name, detail);
}

bool NativeSdkTestPanel::IsOperationActive(std::int32_t operationId) const {
    return operationId == operationSequence && !activeOperationName.empty();
}

base::Routine NativeSdkTestPanel::TimeoutOperation(std::int32_t operationId, float seconds) {
    double elapsed = 0;
    while (elapsed < seconds) {
        co_await base::NextFrame{};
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
    timeoutRoutine.reset();
    AppendResult("FAIL", name, fmt::format("Timed out after {:.0f} seconds.", seconds));
}

void NativeSdkTestPanel::StopTimeout() {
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
    ++operationSequence;
    const std::string name = std::exchange(activeOperationName, {});
    StopTimeout();
    AppendResult("INFO", name,
                 "Future callbacks will be ignored; native UI or requests may continue.");
}

void NativeSdkTestPanel::ClearResults() {
    resultLines.clear();
    if (resultInfo != nullptr) {
        resultInfo->SetContent("Results cleared.");
    }
}

double NativeSdkTestPanel::DefaultTimeout() const {
    return std::max(kMinTimeout, timeoutSeconds);
}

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
    if (testProductPrice > 0) {
        return testProductPrice;
    }
    const std::string id = ResolveProductId();
    if (const NativeData* android = AndroidSection()) {
        for (const auto& product : android->ProductList) {
            if (product.productId != id) {
                continue;
            }
            if (auto price = ParseInvariantFloat(product.usdPrice)) {
                return *price;
            }
        }
    }
    return 0;
}

std::string NativeSdkTestPanel::ResolveCloudSlot() const {
    return ResolveOr(cloudSlotName, "sdk_test");
}

std::string NativeSdkTestPanel::ResolveNotificationId() const {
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
                out += c;
        }
    }
    return out + "\"";
}

// Platform routing

void NativeSdkTestPanel::LoginPlatform(LoginDone callback) {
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
    switch (CurrentPlayer()) {
        case PlayerPlatform::Android:
            if (const GooglePlayerProfile* profile = Vlt::GetGooglePlayerProfile()) {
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

// The checks

void NativeSdkTestPanel::TestSdkStatus() {
    const bool initialized = Vlt::IsInitialized();
    const RuntimeOS os = Vlt::OS();
    const PlayerPlatform player = CurrentPlayer();
    const bool matches =
        (player == PlayerPlatform::Android && os == RuntimeOS::Android) ||
        (player == PlayerPlatform::IPhone && os == RuntimeOS::Ios) ||
        (player == PlayerPlatform::Editor && (os == RuntimeOS::Mac || os == RuntimeOS::Windows));
    const NativeData* android = AndroidSection();
    const std::string detail =
        fmt::format("initialized={}, platform={}, sdkOS={}, appId={}, ", Bool(initialized),
                    PlayerPlatformName(player), base::EnumName(os),
                    android != nullptr ? android->applicationIdentifier : std::string()) +
        fmt::format("maxInitialized={}, consent={}, doNotSell={}",
                    Bool(MaxManager::IsInitialized()), Bool(MaxManager::HasUserConsent()),
                    Bool(MaxManager::DoNotSell()));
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
    const std::int32_t id =
        StartAsyncTest("Rewarded Ad", std::max<double>(timeoutSeconds, kLongTimeout));
    if (id == 0) {
        return;
    }
    auto finish = Finisher(id);
    IAA::IAA::ShowRewardedVideoAd(
        [finish](bool ended) {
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
    IAA::IAA::ShowInterstitialAd([finish] { finish(true, "Close callback received."); },
                                 [finish] { finish(false, "Show error callback received."); },
                                 std::string("sdk_test"));
}

void NativeSdkTestPanel::TestShowBanner() {
    if (!RequireInitialized("Banner Show")) {
        return;
    }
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
    if (productId.empty()) {
        FinishAsyncTest(id, false, kNoProduct);
        return;
    }
    auto finish = Finisher(id);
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
    StartRoutine(PurchaseRoutine(id, std::move(productId)));
}

base::Routine NativeSdkTestPanel::PurchaseRoutine(std::int32_t operationId, std::string productId) {
    std::weak_ptr<NativeSdkTestPanel> weak = WeakAs<NativeSdkTestPanel>();
    auto finish = Finisher(operationId);
    base::Routine purchase = IAP::IAP::PurchaseProduct(
        productId, ResolveProductPrice(), "sdk_test", false,
        [weak, operationId](std::string paid) {
            if (auto self = weak.lock(); self && self->IsOperationActive(operationId)) {
                self->AppendResult("INFO", "Payment", "Payment callback: productId=" + paid);
            }
        },
        [finish](std::string bought) { finish(true, "Purchase succeeded: productId=" + bought); },
        [finish](IAP::ErrCode code) {
            finish(false, fmt::format("Purchase failed: errorCode={}", base::EnumName(code)));
        });
    co_await std::move(purchase);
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
    LoginPlatform(Finisher(id));
}

void NativeSdkTestPanel::TestPlatformProfile() {
    if (!RequireInitialized("Platform Profile")) {
        return;
    }
    std::string detail;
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
            finish(ok, ok ? "service=" + PlatformServiceName() + ", slot=" + slot + ", data=" + data
                          : message);
        });
}

void NativeSdkTestPanel::TestCloudRoundTrip() {
    const std::int32_t id =
        StartAsyncTest("Cloud Round Trip", std::max<double>(timeoutSeconds, kRoundTripTimeout));
    if (id == 0) {
        return;
    }
    const std::string slot = ResolveCloudSlot();
    const std::string payload =
        fmt::format(R"({{"sdkTestId":"{}-{}","data":{}}})",
                    RoundTripUtcText(GetScene().Clock().UtcNow()), id, EscapeJsonString(cloudData));
    std::weak_ptr<NativeSdkTestPanel> weak = WeakAs<NativeSdkTestPanel>();
    auto active = [weak, id] {
        auto self = weak.lock();
        return self && !self->Deaf() && self->IsOperationActive(id);
    };
    auto finish = Finisher(id);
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
    Vlt::CancelAllLocalNotifications([finish](const LocalNotificationResult& result) {
        finish(result.Success,
               result.Success ? "All SDK notifications were cancelled." : result.Message);
    });
}

}  // namespace Veltra::Demo
