// moxian-synth: renders the game's sound effects and music into 16-bit WAV files.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>

#include "sample_buffer.h"
#include "sounds.h"
#include "wav_file.h"

// Parsing comes first, then one pass over the recipe table that either prints names or renders,
// levels and writes one sound at a time.
int main(int argc, char** argv) {
    constexpr float kPeakDbfs = -1.f;
    CLI::App app("Renders the game's sounds and music as WAV files.");
    std::filesystem::path outDir;
    auto* out = app.add_option("--out", outDir, "Folder for the WAV files (created when missing)");
    bool list = false;
    app.add_flag("--list", list, "Print the sound names and write nothing")->excludes(out);
    CLI11_PARSE(app, argc, argv);
    // The parser does not mark --out as required because --list works without it, so the check is
    // made here. Exit code 2 sets this apart from 1, a failed write.
    if (!list && outDir.empty()) {
        std::cerr << "moxian-synth: --out DIR is required (see --help)\n";
        return 2;
    }

    for (const synth::SoundRecipe& recipe : synth::AllSounds()) {
        if (list) {
            std::cout << recipe.name << '\n';
            continue;
        }
        synth::Sound sound = recipe.render();
        // Each sound is scaled by its own peak, so loudness differences between recipes do not
        // reach the files.
        synth::NormalisePeak(sound.samples, kPeakDbfs);
        std::filesystem::create_directories(outDir);
        const std::filesystem::path path = outDir / (std::string(recipe.name) + ".wav");
        // The first failed write ends the run, and files already written stay.
        if (!synth::WriteWav16(path, sound.samples, sound.channels, synth::kRate)) {
            std::cerr << "moxian-synth: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
