#pragma once
// A sound ready for the mixer: interleaved stereo floats at the mixer's rate. Clips are immutable
// and shared, so the mixer thread may read one while the main thread drops it.
//
// A clip either owns its decoded samples or plays straight from the bytes of a 16-bit file that
// is already in the mixer's rate (a sound compiled into the program): such a clip costs no
// decoding and no copy, and its samples are made block by block as the mixer reads them.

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
    // Like Decode, for bytes that stay put and unchanged for as long as the program runs (a
    // compiled-in resource): a 16-bit PCM WAV of one or two channels at the mixer's rate is then
    // played from those bytes without a copy; anything else is decoded.
    static AudioClipPtr FromLastingBytes(std::string name, std::span<const std::byte> bytes);
    // Wraps samples already in the mixer's layout; a trailing partial frame is dropped.
    static AudioClipPtr FromSamples(std::string name, std::vector<float> interleavedStereo);

    const std::string& Name() const { return mName; }
    std::int64_t Frames() const;
    base::Ticks Length() const;
    float LengthSeconds() const;
    // True when the clip plays from borrowed 16-bit bytes rather than owned samples.
    bool IsStreamed() const { return !mPcm16.empty(); }

    // Adds `frames` frames from `firstFrame` on, times `gain`, into `mix` (interleaved stereo).
    // The range must lie inside the clip.
    void MixInto(std::int64_t firstFrame, std::int64_t frames, float gain, float* mix) const;
    // A copy of the samples as interleaved stereo floats, for checks and tools.
    std::vector<float> CopySamples() const;

    // Reached only through the factories above.
    AudioClip(Private, std::string name, std::vector<float> samples);
    AudioClip(Private, std::string name, std::span<const std::byte> pcm16, int channels);

private:
    float Pcm16At(std::int64_t sample) const;

    std::string mName;
    std::vector<float> mSamples;
    // Little-endian 16-bit samples, interleaved over mPcmChannels, read in place.
    std::span<const std::byte> mPcm16;
    int mPcmChannels = 0;
};

}  // namespace engine
