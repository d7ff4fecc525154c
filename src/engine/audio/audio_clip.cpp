/*
 * Holds a sound in one of two forms, owned floats or a view of 16-bit bytes, and gives both the
 * same frame-based interface. The factories choose the form, and a non-empty byte view is what
 * marks a clip as streamed. Mixing branches on that, converting streamed samples as they are read,
 * and copying a streamed clip reuses the mixing path.
 */
#include "engine/audio/audio_clip.h"

#include <variant>

#include "base/log.h"
#include "engine/audio/clip_decoder.h"

namespace engine {

namespace {
// The scale SDL converts 16-bit samples to floats with, so a streamed clip sounds bit for bit
// like the decoded one.
constexpr float kPcm16Scale = 1.f / 32768.f;
}  // namespace

AudioClip::AudioClip(Private, std::string name, std::vector<float> samples)
    : mName(std::move(name)), mSamples(std::move(samples)) {
    // Seven samples become six, so the clip ends on a whole left-right pair.
    mSamples.resize(mSamples.size() - mSamples.size() % kChannels);
}

AudioClip::AudioClip(Private, std::string name, std::span<const std::byte> pcm16, int channels)
    : mName(std::move(name)), mPcm16(pcm16), mPcmChannels(channels) {}

AudioClipPtr AudioClip::Decode(std::string name, std::span<const std::byte> bytes) {
    audio_detail::DecodeResult result = audio_detail::DecodeToMixerLayout(bytes);
    if (auto* error = std::get_if<std::string>(&result)) {
        base::LogWarning("Audio: clip '{}' could not be read: {}", name, *error);
        return nullptr;
    }
    return FromSamples(std::move(name), std::get<std::vector<float>>(std::move(result)));
}

AudioClipPtr AudioClip::FromLastingBytes(std::string name, std::span<const std::byte> bytes) {
    // A different rate needs resampling, and an empty view would not count as streamed, so both go
    // through Decode.
    if (const auto pcm = audio_detail::FindPcm16(bytes);
        pcm && pcm->rate == kSampleRate && !pcm->samples.empty()) {
        return std::make_shared<const AudioClip>(Private{}, std::move(name), pcm->samples,
                                                 pcm->channels);
    }
    return Decode(std::move(name), bytes);
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> interleavedStereo) {
    return std::make_shared<const AudioClip>(Private{}, std::move(name),
                                             std::move(interleavedStereo));
}

std::int64_t AudioClip::Frames() const {
    if (IsStreamed()) {
        // Two bytes per sample, then one sample per channel: 400 bytes of stereo are 100 frames.
        return static_cast<std::int64_t>(mPcm16.size() / 2 /
                                         static_cast<std::size_t>(mPcmChannels));
    }
    return static_cast<std::int64_t>(mSamples.size() / kChannels);
}

base::Ticks AudioClip::Length() const {
    // Multiplying before dividing keeps the part of a second that whole-number division would drop
    // first.
    return Frames() * base::kTicksPerSecond / kSampleRate;
}

float AudioClip::LengthSeconds() const {
    return static_cast<float>(Frames()) / static_cast<float>(kSampleRate);
}

float AudioClip::Pcm16At(std::int64_t sample) const {
    const auto at = static_cast<std::size_t>(sample) * 2;
    const auto low = std::to_integer<unsigned>(mPcm16[at]);
    const auto high = std::to_integer<unsigned>(mPcm16[at + 1]);
    // The cast to 16 bits brings back the sign: bytes 00 80 form 0x8000, which is -32768 and
    // scales to -1.
    return static_cast<float>(static_cast<std::int16_t>(low | (high << 8))) * kPcm16Scale;
}

// Adds to what mix already holds, so several clips can share one buffer; the caller clears it
// beforehand. Sums are not clamped here.
void AudioClip::MixInto(std::int64_t firstFrame, std::int64_t frames, float gain,
                        float* mix) const {
    if (!IsStreamed()) {
        const float* from = mSamples.data() + firstFrame * kChannels;
        for (std::int64_t i = 0; i < frames * kChannels; ++i) {
            mix[i] += from[i] * gain;
        }
        return;
    }
    for (std::int64_t f = 0; f < frames; ++f) {
        const std::int64_t sample = (firstFrame + f) * mPcmChannels;
        const float left = Pcm16At(sample);
        // A mono clip sends its one sample to both sides.
        const float right = mPcmChannels == 2 ? Pcm16At(sample + 1) : left;
        mix[2 * f] += left * gain;
        mix[2 * f + 1] += right * gain;
    }
}

std::vector<float> AudioClip::CopySamples() const {
    if (!IsStreamed()) {
        return mSamples;
    }
    // The zero fill matters, since MixInto adds; at gain 1 the result is the samples themselves.
    std::vector<float> samples(static_cast<std::size_t>(Frames()) * kChannels, 0.f);
    MixInto(0, Frames(), 1.f, samples.data());
    return samples;
}

}  // namespace engine
