/*
 * Drives the preference store against real files in temporary folders: values are set, flushed or
 * left for closing to write, and then read back through a fresh store on the same folder. A folder
 * admits one open store at a time, so a test that reopens it first ends the earlier store, by
 * leaving a block, by a reset or by reaping the child process that held it. Small helpers go
 * beneath the store, as raw bytes and as plain SQLite, to craft bad files and to compare them
 * afterwards. Forked children play the writer that dies and the rival owner.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace {

using engine::PreferenceStore;
using engine::PrefsError;
using testsupport::TempDir;

// A failed open is recorded but does not end the test, because the fatal ASSERT macros cannot be
// used in a function that returns a value.
std::unique_ptr<PreferenceStore> OpenOrFail(const std::filesystem::path& folder) {
    auto opened = PreferenceStore::Open(folder);
    EXPECT_TRUE(opened) << opened.message;
    return std::move(opened.store);
}

// A missing file reads as an empty string. Binary mode keeps every byte as stored, so two reads
// can be compared exactly.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// are written before the caller opens the file.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on the store's file directly, as a stray tool or an old version would.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // SQLite creates the file when it is missing, which the foreign database case relies on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A non-fatal check, so that the connection is still closed when the SQL fails and cannot hold
    // the file against the store.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(PreferenceStoreTest, TypedValuesSurviveReopen) {
    TempDir dir;
    // The length is given because the text holds a NUL: 6 bytes for the two UTF-8 characters, 7
    // for " with a", 1 for the NUL and 3 for "nul" make 17. Without it the string would end after
    // 13 bytes.
    const std::string text("\xe4\xbf\xae\xe4\xbb\x99 with a\0nul", 17);
    {
        auto store = OpenOrFail(dir.Path());
        store->SetInt("int", std::numeric_limits<std::int32_t>::min());
        store->SetInt64("long", std::numeric_limits<std::int64_t>::max());
        store->SetFloat("float", -0.0f);
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetDouble("double", 0.1);
        store->SetDouble("inf", -std::numeric_limits<double>::infinity());
        store->SetString("text", text);
        store->SetString("empty", "");
        // The second set changes the type as well as the value, so the key must come back as a
        // string only.
        store->SetInt("retyped", 5);
        store->SetString("retyped", "five");
        store->SetInt("gone", 1);
        EXPECT_TRUE(store->Flush());
        // The flush has already put this key in the file, so the deletion must remove a stored
        // entry and not merely drop a pending one.
        store->DeleteKey("gone");
        // Left pending: written when the store closes.
        store->SetInt("late", 7);
    }
    auto store = OpenOrFail(dir.Path());
    EXPECT_EQ(store->GetInt("int"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetInt64("long"), std::numeric_limits<std::int64_t>::max());
    // Negative zero equals positive zero, so only the sign bit shows that it survived. The
    // positive fallback keeps a missing key from passing.
    EXPECT_TRUE(std::signbit(store->GetFloat("float", 1.0f)));
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetDouble("double"), 0.1);
    EXPECT_EQ(store->GetDouble("inf"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(store->GetString("text"), text);
    // Asks for the key itself, since an empty value could be mistaken for a missing one.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("retyped"), "five");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("late"), 7);
    EXPECT_FALSE(store->HasPendingChanges());

    // A key of another type, or none, gives the fallback.
    EXPECT_EQ(store->GetInt("retyped", -1), -1);
    // Types are matched exactly: a 32-bit value is not widened for a 64-bit read, nor a float for
    // a double.
    EXPECT_EQ(store->GetInt64("int", -1), -1);
    EXPECT_EQ(store->GetDouble("float", 2.5), 2.5);
    EXPECT_EQ(store->GetString("missing", "none"), "none");
}

TEST(PreferenceStoreTest, DeleteAllRemovesEveryStoredKey) {
    TempDir dir;
    {
        auto store = OpenOrFail(dir.Path());
        store->SetString("GAME_SAVE", "{}");
        store->SetInt("MQ.[Analytics].Idx", 3);
        ASSERT_TRUE(store->Flush());
        store->DeleteAll();
        // Set after DeleteAll but before the flush, so one flush carries both, and their order
        // decides that this key survives.
        store->SetInt("after", 1);
        ASSERT_TRUE(store->Flush());
    }
    auto store = OpenOrFail(dir.Path());
    EXPECT_FALSE(store->HasKey("GAME_SAVE"));
    EXPECT_FALSE(store->HasKey("MQ.[Analytics].Idx"));
    EXPECT_EQ(store->GetInt("after"), 1);
}

// Kills a writer at points spread over its flush: every key must then hold the old value or
// every key the new one.
TEST(PreferenceStoreTest, KilledFlushLeavesWhollyOldOrWhollyNewValues) {
    TempDir dir;
    constexpr int kKeys = 2000;
    constexpr int kRounds = 16;
    auto key = [](int i) { return "key." + std::to_string(i); };
    auto writeAll = [&](PreferenceStore& store, int value) {
        for (int i = 0; i < kKeys; ++i) {
            store.SetInt(key(i), value);
        }
    };
    // The time of one full flush, measured here so that the kills below fit the speed of the
    // machine.
    std::chrono::microseconds flushTime{};
    {
        auto store = OpenOrFail(dir.Path());
        writeAll(*store, 0);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(store->Flush());
        flushTime = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
    }
    int committed = 0;
    for (int round = 1; round <= kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // No store is open in the parent at this point, so the child can take the folder for
        // itself.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto opened = PreferenceStore::Open(dir.Path());
            if (!opened) {
                ::_exit(2);
            }
            writeAll(*opened.store, round);
            const char byte = 1;
            // Sent once all values are pending and just before the flush, so that the parent's
            // delay starts close to the flush and not during the setup.
            [[maybe_unused]] auto written = ::write(ready[1], &byte, 1);
            opened.store->Flush();
            ::_exit(0);
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        // The delay grows from 3/32 of the measured time to one and a half times it. With a flush
        // of 8000 us, round 1 waits 750 us and round 16 waits 12000 us, so late kills may find the
        // flush finished.
        std::this_thread::sleep_for(flushTime * round / kRounds * 3 / 2);
        ::kill(child, SIGKILL);
        // The child must be reaped before the folder is reopened, or it might still own it.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ::close(ready[1]);

        auto store = OpenOrFail(dir.Path());
        // The first key decides which set of values the others must match. A missing key gives -1,
        // which is neither the old value nor the new one.
        const int seen = store->GetInt(key(0), -1);
        ASSERT_TRUE(seen == committed || seen == round) << "round " << round << " saw " << seen;
        for (int i = 1; i < kKeys; ++i) {
            ASSERT_EQ(store->GetInt(key(i), -1), seen) << "round " << round << ", " << key(i);
        }
        // Whichever value survived is the old one for the next round.
        committed = seen;
    }
}

TEST(PreferenceStoreTest, SecondOwnerOfTheFolderIsRefused) {
    TempDir dir;
    auto first = OpenOrFail(dir.Path());

    auto second = PreferenceStore::Open(dir.Path());
    EXPECT_FALSE(second);
    EXPECT_EQ(second.error, PrefsError::Locked);
    EXPECT_NE(second.message.find(dir.Path().string()), std::string::npos) << second.message;

    // The refusal must hold between processes as well as within one. The child returns the error
    // code as its exit status and leaves through _exit, so its inherited copy of the first store
    // is never destroyed.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(static_cast<int>(PreferenceStore::Open(dir.Path()).error));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(PrefsError::Locked));

    // Closing the owner gives the folder back.
    first.reset();
    EXPECT_TRUE(PreferenceStore::Open(dir.Path()));
}

struct BadFileCase {
    const char* name;
    // Puts the bad file in place; given the database path.
    void (*make)(const std::filesystem::path&);
    PrefsError error;
};

const BadFileCase kBadFiles[] = {
    {"garbage",
     [](const std::filesystem::path& db) {
         WriteBytes(db, std::string(4096, '\x5a') + "not a database at all");
     },
     PrefsError::Damaged},
    {"truncated",
     [](const std::filesystem::path& db) {
         {
             auto store = PreferenceStore::Open(db.parent_path()).store;
             // 400 values of 200 bytes make at least 80,000 bytes, so half the file cuts away
             // stored data. They are written when the block closes the store.
             for (int i = 0; i < 400; ++i) {
                 store->SetString("k" + std::to_string(i), std::string(200, 'v'));
             }
         }
         // If the file uses a write-ahead log, this folds the log into the main file, so the bytes
         // read next are the whole database.
         RunSql(db, "PRAGMA journal_mode = DELETE");
         const std::string bytes = ReadBytes(db);
         WriteBytes(db, bytes.substr(0, bytes.size() / 2));
     },
     PrefsError::Damaged},
    {"foreign database",
     [](const std::filesystem::path& db) { RunSql(db, "CREATE TABLE accounts (id INTEGER)"); },
     PrefsError::Damaged},
    {"bad value",
     [](const std::filesystem::path& db) {
         // The temporary store closes at the end of the statement, which writes the value and
         // frees the file for the SQL that follows.
         PreferenceStore::Open(db.parent_path()).store->SetInt("n", 1);
         RunSql(db, "UPDATE prefs SET value = 'one' WHERE key = 'n'");
     },
     PrefsError::Damaged},
    {"newer layout",
     [](const std::filesystem::path& db) {
         PreferenceStore::Open(db.parent_path()).store->SetInt("n", 1);
         // SQLite keeps this number in the file header for the application's own use.
         RunSql(db, "PRAGMA user_version = 99");
     },
     PrefsError::Newer},
};

TEST(PreferenceStoreTest, BadFileIsReportedAndLeftUntouched) {
    for (const auto& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        TempDir dir;
        const auto db = dir.Path() / PreferenceStore::kDatabaseName;
        bad.make(db);
        const std::string before = ReadBytes(db);

        auto opened = PreferenceStore::Open(dir.Path());
        EXPECT_FALSE(opened);
        EXPECT_EQ(opened.error, bad.error);
        EXPECT_NE(opened.message.find(db.string()), std::string::npos) << opened.message;
        // Lets go of whatever the result holds before the comparison, so that anything written on
        // release would show too.
        opened = {};
        EXPECT_EQ(ReadBytes(db), before);
    }
}

TEST(PreferenceStoreTest, UnwritableFolderIsReported) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    TempDir dir;
    const auto folder = dir.Path() / "data";
    // Creates the folder and closes the store at once, since the permissions can only be changed
    // on a folder that exists.
    OpenOrFail(folder);
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto opened = PreferenceStore::Open(folder);
    EXPECT_EQ(opened.error, PrefsError::Unwritable) << opened.message;
    EXPECT_NE(opened.message.find(folder.string()), std::string::npos) << opened.message;

    // Here the folder itself would have to be created, inside a parent that forbids it.
    auto nested = PreferenceStore::Open(folder / "inner");
    EXPECT_EQ(nested.error, PrefsError::Unwritable) << nested.message;
}

TEST(PreferenceStoreTest, ThreadsWriteAndFlushTogether) {
    TempDir dir;
    constexpr int kThreads = 4;
    constexpr int kKeysEach = 300;
    {
        auto store = OpenOrFail(dir.Path());
        std::vector<std::thread> threads;
        threads.reserve(kThreads);
        for (int t = 0; t < kThreads; ++t) {
            // The index is copied because the loop goes on changing it. Each thread writes under
            // its own prefix, so it must read back its own value whatever the others do.
            threads.emplace_back([&store, t] {
                for (int i = 0; i < kKeysEach; ++i) {
                    const std::string key = std::to_string(t) + "." + std::to_string(i);
                    store->SetInt64(key, i);
                    EXPECT_EQ(store->GetInt64(key, -1), i);
                    // Flushes at 0, 50 and so on up to 250, six per thread, while other threads
                    // may be writing. Keys set after a thread's last flush are left to a later
                    // flush or to closing.
                    if (i % 50 == 0) {
                        EXPECT_TRUE(store->Flush());
                    }
                }
            });
        }
        // All threads must end before the block destroys the store they share.
        for (auto& thread : threads) {
            thread.join();
        }
    }
    auto store = OpenOrFail(dir.Path());
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kKeysEach; ++i) {
            ASSERT_EQ(store->GetInt64(std::to_string(t) + "." + std::to_string(i), -1), i);
        }
    }
}

}  // namespace
