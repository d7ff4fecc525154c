/*
 * Forwards its calls to one AudioMixer, which it alone holds strongly, so destroying the system
 * ends the mixer even while sources remain.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_mixer.h"

namespace engine {

AudioSystem::AudioSystem(AudioSettings settings)
    : mMixer(std::make_shared<audio_detail::AudioMixer>(settings.silent)) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::IsSilent() const {
    return mMixer->IsSilent();
}

void AudioSystem::Step(base::Ticks elapsed) {
    mMixer->Step(elapsed);
}

std::int64_t AudioSystem::MixedFrames() const {
    return mMixer->MixedFrames();
}

}  // namespace engine
