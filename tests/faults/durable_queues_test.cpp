// The analytics queue and the advertisement revenue cache, killed at random moments while they
// take in messages: every message they had accepted (Enqueue, LogEvent or Capture returned) is
// still there on the next start. The analytics events go through the real queue behind its facade,
// to a log server that answers some sends never, so kills land with a send in flight. The writing
// side runs in a copy of this test program, started with MOXIAN_FAULT_CHILD set; MOXIAN_KILL_ROUNDS
// sets the number of kills (default 10).

#include <gtest/gtest.h>
#include <signal.h>

#include <boost/describe/class.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "faults/child_process.h"
#include "sdk/analytics/analytics.h"
#include "sdk/analytics/remote_message_queue.h"
#include "sdk/iaa/max_revenue_reporter.h"
#include "sdk/support/sdk_world.h"
#include "standins/app_services_standin.h"
#include "standins/attribution_standin.h"
#include "support/temp_dir.h"

namespace faults_queue {

struct Entry {
    int number = 0;
};
// Names the field for Boost.Describe's reflection; a field added to Entry is invisible to it until
// it is listed here too.
BOOST_DESCRIBE_STRUCT(Entry, (), (number))

}  // namespace faults_queue

namespace {

using namespace std::chrono_literals;
using Queue = Veltra::RemoteMessageQueue<faults_queue::Entry>;
using Veltra::IAA::Impl::Ios::MaxRevenueReporter;

// These prefixes are the protocol between the two processes: the writing side prints one followed
// by a number on each line, and RunAndKill sorts the lines by them. Both sides must use the same
// text.
constexpr std::string_view kAccepted = "accepted ";
constexpr std::string_view kDelivered = "delivered ";
constexpr std::string_view kInFlight = "in flight ";
constexpr std::string_view kTrack = "/logstores/log/track";
constexpr std::string_view kEventPrefix = "kill";

// The number of the kill test's event a log request carries; none for other requests.
std::optional<int> EventNumber(const std::string& url) {
    const std::string key = "event=" + std::string(kEventPrefix);
    const auto at = url.find(key);
    if (url.find(kTrack) == std::string::npos || at == std::string::npos) {
        return std::nullopt;
    }
    // atoi stops at the first character that is no digit, so "event=kill17&x=1" gives 17.
    return std::atoi(url.c_str() + at + key.size());
}

// The flush matters: stdout on a pipe is buffered in blocks, and SIGKILL would throw away lines
// still in that buffer. The explicit length is there because a string_view need not end in a null
// character.
void Say(std::string_view what, int number) {
    std::printf("%.*s%d\n", static_cast<int>(what.size()), what.data(), number);
    std::fflush(stdout);
}

// An unset or empty variable gives the fallback; text that does not start with a number reads as
// 0.
int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// The message number travels in placement, where the revenue test reads it back from the cache;
// the other fields are the same for every message.
Veltra::MediationAdInfo Info(int number) {
    Veltra::MediationAdInfo info;
    info.adUnitIdentifier = "standin-rewarded-1";
    info.networkName = "Mediant Exchange";
    info.placement = std::to_string(number);
    info.adFormat = "REWARDED";
    info.revenue = 0.012;
    return info;
}

// Called only after the accepting call has returned. A kill between the two leaves a message that
// was accepted but not reported, which the tests then do not ask for, so the gap cannot cause a
// false failure.
void Accepted(int number) {
    std::printf("%.*s%d\n", static_cast<int>(kAccepted.size()), kAccepted.data(), number);
    std::fflush(stdout);
}

// An SDK whose revenue destinations refuse everything, so nothing ever leaves the cache.
struct RevenueWorld {
    explicit RevenueWorld(const std::filesystem::path& dir) {
        // Both refusals are set before the world is made, so no event can get out during start-up.
        attribution->SetRefuseAdRevenue(true);
        appServices->SetRefuseEvents(true);
        world.emplace(sdktest::SdkOptions{.http = std::make_shared<sdktest::ScriptedHttp>(),
                                          .attribution = attribution,
                                          .appServices = appServices,
                                          .dataDir = dir});
        EXPECT_TRUE(world->Start());
        // The reporter is reached through static calls and not through an object, so it may
        // already be initialised when a further world is made in the same process.
        if (!MaxRevenueReporter::IsInitialized()) {
            MaxRevenueReporter::Initialize();
        }
    }
    std::shared_ptr<standins::AttributionStandin> attribution =
        std::make_shared<standins::AttributionStandin>();
    std::shared_ptr<standins::AppServicesStandin> appServices =
        std::make_shared<standins::AppServicesStandin>();
    // Optional so that the constructor body can set up the destinations first and build the world
    // afterwards.
    std::optional<sdktest::SdkWorld> world;
};

// The writing side: takes in numbered messages, one a frame, until it is killed.
TEST(DurableQueuesChild, TakesInMessagesUntilKilled) {
    const char* role = std::getenv("MOXIAN_FAULT_CHILD");
    const char* dir = std::getenv("MOXIAN_FAULT_DIR");
    // In an ordinary run of the test program these variables are not set, and the endless loops
    // below must not start.
    if (role == nullptr || dir == nullptr) {
        GTEST_SKIP() << "only run by the kill tests";
    }
    if (std::string_view(role) == "analytics") {
        // One send in three gets no answer: it stays in flight until the client gives it up.
        auto http = std::make_shared<sdktest::ScriptedHttp>();
        int answered = 0;
        http->SetAnswer(
            [&answered](const engine::HttpRequest& request) -> std::optional<engine::HttpResponse> {
                const auto number = EventNumber(request.url);
                if (!number) {
                    return sdktest::Reply(404);
                }
                // Only requests that carry a numbered event are counted, so the third, sixth,
                // ninth and so on stay without an answer whatever else the SDK sends.
                if (++answered % 3 == 0) {
                    Say(kInFlight, *number);
                    return std::nullopt;
                }
                // Reported before the reply is handed back. If it were reported later, a kill
                // could fall between the event leaving the queue and the report, and the event
                // would look lost.
                Say(kDelivered, *number);
                return sdktest::Reply(200);
            });
        sdktest::SdkWorld world({.http = http, .dataDir = dir});
        if (!world.Start()) {
            // Ending the process closes its output, so the parent's wait for a first accepted line
            // stops early and fails there.
            std::abort();
        }
        for (int number = 0;; ++number) {
            Veltra::Analytics::LogEvent(std::string(kEventPrefix) + std::to_string(number));
            Accepted(number);
            // One step after each message lets sending run between the log calls, so the kill can
            // fall into either.
            world.Step();
        }
    }
    if (std::string_view(role) == "queue") {
        sdktest::SdkWorld world(
            {.http = std::make_shared<sdktest::ScriptedHttp>(), .dataDir = dir});
        // It also delivers as it goes, so the kill lands in deliveries too.
        Queue queue(
            "Faults",
            [](faults_queue::Entry entry) -> base::Task<> {
                // Printed inside the delivery, before it completes, for the same reason as in the
                // analytics role.
                std::printf("%.*s%d\n", static_cast<int>(kDelivered.size()), kDelivered.data(),
                            entry.number);
                std::fflush(stdout);
                co_return;
            },
            0, true);
        queue.StartSending();
        for (int number = 0;; ++number) {
            queue.Enqueue({number});
            Accepted(number);
            world.Step();
        }
    }
    // The two roles above never leave their loops, so any other role value ends up here; the
    // parent passes "revenue".
    RevenueWorld revenue(dir);
    for (int number = 0;; ++number) {
        MaxRevenueReporter::Capture("u", Info(number), nullptr);
        Accepted(number);
        revenue.world->Step();
    }
}

// What one killed run reported, gathered from its output lines.
struct Killed {
    // Stays -1 if no message was reported as accepted, which the tests reject before they check
    // anything else.
    int lastAccepted = -1;
    std::set<int> delivered;
    bool sendInFlight = false;  // the last send the server saw had no answer
};

// Starts the writing side on the folder and kills it after a random moment.
Killed RunAndKill(const char* role, const std::filesystem::path& dir, std::mt19937& random) {
    ::setenv("MOXIAN_FAULT_CHILD", role, 1);
    ::setenv("MOXIAN_FAULT_DIR", dir.c_str(), 1);
    // Runs this same executable again, limited to the writing test. The child inherits the
    // environment at the fork inside the constructor, so the variables are set just before and
    // removed right after; left in place, they would make the writing test loop forever in this
    // process.
    faults::ChildProcess child({{std::filesystem::read_symlink("/proc/self/exe").string(),
                                 "--gtest_filter=DurableQueuesChild.*"},
                                std::nullopt});
    ::unsetenv("MOXIAN_FAULT_CHILD");
    ::unsetenv("MOXIAN_FAULT_DIR");
    // Waiting for the first accepted message keeps start-up time out of the random pause, so the
    // kill falls while messages are being taken in.
    EXPECT_TRUE(child.WaitForLine(std::string(kAccepted), 30s)) << "the writing side never began";
    child.Pump(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 300)(random)));
    child.Signal(SIGKILL);
    // Wait also reads what is left in the pipe once the child is dead, so Lines() below holds the
    // last reports before the kill.
    EXPECT_TRUE(child.Wait(30s));
    Killed killed;
    for (const auto& line : child.Lines()) {
        if (line.starts_with(kAccepted)) {
            // Numbers only rise, so the last such line holds the highest accepted one.
            killed.lastAccepted = std::atoi(line.c_str() + kAccepted.size());
        }
        if (line.starts_with(kDelivered)) {
            killed.delivered.insert(std::atoi(line.c_str() + kDelivered.size()));
            killed.sendInFlight = false;
        }
        // Only the latest send counts: "in flight 5" followed by "accepted 6" keeps the flag,
        // while "in flight 5" followed by "delivered 6" clears it.
        killed.sendInFlight = killed.sendInFlight || line.starts_with(kInFlight);
    }
    return killed;
}

