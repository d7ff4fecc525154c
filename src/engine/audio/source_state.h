#pragma once
// The part of an audio source that the mixer thread reads. Used by AudioSource and the mixer only.
//
// Thread rule: every field of SourceState is guarded by its mutex. The main thread changes it
// under the lock; the mixer thread renders under the lock. Nobody calls into SDL_mixer while
// holding it (SDL_mixer takes the device lock, which the mixer thread holds while rendering), and
// the mixer thread never frees anything: a voice that ends is only marked finished, and the main
// thread drops it later.

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/biquad_low_pass.h"

namespace engine::audio_detail {

struct Voice {
    AudioClipPtr clip;
    std::int64_t frame = 0;
    float volumeScale = 1.f;
    // The clip of Play(); it loops with the source. One-shots never loop.
    bool primary = false;
    bool finished = false;
};

struct SourceState {
    static constexpr std::size_t kMaxVoices = 32;

    std::mutex mutex;
    std::vector<Voice> voices;
    float volume = 1.f;
    float pan = 0.f;
    bool loop = false;
    bool paused = false;
    bool lowPassOn = false;
    BiquadLowPass lowPass;
    SampleCallback callback;
};

// Overwrites `out` (interleaved stereo) with the next block of the source: its voices at their
// volumes, then the low-pass, the sample callback and the pan. Takes the lock.
void RenderSource(SourceState& state, std::span<float> out);
// Moves the voices on by `frames` without producing sound, as silent output does. Takes the lock.
void AdvanceSource(SourceState& state, std::int64_t frames);

// The caller holds the lock for these.
bool HasLiveVoices(const SourceState& state);
void DropFinishedVoices(SourceState& state);

}  // namespace engine::audio_detail
