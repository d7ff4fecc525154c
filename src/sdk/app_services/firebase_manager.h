#pragma once
// The wrapper of the outside app-services suite. Start-up asks the suite to check its
// dependencies and continues on the main thread with the answer: when all is available it keeps
// the default application, makes uncaught exceptions fatal in crash reports, subscribes to push
// messaging and installs the app-integrity provider. A failed check leaves all of that unset and
// the rest of the SDK runs on. Main thread only.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Veltra {

enum class DependencyCheckResult;

class FirebaseManager {
public:
    static constexpr std::string_view Tag = "[FirebaseManager]";

    static void Init();
    static void InitCrashlytics();
    static void InitMessaging();
    static void AppCheck();
    // An analytics event through the suite; nothing when no suite is installed. Throws what the
    // suite throws. Any thread.
    static void LogEvent(
        const std::string& name,
        const std::vector<std::pair<std::string, std::variant<std::string, double>>>& parameters);

    // The default application's name once started; empty before.
    static std::string app();
    static bool isInitialized();

private:
    static void OnDependenciesChecked(DependencyCheckResult status);
};

}  // namespace Veltra
