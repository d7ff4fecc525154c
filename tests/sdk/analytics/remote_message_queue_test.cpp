/*
 * Runs a message queue that can store its messages inside an SdkWorld and checks what reaches a
 * recording receiver, at what game time, and what is left in the preferences. Enqueue stores a
 * message, StartSending opens the flow, and world.Run advances the time that the pauses and
 * retries depend on. A delivered message loses its stored key, while a failed one stays at the
 * head and is tried again. Each world has its own data directory unless a test reopens one to
 * imitate a restart.
 */
#include <gtest/gtest.h>

#include <boost/describe/class.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/analytics/remote_message_queue.h"
#include "sdk/support/sdk_world.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace mq_test {

struct Note {
    std::string text;
    int number = 0;
};
// The stored JSON is expected to carry these member names in this order, as in
// {"text":"c","number":1}, so renaming or reordering them changes the text the tests compare.
BOOST_DESCRIBE_STRUCT(Note, (), (text, number))

}  // namespace mq_test

namespace {

using mq_test::Note;
using Queue = Veltra::RemoteMessageQueue<Note>;

// A server that records what arrives, with the game time of arrival, and fails while told to.
struct Receiver {
    // Must be set before the first successful delivery, which reads the scene's time through it.
    sdktest::SdkWorld* world = nullptr;
    std::vector<std::string> delivered;
    std::vector<double> times;
    int attempts = 0;
    bool failing = false;

    // The returned function keeps a pointer to this Receiver, so the Receiver has to outlive the
    // queue. The tests declare it before the queue, which makes it the later of the two to be
    // destroyed. Attempts are counted before the failure check, so they include sends that throw.
    Queue::SendFunction Send() {
        return [this](Note note) -> base::Task<> {
            ++attempts;
            if (failing) {
                throw std::runtime_error("unreachable");
            }
            delivered.push_back(note.text);
            times.push_back(world->Scene().Time());
            co_return;
        };
    }
};

sdktest::SdkOptions Options(const std::filesystem::path& dir) {
    return {.http = std::make_shared<sdktest::ScriptedHttp>(), .dataDir = dir};
}

TEST(RemoteMessageQueueTest, StoredMessagesGoOutInOrderOncePausedAndLeaveEmptyIndexes) {
    testsupport::TempDir install;
    sdktest::SdkWorld world(Options(install.Path()));
    Receiver server{&world};
    Queue queue("Q", server.Send(), 0, true);
    for (const char* text : {"a", "b", "c"}) {
        queue.Enqueue({text, 1});
    }
    // A message enqueued with -1 on a queue built with 0 is neither stored nor delivered: the
    // index below stays at 3 and "low" is missing from the deliveries.
    queue.Enqueue({"low", 1}, -1);
    EXPECT_EQ(world.Prefs().GetString("MQ.Q.2"), R"({"text":"c","number":1})");
    EXPECT_EQ(world.Prefs().GetInt("MQ.Q.Idx"), 3);
    world.Run(1.0);
    EXPECT_TRUE(server.delivered.empty()) << "nothing goes out before sending starts";

    queue.StartSending();
    world.Run(1.0);
    EXPECT_EQ(server.delivered, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(server.times.size(), 3u);
    // With 0.2 s between deliveries the three messages need about 0.4 s, well inside the one
    // second run.
    EXPECT_NEAR(server.times[1] - server.times[0], 0.2, 0.02);
    EXPECT_NEAR(server.times[2] - server.times[1], 0.2, 0.02);
    for (const char* key : {"MQ.Q.0", "MQ.Q.1", "MQ.Q.2"}) {
        EXPECT_FALSE(world.Prefs().HasKey(key)) << key;
    }
    // The default of -1 tells a stored 0 from a missing key: a drained queue writes both indexes
    // back to 0.
    EXPECT_EQ(world.Prefs().GetInt("MQ.Q.Idx", -1), 0);
    EXPECT_EQ(world.Prefs().GetInt("MQ.Q.StartIdx", -1), 0);
    EXPECT_FALSE(queue.IsSending());

    queue.Enqueue({"d", 2});
    world.Run(0.1);
    EXPECT_EQ(server.delivered.back(), "d") << "an idle queue sends what arrives";
}

TEST(RemoteMessageQueueTest, ARestartResumesWithTheOldestUndeliveredMessage) {
    testsupport::TempDir install;
    {
        // The inner scope ends the first queue and world before the second pair opens the same
        // directory. The queue also has to be gone because its id "Q" is used again.
        sdktest::SdkWorld world(Options(install.Path()));
        Receiver server{&world};
        Queue queue("Q", server.Send(), 0, true);
        for (int i = 0; i < 5; ++i) {
            queue.Enqueue({"m" + std::to_string(i), i});
        }
        queue.StartSending();
        world.Run(0.3);  // two deliveries, the third waits behind the pause
        ASSERT_EQ(server.delivered.size(), 2u);
    }
    sdktest::SdkWorld world(Options(install.Path()));
    Receiver server{&world};
    Queue queue("Q", server.Send(), 0, true);
    queue.StartSending();
    world.Run(1.0);
    EXPECT_EQ(server.delivered, (std::vector<std::string>{"m2", "m3", "m4"}));
}

TEST(RemoteMessageQueueTest, AFailingServerGetsTwentyOneTriesASecondApartThenSilence) {
    for (const bool persisted : {true, false}) {
        SCOPED_TRACE(persisted);
        testsupport::TempDir install;
        sdktest::SdkWorld world(Options(install.Path()));
        // The braces fill the members in order: world, no deliveries, no times, 0 attempts,
        // failing set to true.
        Receiver server{&world, {}, {}, 0, true};
        Queue queue("Q", server.Send(), 0, persisted);
        queue.Enqueue({"a", 1});
        queue.StartSending();
        // Tries fall at 0, 1, ... 10 s, which makes 11. The extra 0.05 s keeps the try at 10 s
        // inside the run.
        world.Run(10.05);
        EXPECT_EQ(server.attempts, 11) << "one try a second";
        // The first try and 20 retries end at 20 s. Running on to about 40 s shows that no 22nd
        // try follows.
        world.Run(30.0);
        EXPECT_EQ(server.attempts, 21);
        EXPECT_TRUE(queue.IsStopped());
        // The server would accept messages again, so an unchanged attempt count shows that the
        // queue itself has stopped trying.
        server.failing = false;
        queue.Enqueue({"b", 2});
        world.Run(5.0);
        EXPECT_EQ(server.attempts, 21) << "a stopped queue only stores";
        if (persisted) {
            EXPECT_TRUE(world.Prefs().HasKey("MQ.Q.0"));
            EXPECT_TRUE(world.Prefs().HasKey("MQ.Q.1"));
        }
    }
}

TEST(RemoteMessageQueueTest, ADeliveryResetsTheFailureCount) {
    testsupport::TempDir install;
    sdktest::SdkWorld world(Options(install.Path()));
    Receiver server{&world, {}, {}, 0, true};
    Queue queue("Q", server.Send(), 0, true);
    queue.Enqueue({"a", 1});
    queue.Enqueue({"b", 2});
    queue.StartSending();
    world.Run(15.05);  // 16 failures of "a"
    server.failing = false;
    // Time moves from 15.05 to 16.10 s. The try at 16 s delivers "a", and the 0.2 s pause puts "b"
    // at about 16.2 s, when the server is failing again.
    world.Run(1.05);
    server.failing = true;
    world.Run(40.0);
    EXPECT_EQ(server.delivered, std::vector<std::string>{"a"});
    EXPECT_EQ(server.attempts, 16 + 1 + 21) << "\"b\" gets its own 21 tries";
}

TEST(RemoteMessageQueueTest, AForeignThrowIsAFailedSendAndTheQueueGoesOn) {
    for (const bool persisted : {true, false}) {
        SCOPED_TRACE(persisted);
        testsupport::TempDir install;
        sdktest::SdkWorld world(Options(install.Path()));
        testsupport::LogCapture log;
        int attempts = 0;
        std::vector<std::string> delivered;
        Queue queue(
            "Q",
            [&](Note note) -> base::Task<> {
                if (++attempts == 1) {
                    throw 42;  // not a std::exception
                }
                delivered.push_back(note.text);
                co_return;
            },
            0, persisted);
        queue.Enqueue({"a", 1});
        queue.StartSending();
        // Long enough for the tries at 0 and 1 s.
        world.Run(1.5);
        EXPECT_EQ(attempts, 2) << "tried again a second later";
        EXPECT_EQ(delivered, std::vector<std::string>{"a"});
        EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "delivery failed"));
    }
}

