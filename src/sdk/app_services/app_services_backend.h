#pragma once
// The outside app-services suite, as its wrapper FirebaseManager sees it: the dependency check,
// crash reporting, push messaging and the app-integrity provider. A build plugs in the real
// suite; tests and the desktop build plug in the stand-in.
//
// Thread rules: called on the main thread. The suite may answer the dependency check and deliver
// push notices on any thread.

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Veltra {

// The outcome of the dependency check; only Available lets the suite start.
enum class DependencyCheckResult {
    Available,
    Missing,
    Disabled,
    Invalid,
    PermissionDenied,
    Updating,
    Other
};

// A named parameter of an analytics event: text or number.
using AppServicesParameter = std::pair<std::string, std::variant<std::string, double>>;

class AppServicesBackend {
public:
    virtual ~AppServicesBackend() = default;

    // Checks what the suite needs; `done` gets the outcome once, on any thread, or never.
    virtual void CheckDependencies(std::function<void(DependencyCheckResult)> done) = 0;
    // The name of the suite's default application instance.
    virtual std::string DefaultAppName() = 0;
    virtual void SetCrashReportingFatalOnUncaughtException(bool fatal) = 0;
    // The push-messaging notices: a new registration token, a new message from a sender.
    virtual void SubscribeMessaging(std::function<void(const std::string& token)> onToken,
                                    std::function<void(const std::string& from)> onMessage) = 0;
    // Sends an analytics event with its parameters in order; may throw.
    virtual void LogEvent(const std::string& name,
                          const std::vector<AppServicesParameter>& parameters) = 0;
    // Installs the platform's app-integrity provider as the suite's app-check provider.
    virtual void InstallAppIntegrityProvider() = 0;
};

}  // namespace Veltra
