// The real game program, stopped hard while it saves (in its quit write, and in an autosave in the
// middle of play): every restart must load a whole save, never one older than the last write the
// program reported as finished, and a disk that runs out of room must leave the old save in place.
// MOXIAN_KILL_ROUNDS sets the number of kills (default 8; one in twenty of that, at least one,
// lands in autosaves), MOXIAN_KILL_SEED the seed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "faults/child_process.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using faults::ChildProcess;

constexpr std::string_view kLoaded = "[SaveManager] loaded save ";
constexpr std::string_view kWrote = "[SaveManager] wrote save ";
constexpr std::string_view kUnreadable = "Failed to load save data";
constexpr std::string_view kWriteFailed = "[SaveManager] writing GAME_SAVE failed";

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

std::optional<std::string> After(const std::string& line, std::string_view marker) {
    const auto at = line.find(marker);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return line.substr(at + marker.size());
}

// What one life of the program said about its save.
struct Life {
    std::optional<std::string> loaded;
    std::vector<std::string> wrote;
    bool unreadable = false;
    bool writeFailed = false;
    std::optional<int> status;
};

Life Read(const ChildProcess& child) {
    Life life;
    for (const auto& line : child.Lines()) {
        if (auto guid = After(line, kLoaded)) {
            life.loaded = *guid;
        }
        if (auto guid = After(line, kWrote)) {
            life.wrote.push_back(*guid);
        }
        life.unreadable = life.unreadable || line.find(kUnreadable) != std::string::npos;
        life.writeFailed = life.writeFailed || line.find(kWriteFailed) != std::string::npos;
    }
    return life;
}

// The writes known to have finished, and so the oldest save a restart may load.
struct Ledger {
    std::string lastFinished;
    std::set<std::string> finished;

    void Finished(const std::vector<std::string>& wrote) {
        for (const auto& guid : wrote) {
            finished.insert(guid);
            lastFinished = guid;
        }
    }
    // The newest finished write, or a newer one whose report the kill cut.
    bool MayLoad(const std::string& guid) const {
        return guid == lastFinished || !finished.contains(guid);
    }
    // What a killed life tells: a write the kill cut short of its report but that reached the
    // disk is now the newest, as is every write it reported.
    void After(const std::string& loaded, const std::vector<std::string>& wrote) {
        if (!finished.contains(loaded)) {
            Finished({loaded});
        }
        Finished(wrote);
    }
};

faults::ChildOptions Game(const std::filesystem::path& dataDir) {
    return {{MOXIAN_EDITOR_PROGRAM, "--data-dir", dataDir.string()}, std::nullopt};
}

// Starts the program and waits until the game has taken its save (or started a new one).
std::unique_ptr<ChildProcess> Start(const faults::ChildOptions& options) {
    auto child = std::make_unique<ChildProcess>(options);
    EXPECT_TRUE(child->Started());
    EXPECT_TRUE(child->WaitForLine("[Game] Offline Time", 30s)) << "the game never started";
    return child;
}

// A clean quit: the program writes its save on the way out.
Life Quit(ChildProcess& child) {
    child.Signal(SIGTERM);
    Life life;
    const auto status = child.Wait(30s);
    EXPECT_TRUE(status) << "the program did not end after SIGTERM";
    life = Read(child);
    life.status = status;
    return life;
}

TEST(KillWhileSaving, EveryRestartLoadsAWholeSaveNoOlderThanTheLastFinishedWrite) {
    const int rounds = EnvInt("MOXIAN_KILL_ROUNDS", 8);
    std::mt19937 random(static_cast<unsigned>(EnvInt("MOXIAN_KILL_SEED", 1234)));
    testsupport::TempDir data;

    // A first life that quits cleanly gives the save the kills start from, and how long a quit
    // takes to report its write: the kills land before and around that moment.
    auto first = Start(Game(data.Path()));
    const auto quitStart = std::chrono::steady_clock::now();
    first->Signal(SIGTERM);
    ASSERT_TRUE(first->WaitForLine(std::string(kWrote), 30s)) << "a quit writes the save";
    const auto writeTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - quitStart);
    const Life initial = Quit(*first);
    ASSERT_FALSE(initial.wrote.empty());

    Ledger ledger;
    ledger.Finished(initial.wrote);
    int killedInQuit = 0;
    int cutBeforeReport = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto child = Start(Game(data.Path()));
        // Play a moment, then ask the program to quit and kill it somewhere in its quit (and
        // so in its write); one round in four is killed while it plays instead.
        child->Pump(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 400)(random)));
        const bool inQuit = random() % 4 != 0;
        if (inQuit) {
            child->Signal(SIGTERM);
            const auto delay = std::uniform_int_distribution<long>(
                0, std::max<long>(1, static_cast<long>(writeTime.count()) * 5 / 4))(random);
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            ++killedInQuit;
        }
        child->Signal(SIGKILL);
        const auto status = child->Wait(30s);
        ASSERT_TRUE(status);
        const Life life = Read(*child);
        cutBeforeReport += inQuit && life.wrote.empty() ? 1 : 0;
        ASSERT_TRUE(life.loaded) << "the restart took no save";
        EXPECT_FALSE(life.unreadable) << "the save on disk was not whole";
        EXPECT_TRUE(ledger.MayLoad(*life.loaded))
            << "loaded " << *life.loaded << ", an older save than " << ledger.lastFinished;
        ledger.After(*life.loaded, life.wrote);
    }
    auto last = Start(Game(data.Path()));
    const Life closing = Quit(*last);
    ASSERT_TRUE(closing.loaded);
    EXPECT_TRUE(ledger.MayLoad(*closing.loaded));
    EXPECT_FALSE(closing.unreadable);
    std::printf(
        "%d kills, %d of them after the quit began, %d of those before its write was "
        "reported\n",
        rounds, killedInQuit, cutBeforeReport);
}

