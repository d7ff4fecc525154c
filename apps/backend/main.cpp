// The game's back end as a program of its own, on loopback, so that several game processes can
// share one: start it, then run each game with --backend http://127.0.0.1:PORT. Its first line
// of output is that address.

#include <CLI/CLI.hpp>

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "standins/game_backend/game_backend_standin.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void OnSignal(int) {
    gStop = 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"墨仙录 back end (loopback stand-in)"};
    int port = 8642;
    std::filesystem::path database = "moxian-backend.sqlite";
    app.add_option("--port", port, "loopback port to listen on (0: a free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--db", database, "SQLite file of accounts, saves, boards and gifts");
    CLI11_PARSE(app, argc, argv);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        standins::GameBackendStandin backend(database, port);
        backend.Start();
        std::printf("%s\n", backend.BaseUrl().c_str());
        std::fflush(stdout);
        while (!gStop) {
            pause();
        }
        backend.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
