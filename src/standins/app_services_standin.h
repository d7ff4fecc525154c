#pragma once
// The stand-in of the outside app-services suite. It answers the dependency check with a chosen
// status at once, from a thread of its own after a delay, or never, records what it is asked,
// and can deliver push notices (a token, a message) from a thread of its own.

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/app_services/app_services_backend.h"

namespace standins {

class AppServicesStandin final : public Veltra::AppServicesBackend {
public:
    enum class Answer { AtOnce, FromThread, Never };

    ~AppServicesStandin() override;

    void SetAnswer(Answer answer,
                   Veltra::DependencyCheckResult status = Veltra::DependencyCheckResult::Available,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(20));
    // Delivers a new token and a message from `from` on a thread of its own.
    void PushFromThread(std::string token, std::string from);
    void Join();

    void CheckDependencies(std::function<void(Veltra::DependencyCheckResult)> done) override;
    std::string DefaultAppName() override { return "moxian-default"; }
    void SetCrashReportingFatalOnUncaughtException(bool fatal) override;
    void SubscribeMessaging(std::function<void(const std::string&)> onToken,
                            std::function<void(const std::string&)> onMessage) override;
    void InstallAppIntegrityProvider() override;
    void LogEvent(const std::string& name,
                  const std::vector<Veltra::AppServicesParameter>& parameters) override;
    // Events are refused (thrown) while set.
    void SetRefuseEvents(bool refuse);
    struct LoggedEvent {
        std::string name;
        std::vector<Veltra::AppServicesParameter> parameters;
    };
    std::vector<LoggedEvent> Events() const;

    int Checks() const;
    bool CrashesFatal() const;
    int MessagingSubscriptions() const;
    bool IntegrityProviderInstalled() const;

private:
    mutable std::mutex mMutex;
    Answer mAnswer = Answer::AtOnce;
    Veltra::DependencyCheckResult mStatus = Veltra::DependencyCheckResult::Available;
    std::chrono::milliseconds mDelay{20};
    int mChecks = 0;
    bool mFatal = false;
    bool mIntegrity = false;
    bool mRefuseEvents = false;
    std::vector<LoggedEvent> mEvents;
    std::vector<std::function<void(const std::string&)>> mOnToken;
    std::vector<std::function<void(const std::string&)>> mOnMessage;
    std::vector<std::thread> mThreads;
};

}  // namespace standins
