// The game's back end as a program of its own, on loopback, so that several game processes can
// share one: start it, then run each game with --backend http://127.0.0.1:PORT. Its first line
// of output is that address. SIGINT or SIGTERM stops it cleanly (exit code 0).

#include <CLI/CLI.hpp>

#include <pthread.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/app/app.h"
#include "standins/game_backend/game_backend_standin.h"

int main(int argc, char** argv) {
    CLI::App app{"墨仙录 back end (loopback stand-in)"};
    int port = 8642;
    std::filesystem::path dataDir = engine::DefaultDataDir() / "backend";
    std::filesystem::path database;
    app.add_option("--port", port, "loopback port to listen on (0: a free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option(
        "--data-dir", dataDir,
        "folder of its database, moxian-backend.sqlite (default: " + dataDir.string() + ")");
    app.add_option("--db", database,
                   "the SQLite file of accounts, saves, boards and gifts itself (overrides "
                   "--data-dir)");
    CLI11_PARSE(app, argc, argv);
    if (database.empty()) {
        std::error_code error;
        std::filesystem::create_directories(dataDir, error);
        if (error) {
            std::fprintf(stderr, "cannot create the data folder %s: %s\n", dataDir.string().c_str(),
                         error.message().c_str());
            return 1;
        }
        database = dataDir / "moxian-backend.sqlite";
    }
    // The stop signals are blocked before the server's threads exist, so that every thread
    // inherits the mask and only the wait below takes them: a signal that arrives at any moment,
    // even before the wait begins, stops the program.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        standins::GameBackendStandin backend(database, port);
        backend.Start();
        std::printf("%s\n", backend.BaseUrl().c_str());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
        backend.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
