#pragma once
// The sound output of the program: opened once, mixing every AudioSource on SDL_mixer's thread.
//
// When no sound device can be opened (no sound card, no audio server) or silence is asked for,
// the system logs one info line and runs silent: every call still works, sources keep their
// state, and Step() moves their voices on by the frame time, so a one-shot counts as playing
// until its length has passed on the engine clock.
//
// Thread rules: construct, step and destroy on the main thread; sources likewise. The mixer
// thread reads only the locked state of each source and a frame counter.

#include <cstdint>
#include <memory>

#include "base/clock.h"
#include "engine/audio/audio_clip.h"

namespace engine {

namespace audio_detail {
class AudioMixer;
}

struct AudioSettings {
    // Never open a device, as on a machine without sound.
    bool silent = false;
};

class AudioSystem {
public:
    static constexpr int kSampleRate = AudioClip::kSampleRate;

    explicit AudioSystem(AudioSettings settings = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when nothing reaches a device. Only one system at a time holds the device; a second
    // one runs silent.
    bool IsSilent() const;
    int SampleRate() const { return kSampleRate; }

    // Once per frame with the unscaled frame time: drops voices that ended, lets idle sources
    // release the mixer and, when silent, moves every voice on.
    void Step(base::Ticks elapsed);
    // Frames of output mixed so far: by the device, or by Step() when silent.
    std::int64_t MixedFrames() const;

private:
    friend class AudioSource;
    std::shared_ptr<audio_detail::AudioMixer> mMixer;
};

}  // namespace engine
