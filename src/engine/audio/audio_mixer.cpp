#include "engine/audio/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <span>

#include "base/log.h"
#include "engine/audio/source_state.h"

namespace engine::audio_detail {

namespace {

constexpr int kBlockFrames = 1024;
constexpr int kInitialChannels = 16;
// Longer steps are cut to this, which keeps the frame arithmetic far from overflow.
constexpr base::Ticks kMaxStep = base::kTicksPerDay;
constexpr int kBytesPerFrame = AudioClip::kChannels * static_cast<int>(sizeof(float));
// The chunk every busy channel loops; its contents are replaced by the source's render.
alignas(float)
    std::array<std::uint8_t, static_cast<std::size_t>(kBlockFrames) * kBytesPerFrame> gSilence{};
// SDL_mixer is one device per process; the first system to open it keeps it.
std::atomic<bool> gDeviceTaken{false};

void RenderEffect(int /*channel*/, void* stream, int bytes, void* state) {
    std::span<float> block(static_cast<float*>(stream),
                           static_cast<std::size_t>(bytes) / sizeof(float));
    RenderSource(*static_cast<SourceState*>(state), block);
}

}  // namespace

AudioMixer::AudioMixer(bool silent) {
    if (silent) {
        base::LogInfo("Audio: silent by request");
        return;
    }
    if (gDeviceTaken.exchange(true)) {
        base::LogWarning(
            "Audio: the sound device is already open elsewhere; this output is silent");
        return;
    }
    if (!Open()) {
        gDeviceTaken.store(false);
    }
}

bool AudioMixer::Open() {
    // The program handles SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        base::LogInfo("Audio: no sound device ({}); playing silently", SDL_GetError());
        return false;
    }
    // No allowed changes: SDL converts to the device, so effects always see stereo floats.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, AudioClip::kChannels,
                            kBlockFrames, nullptr, 0) != 0) {
        base::LogInfo("Audio: no sound device ({}); playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mSilence = Mix_QuickLoad_RAW(gSilence.data(), static_cast<Uint32>(gSilence.size()));
    Mix_AllocateChannels(kInitialChannels);
    Mix_SetPostMix(&AudioMixer::CountMixed, this);
    mOpen = true;
    base::LogInfo("Audio: {} output at {} Hz", SDL_GetCurrentAudioDriver(), AudioClip::kSampleRate);
    return true;
}

AudioMixer::~AudioMixer() {
    if (!mOpen) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeChunk(mSilence);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDeviceTaken.store(false);
}

void AudioMixer::CountMixed(void* self, std::uint8_t* /*stream*/, int bytes) {
    static_cast<AudioMixer*>(self)->mMixedFrames.fetch_add(bytes / kBytesPerFrame,
                                                           std::memory_order_relaxed);
}

int AudioMixer::Attach(std::shared_ptr<SourceState> state) {
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        if (!mSlots[i].state) {
            mSlots[i].state = std::move(state);
            return static_cast<int>(i);
        }
    }
    mSlots.push_back(Slot{std::move(state)});
    const int count = static_cast<int>(mSlots.size());
    if (mOpen && count > Mix_AllocateChannels(-1)) {
        Mix_AllocateChannels(std::max(count, 2 * Mix_AllocateChannels(-1)));
    }
    return count - 1;
}

void AudioMixer::Detach(int slot) {
    Slot& s = mSlots.at(static_cast<std::size_t>(slot));
    Halt(s, slot);
    s.state.reset();
}

void AudioMixer::Wake(int slot) {
    Slot& s = mSlots.at(static_cast<std::size_t>(slot));
    if (!mOpen || s.running) {
        return;
    }
    // The effect is registered before the chunk starts, so no block of the channel goes unrendered.
    // Halting the channel removes it again.
    if (Mix_RegisterEffect(slot, RenderEffect, nullptr, s.state.get()) == 0 ||
        Mix_PlayChannel(slot, mSilence, -1) < 0) {
        Mix_UnregisterAllEffects(slot);
        if (!mWarnedNoChannel) {
            base::LogWarning("Audio: a source could not start its mixer channel: {}",
                             Mix_GetError());
            mWarnedNoChannel = true;
        }
        return;
    }
    s.running = true;
}

void AudioMixer::Halt(Slot& slot, int channel) {
    if (slot.running) {
        // Returns once the mixer thread is out of the channel's effect.
        Mix_HaltChannel(channel);
        slot.running = false;
    }
}

void AudioMixer::Step(base::Ticks elapsed) {
    std::int64_t frames = 0;
    if (!mOpen && elapsed > 0) {
        const base::Ticks scaled =
            std::min(elapsed, kMaxStep) * AudioClip::kSampleRate + mStepRemainder;
        frames = scaled / base::kTicksPerSecond;
        mStepRemainder = scaled % base::kTicksPerSecond;
        mMixedFrames.fetch_add(frames, std::memory_order_relaxed);
    }
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        Slot& slot = mSlots[i];
        if (!slot.state) {
            continue;
        }
        if (frames > 0) {
            AdvanceSource(*slot.state, frames);
        }
        bool idle = false;
        {
            std::lock_guard lock(slot.state->mutex);
            DropFinishedVoices(*slot.state);
            idle = slot.state->voices.empty() || slot.state->paused;
        }
        if (idle) {
            Halt(slot, static_cast<int>(i));
        }
    }
}

}  // namespace engine::audio_detail
