/*
 * Generates test signals as interleaved stereo floats at the engine's clip rate, so a buffer holds
 * twice as many values as frames. The WAV writer is the exception: its caller chooses channels and
 * rate. Nothing here keeps state between calls.
 */
#pragma once
// Small sound fixtures for the audio tests: tones, WAV bytes and block measurements.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace audiotest {

constexpr int kRate = engine::AudioClip::kSampleRate;

// Interleaved stereo sine at the mixer rate.
inline std::vector<float> StereoSine(float hz, std::size_t frames, float amplitude = 0.5f) {
    std::vector<float> samples(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const float s = amplitude * std::sin(2.f * std::numbers::pi_v<float> * hz *
                                             static_cast<float>(i) / kRate);
        samples[2 * i] = s;
        samples[2 * i + 1] = s;
    }
    return samples;
}

// Both channels hold `value` throughout, so expected output is plain arithmetic on it. A fraction
// of a frame in `seconds * kRate` is cut off.
inline engine::AudioClipPtr ConstantClip(float value, float seconds, std::string name = "const") {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    return engine::AudioClip::FromSamples(std::move(name), std::vector<float>(2 * frames, value));
}

inline float Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    // An empty span gives 0 instead of dividing by zero.
    return samples.empty() ? 0.f : static_cast<float>(std::sqrt(sum / samples.size()));
}

// A 16-bit PCM WAV file in memory.
inline std::vector<std::byte> Wav16(const std::vector<std::int16_t>& samples, int channels,
                                    int rate) {
    std::vector<std::byte> bytes;
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::byte>(t[i]));
        }
    };
    // Low byte first, as WAV requires, whatever the byte order of the host.
    auto u16 = [&](unsigned v) {
        bytes.push_back(static_cast<std::byte>(v & 0xff));
        bytes.push_back(static_cast<std::byte>((v >> 8) & 0xff));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // Size of what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data header,
    // then the samples.
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    // Format 1 is uncompressed integer PCM.
    u16(1);
    u16(static_cast<unsigned>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<unsigned>(channels * 2));
    u16(16);
    tag("data");
    u32(data);
    for (std::int16_t s : samples) {
        // The unsigned cast keeps the bit pattern of negative samples: -2 is written as fe ff.
        u16(static_cast<std::uint16_t>(s));
    }
    return bytes;
}

}  // namespace audiotest
