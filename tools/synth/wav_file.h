#pragma once
// Writes 16-bit PCM WAV files.

#include <filesystem>
#include <vector>

namespace synth {

// Samples are interleaved floats in [-1, 1]; anything beyond is held at full scale. False when
// the file cannot be written.
bool WriteWav16(const std::filesystem::path& path, const std::vector<float>& samples, int channels,
                int rate);

}  // namespace synth
