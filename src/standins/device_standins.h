#pragma once
// Stand-ins of the device: a network that can be switched off and on, and the Android bridge with
// a chosen Android id that can fail at any call and counts the Java objects it has handed out.

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/core/platform.h"

namespace standins {

class DevicePlatformStandin final : public Veltra::DevicePlatform {
public:
    explicit DevicePlatformStandin(std::string uniqueId = "standin-device-0001")
        : mUniqueId(std::move(uniqueId)) {}

    void SetReachable(bool reachable) { mReachable = reachable; }
    void SetUniqueId(std::string id);

    bool IsNetworkReachable() const override { return mReachable; }
    std::string DeviceUniqueIdentifier() override;

private:
    std::atomic<bool> mReachable{true};
    std::mutex mMutex;
    std::string mUniqueId;
};

class AndroidBridgeStandin final : public Veltra::AndroidBridge {
public:
    explicit AndroidBridgeStandin(std::string androidId = "5f3a9c0e7b21d846")
        : mAndroidId(std::move(androidId)) {}

    // The call (counted from 1) that throws; 0 for none.
    void FailAtCall(int call) { mFailAt = call; }
    // Java objects handed out and not yet released.
    int LiveObjects() const { return *mLive; }
    std::vector<std::string> Calls() const;
    // The static calls without an answer, with their arguments.
    struct StaticCall {
        std::string className;
        std::string method;
        std::vector<Veltra::JavaArg> args;
    };
    std::vector<StaticCall> StaticCalls() const;

    Veltra::JavaObject CurrentActivity() override;
    Veltra::JavaObject CallObjectMethod(const Veltra::JavaObject& target,
                                        std::string_view method) override;
    std::string CallStaticStringMethod(std::string_view className, std::string_view method,
                                       const Veltra::JavaObject& object,
                                       std::string_view text) override;
    void CallStaticVoidMethod(std::string_view className, std::string_view method,
                              const std::vector<Veltra::JavaArg>& args) override;

private:
    void Count(std::string call);
    Veltra::JavaObject Make();

    std::string mAndroidId;
    int mFailAt = 0;
    int mCalls = 0;
    std::shared_ptr<std::atomic<int>> mLive = std::make_shared<std::atomic<int>>(0);
    mutable std::mutex mMutex;
    std::vector<std::string> mCallLog;
    std::vector<StaticCall> mStaticCalls;
};

}  // namespace standins
