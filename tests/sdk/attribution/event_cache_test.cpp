/*
 * Checks the store-and-forward cache for attribution events. SendEvent writes an event to the
 * preferences first, and one event at a time goes from the head to the SDK; a success response
 * removes it and releases the next. An immediate send skips the store but takes the same single
 * in-flight place, so it works only while the sender is idle. Responses carry no event name, which
 * is why the order of sends and answers matters throughout. The last tests cover restarts, the
 * cache's lock and use from several threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "sdk/attribution/appsflyer_event_cache.h"
#include "sdk/config/native_config.h"
#include "sdk/support/sdk_world.h"
#include "standins/attribution_standin.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Veltra::AppsFlyerEventCache;
using Veltra::AttributionResponse;
using Veltra::AttributionValues;
using Answer = standins::AttributionStandin::Answer;
using Names = std::vector<std::string>;

class EventCacheTest : public testing::Test {
protected:
    ~EventCacheTest() override {
        // The world's runtime lets go of the stand-in last, so its threads end while the SDK
        // still exists.
        sdk.reset();
    }

    // Reads through the cache's own loader, so records it cannot parse do not appear.
    Names Stored() const {
        Names names;
        for (const auto& event : AppsFlyerEventCache::LoadCachedEvents()) {
            names.push_back(event.eventName);
        }
        return names;
    }
    // Lists each event the SDK accepted, repeats included. One it refused at once is not in the
    // list.
    Names Sent() const {
        Names names;
        for (const auto& event : sdk->Events()) {
            names.push_back(event.name);
        }
        return names;
    }
    static void Send(const std::string& name) { AppsFlyerEventCache::SendEvent(name, nullptr); }

    // Stays above world, because the world's options copy this pointer while being built.
    std::shared_ptr<standins::AttributionStandin> sdk =
        std::make_shared<standins::AttributionStandin>();
    sdktest::SdkWorld world{
        {.http = std::make_shared<sdktest::ScriptedHttp>(), .attribution = sdk}};
};

TEST_F(EventCacheTest, EventsStoredBeforeTheSdkStartsGoOutOneAtATimeInOrder) {
    Send("");
    Send("first");
    Send("second");
    EXPECT_EQ(Stored(), (Names{"first", "second"})) << "a blank name is not stored";
    // With automatic answers off, each Respond call below stands for exactly one response, and the
    // test can look at the state between them.
    sdk->SetAnswer(Answer::Never);
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(Sent(), (Names{"first"})) << "the second waits for the answer to the first";
    // A single success does two things before it returns: it removes "first" from the store and
    // hands "second" to the SDK.
    sdk->Respond(200);
    EXPECT_EQ(Sent(), (Names{"first", "second"}));
    EXPECT_EQ(Stored(), (Names{"second"}));
    sdk->Respond(200);
    EXPECT_TRUE(Stored().empty());
    // Draining the queue leaves some text under the key; it is not blanked.
    EXPECT_FALSE(world.Prefs().GetString(AppsFlyerEventCache::CacheKey).empty());
}

TEST_F(EventCacheTest, ARefusedEventStaysAtTheHeadUntilTheNextTrigger) {
    sdk->SetAnswer(Answer::Never);
    ASSERT_TRUE(world.Start());
    Send("first");
    Send("second");
    // A refusal keeps "first" at the head and makes the sender idle. It does not move on to
    // "second", which would break the order.
    sdk->Respond(400, "bad event");
    EXPECT_EQ(Stored(), (Names{"first", "second"}));
    // With nothing in flight, this success belongs to no event and must not remove the head, which
    // would lose "first" without a delivery.
    sdk->Respond(200);
    EXPECT_EQ(Stored(), (Names{"first", "second"})) << "a response with nothing in flight";
    EXPECT_EQ(Sent(), (Names{"first"})) << "the sender is idle: no timer retries";
    // Storing a new event is a trigger, and sending restarts from the head, so "first" goes out
    // again before "third".
    Send("third");
    EXPECT_EQ(Sent(), (Names{"first", "first"}));
    // Three successes for three stored events: each removes the head and starts the next send.
    sdk->Respond(200);
    sdk->Respond(200);
    sdk->Respond(200);
    EXPECT_EQ(Sent(), (Names{"first", "first", "second", "third"}));
    EXPECT_TRUE(Stored().empty());
}

TEST_F(EventCacheTest, AnEventTheSdkRefusesAtOnceStaysStored) {
    ASSERT_TRUE(world.Start());
    sdk->SetRefuseEvents(true);
    Send("first");
    EXPECT_EQ(Stored(), (Names{"first"}));
    sdk->SetRefuseEvents(false);
    // The refused event needs a new trigger to be tried again. The test SDK answers this send by
    // itself within the call, so the store is empty right after.
    AppsFlyerEventCache::ResendCachedEvents();
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(Sent(), (Names{"first"}));
}

TEST_F(EventCacheTest, AnImmediateSendWaitsForAnIdleSenderAndTakesTheNextResponse) {
    sdk->SetAnswer(Answer::Never);
    ASSERT_TRUE(world.Start());
    Send("cached");
    std::vector<int> answers;
    const auto handler = [&](const AttributionResponse& response) {
        answers.push_back(response.statusCode);
    };
    // A false return means the event was dropped, not queued: "now" is not sent later on its own,
    // and the handler does not receive the 500 that answers "cached".
    EXPECT_FALSE(AppsFlyerEventCache::TrySendEventImmediately("now", nullptr, handler));
    EXPECT_EQ(Sent(), (Names{"cached"})) << "nothing goes out while a cached event is in flight";
    // The 500 frees the sender but leaves "cached" in the store, so the immediate send can take
    // the free place ahead of it.
    sdk->Respond(500);
    ASSERT_TRUE(AppsFlyerEventCache::TrySendEventImmediately("now", nullptr, handler));
    // Fails because "now" is still waiting for its response; immediate sends do not queue behind
    // each other.
    EXPECT_FALSE(AppsFlyerEventCache::TrySendEventImmediately("again", nullptr, handler));
    // The 201 goes to the handler of "now". The sender is then free, and the stored "cached" is
    // sent a second time.
    sdk->Respond(201);
    EXPECT_EQ(answers, (std::vector<int>{201}));
    EXPECT_EQ(Sent(), (Names{"cached", "now", "cached"})) << "the cache resumes after it";
    EXPECT_EQ(Stored(), (Names{"cached"})) << "the immediate event is never stored";
    // The 200 removes "cached" and empties the sender, so the false that follows comes from the
    // refusal and not from an event in flight.
    sdk->SetRefuseEvents(true);
    sdk->Respond(200);
    EXPECT_FALSE(AppsFlyerEventCache::TrySendEventImmediately("refused", nullptr, handler));
    sdk->SetRefuseEvents(false);
    EXPECT_TRUE(AppsFlyerEventCache::TrySendEventImmediately("later", nullptr, handler))
        << "a refused immediate send leaves the sender free";
}

// Without a handler the immediate send still holds the sender, so its answer is not taken for a
// cached event's (which a 200 would remove unsent).
TEST_F(EventCacheTest, AnImmediateSendWithoutHandlerStillAwaitsItsResponse) {
    sdk->SetAnswer(Answer::Never);
    ASSERT_TRUE(world.Start());
    ASSERT_TRUE(AppsFlyerEventCache::TrySendEventImmediately("now", nullptr, nullptr));
    // Stored at once but held back, since "now" occupies the sender even with no handler to call.
    Send("cached");
    EXPECT_EQ(Sent(), (Names{"now"}));
    sdk->Respond(200);
    EXPECT_EQ(Sent(), (Names{"now", "cached"}));
    EXPECT_EQ(Stored(), (Names{"cached"})) << "kept until its own answer";
}

TEST_F(EventCacheTest, TheStoredArrayKeepsItsFieldsAndValueOrderAndSurvivesBadText) {
    struct Case {
        const char* text;
        Names names;
    };
    // In the damaged array, the record with a text timestamp and the bare 7 are skipped, which
    // leaves e1 and e3. Text that is not a JSON array, including empty text and a lone object,
    // loads as no events instead of failing.
    for (const Case& c :
         {Case{R"([{"id":"a","eventName":"e","eventValues":{},"timestamp":1}])", {"e"}},
          // A damaged record costs only itself: the events queued beside it still go out.
          Case{R"([{"id":"a","eventName":"e1","eventValues":{},"timestamp":1},)"
               R"({"id":"b","eventName":"e2","eventValues":{},"timestamp":"soon"},7,)"
               R"({"id":"c","eventName":"e3","eventValues":{"k":"v"},"timestamp":3}])",
               {"e1", "e3"}},
          Case{"oops", {}}, Case{"", {}}, Case{R"({"id":"a"})", {}}}) {
        world.Prefs().SetString(AppsFlyerEventCache::CacheKey, c.text);
        EXPECT_EQ(Stored(), c.names) << c.text;
    }
    // One millisecond is 10,000 ticks, so this moves the clock by 1,234 ms. The stored timestamp
    // is compared in milliseconds since the Unix epoch.
    world.Clock().Advance(base::Ticks{1'234} * 10'000);
    const std::int64_t millis = (world.Clock().UtcNow() - base::kUnixEpochTicks) / 10'000;
    // "z" is placed before "a" on purpose: a container that sorts its keys would write "a" first
    // and fail the text comparison below.
    const AttributionValues values{{"z", "1"}, {"a", "2"}};
    // The world was not started in this test, so the event stays in the store and can be examined.
    AppsFlyerEventCache::SendEvent("revenue", &values);
    const auto events = AppsFlyerEventCache::LoadCachedEvents();
    ASSERT_EQ(events.size(), 1u) << "bad text is overwritten by the next write";
    EXPECT_EQ(events[0].id.size(), 32u);
    EXPECT_EQ(events[0].timestamp, millis);
    const std::string stored = world.Prefs().GetString(AppsFlyerEventCache::CacheKey);
    EXPECT_NE(stored.find(R"("eventValues":{"z":"1","a":"2"})"), std::string::npos) << stored;
    EXPECT_LT(stored.find("\"id\""), stored.find("\"eventName\""));
    EXPECT_LT(stored.find("\"eventValues\""), stored.find("\"timestamp\""));
}

TEST_F(EventCacheTest, WithoutSdkKeysNothingStartsAndEventsStayStored) {
    testsupport::LogCapture log;
    // The key has to be cleared before Start, which reads it to decide whether the SDK can be
    // started.
    Veltra::NativeConfig::Instance()->androidData.appsFlyerDevkey.clear();
    ASSERT_TRUE(world.Start());
    Send("kept");
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "AppsFlyer Devkey or AppId is null!"));
    EXPECT_TRUE(sdk->Starts().empty());
    EXPECT_EQ(Stored(), (Names{"kept"}));
    // An immediate send has no store to fall back on, so without a started SDK it reports false.
    EXPECT_FALSE(AppsFlyerEventCache::TrySendEventImmediately("now", nullptr, nullptr));
}

TEST(EventCacheRestartTest, EventsTheServiceRefusedGoOutOnTheNextRun) {
    testsupport::TempDir install;
    // Two runs over one directory. In the first the service answers 503 and the event stays
    // stored; in the second a new world finds it there and Start alone sends it.
    for (const int status : {503, 200}) {
        auto sdk = std::make_shared<standins::AttributionStandin>();
        sdk->SetAnswer(Answer::AtOnce, status);
        // A plain pointer is kept because the shared one is moved into the world. It is valid as
        // long as the world holds the SDK, which covers its uses below.
        auto* seen = sdk.get();
        sdktest::SdkWorld world{{.http = std::make_shared<sdktest::ScriptedHttp>(),
                                 .attribution = std::move(sdk),
                                 .dataDir = install.Path()}};
        ASSERT_TRUE(world.Start());
        if (status == 503) {
            AppsFlyerEventCache::SendEvent("bi_ad_revenue", nullptr);
            EXPECT_EQ(AppsFlyerEventCache::LoadCachedEvents().size(), 1u);
        } else {
            ASSERT_EQ(seen->Events().size(), 1u) << "sent again as the SDK starts";
            EXPECT_EQ(seen->Events()[0].name, "bi_ad_revenue");
            EXPECT_TRUE(AppsFlyerEventCache::LoadCachedEvents().empty());
        }
    }
}

// An SDK whose readiness answer waits on a thread of its own that reads the cache, as one that
// holds its own lock while answering and takes that lock in its response callbacks would.
class ProbingSdk final : public Veltra::AttributionBackend {
public:
    explicit ProbingSdk(std::shared_ptr<standins::AttributionStandin> inner)
        : mInner(std::move(inner)) {}

    // Detects a caller that holds the cache's lock. If it did, the probe thread could not finish
    // loading until this call returned, so the two second wait would run out and be counted.
    // Without the lock held, the probe ends quickly and nothing is counted. The promise is shared
    // with the thread because after a timeout the thread outlives this call.
    bool IsInitialized() const override {
        // Detached, so a reader stuck behind the cache's lock cannot stall this answer.
        auto done = std::make_shared<std::promise<void>>();
        auto probe = done->get_future();
        std::thread([done] {
            AppsFlyerEventCache::LoadCachedEvents();
            done->set_value();
        }).detach();
        if (probe.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            blockedAnswers.fetch_add(1);
        }
        return mInner->IsInitialized();
    }
    // This and the remaining overrides pass straight to the inner SDK, so the readiness question
    // is the only behavior that differs.
    void SubscribeResponses(std::shared_ptr<Veltra::AttributionReceiver> r) override {
        mInner->SubscribeResponses(std::move(r));
    }
    void UnsubscribeResponses(const std::shared_ptr<Veltra::AttributionReceiver>& r) override {
        mInner->UnsubscribeResponses(r);
    }
    void Initialize(const std::string& devKey, const std::string& appId,
                    std::shared_ptr<Veltra::AttributionReceiver> r) override {
        mInner->Initialize(devKey, appId, std::move(r));
    }
    void BuildPurchaseConnector(const Veltra::PurchaseConnectorOptions& options,
                                std::shared_ptr<Veltra::AttributionReceiver> r) override {
        mInner->BuildPurchaseConnector(options, std::move(r));
    }
    void StartObservingTransactions() override { mInner->StartObservingTransactions(); }
    void Start() override { mInner->Start(); }
    bool SendEvent(const std::string& name, const AttributionValues& values) override {
        return mInner->SendEvent(name, values);
    }
    void LogAdRevenue(const Veltra::AdRevenueData& data,
                      const AttributionValues& additional) override {
        mInner->LogAdRevenue(data, additional);
    }
    void Log(const std::string& method, const std::string& message) override {
        mInner->Log(method, message);
    }

    // Mutable because IsInitialized is const, and atomic because that question may be asked from
    // several threads.
    mutable std::atomic<int> blockedAnswers{0};

private:
    std::shared_ptr<standins::AttributionStandin> mInner;
};

TEST(EventCacheLockTest, TheSdkIsAskedWhetherItIsReadyOutsideTheCachesLock) {
    auto inner = std::make_shared<standins::AttributionStandin>();
    auto probing = std::make_shared<ProbingSdk>(inner);
    sdktest::SdkWorld world{
        {.http = std::make_shared<sdktest::ScriptedHttp>(), .attribution = probing}};
    ASSERT_TRUE(world.Start());
    // The inner SDK answers this event within the call, so the sender is idle again and the
    // immediate send below can succeed. Both paths ask whether the SDK is ready, so both are
    // probed.
    AppsFlyerEventCache::SendEvent("cached", nullptr);
    EXPECT_TRUE(AppsFlyerEventCache::TrySendEventImmediately("now", nullptr, nullptr));
    EXPECT_EQ(probing->blockedAnswers.load(), 0);
    EXPECT_EQ(inner->Events().size(), 2u);
}

// Senders on several threads while the SDK answers from threads of its own: every event goes
// out exactly once and the store ends empty.
TEST_F(EventCacheTest, SendersAndAnswersOnOtherThreadsDeliverEveryEventOnce) {
    // Answers come from other threads after about a millisecond, so removals from the store
    // overlap with new events being added.
    sdk->SetAnswer(Answer::FromThread, 200, std::chrono::milliseconds(1));
    ASSERT_TRUE(world.Start());
    std::vector<std::thread> senders;
    senders.reserve(3);
    for (int t = 0; t < 3; ++t) {
        senders.emplace_back([t] {
            for (int i = 0; i < 5; ++i) {
                Send("e" + std::to_string(t) + "-" + std::to_string(i));
                // Mixes an immediate send into the stream. Its result is ignored, because whether
                // the sender is idle at that moment depends on timing.
                if (i == 2) {
                    AppsFlyerEventCache::TrySendEventImmediately("now" + std::to_string(t), nullptr,
                                                                 nullptr);
                }
            }
        });
    }
    for (auto& sender : senders) {
        sender.join();
    }
    // The last answers can arrive after the senders have ended, so the store is polled. The
    // deadline turns a lost event into a failed check instead of an endless wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Stored().empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Waits for the answering threads before the list of sent events is read.
    sdk->Join();
    EXPECT_TRUE(Stored().empty());
    std::multiset<std::string> cached;
    // Immediate events start with "now" and are left out, since their number varies from run to
    // run.
    for (const auto& name : Sent()) {
        if (name.starts_with("e")) {
            cached.insert(name);
        }
    }
    // Three threads with five events each make 15. The multiset counts repeats and the set counts
    // different names, so 15 in both means that no event was lost or sent twice.
    EXPECT_EQ(cached.size(), 15u);
    EXPECT_EQ(std::set<std::string>(cached.begin(), cached.end()).size(), 15u);
}

}  // namespace
