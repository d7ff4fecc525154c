// The cloud save synchronisation: the decision between the local save and a pulled one, carrying
// it out, the conflict record, and the flows against the stand-in back end.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/online/cloud/cloud_sync_manager.h"
#include "game/online/cloud/view/conflict_query_view.h"
#include "game/save/save_text.h"
#include "game/ui/localization/localization.h"
#include "online_world.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::CloudSavePullRsp;
using Tolvo::CloudSyncResult;
using Tolvo::CloudSyncSenario;
using Tolvo::SaveConflict;
using Tolvo::SyncScheduler;
using D = Tolvo::CloudSyncDecisionID;

// At this size neighbouring doubles are 128 apart, so a tick count that passed through a double
// would turn kT + 1 back into kT. The cases that differ by a single tick would then come out
// wrong.
constexpr base::Ticks kT = 639'000'000'000'000'000;  // beyond 2^53
constexpr base::Ticks kSecond = base::kTicksPerSecond;

// Builds the text with the game's own writer from a default tree, so two results differ only in
// the time, id and level passed in. Two calls with the same level therefore count as the same
// play.
std::string Tree(base::Ticks lastSave, const std::string& guid, int level = 1) {
    Tolvo::GameSave tree;
    tree.last_save_time = lastSave;
    tree.save_guid = guid;
    tree.level->current_level = level;
    return Tolvo::WriteSaveText(tree);
}

// Makes a reply the server accepted, as code 0 says. Callers spoil single fields afterwards, and
// pass -1 as the save time where the cloud has none.
CloudSavePullRsp Cloud(int revision, base::Ticks saveTime, std::string text) {
    CloudSavePullRsp rsp;
    rsp.code = 0;
    rsp.revision = revision;
    rsp.save_time = saveTime;
    rsp.game_save = std::move(text);
    return rsp;
}

// Puts the manager in front of a chosen local save and a reply built by hand, so decisions can be
// checked without a server that holds a save. The back end is declared first because the world is
// built from its server.
struct Decision : testing::Test {
    onlinetest::ScriptedBackend backend;
    onlinetest::OnlineWorld world{backend.Server()};

    // A local save that is not brand new, confirmed at `revision` with `syncedSaveTime`.
    void Local(int revision, base::Ticks lastSave, const std::string& guid, base::Ticks synced,
               bool dirty = false) {
        // A failed ASSERT leaves this helper only, and the calling test would run on.
        ASSERT_TRUE(world.save->OverrideCurrentGameSave(Tree(lastSave, guid)));
        // The reset has to come before the update: it clears what an earlier row left behind, and
        // in the other order it would wipe the revision just set.
        world.save->ResetCloudMeta(true);
        world.save->UpdateCloudMeta(revision, 1, synced);
        if (dirty) {
            // Marked last, so that none of the calls above can change the flag again.
            world.save->MarkDirty();
        }
    }
};

