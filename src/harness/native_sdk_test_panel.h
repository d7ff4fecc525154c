#pragma once
// The device self-test: one button per check of the SDK, each writing PASS, FAIL, INFO or RUN
// lines into a short log whose newest line the "Results" row shows. Checks that wait for a
// callback run one at a time under a time-out; a callback of a check that already ended (by its
// first answer, its time-out or a cancel) is dropped. Listed first in the menu.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/routine.h"
#include "harness/test_frame.h"

namespace Veltra::Demo {

class NativeSdkTestPanel final : public AbstractTest {
public:
    static constexpr std::size_t MaxResultLines = 8;
    static constexpr std::size_t MaxDetailLength = 220;
    static constexpr std::size_t MaxPanelLineLength = 72;
    static constexpr std::string_view Title = "Native SDK Test";

    // Settings; the scene may change them.
    std::string testProductId;
    float testProductPrice = 0;
    std::string rewardSceneLabel = "sdk_test";
    std::string analyticsEventName = "sdk_test_event";
    std::string cloudSlotName = "sdk_test";
    std::string cloudData = R"({"version":1,"source":"sdk-test"})";
    std::string notificationId = "sdk_test_reminder";
    std::string notificationTitle = "Come back and play";
    std::string notificationBody = "Your next reward is ready.";
    std::int32_t notificationDelaySeconds = 10;
    float timeoutSeconds = 60;

    // The checks.
    void TestSdkStatus();
    void TestUserId();
    void TestRewardedAd();
    void TestInterstitialAd();
    void TestShowBanner();
    void TestHideBanner();
    void AllowAdDataSharing();
    void DenyAdDataSharing();
    void ShowMaxMediationDebugger();
    void TestProductQuery();
    void TestPurchase();
    void TestRestorePurchases();
    void TestPlatformLogin();
    void TestPlatformProfile();
    void TestCloudSave();
    void TestCloudLoad();
    void TestCloudRoundTrip();
    void TestAnalyticsEvent();
    void TestReview();
    void TestScheduleNotification();
    void TestCancelNotification();
    void TestCancelAllNotifications();
    void CancelActiveTest();
    void ClearResults();

    // The runner.
    void AppendResult(const std::string& status, const std::string& operationName,
                      const std::string& detail);
    bool RequireInitialized(const std::string& operationName);
    std::int32_t StartAsyncTest(const std::string& operationName, double timeout);
    void FinishAsyncTest(std::int32_t operationId, bool success, const std::string& detail);
    bool IsOperationActive(std::int32_t operationId) const;

    std::string ResolveProductId() const;
    float ResolveProductPrice() const;
    std::string ResolveCloudSlot() const;
    std::string ResolveNotificationId() const;
    static std::string PlatformServiceName();
    static std::string EscapeJsonString(const std::string& value);

    const std::vector<std::string>& ResultLines() const { return resultLines; }
    Panel* GetPanel() const { return mPanel; }
    const std::string& ActiveOperationName() const { return activeOperationName; }
    std::int32_t OperationSequence() const { return operationSequence; }

protected:
    void CreateTest() override;

private:
    using LoginDone = std::function<void(bool success, const std::string& detail)>;
    using SaveDone =
        std::function<void(bool success, const std::string& slot, const std::string& message)>;
    using LoadDone = std::function<void(bool success, const std::string& slot,
                                        const std::string& data, const std::string& message)>;

    static void LoginPlatform(LoginDone callback);
    static void SavePlatformCloud(const std::string& slotName, const std::string& data,
                                  SaveDone callback);
    static void LoadPlatformCloud(const std::string& slotName, LoadDone callback);
    static bool TryGetPlatformProfile(std::string& detail);

    base::Routine TimeoutOperation(std::int32_t operationId, float seconds);
    base::Routine PurchaseRoutine(std::int32_t operationId, std::string productId);
    base::Routine ReviewRoutine(std::int32_t operationId);
    double DefaultTimeout() const;
    std::string RewardLabel() const;
    void StopTimeout();
    // A callback that reports only while its check is the running one.
    std::function<void(bool, const std::string&)> Finisher(std::int32_t operationId);

    std::vector<std::string> resultLines;
    InfoRow* resultInfo = nullptr;
    Panel* mPanel = nullptr;
    std::optional<base::RoutineId> timeoutRoutine;
    std::string activeOperationName;
    std::int32_t operationSequence = 0;
};

}  // namespace Veltra::Demo
