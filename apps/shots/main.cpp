// Writes one picture per registered screen, without a display.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "apps/shots/harness_screens.h"
#include "engine/app/app.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/testing/game_screens.h"
#include "game/ui/localization/localization_manager.h"
#include "sdk/debug/sdk_screens.h"
#include "sdk/ui/sdk_texts.h"
#include "standins/mediation/mediation_screens.h"

namespace {

// "700x1500" as a window size in pixels; nothing for anything else.
std::optional<base::Vec2> ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // The trailing %c catches leftover text: "700x1500" fills two fields and passes, "700x1500px"
    // fills three and "700" only one, so both fail. Each side must lie between 100 and 8000, both
    // included.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width < 100 ||
        height < 100 || width > 8000 || height > 8000) {
        return std::nullopt;
    }
    return base::Vec2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

// Languages are set first, then every module registers its screens, then the loop builds and saves
// them one at a time. The exit code is 2 for a malformed --size, 1 if any screen failed and 0
// otherwise, apart from what the flag parser returns.
int main(int argc, char** argv) {
    std::string out;
    std::string only;
    std::string size;
    std::string lang = "zh_CN";
    int exitCode = 0;
    const auto options = engine::ParseAppOptions(
        argc, argv, "Writes a PNG of every screen into a folder.", exitCode, [&](void* cli) {
            auto* app = static_cast<CLI::App*>(cli);
            app->add_option("--out", out, "folder for the pictures")->required();
            app->add_option("--only", only, "just the screen of this name");
            app->add_option("--size", size,
                            "window size in pixels, WIDTHxHEIGHT (default 700x1500)");
            app->add_option("--lang", lang, "language of the game's texts")
                ->check(CLI::IsMember({"zh_CN", "zh_Hant"}));
        });
    if (!options) {
        return exitCode;
    }
    std::optional<base::Vec2> windowSize;
    // The assignment inside the condition is intended: ParseSize runs only for a non-empty --size,
    // and an empty result leads to the error. Without the flag windowSize stays empty.
    if (!size.empty() && !(windowSize = ParseSize(size))) {
        std::fprintf(stderr, "--size: expected WIDTHxHEIGHT, got %s\n", size.c_str());
        return 2;
    }
    // The game and the SDK keep their texts apart, so both are told the language, and before any
    // screen is built. The flag check admits two values, so whatever isn't zh_Hant is zh_CN.
    Tolvo::LocalizationSystem::LocalizationManager::SetInstallLanguage(
        lang == "zh_Hant" ? Tolvo::Language::ZhHant : Tolvo::Language::ZhCN);
    Veltra::Texts::SetScript(lang == "zh_Hant" ? Veltra::Texts::Script::Traditional
                                               : Veltra::Texts::Script::Simplified);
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
        // Without --size the driver is handed 0 by 0.
        driverOptions.windowSize = windowSize.value_or(base::Vec2{0, 0});
        // Only a data folder that already exists is used; otherwise the driver options keep their
        // own default.
        if (!options->dataDir.empty() && std::filesystem::exists(options->dataDir)) {
            driverOptions.dataDir = options->dataDir / "shots" / screen.name;
            // With --data-dir /tmp/d, "harness_menu" uses /tmp/d/shots/harness_menu. It is emptied
            // first, so that saves from an earlier run can't change the picture.
            std::filesystem::remove_all(driverOptions.dataDir);
            std::filesystem::create_directories(driverOptions.dataDir);
        }
        // The driver lives for one pass of the loop, so one screen's driver is gone before the
        // next screen's is made.
        engine::testing::Driver driver(driverOptions);
        const auto file = std::filesystem::path(out) / (screen.name + ".png");
        // No picture is attempted when the builder fails. Either failure is counted and the loop
        // goes on, so one broken screen doesn't cost the others their pictures.
        if (!screen.build(driver) || !driver.Picture(file)) {
            std::fprintf(stderr, "screen %s: failed\n", screen.name.c_str());
            ++failures;
            continue;
        }
        std::printf("%s\n", file.string().c_str());
    }
    return failures == 0 ? 0 : 1;
}