TEST(DurableQueues, TheAnalyticsQueueKeepsEveryAcceptedMessageOverAKill) {
    // A fixed seed repeats the same series of pauses, though where in its work the child is hit
    // still depends on the machine.
    std::mt19937 random(static_cast<unsigned>(EnvInt("MOXIAN_KILL_SEED", 99)));
    const int rounds = EnvInt("MOXIAN_KILL_ROUNDS", 10);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        testsupport::TempDir dir;
        const Killed killed = RunAndKill("queue", dir.Path(), random);
        ASSERT_GE(killed.lastAccepted, 0);
        sdktest::SdkWorld world(
            {.http = std::make_shared<sdktest::ScriptedHttp>(), .dataDir = dir.Path()});
        // Starts with what the child had already delivered, since those messages need not be
        // stored any more. A message is lost only if neither process delivered it, and one
        // delivered by both does no harm in a set.
        std::set<int> delivered = killed.delivered;
        // Opened with the same name and on the same folder as the child's queue, to take up what
        // that one left behind.
        Queue queue(
            "Faults",
            [&](faults_queue::Entry entry) -> base::Task<> {
                delivered.insert(entry.number);
                co_return;
            },
            0, true);
        queue.StartSending();
        // The queue stops sending when its backlog is worked through; running into the step limit
        // fails the round here.
        ASSERT_TRUE(world.StepUntil([&] { return !queue.IsSending(); }, 100000, 0.25));
        // Numbers start at 0, so a last accepted number of 41 means 42 messages to find.
        for (int number = 0; number <= killed.lastAccepted; ++number) {
            ASSERT_TRUE(delivered.contains(number))
                << "message " << number << " of " << killed.lastAccepted + 1 << " was lost";
        }
    }
}

