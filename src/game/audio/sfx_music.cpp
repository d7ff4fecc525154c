// The music half of the sound manager: the request list, its arbitration, cross-fades, stops and
// the duck.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/log.h"
#include "engine/audio/audio_clip_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "game/audio/sfx_manager.h"

namespace Tolvo {

namespace {

constexpr float kDefaultFadeSeconds = 1.0f;
constexpr float kDefaultDuckVolume = 1.0f;
constexpr float kDefaultDuckSeconds = 0.5f;
// A duck this short is a jump.
constexpr float kInstantDuckSeconds = 0.05f;

// Zero within the engine's tolerance for comparing floats.
bool IsApproximatelyZero(float value) {
    // The relative term is smaller than any non-zero value itself, so only the absolute bound,
    // about 9.4e-38, lets a value pass: 0 counts as zero, 0.001 does not.
    return std::fabs(value) < std::max(1e-6f * std::fabs(value), 8.f * FLT_MIN);
}

}  // namespace

void SFXManager::PushControlRequest(RequesterKey requester, std::optional<std::string_view> bgmName,
                                    float bgmTransition, float duckVolume, float duckTransition) {
    // Each owner has at most one request, and pushing again moves it to the end, making it the
    // newest. This must run before the requester is moved from below.
    std::erase_if(mRequests, [&](const ControlRequest& r) { return r.requester == requester; });
    ControlRequest request{std::move(requester), std::nullopt, bgmTransition, duckVolume,
                           duckTransition};
    if (bgmName) {
        // The name is copied, so the request does not depend on the caller's string.
        request.bgmName.emplace(*bgmName);
    }
    mRequests.push_back(std::move(request));
    EvaluateRequests();
}

void SFXManager::RemoveControlRequest(const RequesterKey& requester) {
    const auto removed =
        std::erase_if(mRequests, [&](const ControlRequest& r) { return r.requester == requester; });
    if (removed > 0) {
        EvaluateRequests();
    }
}

// Even with stopBgmImmediately the stop fades over fadeTime. That path skips the evaluation, so
// the default music does not start until something evaluates the requests again.
void SFXManager::ClearAllControlRequests(bool stopBgmImmediately, float fadeTime) {
    mRequests.clear();
    if (stopBgmImmediately) {
        StopBgm(fadeTime);
    } else {
        EvaluateRequests();
    }
}

// The newest request decides the duck; the newest one that names music decides the music.
void SFXManager::EvaluateRequests() {
    std::string music = mDefaultLooperMusic;
    float fade = kDefaultFadeSeconds;
    float duck = kDefaultDuckVolume;
    float duckTime = kDefaultDuckSeconds;
    // The two choices may come from different owners: if A asks for "boss" and B, pushed later,
    // names no music but ducks to 0.3, then "boss" plays with A's fade time at B's duck of 0.3.
    if (!mRequests.empty()) {
        duck = mRequests.back().duckVolume;
        duckTime = mRequests.back().duckDuration;
        const auto named = std::find_if(mRequests.rbegin(), mRequests.rend(),
                                        [](const ControlRequest& r) { return r.bgmName; });
        if (named != mRequests.rend()) {
            music = *named->bgmName;
            fade = named->transitTime;
        }
    }
    DuckTo(duck, duckTime);

    // mCurrentBGMName changes only when the new clip starts. While A fades out towards B it still
    // says A, so asking for A cancels the change, and asking for B again begins a new cross-fade.
    const bool transitioning = mBgmTransitTweener.IsActive();
    const bool playing = mBgmPlayer && mBgmPlayer->IsPlaying();
    if (music.empty()) {
        if (playing || transitioning) {
            StopBgm(fade);
        }
    } else if (transitioning && mCurrentBGMName == music && playing) {
        // Fading away from the music asked for: keep it.
        mBgmTransitTweener.Kill(false);
        mBgmTransitTweener = {};
        // The dropped fade may have left the factor part-way, say at 0.4, so full level is
        // restored at once.
        SetTransitFactor(1);
    } else if (mCurrentBGMName != music || !playing) {
        // The playing test matters because StopBgm leaves mCurrentBGMName as it was: the same
        // music can be asked for after a silence.
        CrossFadeTo(music, fade);
    }
}

void SFXManager::CrossFadeTo(const std::string& bgm, float fadeTime) {
    engine::AudioClipPtr clip;
    if (mBgmDict) {
        if (const auto it = mBgmDict->find(bgm); it != mBgmDict->end()) {
            clip = LoadClip(it->second.MainClip());
        }
    }
    if (!clip || !mBgmPlayer) {
        // An empty music map is normal while the bundle is loading, so only a filled one makes a
        // missing name an error. Either way the current music goes on.
        if (mBgmDict && !mBgmDict->empty()) {
            base::LogError("Audio: no bgm found: {}", bgm);
        }
        return;
    }
    mBgmTransitTweener.Kill(false);
    if (IsApproximatelyZero(fadeTime)) {
        mBgmTransitFactor = 1;
        mBgmPlayer->SetClip(clip);
        mBgmPlayer->Play();
        mCurrentBGMName = bgm;
        UpdateBgmVolume();
        return;
    }
    // A fade time of 2 gives 1 second down and 1 second up when music is playing; from silence the
    // first leg takes no time, so the whole change lasts 1 second.
    const bool audible = mBgmPlayer->IsPlaying() && mBgmPlayer->Clip();
    auto& tweens = GetScene().Tweens();
    const auto transit =
        engine::Property([this] { return mBgmTransitFactor; },
                         [this](float f) { SetTransitFactor(f); }, WeakAs<SFXManager>());
    const std::weak_ptr<SFXManager> weak = WeakAs<SFXManager>();
    mBgmTransitTweener =
        tweens.CreateSequence()
            .Append(tweens.To(transit, 0.f, audible ? fadeTime / 2.0 : 0.0)
                        .SetEase(engine::Ease::Linear))
            .AppendCallback([weak, clip, bgm] {
                if (const auto self = weak.lock()) {
                    // The swap comes between the two legs, where the factor has reached 0, so the
                    // cut is not heard. The name changes together with the clip.
                    self->mBgmPlayer->SetClip(clip);
                    self->mBgmPlayer->Play();
                    self->mCurrentBGMName = bgm;
                }
            })
            .Append(tweens.To(transit, 1.f, fadeTime / 2).SetEase(engine::Ease::Linear))
            .SetTarget(mBgmPlayer);
}

// A transition that has not yet made a sound is dropped as well, so silence asked for in the
// same frame as a cross-fade from silence stays silence.
void SFXManager::StopBgm(float fadeTime) {
    if (!mBgmPlayer) {
        return;
    }
    if (!mBgmPlayer->IsPlaying()) {
        if (mBgmTransitTweener.IsActive()) {
            mBgmTransitTweener.Kill(false);
            // The dropped sequence may have left the factor at or near 0, which would mute what
            // plays next.
            SetTransitFactor(1);
        }
        return;
    }
    mBgmTransitTweener.Kill(false);
    if (fadeTime <= 0) {
        // Stopping comes before the factor returns to 1; the other way round, the old music would
        // jump back to full volume. The faded stop below keeps the same order.
        mBgmPlayer->Stop();
        SetTransitFactor(1);
        return;
    }
    auto& tweens = GetScene().Tweens();
    const auto transit =
        engine::Property([this] { return mBgmTransitFactor; },
                         [this](float f) { SetTransitFactor(f); }, WeakAs<SFXManager>());
    const std::weak_ptr<SFXManager> weak = WeakAs<SFXManager>();
    mBgmTransitTweener =
        tweens.CreateSequence()
            .Append(tweens.To(transit, 0.f, fadeTime).SetEase(engine::Ease::Linear))
            .OnComplete([weak] {
                if (const auto self = weak.lock()) {
                    self->mBgmPlayer->Stop();
                    self->SetTransitFactor(1);
                }
            })
            .SetTarget(mBgmPlayer);
}

// The duck follows unscaled time: a paused game still ducks under its pop-ups.
void SFXManager::DuckTo(float target, float duration) {
    // A running duck has to go first in both cases, or it would go on overwriting the factor set
    // here.
    mBgmDuckTweener.Kill(false);
    target = std::clamp(target, 0.f, 1.f);
    // At 0.05 seconds or less the factor is set directly, without a tween.
    if (duration <= kInstantDuckSeconds) {
        mBgmDuckFactor = target;
        UpdateBgmVolume();
        return;
    }
    auto& tweens = GetScene().Tweens();
    const auto duck = engine::Property([this] { return mBgmDuckFactor; },
                                       [this](float f) {
                                           mBgmDuckFactor = f;
                                           UpdateBgmVolume();
                                       },
                                       WeakAs<SFXManager>());
    mBgmDuckTweener = tweens.CreateSequence()
                          .Append(tweens.To(duck, target, duration))
                          .SetUnscaled()
                          .SetTarget(GetNode().Ref());
}

void SFXManager::SetTransitFactor(float factor) {
    mBgmTransitFactor = factor;
    UpdateBgmVolume();
}

void SFXManager::UpdateBgmVolume() {
    if (mBgmPlayer) {
        mBgmPlayer->SetVolume(mBgmDuckFactor * (mBgmTransitFactor * mBgmVolGlobalFactor));
    }
}

}  // namespace Tolvo
