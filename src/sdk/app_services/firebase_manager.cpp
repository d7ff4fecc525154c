/*
 * Starts the app-services suite in two stages: Init requests the dependency check, and the answer,
 * which may come on any thread, is queued to the main thread, where OnDependenciesChecked runs the
 * start steps in order. The application name and the started flag are kept in the runtime's state,
 * while the suite comes from the runtime's environment and may be null, so each use tests it
 * first. LogEvent does not look at the started flag: events reach an installed suite even before
 * the check has answered.
 */
#include "sdk/app_services/firebase_manager.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "sdk/app_services/app_services_backend.h"
#include "sdk/core/main_thread_queue.h"
#include "sdk/core/runtime.h"

#include <boost/describe/enum.hpp>

namespace Veltra {

BOOST_DESCRIBE_ENUM(DependencyCheckResult, Available, Missing, Disabled, Invalid, PermissionDenied,
                    Updating, Other)

namespace {

struct FirebaseState {
    std::string app;
    bool isInitialized = false;
};

FirebaseState& State() {
    return Runtime::Get().State<FirebaseState>();
}

AppServicesBackend* Suite() {
    return Runtime::Get().Env().appServices.get();
}

}  // namespace

void FirebaseManager::Init() {
    AppServicesBackend* suite = Suite();
    if (suite == nullptr) {
        base::LogWarning("{} no app-services suite is installed in this build", Tag);
        return;
    }
    // The answer comes back through the queue, whose runner must exist by then.
    MainThreadQueue::Current();
    suite->CheckDependencies([](DependencyCheckResult status) {
        MainThreadQueue::QueueOnMainThread([status] { OnDependenciesChecked(status); });
    });
}

void FirebaseManager::OnDependenciesChecked(DependencyCheckResult status) {
    // The queued answer may run after the runtime has ended, so Runtime::Current() is tested
    // before Suite(), which goes through Runtime::Get().
    AppServicesBackend* suite = Runtime::Current() != nullptr ? Suite() : nullptr;
    if (suite == nullptr) {
        return;
    }
    if (status != DependencyCheckResult::Available) {
        base::LogInfo("Firebase 初始化失败.");
        base::LogError("Could not resolve all Firebase dependencies: {}", base::EnumName(status));
        return;
    }
    base::LogInfo("Firebase 初始化成功.");
    FirebaseState& state = State();
    state.app = suite->DefaultAppName();
    InitCrashlytics();
    InitMessaging();
    AppCheck();
    // Set last: if one of the steps above throws, isInitialized() stays false, although app()
    // already returns the name.
    state.isInitialized = true;
}

void FirebaseManager::LogEvent(const std::string& name,
                               const std::vector<AppServicesParameter>& parameters) {
    Runtime* runtime = Runtime::Current();
    AppServicesBackend* suite = runtime != nullptr ? runtime->Env().appServices.get() : nullptr;
    if (suite != nullptr) {
        suite->LogEvent(name, parameters);
    }
}

void FirebaseManager::InitCrashlytics() {
    if (AppServicesBackend* suite = Suite()) {
        suite->SetCrashReportingFatalOnUncaughtException(true);
    }
}

// The notices may come on any thread; they are logged on the main thread. The token is a
// credential and stays out of the log.
void FirebaseManager::InitMessaging() {
    AppServicesBackend* suite = Suite();
    if (suite == nullptr) {
        return;
    }
    suite->SubscribeMessaging(
        [](const std::string& /*token*/) {
            MainThreadQueue::QueueOnMainThread(
                [] { base::LogInfo("{} a new registration token arrived", Tag); });
        },
        [](const std::string& from) {
            // The sender's name is captured by copy, because the queued task runs later, when the
            // suite's string may be gone.
            MainThreadQueue::QueueOnMainThread(
                [from] { base::LogInfo("Received a new message from: {}", from); });
        });
}

void FirebaseManager::AppCheck() {
    if (AppServicesBackend* suite = Suite()) {
        suite->InstallAppIntegrityProvider();
    }
}

std::string FirebaseManager::app() {
    return State().app;
}

bool FirebaseManager::isInitialized() {
    return State().isInitialized;
}

}  // namespace Veltra
