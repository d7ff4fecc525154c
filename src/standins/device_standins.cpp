/*
 * Plays the device's identifier and the Android bridge. Each bridge call passes through Count,
 * which logs it and may throw in its place; the calls that return a Java object then get one from
 * Make, which keeps a tally of live objects.
 */
#include "standins/device_standins.h"

#include <stdexcept>

namespace standins {

void DevicePlatformStandin::SetUniqueId(std::string id) {
    std::lock_guard guard(mMutex);
    mUniqueId = std::move(id);
}

std::string DevicePlatformStandin::DeviceUniqueIdentifier() {
    std::lock_guard guard(mMutex);
    return mUniqueId;
}

std::vector<std::string> AndroidBridgeStandin::Calls() const {
    std::lock_guard guard(mMutex);
    return mCallLog;
}

void AndroidBridgeStandin::Count(std::string call) {
    std::lock_guard guard(mMutex);
    mCallLog.push_back(std::move(call));
    // The call is logged before this test, so the failing one appears in Calls too. With mFailAt
    // at 2, the first call makes mCalls 1 and passes, the second throws, and the third passes
    // again; 0 never matches.
    if (++mCalls == mFailAt) {
        throw std::runtime_error("java.lang.SecurityException (stand-in)");
    }
}

Veltra::JavaObject AndroidBridgeStandin::Make() {
    ++*mLive;
    // The deleter holds its own share of the counter, so an object released after the bridge is
    // gone still has a valid counter to lower.
    return Veltra::JavaObject(new int(0), [live = mLive](void* object) {
        delete static_cast<int*>(object);
        --*live;
    });
}

Veltra::JavaObject AndroidBridgeStandin::CurrentActivity() {
    Count("currentActivity");
    return Make();
}

Veltra::JavaObject AndroidBridgeStandin::CallObjectMethod(const Veltra::JavaObject& target,
                                                          std::string_view method) {
    Count(std::string(method));
    if (!target) {
        throw std::invalid_argument("null target");
    }
    return Make();
}

std::string AndroidBridgeStandin::CallStaticStringMethod(std::string_view className,
                                                         std::string_view method,
                                                         const Veltra::JavaObject& object,
                                                         std::string_view text) {
    // The log entry carries the text argument: class A, method b and text c give "A.b(c)".
    Count(std::string(className) + "." + std::string(method) + "(" + std::string(text) + ")");
    if (!object) {
        throw std::invalid_argument("null argument");
    }
    return mAndroidId;
}

std::vector<AndroidBridgeStandin::StaticCall> AndroidBridgeStandin::StaticCalls() const {
    std::lock_guard guard(mMutex);
    return mStaticCalls;
}

void AndroidBridgeStandin::CallStaticVoidMethod(std::string_view className, std::string_view method,
                                                const std::vector<Veltra::JavaArg>& args) {
    {
        // The arguments are stored before Count, so a call made to fail is still listed. The lock
        // ends first because Count takes the same mutex, which is not recursive.
        std::lock_guard guard(mMutex);
        mStaticCalls.push_back({std::string(className), std::string(method), args});
    }
    Count(std::string(className) + "." + std::string(method) + "(...)");
}

}  // namespace standins
