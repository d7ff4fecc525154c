#include "engine/audio/audio_clip.h"

#include <variant>

#include "base/log.h"
#include "engine/audio/clip_decoder.h"

namespace engine {

AudioClip::AudioClip(Private, std::string name, std::vector<float> samples)
    : mName(std::move(name)), mSamples(std::move(samples)) {
    mSamples.resize(mSamples.size() - mSamples.size() % kChannels);
}

AudioClipPtr AudioClip::Decode(std::string name, std::span<const std::byte> bytes) {
    audio_detail::DecodeResult result = audio_detail::DecodeToMixerLayout(bytes);
    if (auto* error = std::get_if<std::string>(&result)) {
        base::LogWarning("Audio: clip '{}' could not be read: {}", name, *error);
        return nullptr;
    }
    return FromSamples(std::move(name), std::get<std::vector<float>>(std::move(result)));
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> interleavedStereo) {
    return std::make_shared<const AudioClip>(Private{}, std::move(name),
                                             std::move(interleavedStereo));
}

std::int64_t AudioClip::Frames() const {
    return static_cast<std::int64_t>(mSamples.size() / kChannels);
}

base::Ticks AudioClip::Length() const {
    return Frames() * base::kTicksPerSecond / kSampleRate;
}

float AudioClip::LengthSeconds() const {
    return static_cast<float>(Frames()) / static_cast<float>(kSampleRate);
}

}  // namespace engine