// One world serves all the rows, and the earlier rules must win over the later ones. The first row
// shows it: local revision 3 against cloud revision 0 would also look like a regression, but an
// empty cloud is recognised first.
TEST_F(Decision, TheTableDecidesInItsOrder) {
    struct Case {
        const char* name;
        int localRev;
        base::Ticks localTime;
        const char* localGuid;
        // The save time last confirmed with the cloud. Equal to localTime it describes an
        // unchanged save; kT - 1 leaves the local save one tick newer than what was confirmed.
        base::Ticks synced;
        bool dirty;
        CloudSavePullRsp cloud;
        // Lets the content itself settle the matter. In the one row that sets it, time and id
        // differ but both trees are at level 1, so the saves count as the same; the "both changed"
        // row has equal levels too and without the flag ends in a conflict.
        bool confirm;
        D expected;
    };
    // Rows that lie close together mark the limits. A cloud time one tick later at the same
    // revision is enough to take the cloud save, while a cloud save 0.9 s after the local one
    // still passes as this device's own push and one 1.1 s after does not.
    const Case cases[] = {
        {"empty cloud", 3, kT, "a", kT, true, Cloud(0, -1, ""), false, D::CloudEmptyUseLocal},
        {"equal", 2, kT, "a", kT, false, Cloud(2, kT, Tree(kT, "a")), false, D::UseLocalSame},
        {"same rev, no cloud time", 2, kT, "a", kT, false, Cloud(2, -1, Tree(kT, "a")), false,
         D::UseLocalNewer},
        {"same rev, cloud later", 2, kT, "a", kT, false, Cloud(2, kT + 1, Tree(kT, "a")), false,
         D::UseCloudNewer},
        {"regression", 4, kT, "a", kT, false, Cloud(3, kT, Tree(kT, "a")), false,
         D::CloudRegressionUseLocal},
        {"cloud ahead, unchanged", 2, kT, "a", kT, false, Cloud(3, kT + kSecond, Tree(kT, "b")),
         false, D::UseCloudNewer},
        {"own push, same guid", 2, kT, "a", kT - 1, true, Cloud(3, kT + 5 * kSecond, Tree(kT, "a")),
         false, D::UseLocalSame},
        {"both changed", 2, kT, "a", kT - 1, true, Cloud(3, kT, Tree(kT, "b")), false,
         D::NeedConflict},
        {"own push by time, 0.9 s", 2, kT, "", kT - 1, false,
         Cloud(3, kT + 9 * kSecond / 10, Tree(kT, "b")), false, D::UseLocalSame},
        {"other push by time, 1.1 s", 2, kT, "", kT - 1, false,
         Cloud(3, kT + 11 * kSecond / 10, Tree(kT, "b")), false, D::NeedConflict},
        {"confirmed content match", 2, kT, "a", kT - 1, true,
         Cloud(3, kT + 60 * kSecond, Tree(kT + 60 * kSecond, "b")), true, D::UseLocalSame},
        {"refused reply", 2, kT, "a", kT, false,
         [] {
             // The rest of the reply is a usable save one revision ahead, so the code alone must
             // turn it into an error.
             auto rsp = Cloud(3, kT, Tree(kT, "a"));
             rsp.code = -3;
             return rsp;
         }(),
         false, D::Error},
    };
    for (const auto& c : cases) {
        Local(c.localRev, c.localTime, c.localGuid, c.synced, c.dirty);
        EXPECT_EQ(world.cloud->DetermineSyncResult(c.cloud, c.confirm), c.expected) << c.name;
    }
    // No reply at all is an error as well, and not the same as an empty cloud.
    EXPECT_EQ(world.cloud->DetermineSyncResult(std::nullopt, false), D::Error);
}

TEST_F(Decision, ABrandNewSaveTakesTheCloudSave) {
    ASSERT_TRUE(world.save->IsBrandNewGameSave());
    const auto cloud = Cloud(5, kT, Tree(kT, "c", 7));
    // Determining only names the decision and changes nothing; the save is replaced by the
    // separate execute call below.
    ASSERT_EQ(world.cloud->DetermineSyncResult(cloud, false), D::LocalEmptyUseCloud);
    const auto result =
        world.cloud->ExecuteSyncDecision(D::LocalEmptyUseCloud, CloudSyncSenario::Bootstrap, cloud);
    EXPECT_EQ(result.state, CloudSyncResult::State::Success);
    EXPECT_EQ(result.source, CloudSyncResult::Source::Cloud);
    EXPECT_EQ(world.save->CloudMetas().revision, 5);
    // The confirmed time is the cloud's save time, so the tree just taken over counts as unchanged
    // in the next comparison.
    EXPECT_EQ(world.save->CloudMetas().last_synced_save_time, kT);
    EXPECT_FALSE(world.save->IsBrandNewGameSave());
    EXPECT_EQ(world.save->Data()->level->current_level, 7);
    // An unreadable cloud text never replaces the tree.
    const auto broken = Cloud(6, kT, "{not a save");
    // The decision is forced by hand to reach the loading step with text that cannot be parsed.
    EXPECT_EQ(world.cloud->ExecuteSyncDecision(D::UseCloudNewer, CloudSyncSenario::AutoSync, broken)
                  .state,
              CloudSyncResult::State::BlockingError);
    EXPECT_EQ(world.save->Data()->level->current_level, 7);
    // Still 5 and not 6: the revision may move only together with the tree, or a later push would
    // claim to build on a save this device never loaded.
    EXPECT_EQ(world.save->CloudMetas().revision, 5);
}

