// When the cloud synchronisation runs by itself during play: the one-slot scheduler, the 480 s
// automatic sync, focus losses and the manual upload, against back ends that refuse or are away.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "game/core/events.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "online_world.h"

namespace {

using Tolvo::CloudSyncManager;
using Tolvo::CloudSyncResult;
using Tolvo::CloudSyncSenario;
using Tolvo::SyncScheduler;

// The two replies carry the revision in different places, under "data" when accepted and at the
// root when refused. The revisions differ, 1 against 5, so a test can tell which reply a later
// request was built from.
constexpr const char* kAccepted = R"({"code":0,"data":{"revision":1}})";
constexpr const char* kRefused = R"({"code":1,"revision":5})";

// A client on a scripted back end; one at a time, as the scene's managers are singletons.
struct Rig {
    // Must be declared before the world, which maps this server's hosts while it is being
    // constructed; members are destroyed in reverse, so the client goes away before its back end.
    onlinetest::ScriptedBackend backend;
    onlinetest::OnlineWorld world{backend.Server()};

    double Now() { return world.driver.GetScene().RealTime(); }
    // Counts since the server started, including the push made by Synced(), so tests compare
    // against a count taken beforehand.
    std::size_t Pushes() { return backend.Server().CountRequests("/save/push"); }
    // Logged in, started, and the local save confirmed by one accepted push: nothing changed.
    void Synced() {
        // The back end gives its last set reply to every path, so the login answer has to be in
        // place before Login() and be replaced before the sync pushes.
        backend.Answer(R"({"openid":"o","player_id":"p"})");
        ASSERT_TRUE(world.Login("guest"));
        world.cloud->Init();
        world.save->ForceSave();
        backend.Answer(kAccepted);
        std::optional<CloudSyncResult> result;
        world.cloud->Sync(CloudSyncSenario::AutoSync, [&](CloudSyncResult r) { result = r; });
        ASSERT_TRUE(world.Pump([&] { return result.has_value(); }));
        ASSERT_EQ(result->state, CloudSyncResult::State::Success);
    }
};

// For tests that need a single rig. The table below uses a plain TEST instead, because it builds a
// rig per row and a fixture's own rig would be alive beside it.
struct Scheduling : testing::Test, Rig {};

TEST(SchedulingTable, SchedulerAndAutomaticSyncTakeTheirTurns) {
    struct Row {
        const char* name;
        // Runs after the synced start; returns the pushes expected since then.
        std::function<std::size_t(Rig&)> play;
    };
    const Row rows[] = {
        {"an unchanged save is not pushed, however long the play",
         [](Rig& t) {
             t.world.Run(CloudSyncManager::AUTO_SYNC_INTERVAL + 20);
             return std::size_t{0};
         }},
        {"a change waits for the 480 s mark",
         [](Rig& t) {
             const std::size_t before = t.Pushes();
             t.world.save->MarkDirty();
             // Stops at 475 s, short of the mark; the 6 s that follow carry the play to 481 s and
             // past it.
             t.world.Run(CloudSyncManager::AUTO_SYNC_INTERVAL - 5);
             EXPECT_EQ(t.Pushes(), before) << "nothing before the mark";
             t.world.Run(6);
             return std::size_t{1};
         }},
        {"the first change after the mark goes up on the next frame",
         [](Rig& t) {
             // The mark passes at 480 s with nothing to push, and the automatic sync stays due. A
             // change at 500 s therefore goes up within the next 0.5 s, two frames of 0.25 s,
             // instead of waiting for 960 s.
             t.world.Run(CloudSyncManager::AUTO_SYNC_INTERVAL + 20);
             t.world.save->MarkDirty();
             t.world.Run(0.5);
             return std::size_t{1};
         }},
        {"a scheduled and an automatic sync due in one frame push once",
         [](Rig& t) {
             t.world.Run(CloudSyncManager::AUTO_SYNC_INTERVAL + 1);
             t.world.save->MarkDirty();
             // The automatic sync is already overdue here, so both triggers are ready on the next
             // frame. Running 5 s more leaves room for a second push to show up, and the idle
             // check proves the slot was emptied too.
             t.world.cloud->Scheduler().ScheduleNow(SyncScheduler::Reason::DelaySync, t.Now());
             t.world.Run(5);
             EXPECT_TRUE(t.world.cloud->Scheduler().IsIdle());
             return std::size_t{1};
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Built inside the loop so that each row's singletons are gone before the next row creates
        // its own.
        Rig fresh;
        fresh.Synced();
        const std::size_t before = fresh.Pushes();
        const std::size_t expected = row.play(fresh);
        EXPECT_EQ(fresh.Pushes() - before, expected);
    }
}

TEST_F(Scheduling, AFocusLossWhileOfflineSchedulesABusyRetry) {
    // No login comes first, which is what makes this client offline.
    world.cloud->Init();
    Tolvo::EvtArg_AppSwitchEnd away(false);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &away);
    auto& scheduler = world.cloud->Scheduler();
    EXPECT_EQ(scheduler.reason, SyncScheduler::Reason::Buzy);
    // No frame is stepped between the event and this check, so the clock still reads the moment of
    // scheduling and the times can be compared directly.
    EXPECT_DOUBLE_EQ(scheduler.scheduled_time, Now() + CloudSyncManager::RETRY_INTERVAL);
    EXPECT_EQ(Pushes(), 0u);
    // Coming back does nothing.
    Tolvo::EvtArg_AppSwitchEnd back(true);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &back);
    EXPECT_EQ(scheduler.reason, SyncScheduler::Reason::Buzy);
}

TEST_F(Scheduling, AManualUploadRefusedThreeTimesStopsAfterThreePushesAndRetriesLater) {
    Synced();
    // Stays in force for every following request, so each new attempt is refused as well.
    backend.Answer(kRefused);
    const std::size_t before = Pushes();
    std::optional<CloudSyncResult> result;
    world.cloud->ForceUploadLocal([&](CloudSyncResult r) { result = r; });
    ASSERT_TRUE(world.Pump([&] { return result.has_value(); }));
    EXPECT_EQ(result->state, CloudSyncResult::State::BlockingError);
    EXPECT_EQ(result->senario, CloudSyncSenario::ForceUploadLocal);
    EXPECT_EQ(Pushes() - before, 3u);
    // Each refusal's revision became the next push's base.
    EXPECT_NE(backend.Server().Requests().back().body.find("\"base_revision\":5"),
              std::string::npos);
    auto& scheduler = world.cloud->Scheduler();
    EXPECT_EQ(scheduler.reason, SyncScheduler::Reason::ErrorRetry);
    // Pump() stops stepping once the result is there, so Now() is still the time at which the
    // retry was set.
    EXPECT_DOUBLE_EQ(scheduler.scheduled_time, Now() + CloudSyncManager::RETRY_INTERVAL);
}

}  // namespace
