#include "engine/app/restart.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

constexpr const char* kProbeVariable = "MOXIAN_RESTART_PROBE";
constexpr const char* kRestartedVariable = "MOXIAN_RESTART_PROBE_RESTARTED";
constexpr const char* kProbeFilter = "--gtest_filter=RestartProbe.ReExecutedRun";

// Runs only inside the child that the next test starts. The first run leaves a change unflushed
// and restarts; the new run (told by its environment) must get the data folder, since the old
// lock went with the old image, and find the change written.
TEST(RestartProbe, ReExecutedRun) {
    const char* folder = std::getenv(kProbeVariable);
    if (!folder) {
        GTEST_SKIP() << "runs inside RestartProgram.StartsAFreshRunOnTheSameFolder";
    }
    auto prefs = engine::PreferenceStore::Open(folder);
    ASSERT_TRUE(prefs) << prefs.message;
    if (!std::getenv(kRestartedVariable)) {
        prefs.store->SetInt("runs", 1);
        setenv(kRestartedVariable, "1", 1);
        std::exit(10 + engine::RestartProgram(prefs.store.get()));
    }
    prefs.store->SetString("second_run", prefs.store->GetInt("runs") == 1 ? "saw the change" : "");
    ASSERT_TRUE(prefs.store->Flush());
}

TEST(RestartProgram, StartsAFreshRunOnTheSameFolder) {
    testsupport::TempDir folder;
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        environment.emplace_back(*entry);
    }
    environment.push_back(std::string(kProbeVariable) + "=" + folder.Path().string());
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (auto& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = kProbeFilter;
    char* argv[] = {program.data(), filter.data(), nullptr};

    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    auto prefs = engine::PreferenceStore::Open(folder.Path());
    ASSERT_TRUE(prefs) << prefs.message;
    EXPECT_EQ(prefs.store->GetInt("runs"), 1);
    EXPECT_EQ(prefs.store->GetString("second_run"), "saw the change");
}

}  // namespace
