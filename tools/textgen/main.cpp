// moxian-textgen: builds the localisation profile from the key files of assets/text. The
// traditional texts are derived from the simplified ones; overrides_zhHant.json fixes those the
// conversion gets wrong.

#include <opencc/opencc.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "profile_builder.h"

int main(int argc, char** argv) {
    CLI::App app("Builds the localisation profile (simplified and traditional Chinese).");
    std::filesystem::path textDir;
    std::filesystem::path outFile;
    std::string config = "s2twp.json";
    app.add_option("--text-dir", textDir, "Folder of keys_*.json and overrides_zhHant.json")
        ->required();
    app.add_option("--out", outFile, "The profile to write")->required();
    app.add_option("--config", config,
                   "Conversion configuration: the default gives Taiwan usage and phrases")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    textgen::BuildResult result;
    try {
        const opencc::SimpleConverter converter(config);
        result = textgen::BuildProfile(
            textDir, [&](const std::string& text) { return converter.Convert(text); });
    } catch (const std::exception& error) {
        std::cerr << "moxian-textgen: " << error.what() << '\n';
        return 1;
    }
    for (const auto& error : result.errors) {
        std::cerr << "moxian-textgen: " << error << '\n';
    }
    if (!result.errors.empty()) {
        return 1;
    }
    std::filesystem::create_directories(outFile.parent_path());
    std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
    out << textgen::ProfileJson(result.entries);
    if (!out.flush()) {
        std::cerr << "moxian-textgen: cannot write " << outFile << '\n';
        return 1;
    }
    return 0;
}
