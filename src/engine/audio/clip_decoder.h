#pragma once
// Turns the bytes of a sound file into the mixer's sample layout. Used by AudioClip only.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine::audio_detail {

// Interleaved stereo floats at the mixer's rate, or why the bytes could not be read.
using DecodeResult = std::variant<std::vector<float>, std::string>;

DecodeResult DecodeToMixerLayout(std::span<const std::byte> bytes);

// The sample bytes of a plain 16-bit PCM WAV of one or two channels, cut to whole frames.
struct Pcm16Data {
    std::span<const std::byte> samples;
    int channels = 0;
    int rate = 0;
};
// None for any other file, or when the header does not hold together.
std::optional<Pcm16Data> FindPcm16(std::span<const std::byte> bytes);

}  // namespace engine::audio_detail
