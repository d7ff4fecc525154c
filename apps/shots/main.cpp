// Writes one picture per registered screen, without a display.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "apps/shots/harness_screens.h"
#include "engine/app/app.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/testing/game_screens.h"
#include "sdk/debug/sdk_screens.h"
#include "standins/mediation/mediation_screens.h"

int main(int argc, char** argv) {
    std::string out;
    std::string only;
    int exitCode = 0;
    const auto options = engine::ParseAppOptions(
        argc, argv, "Writes a PNG of every screen into a folder.", exitCode, [&](void* cli) {
            auto* app = static_cast<CLI::App*>(cli);
            app->add_option("--out", out, "folder for the pictures")->required();
            app->add_option("--only", only, "just the screen of this name");
        });
    if (!options) {
        return exitCode;
    }
    engine::Application app(argc, argv, true);
    engine::testing::RegisterEngineScreens();
    Tolvo::RegisterGameScreens();
    Veltra::RegisterSdkScreens();
    standins::RegisterMediationScreens();
    shots::RegisterHarnessScreens();
    std::filesystem::create_directories(out);
    int failures = 0;
    for (const auto& screen : engine::testing::Screens()) {
        if (!only.empty() && screen.name != only) {
            continue;
        }
        // Each screen gets a fresh data folder: inside --data-dir when one is given.
        engine::testing::DriverOptions driverOptions;
        if (!options->dataDir.empty() && std::filesystem::exists(options->dataDir)) {
            driverOptions.dataDir = options->dataDir / "shots" / screen.name;
            std::filesystem::remove_all(driverOptions.dataDir);
            std::filesystem::create_directories(driverOptions.dataDir);
        }
        engine::testing::Driver driver(driverOptions);
        const auto file = std::filesystem::path(out) / (screen.name + ".png");
        if (!screen.build(driver) || !driver.Picture(file)) {
            std::fprintf(stderr, "screen %s: failed\n", screen.name.c_str());
            ++failures;
            continue;
        }
        std::printf("%s\n", file.string().c_str());
    }
    return failures == 0 ? 0 : 1;
}
