#pragma once
// The stand-in of the outside attribution SDK with its purchase connector. It records what it is
// asked, can refuse events or fail to start, and answers each event with a chosen status at
// once (inside SendEvent), from a thread of its own after a delay, or never (until a test
// answers with Respond). Its launch request is answered the same way.

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/attribution/attribution_backend.h"

namespace standins {

class AttributionStandin final : public Veltra::AttributionBackend {
public:
    enum class Answer { AtOnce, FromThread, Never };

    struct Event {
        std::string name;
        Veltra::AttributionValues values;
    };
    struct Started {
        std::string devKey;
        std::string appId;
    };

    ~AttributionStandin() override;

    // How events are answered, and with which status.
    void SetAnswer(Answer answer, int status = 200,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(20));
    // Events handed over are refused at once.
    void SetRefuseEvents(bool refuse);
    // Start leaves the SDK uninitialised.
    void SetStartFails(bool fails);

    // Sends an in-app response to every subscribed receiver, on the calling thread.
    void Respond(int status, const std::string& description = {});
    // Waits for the threads of earlier answers.
    void Join();

    void SubscribeResponses(std::shared_ptr<Veltra::AttributionReceiver> receiver) override;
    void UnsubscribeResponses(
        const std::shared_ptr<Veltra::AttributionReceiver>& receiver) override;
    void Initialize(const std::string& devKey, const std::string& appId,
                    std::shared_ptr<Veltra::AttributionReceiver> receiver) override;
    void BuildPurchaseConnector(const Veltra::PurchaseConnectorOptions& options,
                                std::shared_ptr<Veltra::AttributionReceiver> receiver) override;
    void StartObservingTransactions() override;
    void Start() override;
    bool IsInitialized() const override;
    bool SendEvent(const std::string& eventName, const Veltra::AttributionValues& values) override;
    void LogAdRevenue(const Veltra::AdRevenueData& data,
                      const Veltra::AttributionValues& additional) override;
    void Log(const std::string& method, const std::string& message) override;
    // Ad-revenue logs are refused (thrown) while set.
    void SetRefuseAdRevenue(bool refuse);
    struct AdRevenue {
        Veltra::AdRevenueData data;
        Veltra::AttributionValues additional;
    };
    std::vector<AdRevenue> AdRevenues() const;

    // What arrived.
    std::vector<Started> Starts() const;
    std::optional<Veltra::PurchaseConnectorOptions> Connector() const;
    bool IsObservingTransactions() const;
    std::size_t Subscriptions() const;
    std::vector<Event> Events() const;
    std::vector<std::string> Logs() const;
    // The receiver given with Initialize, to play the SDK's other callbacks.
    std::shared_ptr<Veltra::AttributionReceiver> Receiver() const;

private:
    enum class Kind { InApp, Request };
    void Answered(Kind kind, int status, const std::string& description);
    void Schedule(Kind kind);

    mutable std::mutex mMutex;
    Answer mAnswer = Answer::AtOnce;
    int mStatus = 200;
    std::chrono::milliseconds mDelay{20};
    bool mRefuse = false;
    bool mRefuseAdRevenue = false;
    std::vector<AdRevenue> mAdRevenues;
    bool mStartFails = false;
    bool mInitialized = false;
    bool mObserving = false;
    bool mStopping = false;
    std::vector<std::shared_ptr<Veltra::AttributionReceiver>> mSubscribers;
    std::shared_ptr<Veltra::AttributionReceiver> mReceiver;
    std::optional<Veltra::PurchaseConnectorOptions> mConnector;
    std::vector<Started> mStarts;
    std::vector<Event> mEvents;
    std::vector<std::string> mLogs;
    std::vector<std::thread> mThreads;
};

}  // namespace standins
