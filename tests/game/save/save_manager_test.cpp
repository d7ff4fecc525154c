/*
 * Exercises the save manager's whole life on a real preference store: first start, autosave,
 * restart, unreadable data, focus changes, time away and deletion. Tests drive OnUpdate by hand
 * and move the driver's clock separately, so play time and wall-clock time can be checked apart.
 * What was written is judged from the stored text, often after a restart, because the tree in
 * memory would look right even if nothing had been saved. The dirty flag, save guid and last save
 * time are the evidence for whether a write took place.
 */
#include "game/save/save_manager.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/online/network_manager.h"
#include "game/save/save_text.h"
#include "save_store_fixture.h"
#include "support/log_capture.h"

namespace {

using base::kTicksPerSecond;
using Tolvo::GameSave;
using Tolvo::SaveManager;

constexpr std::string_view kGameKey = SaveManager::KEY_GAME_SAVE;

// Adds no Init of its own, so a test can plant texts in the preferences before the manager first
// loads them.
struct SaveStore : savetest::SaveStoreTest {};

// Reads a stored text without repairing it. An unreadable text fails the test, but a default tree
// is returned so that the caller can go on without dereferencing an empty result.
GameSave StoredTree(const std::string& text) {
    auto read = Tolvo::ReadSaveText(text);
    EXPECT_TRUE(read);
    return read ? *read : GameSave{};
}

TEST_F(SaveStore, FirstStartWritesTheNewTreeAfterSixtySecondsOfPlay) {
    save->Init();
    EXPECT_TRUE(save->IsBrandNewGameSave());
    EXPECT_TRUE(save->IsDirty());
    EXPECT_FALSE(Prefs().HasKey(kGameKey));
    // Fifty-nine steps of one second stay below the sixty-second interval; the single step after
    // the loop reaches it and triggers the write.
    for (int i = 0; i < 59; ++i) {
        save->OnUpdate(1.0f);
    }
    EXPECT_FALSE(Prefs().HasKey(kGameKey));
    save->OnUpdate(1.0f);
    EXPECT_FALSE(save->IsDirty());
    const std::string text = Stored(kGameKey);
    EXPECT_TRUE(text.starts_with(R"({"VERSION":"1.0.0","SAVE_SLOT":0,"last_save_time":)")) << text;
    const GameSave written = StoredTree(text);
    // Calling OnUpdate by hand leaves the driver's clock where it was, so the stamp still equals
    // the server time read now.
    EXPECT_EQ(written.last_save_time, Tolvo::NetworkManager::ServerTime());
    EXPECT_TRUE(std::regex_match(written.save_guid, std::regex("[0-9a-f]{32}")));
    // The store is flushed: a restart finds the same text.
    Restart();
    EXPECT_EQ(Stored(kGameKey), text);
}

TEST_F(SaveStore, SaveSurvivesARestartAndMeasuresTheTimeAway) {
    save->Init();
    save->Data()->level->current_level = 7;
    save->Setting().language = 1;
    save->SaveSetting();
    save->UpdateCloudMeta(5, 11, 22);
    save->ForceSave();
    const base::Ticks savedAt = save->Data()->last_save_time;

    // The new scene starts 120 seconds after the last save, and that difference is the offline
    // time expected below.
    Restart(120 * kTicksPerSecond);
    save->Init();
    EXPECT_FALSE(save->IsBrandNewGameSave());
    EXPECT_FALSE(save->IsDirty());
    EXPECT_EQ(save->Data()->level->current_level, 7);
    // Loading must not restamp the tree, or the time away would be lost.
    EXPECT_EQ(save->Data()->last_save_time, savedAt);
    EXPECT_TRUE(save->Data()->mini_game->gesture_parry->basic);  // repaired at load
    EXPECT_EQ(save->Setting().language, 1);
    EXPECT_EQ(save->CloudMetas().revision, 5);
    EXPECT_EQ(save->CloudMetas().last_synced_save_time, 22);
    EXPECT_DOUBLE_EQ(save->GetOfflineTimeSeconds(), 120.0);
    EXPECT_DOUBLE_EQ(save->ConsumeOfflineTimeSeconds(), 120.0);
    EXPECT_EQ(save->GetOfflineTimeSeconds(), 0.0);  // counted once
    // Puts the baseline back to the last save time: the 120 seconds already consumed plus the 30
    // that follow give 150.
    save->ResetOfflineBaseline();
    AdvanceSeconds(30);
    EXPECT_DOUBLE_EQ(save->GetOfflineTimeSeconds(), 150.0);
}

// An unreadable save must not cost the player anything: its text is set aside, and the cloud
// revision is forgotten so that the empty game never wins over the cloud copy.
TEST_F(SaveStore, UnreadableSaveIsKeptAsideAndForgetsTheCloudRevision) {
    // Covers a text that is cut off, valid JSON that is not an object, and an object with a field
    // of the wrong type.
    const std::string texts[] = {"{\"level\":{\"current_level\":", "null", "[]",
                                 R"({"level":{"current_level":"seven"}})", ""};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Wipes the copy set aside in the previous round, so each text has to be set aside afresh.
        Prefs().DeleteAll();
        Prefs().SetString(kGameKey, text);
        Prefs().SetString(SaveManager::KEY_META, R"({"revision":9,"last_sync_time":3})");
        ASSERT_TRUE(Prefs().Flush());
        testsupport::LogCapture log;
        save->Init();
        EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Failed to load save data: "));
        EXPECT_TRUE(save->IsBrandNewGameSave());
        // Clean on purpose: an autosave writes only a dirty tree, so the unreadable text stays
        // under its own key until something really changes or a write is forced.
        EXPECT_FALSE(save->IsDirty());
        EXPECT_EQ(save->Data()->level->current_level, 1);
        EXPECT_EQ(save->CloudMetas().revision, 0);
        EXPECT_TRUE(save->IsLocalSaveEmpty());

        Restart();  // all of it is on disk already
        EXPECT_EQ(Stored(SaveManager::KEY_UNREADABLE_GAME_SAVE), text);
        EXPECT_EQ(Stored(kGameKey), text);  // until the next write
        EXPECT_EQ(Stored(SaveManager::KEY_META),
                  R"({"revision":0,"last_sync_time":0,"last_synced_save_time":0})");
        // The same bad text is loaded a second time, and then the forced write replaces it. The
        // copy set aside must survive both.
        save->Init();
        save->ForceSave();
        EXPECT_EQ(StoredTree(Stored(kGameKey)).level->current_level, 1);
        EXPECT_EQ(Stored(SaveManager::KEY_UNREADABLE_GAME_SAVE), text);
        // Gives the next round a manager that has not been initialised yet, so its texts are
        // planted before Init runs.
        Restart();
    }
}