TEST(RemoteMessageQueueTest, AnUnreadableStoredMessageIsLoggedDroppedAndPassed) {
    testsupport::TempDir install;
    sdktest::SdkWorld world(Options(install.Path()));
    // Seeds the store as an earlier run could have left it: slots 0 to 3 are taken and the index
    // names the next free one, 4. Slot 1 is not JSON at all, while slot 2 is valid JSON with a
    // number where text belongs.
    world.Prefs().SetString("MQ.Q.0", R"({"text":"a","number":0})");
    world.Prefs().SetString("MQ.Q.1", "{not json");
    world.Prefs().SetString("MQ.Q.2", R"({"text":7})");
    world.Prefs().SetString("MQ.Q.3", R"({"text":"d","number":3})");
    world.Prefs().SetInt("MQ.Q.Idx", 4);
    // Capturing begins before the queue is built, so a message logged during construction would be
    // caught as well.
    testsupport::LogCapture log;
    Receiver server{&world};
    Queue queue("Q", server.Send(), 0, true);
    queue.StartSending();
    world.Run(1.0);
    EXPECT_EQ(server.delivered, (std::vector<std::string>{"a", "d"}));
    EXPECT_FALSE(world.Prefs().HasKey("MQ.Q.1"));
    EXPECT_FALSE(world.Prefs().HasKey("MQ.Q.2"));
    EXPECT_EQ(world.Prefs().GetInt("MQ.Q.Idx", -1), 0);
    EXPECT_TRUE(log.Contains("unreadable"));
}

TEST(RemoteMessageQueueTest, IdsAreSharedAcrossMessageTypes) {
    sdktest::SdkWorld world(Options({}));
    // The empty send function is enough here, because this queue gets no message and is not
    // started.
    Queue first("Same", {});
    try {
        // A different message type makes this a different class, so the ids in use must be kept
        // outside any one instantiation for the clash to be noticed.
        Veltra::RemoteMessageQueue<std::string> second("Same", {});
        FAIL() << "a second queue of the same id was made";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "[RemoteMessageQueue] Id 'Same' is already in use!");
    }
}

}  // namespace
