/*
 * Controls one source from the main thread while the mixer renders it from a shared SourceState.
 * Sounds are entries in that state's voice list: AddVoice() puts one in under the mutex, then
 * Wake() starts the mixer channel. Settings are kept in members for the getters and copied into
 * the state under the same mutex. The mixer is held weakly, so a source may outlive its system;
 * its calls then change only the state.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/source_state.h"

namespace engine {

using audio_detail::SourceState;
using audio_detail::Voice;

AudioSource::AudioSource(AudioSystem& system)
    : mMixer(system.mMixer), mState(std::make_shared<SourceState>()) {
    // Adding voices up to this count then allocates nothing while the lock is held.
    mState->voices.reserve(SourceState::kMaxVoices);
    mSlot = system.mMixer->Attach(mState);
}

AudioSource::~AudioSource() {
    // Once the system is gone there is no channel left to detach.
    if (auto mixer = mMixer.lock()) {
        mixer->Detach(mSlot);
    }
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == mClip) {
        return;
    }
    mClip = std::move(clip);
    std::lock_guard lock(mState->mutex);
    for (Voice& voice : mState->voices) {
        // The clip's voice is only marked here; DropFinishedVoices() takes it out at the next
        // AddVoice() or mixer Step().
        voice.finished = voice.finished || voice.primary;
    }
}

void AudioSource::Play() {
    if (mClip && mEnabled) {
        AddVoice(mClip, 1.f, true);
    }
}

void AudioSource::Play(AudioClipPtr clip) {
    // The same clip leaves SetClip() without effect and Play() restarts it. A null clip stops the
    // old one, and Play() then adds nothing.
    SetClip(std::move(clip));
    Play();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (clip && mEnabled) {
        AddVoice(std::move(clip), std::max(volumeScale, 0.f), false);
    }
}

void AudioSource::AddVoice(AudioClipPtr clip, float volumeScale, bool primary) {
    {
        std::lock_guard lock(mState->mutex);
        std::vector<Voice>& voices = mState->voices;
        // Ended voices go first so that they don't count towards the limit below.
        audio_detail::DropFinishedVoices(*mState);
        if (primary) {
            // At most one primary voice exists. Removing the old one and adding a new one at frame
            // 0 is what restarts the clip.
            std::erase_if(voices, [](const Voice& voice) { return voice.primary; });
        } else if (voices.size() >= SourceState::kMaxVoices) {
            // The oldest one-shot gives way.
            auto oldest = std::find_if(voices.begin(), voices.end(),
                                       [](const Voice& voice) { return !voice.primary; });
            if (oldest != voices.end()) {
                voices.erase(oldest);
            }
        }
        voices.push_back(Voice{std::move(clip), 0, volumeScale, primary, false});
    }
    // The lock must be released by now. Starting a channel takes SDL's audio lock, which the mixer
    // thread holds while it waits for this mutex, so keeping both could deadlock.
    Wake();
}

void AudioSource::Wake() {
    if (auto mixer = mMixer.lock(); mixer && !mPaused) {
        mixer->Wake(mSlot);
    }
}

void AudioSource::Stop() {
    std::lock_guard lock(mState->mutex);
    // The channel itself runs on, silent, until the mixer's Step() finds the list empty and halts
    // it.
    mState->voices.clear();
}

void AudioSource::Pause() {
    mPaused = true;
    std::lock_guard lock(mState->mutex);
    mState->paused = true;
}

void AudioSource::UnPause() {
    if (!mPaused) {
        return;
    }
    // Cleared before Wake(), which does nothing while mPaused is set.
    mPaused = false;
    {
        std::lock_guard lock(mState->mutex);
        mState->paused = false;
    }
    Wake();
}

bool AudioSource::IsPlaying() const {
    return PlayingVoices() > 0;
}

int AudioSource::PlayingVoices() const {
    if (mPaused) {
        return 0;
    }
    std::lock_guard lock(mState->mutex);
    return static_cast<int>(std::count_if(mState->voices.begin(), mState->voices.end(),
                                          [](const Voice& voice) { return !voice.finished; }));
}

double AudioSource::Time() const {
    std::lock_guard lock(mState->mutex);
    for (const Voice& voice : mState->voices) {
        if (voice.primary && !voice.finished) {
            // Frames count at the clip rate, so a voice kSampleRate frames in reads 1.0.
            return static_cast<double>(voice.frame) / AudioClip::kSampleRate;
        }
    }
    return 0.0;
}

void AudioSource::SetLoop(bool loop) {
    mLoop = loop;
    std::lock_guard lock(mState->mutex);
    mState->loop = loop;
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.f, 1.f);
    std::lock_guard lock(mState->mutex);
    mState->volume = mVolume;
}

void AudioSource::SetPan(float pan) {
    mPan = std::clamp(pan, -1.f, 1.f);
    std::lock_guard lock(mState->mutex);
    mState->pan = mPan;
}

void AudioSource::SetLowPass(const LowPassFilter& filter) {
    const bool wasOn = mLowPass.enabled;
    mLowPass = filter;
    // Worked out before locking, so the mixer thread doesn't wait on the trigonometry.
    const auto coefficients =
        BiquadCoefficients::LowPass(filter.cutoffHz, filter.resonanceQ, AudioClip::kSampleRate);
    std::lock_guard lock(mState->mutex);
    mState->lowPass.SetCoefficients(coefficients);
    // Only the step from off to on clears the history. Clearing it at each cutoff change would
    // break the waveform during a sweep.
    if (filter.enabled && !wasOn) {
        mState->lowPass.Reset();
    }
    mState->lowPassOn = filter.enabled;
}

void AudioSource::SetSampleCallback(SampleCallback callback) {
    {
        std::lock_guard lock(mState->mutex);
        std::swap(mState->callback, callback);
    }
    // The previous callback is destroyed here, outside the lock.
}

void AudioSource::SetEnabled(bool enabled) {
    mEnabled = enabled;
    if (!enabled) {
        // The voices are discarded, so enabling the source again resumes nothing.
        Stop();
    }
}

}  // namespace engine