// Kills that land in the autosave the game makes a minute into play. A first life finds when that
// write comes after the start and how long a write takes; each later life is killed in a window
// around that moment, and its restart must load a whole save no older than the last finished one.
TEST(KillWhileSaving, AKillInAnAutosaveInPlayLeavesAWholeSave) {
    const int rounds = std::max(1, EnvInt("MOXIAN_KILL_ROUNDS", 8) / 20);
    std::mt19937 random(static_cast<unsigned>(EnvInt("MOXIAN_KILL_SEED", 1234)) + 1);
    testsupport::TempDir data;

    auto first = Start(Game(data.Path()));
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(first->WaitForLine(std::string(kWrote), 90s)) << "the game autosaves in play";
    const auto autosaveAt = std::chrono::steady_clock::now() - started;
    const Life initial = Quit(*first);
    ASSERT_GE(initial.wrote.size(), 2u) << "an autosave, then the quit's write";
    Ledger ledger;
    ledger.Finished(initial.wrote);

    // The moment moves a little from life to life with the start-up's pace.
    constexpr auto kWindow = std::chrono::milliseconds(400);
    int cutBeforeReport = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("autosave round " + std::to_string(round));
        auto child = Start(Game(data.Path()));
        const auto begun = std::chrono::steady_clock::now();
        const auto offset = std::chrono::milliseconds(
            std::uniform_int_distribution<long>(-kWindow.count(), kWindow.count() / 2)(random));
        child->Pump(std::chrono::duration_cast<std::chrono::milliseconds>(
            autosaveAt + offset - (std::chrono::steady_clock::now() - begun)));
        child->Signal(SIGKILL);
        ASSERT_TRUE(child->Wait(30s));
        const Life life = Read(*child);
        ASSERT_TRUE(life.loaded);
        EXPECT_FALSE(life.unreadable);
        EXPECT_TRUE(ledger.MayLoad(*life.loaded));
        cutBeforeReport += life.wrote.empty() ? 1 : 0;
        ledger.After(*life.loaded, life.wrote);

        auto check = Start(Game(data.Path()));
        const Life checked = Quit(*check);
        ASSERT_TRUE(checked.loaded) << "the restart took no save";
        EXPECT_FALSE(checked.unreadable) << "the save on disk was not whole";
        EXPECT_TRUE(ledger.MayLoad(*checked.loaded))
            << "loaded " << *checked.loaded << ", an older save than " << ledger.lastFinished;
        ledger.After(*checked.loaded, checked.wrote);
    }
    std::printf("%d kills around the autosave %.1f s into play, %d before it was reported\n",
                rounds, std::chrono::duration<double>(autosaveAt).count(), cutBeforeReport);
}

// Grows the store's write-ahead log without changing a value and leaves it behind, as a killed
// program would: the next write must then make the log file longer.
std::uintmax_t FillWriteAheadLog(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
    const std::string pad(3000, 'x');
    for (int i = 0; i < 16; ++i) {
        const std::string sql = "BEGIN; INSERT INTO prefs (key, type, value) VALUES ('pad', 5, '" +
                                pad + "'); DELETE FROM prefs WHERE key = 'pad'; COMMIT";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(db);
    std::filesystem::path wal = database;
    wal += "-wal";
    return std::filesystem::file_size(wal);
}

TEST(KillWhileSaving, AFullDiskReportsTheFailedWriteAndKeepsTheOldSave) {
    testsupport::TempDir data;
    auto first = Start(Game(data.Path()));
    const Life initial = Quit(*first);
    ASSERT_FALSE(initial.wrote.empty());
    const std::string kept = initial.wrote.back();

    // No file may grow past its size now: the log is the file a write appends to.
    const auto logSize = FillWriteAheadLog(data.Path() / "preferences.db");
    ASSERT_GT(logSize, 32768u) << "the log must outgrow the shared-memory index";
    auto options = Game(data.Path());
    options.fileSizeLimit = static_cast<long>(logSize);
    auto full = Start(options);
    const Life onFullDisk = Quit(*full);
    ASSERT_TRUE(onFullDisk.loaded);
    EXPECT_EQ(*onFullDisk.loaded, kept);
    EXPECT_TRUE(onFullDisk.writeFailed) << "the failed write must be reported";
    EXPECT_TRUE(onFullDisk.wrote.empty()) << "no write may be reported as done";
    ASSERT_TRUE(onFullDisk.status);
    EXPECT_TRUE(WIFEXITED(*onFullDisk.status)) << "the program must end by itself";

    auto after = Start(Game(data.Path()));
    const Life restarted = Quit(*after);
    ASSERT_TRUE(restarted.loaded);
    EXPECT_EQ(*restarted.loaded, kept);
    EXPECT_FALSE(restarted.unreadable);
    EXPECT_FALSE(restarted.wrote.empty()) << "with room again the save is written";
}

}  // namespace
