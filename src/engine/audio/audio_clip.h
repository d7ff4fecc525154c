#pragma once
// A decoded sound, ready for the mixer: interleaved stereo floats at the mixer's rate. Clips are
// immutable and shared, so the mixer thread may read one while the main thread drops it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/clock.h"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
    struct Private {};

public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    // Decodes a WAV (any PCM or float layout SDL reads) or an Ogg Vorbis file of one or two
    // channels, converting it to the mixer's layout; MPEG audio (MP3) too while the sound device
    // is open, through the mixer's decoders. Null, with a warning naming the clip, when the bytes
    // are none of these or are damaged.
    static AudioClipPtr Decode(std::string name, std::span<const std::byte> bytes);
    // Wraps samples already in the mixer's layout; a trailing partial frame is dropped.
    static AudioClipPtr FromSamples(std::string name, std::vector<float> interleavedStereo);

    const std::string& Name() const { return mName; }
    std::int64_t Frames() const;
    base::Ticks Length() const;
    float LengthSeconds() const;
    std::span<const float> Samples() const { return mSamples; }

    // Reached only through Decode and FromSamples.
    AudioClip(Private, std::string name, std::vector<float> samples);

private:
    std::string mName;
    std::vector<float> mSamples;
};

}  // namespace engine
