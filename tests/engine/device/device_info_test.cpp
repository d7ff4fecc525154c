/*
 * Checks that the device facts are filled in, that the unique id lives in the preference store of
 * a data folder, and that clipboard text comes back unchanged. Each test that needs a store opens
 * it in a temporary folder of its own, so ids cannot leak between tests.
 */
#include "engine/device/device_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/device/clipboard.h"
#include "engine/prefs/preference_store.h"
#include "support/temp_dir.h"

namespace {

using engine::PreferenceStore;
using testsupport::TempDir;

// Holds for empty text as well, so the id's length is checked separately.
bool IsLowerHex(const std::string& text) {
    return std::ranges::all_of(
        text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

TEST(DeviceInfoTest, ReadsTheMachineAndTheScreen) {
    TempDir dir;
    auto store = PreferenceStore::Open(dir.Path()).store;
    ASSERT_TRUE(store);
    const engine::DeviceInfo info = engine::ReadDeviceInfo(*store);
    EXPECT_FALSE(info.model.empty());
    EXPECT_FALSE(info.osText.empty());
    EXPECT_GT(info.memoryMb, 0);
    EXPECT_GE(info.cores, 1);
    EXPECT_GT(info.dpi, 0.0);
    EXPECT_GT(info.screenWidth, 0);
    EXPECT_GT(info.screenHeight, 0);
    EXPECT_EQ(info.uniqueId, store->GetString(engine::kDeviceIdKey));
}

TEST(DeviceInfoTest, UniqueIdIsMadeOnceAndKeptPerDataFolder) {
    TempDir dir;
    TempDir other;
    std::string first;
    {
        // This store is closed at the end of the scope, so the id read after reopening the folder
        // has to come from disk.
        auto store = PreferenceStore::Open(dir.Path()).store;
        first = engine::DeviceUniqueId(*store);
        EXPECT_FALSE(store->HasPendingChanges()) << "the new id must be on disk at once";
        EXPECT_EQ(engine::DeviceUniqueId(*store), first);
    }
    EXPECT_EQ(first.size(), 32u);
    EXPECT_TRUE(IsLowerHex(first)) << first;
    EXPECT_EQ(engine::DeviceUniqueId(*PreferenceStore::Open(dir.Path()).store), first);
    EXPECT_NE(engine::DeviceUniqueId(*PreferenceStore::Open(other.Path()).store), first);
}

TEST(ClipboardTest, TextRoundTrips) {
    // Bytes outside ASCII check that the encoding survives. The space after the last escape
    // matters: without it, ABC would be read as more hex digits.
    const std::string text = "\xe9\x82\x80\xe8\xaf\xb7\xe7\xa0\x81 ABC-123";
    engine::SetClipboardText(text);
    EXPECT_EQ(engine::ClipboardText(), text);
    engine::SetClipboardText("");
    EXPECT_EQ(engine::ClipboardText(), "");
}

}  // namespace