TEST(DurableQueues, TheAnalyticsFacadeKeepsEveryLoggedEventOverAKill) {
    // The offset gives this test other pauses than the two tests that use the seed as it is.
    std::mt19937 random(static_cast<unsigned>(EnvInt("MOXIAN_KILL_SEED", 99)) + 2);
    const int rounds = EnvInt("MOXIAN_KILL_ROUNDS", 10);
    // Only counted for the summary printed at the end; no check depends on how many kills hit an
    // open send.
    int inFlight = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        testsupport::TempDir dir;
        const Killed killed = RunAndKill("analytics", dir.Path(), random);
        ASSERT_GE(killed.lastAccepted, 0);
        inFlight += killed.sendInFlight ? 1 : 0;
        auto http = std::make_shared<sdktest::ScriptedHttp>();
        std::set<int> delivered = killed.delivered;
        std::mutex mutex;
        http->SetAnswer([&](const engine::HttpRequest& request) {
            // Unlike the child's server, this one answers every event, so all that was stored can
            // be delivered.
            if (const auto number = EventNumber(request.url)) {
                std::lock_guard guard(mutex);
                delivered.insert(*number);
                return sdktest::Reply(200);
            }
            return sdktest::Reply(404);
        });
        sdktest::SdkWorld world({.http = http, .dataDir = dir.Path()});
        ASSERT_TRUE(world.Start());
        // Takes the lock itself, and std::mutex cannot be locked twice by one thread, so it must
        // not be called while the guard is held. That is why the guard for the final check is
        // taken only after the stepping is over.
        const auto all = [&] {
            std::lock_guard guard(mutex);
            for (int number = 0; number <= killed.lastAccepted; ++number) {
                if (!delivered.contains(number)) {
                    return false;
                }
            }
            return true;
        };
        // A delivery a frame and a short pause after each: some game minutes at most.
        world.StepUntil(all, 400000, 0.25);
        std::lock_guard guard(mutex);
        for (int number = 0; number <= killed.lastAccepted; ++number) {
            // The result of the stepping above is not checked; when it gives up, this loop names
            // the first event that is missing.
            ASSERT_TRUE(delivered.contains(number))
                << "event " << number << " of " << killed.lastAccepted + 1 << " was lost";
        }
    }
    std::printf("%d kills, %d of them with a send in flight\n", rounds, inFlight);
}

TEST(DurableQueues, TheRevenueCacheKeepsEveryCapturedEventOverAKill) {
    std::mt19937 random(static_cast<unsigned>(EnvInt("MOXIAN_KILL_SEED", 99)));
    const int rounds = EnvInt("MOXIAN_KILL_ROUNDS", 10);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        testsupport::TempDir dir;
        const Killed killed = RunAndKill("revenue", dir.Path(), random);
        ASSERT_GE(killed.lastAccepted, 0);
        // This world refuses revenue events too, so what the child stored stays pending and can be
        // read directly.
        RevenueWorld revenue(dir.Path());
        std::set<int> kept;
        for (const auto& event : MaxRevenueReporter::PendingEvents()) {
            kept.insert(std::atoi(event.placement.c_str()));
        }
        // No delivered set is needed here: the child's destinations refused everything as well, so
        // each accepted event has to be in the cache.
        for (int number = 0; number <= killed.lastAccepted; ++number) {
            ASSERT_TRUE(kept.contains(number))
                << "event " << number << " of " << killed.lastAccepted + 1 << " was lost";
        }
    }
}

}  // namespace