TEST_F(Decision, KeepingTheNewerLocalSaveAdoptsTheRevisionAndSchedulesAPush) {
    world.cloud->Init();
    Local(4, kT, "a", kT);
    const auto result = world.cloud->ExecuteSyncDecision(
        D::CloudRegressionUseLocal, CloudSyncSenario::Bootstrap, Cloud(3, kT, Tree(kT, "a")));
    EXPECT_EQ(result.source, CloudSyncResult::Source::Local);
    // The revision goes down from 4 to 3 on purpose. A push has to name the revision the server
    // holds, so staying at 4 would have each push refused.
    EXPECT_EQ(world.save->CloudMetas().revision, 3);
    EXPECT_EQ(world.save->CloudMetas().last_synced_save_time, kT);
    auto& scheduler = world.cloud->Scheduler();
    EXPECT_EQ(scheduler.reason, SyncScheduler::Reason::DelaySync);
    // The push is due 10 s from now. The scene's time has not moved since the execute call, so the
    // sum can be compared directly.
    EXPECT_DOUBLE_EQ(scheduler.scheduled_time, world.driver.GetScene().RealTime() + 10.0);
}

TEST_F(Decision, AConflictWhoseCloudSideDoesNotLoadCanStillBeResolvedLocally) {
    world.cloud->Init();
    Local(2, kT, "a", kT - 1, true);
    // The text passes as a pending conflict but is no save tree.
    auto cloud = Cloud(3, kT, "[1,2]");
    // An empty device name is recorded as "Unknown", and coins that cannot be read from the text
    // as "-". These are the raw markers the dialog later puts into words.
    cloud.device_info = "";
    ASSERT_EQ(
        world.cloud->ExecuteSyncDecision(D::NeedConflict, CloudSyncSenario::Bootstrap, cloud).state,
        CloudSyncResult::State::Conflict);
    const auto& conflict = *world.cloud->ConflictInfo();
    EXPECT_EQ(conflict.cloud.device_info, "Unknown");
    EXPECT_EQ(conflict.cloud.coins, "-");
    EXPECT_EQ(conflict.local.level, 1);
    // Choosing the cloud fails because the text is valid JSON but no save. That must not use up
    // the conflict, or the player would have no choice left.
    const auto cloudChoice = world.cloud->ResolvePendingConflict(SaveConflict::Source::Cloud);
    EXPECT_EQ(cloudChoice.state, CloudSyncResult::State::BlockingError);
    // The record waits again with its snapshot, so the other button still works.
    ASSERT_TRUE(world.cloud->ConflictInfo()->IsPending());
    ASSERT_TRUE(world.cloud->ConflictInfo()->remoteRsp);
    // Keeping the local save needs only the revision from the snapshot, not its text, so it works
    // where the other choice failed.
    const auto localChoice = world.cloud->ResolvePendingConflict(SaveConflict::Source::Local);
    EXPECT_EQ(localChoice.state, CloudSyncResult::State::Success);
    EXPECT_EQ(localChoice.detail, D::UseLocalNewer);
    EXPECT_EQ(localChoice.senario, CloudSyncSenario::ManualResolve);
    EXPECT_EQ(world.cloud->ConflictInfo()->state, SaveConflict::ResolveState::AppliedLocal);
    // The snapshot is dropped once the conflict is settled, while the local save takes over
    // revision 3 so that its next push is accepted.
    EXPECT_FALSE(world.cloud->ConflictInfo()->remoteRsp);
    EXPECT_EQ(world.save->CloudMetas().revision, 3);
    // Nothing pending any more.
    EXPECT_EQ(world.cloud->ResolvePendingConflict(SaveConflict::Source::Local).state,
              CloudSyncResult::State::BlockingError);
}