TEST_F(SaveStore, LosingFocusWritesADirtySave) {
    save->Init();
    save->ForceSave();
    const std::string clean = Stored(kGameKey);
    // The event carries a pointer to this object, so changing its focus field is enough to reuse
    // it for the later triggers.
    Tolvo::EvtArg_AppSwitchEnd change(false);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &change);
    EXPECT_EQ(Stored(kGameKey), clean);  // nothing to write

    save->Data()->total_login_days = 3;
    save->MarkDirty();
    change.focus = true;
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &change);
    // Gaining focus writes nothing; the save happens only when focus goes away.
    EXPECT_TRUE(save->IsDirty());
    change.focus = false;
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &change);
    EXPECT_FALSE(save->IsDirty());
    EXPECT_EQ(StoredTree(Stored(kGameKey)).total_login_days, 3);

    // UnInit stops the manager listening, so the same loss of focus now leaves the save dirty.
    save->UnInit();
    save->MarkDirty();
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &change);
    EXPECT_TRUE(save->IsDirty());
}

TEST_F(SaveStore, WritesStampTimeForwardOnlyAndANewGuidEachTime) {
    save->Init();
    save->ForceSave();
    const GameSave first = StoredTree(Stored(kGameKey));
    // A forced write goes through even when nothing changed, which the new guid shows while the
    // time stays equal.
    save->ForceSave();  // same tick, clean
    const GameSave second = StoredTree(Stored(kGameKey));
    EXPECT_EQ(second.last_save_time, first.last_save_time);
    EXPECT_NE(second.save_guid, first.save_guid);

    // With the clock an hour behind the last save, the stamp keeps its old value. The jump of two
    // hours below puts the clock one hour ahead of it, and the stamp moves again.
    driver->Clock().JumpWallClock(-3600 * kTicksPerSecond);
    save->ForceSave();
    EXPECT_EQ(StoredTree(Stored(kGameKey)).last_save_time, first.last_save_time);
    driver->Clock().JumpWallClock(7200 * kTicksPerSecond);
    save->ForceSave();
    EXPECT_EQ(StoredTree(Stored(kGameKey)).last_save_time, Tolvo::NetworkManager::ServerTime());
}

TEST_F(SaveStore, ForcedWriteRestartsTheAutosaveTimer) {
    save->Init();
    save->OnUpdate(50.0f);
    save->ForceSave();
    const std::string guid = save->Data()->save_guid;
    save->MarkDirty();
    // Without the restart this would be second 100 and the save would already be written. Counted
    // from the forced write it is only second 50, and the next 10 bring it to 60.
    save->OnUpdate(50.0f);
    EXPECT_TRUE(save->IsDirty());
    // An unchanged guid in the stored text proves that no write took place in between.
    EXPECT_EQ(StoredTree(Stored(kGameKey)).save_guid, guid);
    save->OnUpdate(10.0f);
    EXPECT_FALSE(save->IsDirty());
    EXPECT_NE(StoredTree(Stored(kGameKey)).save_guid, guid);
    // A clean save costs nothing and writes nothing.
    const std::string text = Stored(kGameKey);
    save->OnUpdate(1000.0f);
    save->Save();
    EXPECT_EQ(Stored(kGameKey), text);
}

