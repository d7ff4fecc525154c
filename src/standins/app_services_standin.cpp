/*
 * Plays the app-services suite from settings chosen beforehand and keeps a record of the calls it
 * gets. A dependency check is answered on the calling thread, on a new thread after a delay, or
 * not at all; push notices go out on a new thread to the listeners subscribed so far. Both kinds
 * of thread collect in mThreads until Join, which the destructor also calls. mMutex guards the
 * settings, the records and the thread list.
 */
#include "standins/app_services_standin.h"

#include <stdexcept>

namespace standins {

AppServicesStandin::~AppServicesStandin() {
    Join();
}

void AppServicesStandin::Join() {
    std::vector<std::thread> threads;
    {
        std::lock_guard guard(mMutex);
        threads.swap(mThreads);
    }
    for (auto& thread : threads) {
        thread.join();
    }
}

void AppServicesStandin::SetAnswer(Answer answer, Veltra::DependencyCheckResult status,
                                   std::chrono::milliseconds delay) {
    std::lock_guard guard(mMutex);
    mAnswer = answer;
    mStatus = status;
    mDelay = delay;
}

void AppServicesStandin::CheckDependencies(
    std::function<void(Veltra::DependencyCheckResult)> done) {
    std::lock_guard guard(mMutex);
    // Counted before the answer is chosen, so a check that is never answered still shows in
    // Checks.
    ++mChecks;
    switch (mAnswer) {
        case Answer::AtOnce:
            done(mStatus);
            break;
        case Answer::FromThread:
            // The thread owns copies of the status and delay, so a later SetAnswer changes only
            // later checks.
            mThreads.emplace_back([done = std::move(done), status = mStatus, delay = mDelay] {
                std::this_thread::sleep_for(delay);
                done(status);
            });
            break;
        case Answer::Never:
            break;
    }
}

void AppServicesStandin::PushFromThread(std::string token, std::string from) {
    std::lock_guard guard(mMutex);
    // The listeners are copied as they stand now: one subscribed after this call misses this push.
    // Every token listener runs before the first message listener.
    mThreads.emplace_back([onToken = mOnToken, onMessage = mOnMessage, token = std::move(token),
                           from = std::move(from)] {
        for (const auto& call : onToken) {
            call(token);
        }
        for (const auto& call : onMessage) {
            call(from);
        }
    });
}

void AppServicesStandin::SetCrashReportingFatalOnUncaughtException(bool fatal) {
    std::lock_guard guard(mMutex);
    mFatal = fatal;
}

void AppServicesStandin::SubscribeMessaging(std::function<void(const std::string&)> onToken,
                                            std::function<void(const std::string&)> onMessage) {
    std::lock_guard guard(mMutex);
    mOnToken.push_back(std::move(onToken));
    mOnMessage.push_back(std::move(onMessage));
}

void AppServicesStandin::LogEvent(const std::string& name,
                                  const std::vector<Veltra::AppServicesParameter>& parameters) {
    std::lock_guard guard(mMutex);
    // A refused event throws before it is stored, so Events lists accepted ones only.
    if (mRefuseEvents) {
        throw std::runtime_error("the analytics event was refused (stand-in)");
    }
    mEvents.push_back({name, parameters});
}

void AppServicesStandin::SetRefuseEvents(bool refuse) {
    std::lock_guard guard(mMutex);
    mRefuseEvents = refuse;
}

std::vector<AppServicesStandin::LoggedEvent> AppServicesStandin::Events() const {
    std::lock_guard guard(mMutex);
    return mEvents;
}

void AppServicesStandin::InstallAppIntegrityProvider() {
    std::lock_guard guard(mMutex);
    mIntegrity = true;
}

int AppServicesStandin::Checks() const {
    std::lock_guard guard(mMutex);
    return mChecks;
}

bool AppServicesStandin::CrashesFatal() const {
    std::lock_guard guard(mMutex);
    return mFatal;
}

int AppServicesStandin::MessagingSubscriptions() const {
    std::lock_guard guard(mMutex);
    return static_cast<int>(mOnToken.size());
}

bool AppServicesStandin::IntegrityProviderInstalled() const {
    std::lock_guard guard(mMutex);
    return mIntegrity;
}

}  // namespace standins
