#pragma once
// The stand-in of the outside A/B-testing client. It records what it is asked, answers its start
// with a chosen status at once, from a thread of its own after a delay, or never, and serves
// experiments and settings from a table.

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/abtest/experiment_backend.h"

namespace standins {

class ExperimentClientStandin final : public Veltra::ExperimentBackend {
public:
    enum class Answer { AtOnce, FromThread, Never };

    ~ExperimentClientStandin() override;

    void SetAnswer(Answer answer, int status = 0,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(20));
    void SetExperiment(Veltra::ExperimentRecord record);
    void SetConfig(Veltra::ExperimentConfigRecord record);

    void Initialize(const Veltra::ExperimentClientSettings& settings,
                    std::function<void(int status)> done) override;
    void Login(const std::string& userId) override;
    void SetCommonProperties(const Veltra::ExperimentProperties& properties) override;
    void Track(const std::string& eventName,
               const Veltra::ExperimentProperties& properties) override;
    std::optional<Veltra::ExperimentRecord> GetExperiment(const std::string& layerKey) override;
    std::optional<Veltra::ExperimentConfigRecord> GetConfig(const std::string& configKey) override;

    // What arrived.
    std::vector<Veltra::ExperimentClientSettings> Starts() const;
    std::vector<std::string> Logins() const;
    std::vector<std::string> TrackedEvents() const;
    Veltra::ExperimentProperties CommonProperties() const;

private:
    mutable std::mutex mMutex;
    Answer mAnswer = Answer::AtOnce;
    int mStatus = 0;
    std::chrono::milliseconds mDelay{20};
    std::map<std::string, Veltra::ExperimentRecord> mExperiments;
    std::map<std::string, Veltra::ExperimentConfigRecord> mConfigs;
    std::vector<Veltra::ExperimentClientSettings> mStarts;
    std::vector<std::string> mLogins;
    std::vector<std::string> mTracked;
    Veltra::ExperimentProperties mCommon;
    std::vector<std::thread> mThreads;
};

}  // namespace standins
