#include "engine/audio/source_state.h"

#include <algorithm>

#include "engine/audio/stereo_pan.h"

namespace engine::audio_detail {

namespace {
constexpr float kMaxVoiceGain = 4.f;

// Moves one voice on by up to `frames`, adding it into `mix` at `gain` when a mix is given. A
// looping voice wraps as soon as it reaches the end, so its position is always inside the clip.
void AdvanceVoice(Voice& voice, bool loop, std::int64_t frames, float* mix, float gain) {
    const std::int64_t length = voice.clip->Frames();
    const bool loops = voice.primary && loop;
    if (length == 0) {
        voice.finished = true;
        return;
    }
    for (std::int64_t done = 0; done < frames;) {
        const std::int64_t n = std::min(length - voice.frame, frames - done);
        if (mix != nullptr) {
            voice.clip->MixInto(voice.frame, n, gain, mix + done * AudioClip::kChannels);
        }
        voice.frame += n;
        done += n;
        if (voice.frame >= length) {
            if (!loops) {
                voice.finished = true;
                return;
            }
            voice.frame = 0;
        }
    }
}

}  // namespace

void RenderSource(SourceState& state, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.f);
    const std::int64_t frames = static_cast<std::int64_t>(out.size()) / AudioClip::kChannels;
    std::lock_guard lock(state.mutex);
    if (state.paused) {
        return;
    }
    for (Voice& voice : state.voices) {
        if (!voice.finished) {
            // Callers boost quiet clips past 1; the product is held below a ceiling that cannot
            // blow up.
            const float gain = std::clamp(state.volume * voice.volumeScale, 0.f, kMaxVoiceGain);
            AdvanceVoice(voice, state.loop, frames, out.data(), gain);
        }
    }
    if (state.lowPassOn) {
        state.lowPass.Process(out, AudioClip::kChannels);
    }
    if (state.callback) {
        state.callback(out, AudioClip::kChannels);
    }
    ApplyStereoPan(out, state.pan);
}

void AdvanceSource(SourceState& state, std::int64_t frames) {
    std::lock_guard lock(state.mutex);
    if (state.paused) {
        return;
    }
    for (Voice& voice : state.voices) {
        if (!voice.finished) {
            AdvanceVoice(voice, state.loop, frames, nullptr, 0.f);
        }
    }
}

bool HasLiveVoices(const SourceState& state) {
    return std::any_of(state.voices.begin(), state.voices.end(),
                       [](const Voice& voice) { return !voice.finished; });
}

void DropFinishedVoices(SourceState& state) {
    std::erase_if(state.voices, [](const Voice& voice) { return voice.finished; });
}

}  // namespace engine::audio_detail