// Data folders on one account of the stand-in back end, opened one at a time.
struct TwoDevices : testing::Test {
    // The back end and the folders are declared before the world, so the world is destroyed first
    // and never outlives its server or its data.
    standins::GameBackendStandin backend;
    testsupport::TempDir folderA;
    testsupport::TempDir folderB;
    std::optional<onlinetest::OnlineWorld> world;

    TwoDevices() { backend.Start(); }

    // Closes the device in use and opens another, or the same one again as after a restart. What
    // carries over is the folder and the server's state; nothing kept in memory does.
    onlinetest::OnlineWorld& Open(const testsupport::TempDir& folder, const char* guest) {
        // The old world has to be gone before the new one starts, since both may use the same
        // folder.
        world.reset();
        world.emplace(backend.Server(), folder.Path());
        // ASSERT cannot be used in a function that returns a value, so a failed login is recorded
        // and the test goes on.
        EXPECT_TRUE(world->Login(guest));
        world->cloud->Init();
        return *world;
    }
    // Runs the start-up flow and pumps the world until its callback has answered. The result is
    // empty if no answer came, which is why some tests check it before reading it.
    std::optional<CloudSyncResult> Bootstrap(bool confirmOverride = false) {
        std::optional<CloudSyncResult> result;
        world->cloud->StartRoutine(
            world->cloud->Bootstrap([&result](CloudSyncResult r) { result = r; }, confirmOverride));
        world->Pump([&] { return result.has_value(); });
        return result;
    }
    // Runs the flow used during play: it pushes first and pulls only when the push is refused.
    std::optional<CloudSyncResult> Sync() {
        std::optional<CloudSyncResult> result;
        world->cloud->Sync(CloudSyncSenario::AutoSync,
                           [&result](CloudSyncResult r) { result = r; });
        world->Pump([&] { return result.has_value(); });
        return result;
    }
    // Writes the save to the folder but sends nothing; the cloud learns of it through a later
    // sync.
    void Play(int level) {
        world->save->Data()->level->current_level = level;
        world->save->ForceSave();
    }
};

TEST_F(TwoDevices, APlayingDeviceIsAskedBeforeTheCloudSaveReplacesItsTree) {
    Open(folderA, "guest-1");
    ASSERT_EQ(Bootstrap()->detail, D::CloudEmptyUseLocal);
    Play(3);
    ASSERT_EQ(Sync()->state, CloudSyncResult::State::Success);
    // Kept for later, as the second folder logs in with the same guest and so reaches the same
    // account.
    const std::string openid = world->network->OpenID();
    EXPECT_EQ(backend.Service().SaveRevision(openid), 1);

    Open(folderB, "guest-1");
    ASSERT_EQ(Bootstrap()->detail, D::LocalEmptyUseCloud);
    EXPECT_EQ(world->save->Data()->level->current_level, 3);
    Play(9);
    ASSERT_EQ(Sync()->state, CloudSyncResult::State::Success);
    EXPECT_EQ(backend.Service().SaveRevision(openid), 2);

    // The first device plays on its unchanged save: its push is refused, the pull finds the
    // newer cloud save, and the player is asked instead of the tree being swapped.
    Open(folderA, "guest-1");
    // Syncs without a bootstrap, as a game already running would. This folder still names revision
    // 1 while the cloud is at 2.
    const auto asked = Sync();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->state, CloudSyncResult::State::Conflict);
    EXPECT_EQ(asked->senario, CloudSyncSenario::AutoSync);
    EXPECT_EQ(world->save->Data()->level->current_level, 3);
    ASSERT_TRUE(world->cloud->ConflictInfo()->IsPending());
    // The record describes the cloud side from the pulled text, so the player can weigh level 9
    // against the level 3 that is still in play.
    EXPECT_EQ(world->cloud->ConflictInfo()->cloud.level, 9);
    // While it is pending, syncs are refused and retried later.
    EXPECT_EQ(Sync()->state, CloudSyncResult::State::BlockingError);
    EXPECT_EQ(world->cloud->Scheduler().reason, SyncScheduler::Reason::Buzy);
}

