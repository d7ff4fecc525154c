#pragma once
// The SDL_mixer device behind AudioSystem. Used by AudioSystem and AudioSource only.
//
// Each attached source owns one mixer channel for its life. While the source has voices the
// channel plays an endless silent chunk and the source renders into it through a channel effect,
// so the low-pass, the sample callback and the pan see the source's whole output. Idle channels
// are halted by Step(), which ends their effect calls.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/clock.h"

struct Mix_Chunk;

namespace engine::audio_detail {

struct SourceState;

class AudioMixer {
public:
    explicit AudioMixer(bool silent);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool IsSilent() const { return !mOpen; }
    std::int64_t MixedFrames() const { return mMixedFrames.load(std::memory_order_relaxed); }

    // Main thread only. Attach returns the source's slot; Detach halts its channel first, so the
    // mixer thread is done with the state when it returns.
    int Attach(std::shared_ptr<SourceState> state);
    void Detach(int slot);
    // Starts the slot's channel if it is idle; called after a voice was added or unpaused.
    void Wake(int slot);
    void Step(base::Ticks elapsed);

private:
    struct Slot {
        std::shared_ptr<SourceState> state;
        bool running = false;
    };

    bool Open();
    void Halt(Slot& slot, int channel);
    static void CountMixed(void* self, std::uint8_t* stream, int bytes);

    bool mOpen = false;
    Mix_Chunk* mSilence = nullptr;  // Owned by SDL_mixer's chunk API, freed in the destructor.
    std::vector<Slot> mSlots;       // Index = mixer channel.
    std::atomic<std::int64_t> mMixedFrames{0};
    base::Ticks mStepRemainder = 0;
    bool mWarnedNoChannel = false;
};

}  // namespace engine::audio_detail