TEST_F(SaveStore, BackgroundTimeIsCountedOnceAndCapped) {
    save->Init();
    save->ForceSave();
    EXPECT_EQ(save->ConsumeBackgroundedOfflineSeconds(), 0.0);  // no stamp

    save->MarkAppBackgrounded();
    AdvanceSeconds(30);
    EXPECT_DOUBLE_EQ(save->AccumulateBackgroundedOfflineTime(1000), 30.0);
    EXPECT_TRUE(save->IsDirty());
    EXPECT_EQ(save->AccumulateBackgroundedOfflineTime(1000), 0.0);  // the stamp is gone
    save->MarkAppBackgrounded();
    AdvanceSeconds(50);
    // The result is the pending total after the cap, not the time just added: 30 + 50 = 80 is cut
    // to 60.
    EXPECT_DOUBLE_EQ(save->AccumulateBackgroundedOfflineTime(60), 60.0);
    EXPECT_DOUBLE_EQ(save->Data()->pending_offline_seconds, 60.0);

    save->MarkAppBackgrounded();
    AdvanceSeconds(10);
    // A cap of zero also clears the 60 seconds already pending, not just the 10 new ones.
    EXPECT_EQ(save->AccumulateBackgroundedOfflineTime(0), 0.0);
    EXPECT_EQ(save->Data()->pending_offline_seconds, 0.0);

    // A stamp later than the clock on return: nothing, and the stamp is cleared.
    save->MarkAppBackgrounded();
    driver->Clock().JumpWallClock(-60 * kTicksPerSecond);
    EXPECT_EQ(save->ConsumeBackgroundedOfflineSeconds(), 0.0);
    // The clock is now 60 seconds past the old stamp, so a stamp that had survived the previous
    // call would yield 60 here.
    driver->Clock().JumpWallClock(120 * kTicksPerSecond);
    EXPECT_EQ(save->ConsumeBackgroundedOfflineSeconds(), 0.0);
}

TEST_F(SaveStore, UnreadableSettingsAndBookkeepingGiveDefaults) {
    // Valid JSON with a wrong type here and no JSON at all below: each is logged under its own
    // message, and each falls back to defaults without stopping Init.
    Prefs().SetString(SaveManager::KEY_SETTING_SAVE, "{\"bgm_volume\":\"loud\"}");
    Prefs().SetString(SaveManager::KEY_META, "revision=3");
    testsupport::LogCapture log;
    save->Init();
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Failed to load setting: "));
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "[SaveManager] failed to load cloud meta: "));
    EXPECT_EQ(save->Setting().bgm_volume, 1.0f);
    EXPECT_EQ(save->Setting().language, -1);
    EXPECT_EQ(save->CloudMetas().revision, 0);
    save->Setting().sfx_volume = 0.5f;
    save->SaveSetting();
    // Setting() hands out the live object, so the changed volume reaches the store, and the
    // defaults replace the unreadable text.
    EXPECT_EQ(Stored(SaveManager::KEY_SETTING_SAVE),
              R"({"bgm_volume":1.0,"sfx_volume":0.5,"vibrate_enable":true,"language":-1})");
}

TEST_F(SaveStore, DeleteAllSavesWipesEveryKeyAndKeepsTheSettingsInMemory) {
    save->Init();
    save->Data()->level->current_level = 5;
    save->Setting().bgm_volume = 0.25f;
    save->SaveSetting();
    save->UpdateCloudMeta(4, 1, 1);
    save->ForceSave();
    // This key is not among those the manager defines; it shows that the wipe covers the whole
    // preference store.
    Prefs().SetString("Vlt.UserId", "someone");
    // Makes the tree dirty so that the clean flag afterwards can only come from the deletion.
    save->MarkDirty();
    testsupport::LogCapture log;
    save->DeleteAllSaves();
    EXPECT_TRUE(log.Contains("[SaveManager] All saves deleted."));
    EXPECT_FALSE(save->IsDirty());
    EXPECT_EQ(save->Data()->level->current_level, 1);
    EXPECT_EQ(save->CloudMetas().revision, 0);
    EXPECT_EQ(save->Setting().bgm_volume, 0.25f);
    EXPECT_EQ(save->GetOfflineTimeSeconds(), 0.0);
    // Reopening the folder shows that the wipe reached the disk and that nothing wrote the old
    // data back on the way out.
    Restart();
    for (auto key : {kGameKey, SaveManager::KEY_META, SaveManager::KEY_SETTING_SAVE,
                     std::string_view("Vlt.UserId")}) {
        EXPECT_FALSE(Prefs().HasKey(key)) << key;
    }
}

}  // namespace