TEST_F(TwoDevices, AFailingStallingOrRubbishServerLosesNoSaveAndTheRetrySucceeds) {
    Open(folderA, "guest-2");
    ASSERT_EQ(Bootstrap()->detail, D::CloudEmptyUseLocal);
    Play(4);
    ASSERT_EQ(Sync()->state, CloudSyncResult::State::Success);
    const std::string openid = world->network->OpenID();
    // The stored text is the yardstick for the rest of the test: whatever fails, the server must
    // still hold exactly this.
    const std::string stored = backend.Service().SavedText(openid);

    using Kind = standins::Fault::Kind;
    // Each round plays one level further, from 4 to 5, 6 and 7, so there is always an unsent
    // change that a failure could lose.
    for (const auto kind : {Kind::Status, Kind::Wrong, Kind::Silent}) {
        world->save->Data()->level->current_level += 1;
        world->save->ForceSave();
        backend.Server().SetFault("", "/save/push", standins::Fault{kind});
        const auto failed = Sync();
        EXPECT_EQ(failed->state, CloudSyncResult::State::BlockingError);
        EXPECT_EQ(world->cloud->Scheduler().reason, SyncScheduler::Reason::ErrorRetry);
        EXPECT_EQ(backend.Service().SavedText(openid), stored);
        // The push was not confirmed, so the revision must stay at 1; moving it on would make the
        // retry stale.
        EXPECT_EQ(world->save->CloudMetas().revision, 1);
        backend.Server().ClearFaults();
    }
    // A pull that answers rubbish or stalls after a refused push keeps both saves too.
    for (const auto kind : {Kind::Wrong, Kind::Silent}) {
        backend.Server().SetFault("", "/save/pull", standins::Fault{kind});
        world->save->UpdateCloudMeta(0, -1, -1);  // a stale base: the push is refused
        const auto refused = Sync();
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->state, CloudSyncResult::State::BlockingError);
        EXPECT_EQ(world->cloud->Scheduler().reason, SyncScheduler::Reason::ErrorRetry);
        // Level 7 is the 4 played at first plus one for each of the three failed pushes. Neither
        // kind of failed pull may touch it.
        EXPECT_EQ(world->save->Data()->level->current_level, 7);
        EXPECT_EQ(backend.Service().SavedText(openid), stored);
        backend.Server().ClearFaults();
    }
    // Puts back the base the server really holds, so the scheduled retry is accepted instead of
    // refused once more.
    world->save->UpdateCloudMeta(1, -1, -1);
    // The scheduled retry fires by itself 15 s later and lands the newest save.
    world->Run(16);
    EXPECT_EQ(backend.Service().SaveRevision(openid), 2);
    EXPECT_EQ(world->save->CloudMetas().revision, 2);
    EXPECT_NE(backend.Service().SavedText(openid).find("\"current_level\":7"), std::string::npos);
}

