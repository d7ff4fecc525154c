/*
 * Plays the attribution SDK: Initialize records the keys, Start marks it initialised, and only
 * then are events and ad revenue accepted. Start and SendEvent both pass through Schedule, which
 * picks the moment of the answer, and Answered, which hands it as JSON text to the subscribed
 * receivers. Respond enters at Answered directly, whatever answer is set. State is guarded by
 * mMutex, which is released before any receiver is called.
 */
#include "standins/attribution_standin.h"

#include <stdexcept>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/json_document.h"

namespace standins {

AttributionStandin::~AttributionStandin() {
    {
        std::lock_guard guard(mMutex);
        // Set before joining, so that a receiver which sends another event from an answering
        // thread cannot start a further thread and keep Join going.
        mStopping = true;
    }
    Join();
}

void AttributionStandin::Join() {
    // An answer may call back in and add a thread while the others are being joined, so this
    // repeats until a swap brings back none. The joins run unlocked because the joined threads
    // take mMutex in Answered.
    for (;;) {
        std::vector<std::thread> threads;
        {
            std::lock_guard guard(mMutex);
            threads.swap(mThreads);
        }
        if (threads.empty()) {
            return;
        }
        for (auto& thread : threads) {
            thread.join();
        }
    }
}

void AttributionStandin::SetAnswer(Answer answer, int status, std::chrono::milliseconds delay) {
    std::lock_guard guard(mMutex);
    mAnswer = answer;
    mStatus = status;
    mDelay = delay;
}

void AttributionStandin::SetRefuseEvents(bool refuse) {
    std::lock_guard guard(mMutex);
    mRefuse = refuse;
}

void AttributionStandin::SetStartFails(bool fails) {
    std::lock_guard guard(mMutex);
    mStartFails = fails;
}

void AttributionStandin::Respond(int status, const std::string& description) {
    Answered(Kind::InApp, status, description);
}

// Receivers are called without the lock: they may call back in.
void AttributionStandin::Answered(Kind kind, int status, const std::string& description) {
    std::vector<std::shared_ptr<Veltra::AttributionReceiver>> receivers;
    {
        std::lock_guard guard(mMutex);
        // The copy shares ownership of the receivers, so one that unsubscribes during the calls
        // neither disturbs the loop nor is destroyed in the middle of it. A receiver added
        // meanwhile gets the next answer, not this one.
        receivers = mSubscribers;
    }
    const std::string text =
        base::DumpJson(base::Json{{"statusCode", status}, {"errorDescription", description}});
    for (const auto& receiver : receivers) {
        if (kind == Kind::InApp) {
            receiver->inAppResponseReceived(text);
        } else {
            receiver->requestResponseReceived(text);
        }
    }
}

void AttributionStandin::Schedule(Kind kind) {
    Answer answer;
    int status;
    std::chrono::milliseconds delay;
    {
        std::lock_guard guard(mMutex);
        answer = mAnswer;
        status = mStatus;
        delay = mDelay;
    }
    // The lock is already released here, since Answered takes it again. The copied settings stay
    // with this answer: with FromThread, status 200 and 20 ms, the thread reports 200 after 20 ms
    // even if SetAnswer is called in between.
    switch (answer) {
        case Answer::AtOnce:
            Answered(kind, status, {});
            break;
        case Answer::FromThread: {
            std::lock_guard guard(mMutex);
            if (mStopping) {
                break;
            }
            mThreads.emplace_back([this, kind, status, delay] {
                std::this_thread::sleep_for(delay);
                Answered(kind, status, {});
            });
            break;
        }
        case Answer::Never:
            break;
    }
}

void AttributionStandin::SubscribeResponses(std::shared_ptr<Veltra::AttributionReceiver> receiver) {
    std::lock_guard guard(mMutex);
    mSubscribers.push_back(std::move(receiver));
}

void AttributionStandin::UnsubscribeResponses(
    const std::shared_ptr<Veltra::AttributionReceiver>& receiver) {
    std::lock_guard guard(mMutex);
    // Removes a single entry. A receiver subscribed twice still gets each answer once afterwards,
    // and an unknown one changes nothing.
    const auto found = std::find(mSubscribers.begin(), mSubscribers.end(), receiver);
    if (found != mSubscribers.end()) {
        mSubscribers.erase(found);
    }
}

void AttributionStandin::Initialize(const std::string& devKey, const std::string& appId,
                                    std::shared_ptr<Veltra::AttributionReceiver> receiver) {
    std::lock_guard guard(mMutex);
    // Each call adds a record, but only the last receiver is kept. Being given here does not
    // subscribe it: answers go to mSubscribers alone.
    mStarts.push_back({devKey, appId});
    mReceiver = std::move(receiver);
}

void AttributionStandin::BuildPurchaseConnector(
    const Veltra::PurchaseConnectorOptions& options,
    std::shared_ptr<Veltra::AttributionReceiver> /*receiver*/) {
    std::lock_guard guard(mMutex);
    mConnector = options;
}

void AttributionStandin::StartObservingTransactions() {
    std::lock_guard guard(mMutex);
    mObserving = true;
}

void AttributionStandin::Start() {
    {
        std::lock_guard guard(mMutex);
        // Start needs an earlier Initialize. On this return no launch answer is sent and
        // mInitialized keeps its value, so a failure set after a successful start does not undo
        // it.
        if (mStartFails || mStarts.empty()) {
            return;
        }
        mInitialized = true;
    }
    Schedule(Kind::Request);
}

bool AttributionStandin::IsInitialized() const {
    std::lock_guard guard(mMutex);
    return mInitialized;
}

bool AttributionStandin::SendEvent(const std::string& eventName,
                                   const Veltra::AttributionValues& values) {
    {
        std::lock_guard guard(mMutex);
        if (mRefuse || !mInitialized) {
            return false;
        }
        // Stored before the answer is scheduled, so a receiver called inside SendEvent already
        // finds the event in Events. A refused event is neither stored nor answered.
        mEvents.push_back({eventName, values});
    }
    Schedule(Kind::InApp);
    return true;
}

void AttributionStandin::LogAdRevenue(const Veltra::AdRevenueData& data,
                                      const Veltra::AttributionValues& additional) {
    std::lock_guard guard(mMutex);
    // Ad revenue has its own refusal flag, apart from the one for events, and reports refusal by
    // throwing instead of returning false.
    if (mRefuseAdRevenue || !mInitialized) {
        throw std::runtime_error("the ad-revenue log was refused (stand-in)");
    }
    mAdRevenues.push_back({data, additional});
}

void AttributionStandin::SetRefuseAdRevenue(bool refuse) {
    std::lock_guard guard(mMutex);
    mRefuseAdRevenue = refuse;
}

std::vector<AttributionStandin::AdRevenue> AttributionStandin::AdRevenues() const {
    std::lock_guard guard(mMutex);
    return mAdRevenues;
}

void AttributionStandin::Log(const std::string& method, const std::string& message) {
    std::lock_guard guard(mMutex);
    mLogs.push_back(method + ": " + message);
}

std::vector<AttributionStandin::Started> AttributionStandin::Starts() const {
    std::lock_guard guard(mMutex);
    return mStarts;
}

std::optional<Veltra::PurchaseConnectorOptions> AttributionStandin::Connector() const {
    std::lock_guard guard(mMutex);
    return mConnector;
}

bool AttributionStandin::IsObservingTransactions() const {
    std::lock_guard guard(mMutex);
    return mObserving;
}

std::size_t AttributionStandin::Subscriptions() const {
    std::lock_guard guard(mMutex);
    return mSubscribers.size();
}

std::vector<AttributionStandin::Event> AttributionStandin::Events() const {
    std::lock_guard guard(mMutex);
    return mEvents;
}

std::vector<std::string> AttributionStandin::Logs() const {
    std::lock_guard guard(mMutex);
    return mLogs;
}

std::shared_ptr<Veltra::AttributionReceiver> AttributionStandin::Receiver() const {
    std::lock_guard guard(mMutex);
    return mReceiver;
}

}  // namespace standins
