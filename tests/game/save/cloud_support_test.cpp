/*
 * Checks the parts of the save manager that a cloud sync relies on: hashing a save text, parsing
 * one, replacing the local tree with a cloud tree, and remembering what the cloud last confirmed.
 * The fixture initialises the manager on an empty folder, so each test begins with a brand-new,
 * dirty tree. Stored text is read back from the preferences to tell what was written from what is
 * only in memory.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/save/save_manager.h"
#include "game/save/save_text.h"
#include "save_store_fixture.h"
#include "support/log_capture.h"

namespace {

using Tolvo::GameSave;
using Tolvo::SaveManager;

struct CloudSupport : savetest::SaveStoreTest {
    void SetUp() override {
        SaveStoreTest::SetUp();
        save->Init();
    }
};

TEST_F(CloudSupport, HashIsTheSha256OfTheText) {
    EXPECT_EQ(SaveManager::ComputeSaveHash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(SaveManager::ComputeSaveHash(""), "");
}

TEST_F(CloudSupport, ParsingRepairsGoodTextsAndLogsBadOnes) {
    // Starts filled, so the check after the failed parse proves that a failure also empties the
    // result.
    std::optional<GameSave> parsed = GameSave{};
    EXPECT_FALSE(save->TryParseSaveJson("", parsed));
    EXPECT_FALSE(parsed);
    testsupport::LogCapture log;
    EXPECT_FALSE(save->TryParseSaveJson(R"({"ng":{"ng_count":"two"}})", parsed));
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "[SaveManager] parse save json failed: "));
    // Parsing repairs as well as reads: the null shop comes back, and so does `basic`, which a
    // plain read of a new tree leaves null.
    ASSERT_TRUE(save->TryParseSaveJson(R"({"shop":null,"level":{"current_level":4}})", parsed));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->level->current_level, 4);
    EXPECT_TRUE(parsed->shop && parsed->mini_game->gesture_parry->basic);
}

TEST_F(CloudSupport, OverrideStoresTheCloudTreeAsItCame) {
    EXPECT_TRUE(save->IsLocalSaveEmpty());
    GameSave cloud;
    cloud.last_save_time = 638'000'000'000'000'000;
    cloud.save_guid = "0123456789abcdef0123456789abcdef";
    cloud.level->current_level = 9;
    const std::string text = Tolvo::WriteSaveText(cloud);

    EXPECT_FALSE(save->OverrideCurrentGameSave("{broken"));
    // A text that cannot be read leaves the tree in memory as it was, still at level 1.
    EXPECT_EQ(save->Data()->level->current_level, 1);
    ASSERT_TRUE(save->OverrideCurrentGameSave(text));
    EXPECT_EQ(save->Data()->level->current_level, 9);
    EXPECT_FALSE(save->IsDirty());
    EXPECT_FALSE(save->IsBrandNewGameSave());
    EXPECT_FALSE(save->IsLocalSaveEmpty());
    const GameSave stored = *Tolvo::ReadSaveText(Stored(SaveManager::KEY_GAME_SAVE));
    // Id and time are the cloud tree's own. An ordinary write would have stamped a new guid and
    // the current time.
    EXPECT_EQ(stored.save_guid, cloud.save_guid);
    EXPECT_EQ(stored.last_save_time, cloud.last_save_time);
    EXPECT_EQ(save->SerializeCurrentGameSave(false), Stored(SaveManager::KEY_GAME_SAVE));
    EXPECT_GT(save->GetOfflineTimeSeconds(), 0.0);  // measured from the cloud tree's time
}

TEST_F(CloudSupport, BookkeepingTracksWhatTheCloudLastConfirmed) {
    EXPECT_TRUE(save->HasChangesSinceLastCloudSync());  // a first start is dirty
    // Passing true writes the tree first, which stamps its time and clears the dirty flag. The
    // save still counts as changed until UpdateCloudMeta reports that same time as synced.
    const std::string text = save->SerializeCurrentGameSave(true);
    EXPECT_EQ(text, Stored(SaveManager::KEY_GAME_SAVE));
    EXPECT_FALSE(save->IsDirty());
    const auto savedAt = save->Data()->last_save_time;
    EXPECT_TRUE(save->HasChangesSinceLastCloudSync());

    save->UpdateCloudMeta(3, 100, savedAt);
    EXPECT_FALSE(save->HasChangesSinceLastCloudSync());
    save->UpdateCloudMeta(-1, 0, -1);  // nothing given: each field stays
    EXPECT_EQ(save->CloudMetas().revision, 3);
    EXPECT_EQ(save->CloudMetas().last_sync_time, 100);
    EXPECT_EQ(save->CloudMetas().last_synced_save_time, savedAt);
    // Zero is a valid revision and replaces the 3, whereas the zero sync time in the call before
    // counted as not given.
    save->UpdateCloudMeta(0, -1, -1);
    EXPECT_EQ(save->CloudMetas().revision, 0);
    // The synced time still equals the save time here, so the dirty flag alone is enough to report
    // changes.
    save->MarkDirty();
    EXPECT_TRUE(save->HasChangesSinceLastCloudSync());
    // No explicit save follows the updates, so the bookkeeping has to reach the stored preferences
    // without one.
    Restart();
    save->Init();
    EXPECT_EQ(save->CloudMetas().last_synced_save_time, savedAt);
    EXPECT_FALSE(save->IsLocalSaveEmpty());  // a stored save is not empty
}

}  // namespace