// A fresh folder that plays on before any bootstrap decided: its refused push finds the cloud
// save, which is offered rather than swapped in under the running game.
TEST_F(TwoDevices, AFreshDeviceInPlayIsAskedBeforeTakingTheCloudSave) {
    Open(folderA, "guest-6");
    ASSERT_EQ(Bootstrap()->detail, D::CloudEmptyUseLocal);
    Play(5);
    ASSERT_EQ(Sync()->state, CloudSyncResult::State::Success);
    const std::string openid = world->network->OpenID();
    const std::string stored = backend.Service().SavedText(openid);

    Open(folderB, "guest-6");
    ASSERT_TRUE(world->save->IsBrandNewGameSave());
    // Asks for the bare decision first, with a reply built by hand from the stored text. It says
    // the cloud save may be taken, so the question that follows comes from the sync flow being in
    // play and not from the decision table.
    ASSERT_EQ(world->cloud->DetermineSyncResult(
                  [&] {
                      CloudSavePullRsp rsp;
                      rsp.code = 0;
                      rsp.revision = 1;
                      rsp.game_save = stored;
                      return rsp;
                  }(),
                  false),
              D::LocalEmptyUseCloud);
    const auto asked = Sync();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->state, CloudSyncResult::State::Conflict);
    EXPECT_EQ(asked->detail, D::NeedConflict);
    EXPECT_EQ(world->save->Data()->level->current_level, 1);
    // Still 0: a cloud save that is only offered must not be noted as confirmed.
    EXPECT_EQ(world->save->CloudMetas().revision, 0);
    ASSERT_TRUE(world->cloud->ConflictInfo()->IsPending());
    EXPECT_EQ(world->cloud->ConflictInfo()->cloud.level, 5);
    EXPECT_EQ(backend.Service().SavedText(openid), stored);
}

TEST_F(TwoDevices, TheDelayedBootstrapAsksBeforeTakingTheCloudSave) {
    Open(folderA, "guest-3");
    ASSERT_EQ(Bootstrap()->detail, D::CloudEmptyUseLocal);
    Play(5);
    ASSERT_EQ(Sync()->state, CloudSyncResult::State::Success);

    // A new folder entered the game before the pull: the cloud save is offered, not taken.
    Open(folderB, "guest-3");
    // With the confirm flag, a decision that would replace the local tree becomes a conflict. The
    // same fresh folder without the flag takes the cloud save unasked, as the first test of this
    // fixture shows.
    const auto fresh = Bootstrap(true);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->state, CloudSyncResult::State::Conflict);
    EXPECT_EQ(world->save->Data()->level->current_level, 1);
    ASSERT_TRUE(world->cloud->ConflictInfo()->IsPending());
    EXPECT_EQ(world->cloud->ConflictInfo()->cloud.level, 5);
    // Only now is the tree replaced. Revision 1 comes with it, which lets the push of level 8
    // below be accepted.
    ASSERT_EQ(world->cloud->ResolvePendingConflict(SaveConflict::Source::Cloud).state,
              CloudSyncResult::State::Success);
    EXPECT_EQ(world->save->Data()->level->current_level, 5);
    Play(8);
    ASSERT_EQ(Sync()->state, CloudSyncResult::State::Success);

    // The first folder is unchanged and the cloud is newer: asked as well.
    Open(folderA, "guest-3");
    const auto newer = Bootstrap(true);
    ASSERT_TRUE(newer);
    EXPECT_EQ(newer->state, CloudSyncResult::State::Conflict);
    EXPECT_EQ(world->save->Data()->level->current_level, 5);
    EXPECT_EQ(world->cloud->ConflictInfo()->cloud.level, 8);
}

