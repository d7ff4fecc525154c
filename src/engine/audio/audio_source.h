#pragma once
// One sound emitter: a clip that plays or loops, one-shots that overlap it, and the source's own
// volume, stereo pan, low-pass filter and sample callback.
//
// Thread rules: every method runs on the main thread. The mixer thread sees the source only
// through a locked copy of its settings (see source_state.h), so a change takes effect from the
// next block the mixer renders. The sample callback is the one piece of source code that runs on
// the mixer thread.

#include <functional>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioSystem;

namespace audio_detail {
class AudioMixer;
struct SourceState;
}  // namespace audio_detail

// The built-in low-pass of a source. The cutoff may move every frame (a tween); a disabled filter
// costs nothing and its history starts afresh when it is enabled again.
struct LowPassFilter {
    bool enabled = false;
    float cutoffHz = 22000.f;
    float resonanceQ = 1.f;
};

// Receives each block the source renders, after its low-pass and before its pan, and may change
// the samples in place. It runs on the mixer thread with the source's lock held, so it must be
// quick, must not throw, and must not call back into the source. Once SetSampleCallback returns,
// the previous callback is not running and is never called again. Silent output calls nothing.
using SampleCallback = std::function<void(std::span<float> interleaved, int channels)>;

class AudioSource {
public:
    explicit AudioSource(AudioSystem& system);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // The clip of Play(). Changing it stops the clip that is playing; one-shots go on.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return mClip; }

    // Starts the clip from its beginning (restarting it if it plays). Nothing without a clip or
    // while the source is disabled.
    void Play();
    void Play(AudioClipPtr clip);
    // Plays the clip once, over whatever plays, at Volume() x volumeScale (the product is held at
    // 1 by the mixer). Nothing for a null clip or while the source is disabled.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.f);
    // Ends the clip and every one-shot.
    void Stop();
    // Holds every voice where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    bool IsPaused() const { return mPaused; }

    // True while the clip or a one-shot sounds (not while paused).
    bool IsPlaying() const;
    // How many voices sound: the clip and each one-shot count one.
    int PlayingVoices() const;
    // Seconds into the clip of Play(); 0 when it does not play.
    double Time() const;

    // The clip of Play() loops while this is set; one-shots never loop.
    void SetLoop(bool loop);
    bool Loop() const { return mLoop; }
    // Held within [0, 1].
    void SetVolume(float volume);
    float Volume() const { return mVolume; }
    // -1 fully left, 0 centre, +1 fully right; held within [-1, 1].
    void SetPan(float pan);
    float Pan() const { return mPan; }
    void SetLowPass(const LowPassFilter& filter);
    const LowPassFilter& LowPass() const { return mLowPass; }
    void SetSampleCallback(SampleCallback callback);

    // A disabled source (its component or node inactive) is stopped and ignores Play and
    // PlayOneShot until it is enabled again.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return mEnabled; }

private:
    void AddVoice(AudioClipPtr clip, float volumeScale, bool primary);
    void Wake();

    std::weak_ptr<audio_detail::AudioMixer> mMixer;
    std::shared_ptr<audio_detail::SourceState> mState;
    int mSlot = -1;
    // Main-thread copies of the settings, so the getters take no lock.
    AudioClipPtr mClip;
    bool mLoop = false;
    float mVolume = 1.f;
    float mPan = 0.f;
    LowPassFilter mLowPass;
    bool mPaused = false;
    bool mEnabled = true;
};

}  // namespace engine
