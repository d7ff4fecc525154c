// moxian-synth: renders the game's sound effects and music into 16-bit WAV files.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sample_buffer.h"
#include "sounds.h"
#include "wav_file.h"

namespace {

constexpr float kPeakDbfs = -1.f;

bool RenderOne(const synth::SoundRecipe& recipe, const std::filesystem::path& outDir) {
    synth::Sound sound = recipe.render();
    synth::NormalisePeak(sound.samples, kPeakDbfs);
    const std::filesystem::path path = outDir / (std::string(recipe.name) + ".wav");
    return synth::WriteWav16(path, sound.samples, sound.channels, synth::kRate);
}

// Every recipe is independent, so they render side by side.
bool RenderAll(const std::filesystem::path& outDir) {
    const auto& recipes = synth::AllSounds();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex errors;
    auto worker = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            if (!RenderOne(recipes[i], outDir)) {
                ok = false;
                const std::lock_guard lock(errors);
                std::cerr << "moxian-synth: cannot write " << recipes[i].name << " into " << outDir
                          << '\n';
            }
        }
    };
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::jthread> threads;
    for (unsigned t = 0; t < count; ++t) {
        threads.emplace_back(worker);
    }
    threads.clear();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Renders the game's sounds and music as WAV files.");
    std::filesystem::path outDir;
    auto* out = app.add_option("--out", outDir, "Folder for the WAV files (created when missing)");
    bool list = false;
    app.add_flag("--list", list, "Print the sound names and write nothing")->excludes(out);
    CLI11_PARSE(app, argc, argv);
    if (list) {
        for (const synth::SoundRecipe& recipe : synth::AllSounds()) {
            std::cout << recipe.name << '\n';
        }
        return 0;
    }
    if (outDir.empty()) {
        std::cerr << "moxian-synth: --out DIR is required (see --help)\n";
        return 2;
    }
    std::filesystem::create_directories(outDir);
    return RenderAll(outDir) ? 0 : 1;
}