TEST_F(TwoDevices, AFailingPullLosesNoSaveAtStartUpOrInPlay) {
    using Kind = standins::Fault::Kind;
    Open(folderA, "guest-4");
    // Played before any bootstrap, so the folder holds progress the server has never seen when the
    // pull fails.
    Play(3);
    backend.Server().SetFault("", "/save/pull", standins::Fault{Kind::Status});
    const auto refused = Bootstrap();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->state, CloudSyncResult::State::BlockingError);
    EXPECT_EQ(world->save->Data()->level->current_level, 3);
    backend.Server().ClearFaults();
    // The same call succeeds once the fault is gone, so the failed attempt left no state that
    // blocks a second one.
    ASSERT_EQ(Bootstrap()->detail, D::CloudEmptyUseLocal);
    ASSERT_EQ(Sync()->state, CloudSyncResult::State::Success);
    const std::string openid = world->network->OpenID();
    const std::string stored = backend.Service().SavedText(openid);

    // In play: a refused push, then a pull that fails.
    Play(6);
    world->save->UpdateCloudMeta(0, -1, -1);  // a stale base: the push is refused
    backend.Server().SetFault("", "/save/pull", standins::Fault{Kind::Status, {}, 503});
    const auto failed = Sync();
    EXPECT_EQ(failed->state, CloudSyncResult::State::BlockingError);
    EXPECT_EQ(world->cloud->Scheduler().reason, SyncScheduler::Reason::ErrorRetry);
    EXPECT_EQ(world->save->Data()->level->current_level, 6);
    EXPECT_EQ(backend.Service().SavedText(openid), stored);
    backend.Server().ClearFaults();
    // With the right base restored, the retry is accepted. It is due 15 s after the failure, so 16
    // s of running covers it.
    world->save->UpdateCloudMeta(1, -1, -1);
    world->Run(16);
    EXPECT_EQ(backend.Service().SaveRevision(openid), 2);
    EXPECT_NE(backend.Service().SavedText(openid).find("\"current_level\":6"), std::string::npos);
}

// The account is removed on the back end while the device keeps its save and its confirmed
// revision (the reply never reached it); the same device then logs in to a new account whose
// cloud is empty. Its pushes must name revision 0, at start-up and in play, or every one is
// refused and the device's play never reaches the cloud.
TEST_F(TwoDevices, ADeviceAheadOfAnEmptyCloudFillsItAtStartUpAndInPlay) {
    // Deletes the account through the network layer directly, so neither the cloud manager nor the
    // save is told and the device keeps its confirmed revision. An answer that never came counts
    // as a failure.
    const auto removeAccountUnheard = [&] {
        std::optional<bool> removed;
        world->network->DeleteAccount([&removed](bool ok) { removed = ok; });
        world->Pump([&] { return removed.has_value(); });
        ASSERT_TRUE(removed.value_or(false));
    };
    Open(folderA, "guest-5");
    ASSERT_EQ(Bootstrap()->detail, D::CloudEmptyUseLocal);
    // Two accepted pushes bring the device to revision 2, clearly ahead of the 0 that the new
    // account starts from.
    for (int level : {3, 4}) {
        Play(level);
        ASSERT_EQ(Sync()->state, CloudSyncResult::State::Success);
    }
    ASSERT_EQ(world->save->CloudMetas().revision, 2);
    removeAccountUnheard();

    // At start-up: the empty cloud is filled by the delayed push.
    Open(folderA, "guest-5");
    // The same guest now gets a new account, so the server's state has to be looked up under this
    // id and not the earlier one.
    const std::string second = world->network->OpenID();
    const auto started = Bootstrap();
    ASSERT_TRUE(started);
    EXPECT_EQ(started->detail, D::CloudEmptyUseLocal);
    // Lowered from 2 to 0 to match the empty cloud. The push itself is only scheduled, 10 s later,
    // which is why the run below lasts 11 s.
    EXPECT_EQ(world->save->CloudMetas().revision, 0);
    world->Run(11);
    EXPECT_EQ(backend.Service().SaveRevision(second), 1);
    EXPECT_EQ(world->save->CloudMetas().revision, 1);
    EXPECT_NE(backend.Service().SavedText(second).find("\"current_level\":4"), std::string::npos);

    // In play: the refused push finds the cloud empty, and the next push lands.
    Play(6);
    // Level 6 is saved locally but has not been sent, and the device stands at revision 1 when its
    // account goes.
    removeAccountUnheard();
    Open(folderA, "guest-5");
    const std::string third = world->network->OpenID();
    const auto refused = Sync();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->detail, D::CloudEmptyUseLocal);
    // The first sync sends no save to the new account: its push named revision 1 and was refused,
    // and the empty pull only brought the base down to 0. The second sync builds on that and
    // lands.
    EXPECT_EQ(backend.Service().SaveRevision(third), 0);
    ASSERT_EQ(Sync()->state, CloudSyncResult::State::Success);
    EXPECT_EQ(backend.Service().SaveRevision(third), 1);
    EXPECT_NE(backend.Service().SavedText(third).find("\"current_level\":6"), std::string::npos);
}

}  // namespace

