#pragma once
// Turns the bytes of a sound file into the mixer's sample layout. Used by AudioClip only.

#include <cstddef>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine::audio_detail {

// Interleaved stereo floats at the mixer's rate, or why the bytes could not be read.
using DecodeResult = std::variant<std::vector<float>, std::string>;

DecodeResult DecodeToMixerLayout(std::span<const std::byte> bytes);

}  // namespace engine::audio_detail
