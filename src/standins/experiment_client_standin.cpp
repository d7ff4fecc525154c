/*
 * Plays the A/B-testing client. Tests fill the experiment and config tables and choose how the
 * start is answered; Initialize then reports the status through its callback, and lookups read the
 * tables. Lookups, logins and tracking do not depend on Initialize having been called or answered.
 * Methods lock mMutex around shared state, and readers return copies.
 */
#include "standins/experiment_client_standin.h"

namespace standins {

ExperimentClientStandin::~ExperimentClientStandin() {
    // Joins without taking the lock, so a start callback still running on one of these threads can
    // call back in and finish. Destruction may therefore wait for the rest of the chosen delay.
    for (auto& thread : mThreads) {
        thread.join();
    }
}

void ExperimentClientStandin::SetAnswer(Answer answer, int status,
                                        std::chrono::milliseconds delay) {
    std::lock_guard guard(mMutex);
    mAnswer = answer;
    mStatus = status;
    mDelay = delay;
}

void ExperimentClientStandin::SetExperiment(Veltra::ExperimentRecord record) {
    std::lock_guard guard(mMutex);
    // The record's own layerKey is the table key, so setting the same layer again replaces the
    // earlier record. std::move is only a cast here: the key is read before the assignment empties
    // the record.
    mExperiments[record.layerKey] = std::move(record);
}

void ExperimentClientStandin::SetConfig(Veltra::ExperimentConfigRecord record) {
    std::lock_guard guard(mMutex);
    mConfigs[record.key] = std::move(record);
}

void ExperimentClientStandin::Initialize(const Veltra::ExperimentClientSettings& settings,
                                         std::function<void(int status)> done) {
    Answer answer;
    int status;
    std::chrono::milliseconds delay;
    {
        // The settings are copied out so that the callback runs after the lock is released. With
        // AtOnce, done may then call Login or GetExperiment from inside Initialize without
        // blocking on mMutex.
        std::lock_guard guard(mMutex);
        // Recorded whatever the answer is, so a start that is never answered still shows in
        // Starts.
        mStarts.push_back(settings);
        answer = mAnswer;
        status = mStatus;
        delay = mDelay;
    }
    switch (answer) {
        case Answer::AtOnce:
            done(status);
            break;
        case Answer::FromThread: {
            std::lock_guard guard(mMutex);
            mThreads.emplace_back([done = std::move(done), status, delay] {
                std::this_thread::sleep_for(delay);
                done(status);
            });
            break;
        }
        case Answer::Never:
            break;
    }
}

void ExperimentClientStandin::Login(const std::string& userId) {
    std::lock_guard guard(mMutex);
    mLogins.push_back(userId);
}

void ExperimentClientStandin::SetCommonProperties(const Veltra::ExperimentProperties& properties) {
    std::lock_guard guard(mMutex);
    // Replaces the whole set: properties from an earlier call that are absent now are gone.
    mCommon = properties;
}

void ExperimentClientStandin::Track(const std::string& eventName,
                                    const Veltra::ExperimentProperties& /*properties*/) {
    std::lock_guard guard(mMutex);
    // Only the name is kept, and repeated events stay as separate entries in call order.
    mTracked.push_back(eventName);
}

std::optional<Veltra::ExperimentRecord> ExperimentClientStandin::GetExperiment(
    const std::string& layerKey) {
    std::lock_guard guard(mMutex);
    // Uses find because indexing the map would insert an empty record for an unknown layer; a miss
    // gives an empty optional instead.
    const auto found = mExperiments.find(layerKey);
    return found == mExperiments.end() ? std::nullopt
                                       : std::optional<Veltra::ExperimentRecord>(found->second);
}

std::optional<Veltra::ExperimentConfigRecord> ExperimentClientStandin::GetConfig(
    const std::string& configKey) {
    std::lock_guard guard(mMutex);
    const auto found = mConfigs.find(configKey);
    return found == mConfigs.end() ? std::nullopt
                                   : std::optional<Veltra::ExperimentConfigRecord>(found->second);
}

std::vector<Veltra::ExperimentClientSettings> ExperimentClientStandin::Starts() const {
    std::lock_guard guard(mMutex);
    return mStarts;
}

std::vector<std::string> ExperimentClientStandin::Logins() const {
    std::lock_guard guard(mMutex);
    return mLogins;
}

std::vector<std::string> ExperimentClientStandin::TrackedEvents() const {
    std::lock_guard guard(mMutex);
    return mTracked;
}

Veltra::ExperimentProperties ExperimentClientStandin::CommonProperties() const {
    std::lock_guard guard(mMutex);
    return mCommon;
}

}  // namespace standins