namespace {

// Zero and negative times stand for a save without a time. The others are shown as they are
// counted, with no time-zone shift: the first one is 08:00:00 and reads so.
TEST(ConflictSummary, SaveTimesReadAsLocalDatesAndUnknownWithoutOne) {
    using Tolvo::ConflictSummaryView;
    EXPECT_EQ(ConflictSummaryView::FormatSaveTime(0), "Unknown");
    EXPECT_EQ(ConflictSummaryView::FormatSaveTime(-5), "Unknown");
    // 2026-01-01 08:00:00 and the last second of a leap day.
    EXPECT_EQ(ConflictSummaryView::FormatSaveTime(base::kUnixEpochTicks +
                                                  1'767'254'400LL * base::kTicksPerSecond),
              "2026-01-01 08:00:00");
    // The nine extra ticks are less than a second and must be cut off; rounding up would show the
    // first of March.
    EXPECT_EQ(ConflictSummaryView::FormatSaveTime(base::kUnixEpochTicks +
                                                  1'709'251'199LL * base::kTicksPerSecond + 9),
              "2024-02-29 23:59:59");
    // A tick count that cannot be put as a date is shown as the bare number, neither as "Unknown"
    // nor as a wrong date.
    EXPECT_EQ(ConflictSummaryView::FormatSaveTime(3'155'378'976'000'000'000),
              "3155378976000000000");
}

// The record keeps the raw values; the dialog names the local device and words the unknown ones.
TEST(ConflictSummary, TheDialogNamesThisDeviceAndWordsWhatTheSummaryCouldNotTell) {
    using Tolvo::ConflictSummaryView;
    using Tolvo::Localization;
    using Source = Tolvo::SaveConflict::Source;
    // A local summary is named as this device whatever its text says, and a cloud one keeps its
    // name unless it is empty or "Unknown". Coins of "-" or an empty text are worded as unknown,
    // but "0" is a real amount and must stay.
    const struct {
        Source source;
        const char* device;
        const char* coins;
        std::string shownDevice, shownCoins;
    } cases[] = {
        {Source::Local, "Editor/vm", "-", Localization::Get("cloud_conflict_this_device"),
         Localization::Get("cloud_conflict_unknown_coins")},
        {Source::Cloud, "Pixel 8 / Android 14", "1284500", "Pixel 8 / Android 14", "1284500"},
        {Source::Cloud, "Unknown", "", Localization::Get("cloud_conflict_unknown_device"),
         Localization::Get("cloud_conflict_unknown_coins")},
        {Source::Cloud, "", "0", Localization::Get("cloud_conflict_unknown_device"), "0"},
    };
    for (const auto& c : cases) {
        Tolvo::SaveConflict::VersionSummary summary;
        summary.source = c.source;
        summary.device_info = c.device;
        summary.coins = c.coins;
        EXPECT_EQ(ConflictSummaryView::DeviceText(summary), c.shownDevice) << c.device;
        EXPECT_EQ(ConflictSummaryView::CoinsText(summary), c.shownCoins) << c.coins;
    }
}

}  // namespace
