/*
 * Makes the sound sources, indexes the sound table by name, plays effects and drives the volumes,
 * muffle and pan. OnCreate makes the sources, Init reads the saved volumes, then PostInit builds
 * the lookups and, without a table, starts the bundle load that rebuilds them later. An effect
 * name leads through the clip map to an entry, then to a file and the clip loader; an unknown
 * name, or one asked for before the lookups exist, is silently dropped. The music volume factor
 * kept here is also used by the fades and the duck.
 */
#include "game/audio/sfx_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/audio/audio_clip_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "game/bundles/bundle_asset_json.h"
#include "game/bundles/bundle_profile_loader.h"
#include "game/save/save_manager.h"

namespace Tolvo {

SFXManager::SFXManager() = default;
SFXManager::~SFXManager() = default;

void SFXManager::OnCreate() {
    SceneSingleton::OnCreate();
    CreateSources();
}

void SFXManager::CreateSources() {
    auto& audio = GetScene().Audio();
    mBgmPlayer = std::make_shared<engine::AudioSource>(audio);
    mBgmPlayer->SetLoop(true);
    mSfxPlayer = std::make_shared<engine::AudioSource>(audio);
    mSfxLooper = std::make_shared<engine::AudioSource>(audio);
    // Each target holds its source weakly, so a tween aimed at it does not keep the source alive.
    mBgmPan = std::make_shared<SourceSetting>(SourceSetting{mBgmPlayer});
    mSfxPan = std::make_shared<SourceSetting>(SourceSetting{mSfxPlayer});
}

// The sources belong to the manager's scene object: they fall silent with it.
void SFXManager::OnEnable() {
    for (const auto& source : {mBgmPlayer, mSfxPlayer, mSfxLooper}) {
        if (source) {
            source->SetEnabled(true);
        }
    }
}

void SFXManager::OnDisable() {
    for (const auto& source : {mBgmPlayer, mSfxPlayer, mSfxLooper}) {
        if (source) {
            source->SetEnabled(false);
        }
    }
}

void SFXManager::Init() {
    if (auto* save = SaveManager::Instance()) {
        const SettingSave& setting = save->Setting();
        mBgmVolGlobalFactor = setting.bgm_volume;
        mSfxVolGlobalFactor = setting.sfx_volume;
        mVibrateOn = setting.vibrate_enable;
    }
    mBgmTransitFactor = 1;
    mBgmDuckFactor = 1;
    base::LogInfo("SFX module initialized. BGM:{} SFX:{} Vibrate:{}", mBgmVolGlobalFactor,
                  mSfxVolGlobalFactor, mVibrateOn);
}

void SFXManager::PostInit() {
    // The lookups come first so that built-in clips can play while the bundle is still loading. No
    // music starts here: with a local table the default waits for the first EvaluateRequests, from
    // a request or RefreshCurrentBgm.
    BuildLookups();
    PrepareFilter(mBgmPlayer, mBgmLPF);
    PrepareFilter(mSfxPlayer, mSfxLPF);
    UpdateBgmVolume();
    if (mAssetTable) {
        if (!mAssetTable->defaultLooperMusic.empty()) {
            mDefaultLooperMusic = mAssetTable->defaultLooperMusic;
            base::LogInfo("SFX module post init done. Using local audio assets");
        }
        return;
    }
    base::LogInfo("SFX module post init done. Start loading audio assets from bundle");
    StartRoutine(LoadAudioProfileFromBundle());
}

// Waits for LoadBundleProfile, then takes over the table and rebuilds the lookups. Both early
// exits leave mAssetTable unset, so only built-in clips play.
base::Routine SFXManager::LoadAudioProfileFromBundle() {
    auto load = std::make_shared<BundleProfileLoad>();
    load->assetKey = std::string(k_audioProfileAssetKey);
    load->waitTimeoutSeconds = k_bundleWaitTimeoutSeconds;
    load->maxLoadAttempts = k_maxLoadAttempts;
    load->messages = {
        "[SFXManager] Timed out waiting for BundleManager after {0}s. Audio profile not loaded.",
        "[SFXManager] Audio profile load failed (attempt {0}/{1}). Retrying in {2}s...",
        "[SFXManager] Failed to load audio profile after {0} attempts. Audio will remain in "
        "builtin-clips-only mode.",
    };
    base::Routine run = LoadBundleProfile(GetScene(), load);
    co_await std::move(run);
    std::shared_ptr<BundleAssetHandle> handle = std::move(load->handle);
    if (!handle) {
        co_return;
    }
    auto table = handle->GetAsset<SFXAssetTable>();
    if (!table) {
        base::LogError("[SFXManager] Loaded asset is not an SFXAssetTable");
        handle->Dispose();
        co_return;
    }
    mAssetTable = std::move(table);
    if (!mAssetTable->defaultLooperMusic.empty()) {
        mDefaultLooperMusic = mAssetTable->defaultLooperMusic;
    }
    BuildLookups();
    // Requests pushed during the load found no music to play, so they are weighed again now; with
    // none pending, this starts the table's default.
    EvaluateRequests();
    base::LogInfo("[SFXManager] Audio profile loaded from bundle. Clips:{} BGMs:{}",
                  mClipDict->size(), mBgmDict->size());
    mAudioBundleHandle = std::move(handle);
}

// Built-ins first, so a table entry of the same name never replaces one.
void SFXManager::BuildLookups() {
    // Emplacing discards the earlier map, so the rebuild after a bundle load does not meet the old
    // entries as duplicates.
    mBgmDict.emplace();
    mClipDict.emplace();
    AddEntries(*mClipDict, mBuiltinClips);
    if (mAssetTable) {
        AddEntries(*mClipDict, mAssetTable->clips);
        AddEntries(*mBgmDict, mAssetTable->bgms);
    }
}

void SFXManager::AddEntries(ClipMap& map, const std::vector<SFXClipEntry>& entries) {
    for (const SFXClipEntry& entry : entries) {
        if (entry.name.empty()) {
            continue;
        }
        // The entry already in the map stays: if a built-in and a table entry are both named
        // "sfx_btn_common", the table's is skipped with a warning. Effects and music have separate
        // maps, so they may share a name.
        if (!map.emplace(entry.name, entry).second) {
            base::LogWarning("[SFXManager] Duplicate audio entry name found: {}", entry.name);
        }
    }
}

void SFXManager::PrepareFilter(const std::shared_ptr<engine::AudioSource>& source,
                               std::shared_ptr<SourceSetting>& filter) {
    if (!source) {
        return;
    }
    // The filter is parked switched off at 22000 Hz, so the first muffle sweeps down from there.
    // Until the target below exists, EffectUnderwater does nothing.
    engine::LowPassFilter lowPass = source->LowPass();
    lowPass.cutoffHz = kNoFilterCutoffHz;
    lowPass.enabled = false;
    source->SetLowPass(lowPass);
    filter = std::make_shared<SourceSetting>(SourceSetting{source});
}

engine::AudioClipPtr SFXManager::LoadClip(const std::string* file) {
    return file ? GetScene().Clips().Load(*file) : nullptr;
}

void SFXManager::PlayClip(std::string_view name, float volume, bool random) {
    if (!mSfxPlayer || !mSfxPlayer->IsEnabled() || name.empty() || !mClipDict) {
        return;
    }
    const auto it = mClipDict->find(name);
    if (it == mClipDict->end()) {
        return;
    }
    const SFXClipEntry& entry = it->second;
    const auto clip = LoadClip(random ? entry.RandomClip(GetScene().Random()) : entry.MainClip());
    if (clip) {
        // The global factor is applied once, at the start: a factor of 0.5 and a volume of 0.8
        // play at 0.4.
        mSfxPlayer->PlayOneShot(clip, mSfxVolGlobalFactor * volume);
    }
}

engine::AudioClipPtr SFXManager::GetSFXClip(std::string_view name) {
    if (!mClipDict) {
        return nullptr;
    }
    const auto it = mClipDict->find(name);
    return it == mClipDict->end() ? nullptr : LoadClip(it->second.MainClip());
}

void SFXManager::PlayLoopingClip(std::string_view name, float volume) {
    if (!mSfxLooper) {
        return;
    }
    const auto clip = GetSFXClip(name);
    // Asking again for the loop already playing neither restarts it nor changes its volume.
    if (!clip || (mSfxLooper->Clip() == clip && mSfxLooper->IsPlaying())) {
        return;
    }
    mSfxLooper->SetClip(clip);
    mSfxLooper->SetLoop(true);
    mSfxLooper->SetVolume(mSfxVolGlobalFactor * volume);
    mSfxLooper->Play();
}

void SFXManager::StopLoopingClip() {
    if (mSfxLooper) {
        mSfxLooper->Stop();
    }
}

void SFXManager::SetGlobalVolumeBGM(float vol) {
    mBgmVolGlobalFactor = std::clamp(vol, 0.f, 1.f);
    UpdateBgmVolume();
    SaveSettings();
}

// A loop already playing keeps the volume it started with.
void SFXManager::SetGlobalVolumeSFX(float vol) {
    mSfxVolGlobalFactor = std::clamp(vol, 0.f, 1.f);
    SaveSettings();
}

// Writes all three settings together. SetVibrateOn changes only the field, so its value reaches
// the save with the next call here. A call before Init would store the defaults over the player's
// choices.
void SFXManager::SaveSettings() {
    auto* save = SaveManager::Instance();
    if (!save) {
        return;
    }
    SettingSave& setting = save->Setting();
    setting.bgm_volume = mBgmVolGlobalFactor;
    setting.sfx_volume = mSfxVolGlobalFactor;
    setting.vibrate_enable = mVibrateOn;
    save->SaveSetting();
}

// Fades the cutoff from its present value to the underwater frequency, or back to 22000 Hz. Every
// channel but BGM acts on the one-shot source; the looping source is not muffled.
void SFXManager::EffectUnderwater(bool toggle, float fadeTime, AudioChannel channel) {
    const float target = toggle ? mUnderwaterFreq : kNoFilterCutoffHz;
    const std::shared_ptr<SourceSetting>& filter = channel == AudioChannel::BGM ? mBgmLPF : mSfxLPF;
    if (!filter || filter->source.expired()) {
        return;
    }
    auto& tweens = GetScene().Tweens();
    // Without this, an earlier fade-out still running would end by switching off the filter just
    // turned on.
    tweens.Kill(filter);
    const std::weak_ptr<engine::AudioSource> weak = filter->source;
    auto setFilter = [weak](auto change) {
        if (const auto source = weak.lock()) {
            engine::LowPassFilter lowPass = source->LowPass();
            change(lowPass);
            source->SetLowPass(lowPass);
        }
    };
    // The filter has to be on while the cutoff moves in either direction; when un-muffling, it is
    // switched off only once the fade completes.
    setFilter([](engine::LowPassFilter& f) { f.enabled = true; });
    const auto cutoff = engine::Property(
        [weak] {
            const auto source = weak.lock();
            return source ? source->LowPass().cutoffHz : kNoFilterCutoffHz;
        },
        [setFilter](float hz) { setFilter([hz](engine::LowPassFilter& f) { f.cutoffHz = hz; }); },
        filter);
    tweens.To(cutoff, target, fadeTime).SetUnscaled().OnComplete([setFilter, toggle] {
        setFilter([toggle](engine::LowPassFilter& f) { f.enabled = toggle; });
    });
}

// Slides the pan from its present value to -1, full left, or back to 0, the centre. Nothing needs
// switching off afterwards, so there is no completion step as in EffectUnderwater.
void SFXManager::EffectSteroPan(bool toggle, float fadeTime, AudioChannel channel) {
    const std::shared_ptr<SourceSetting>& pan = channel == AudioChannel::BGM ? mBgmPan : mSfxPan;
    if (!pan || pan->source.expired()) {
        return;
    }
    auto& tweens = GetScene().Tweens();
    tweens.Kill(pan);
    const std::weak_ptr<engine::AudioSource> weak = pan->source;
    const auto property = engine::Property(
        [weak] {
            const auto source = weak.lock();
            return source ? source->Pan() : 0.f;
        },
        [weak](float value) {
            if (const auto source = weak.lock()) {
                source->SetPan(value);
            }
        },
        pan);
    tweens.To(property, toggle ? -1.f : 0.f, fadeTime).SetUnscaled();
}

}  // namespace Tolvo
