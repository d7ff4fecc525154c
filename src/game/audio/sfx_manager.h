#pragma once
// The one sound service of the game scene: named one-shots and one looping clip, background music
// chosen by a list of owner requests with cross-fades and ducking, the player's volumes, the
// vibration switch, and muffle and pan effects.
//
// Music arbitration: the newest request decides the duck; the newest request that names music
// (an empty name means silence) decides the music, else the table's default plays. Main thread
// only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/tween/tween_handle.h"
#include "game/audio/sfx_asset_table.h"
#include "game/core/requester_key.h"
#include "game/core/scene_singleton.h"

namespace engine {
class AudioSource;
}

class BundleAssetHandle;

namespace Tolvo {

// BGM selects the music source; every other channel the effect source.
enum class AudioChannel { BGM = 0, SFX = 1, Voice = 2 };

class SFXManager : public SceneSingleton<SFXManager> {
public:
    // One owner's wish for the music. No bgmName: the owner makes no music choice; an empty
    // bgmName: the owner wants silence.
    struct ControlRequest {
        RequesterKey requester;
        std::optional<std::string> bgmName;
        float transitTime = 0;
        float duckVolume = 1;
        float duckDuration = 0;
    };

    static constexpr float kNoFilterCutoffHz = 22000.f;
    // Without a local table, the table comes from the asset bundles under this key.
    static constexpr std::string_view k_audioProfileAssetKey = "audio_profile";
    static constexpr double k_bundleWaitTimeoutSeconds = 30.0;
    static constexpr int k_maxLoadAttempts = 3;

    SFXManager();
    ~SFXManager() override;

    // Scene values, set before Init.
    void SetAssetTable(std::optional<SFXAssetTable> table) { mAssetTable = std::move(table); }
    const std::optional<SFXAssetTable>& AssetTable() const { return mAssetTable; }
    void SetBuiltinClips(std::vector<SFXClipEntry> clips) { mBuiltinClips = std::move(clips); }
    void SetUnderwaterFrequency(float hz) { mUnderwaterFreq = hz; }

    // Life cycle, called by Game: Init once the settings are loaded, PostInit before the first
    // music request.
    void Init();
    void PostInit();

    // Effects.
    void PlayClip(std::string_view name, float volume = 1.f, bool random = false);
    engine::AudioClipPtr GetSFXClip(std::string_view name);
    void PlayLoopingClip(std::string_view name, float volume = 1.f);
    void StopLoopingClip();

    // Music requests. Pushing removes the owner's earlier requests first.
    void PushControlRequest(RequesterKey requester, std::optional<std::string_view> bgmName,
                            float bgmTransition, float duckVolume, float duckTransition);
    void RemoveControlRequest(const RequesterKey& requester);
    void ClearAllControlRequests(bool stopBgmImmediately, float fadeTime);
    void RefreshCurrentBgm() { EvaluateRequests(); }
    const std::vector<ControlRequest>& Requests() const { return mRequests; }

    // The player's volumes, each written to the settings at once.
    void SetGlobalVolumeBGM(float vol);
    void SetGlobalVolumeSFX(float vol);
    void SaveSettings();
    float BgmGlobalFactor() const { return mBgmVolGlobalFactor; }
    float SfxGlobalFactor() const { return mSfxVolGlobalFactor; }
    bool VibrateOn() const { return mVibrateOn; }
    void SetVibrateOn(bool on) { mVibrateOn = on; }

    // Muffle (the source's low-pass) and pan to the left, faded in or out on unscaled time.
    void EffectUnderwater(bool toggle, float fadeTime, AudioChannel channel);
    void EffectSteroPan(bool toggle, float fadeTime, AudioChannel channel);

    const std::string& CurrentBGMName() const { return mCurrentBGMName; }
    const std::string& DefaultLooperMusic() const { return mDefaultLooperMusic; }
    float BgmTransitFactor() const { return mBgmTransitFactor; }
    float BgmDuckFactor() const { return mBgmDuckFactor; }
    bool IsBgmTransitioning() const { return mBgmTransitTweener.IsActive(); }

    // The three sources, for what the scene shows and tests.
    engine::AudioSource& BgmPlayer() const { return *mBgmPlayer; }
    engine::AudioSource& SfxPlayer() const { return *mSfxPlayer; }
    engine::AudioSource& SfxLooper() const { return *mSfxLooper; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A tween target standing for one setting of a source, so stopping one effect's tweens
    // never stops another's.
    struct SourceSetting {
        std::weak_ptr<engine::AudioSource> source;
    };
    using ClipMap = std::map<std::string, SFXClipEntry, std::less<>>;

    void CreateSources();
    base::Routine LoadAudioProfileFromBundle();
    void BuildLookups();
    static void AddEntries(ClipMap& map, const std::vector<SFXClipEntry>& entries);
    void PrepareFilter(const std::shared_ptr<engine::AudioSource>& source,
                       std::shared_ptr<SourceSetting>& filter);
    engine::AudioClipPtr LoadClip(const std::string* file);

    void EvaluateRequests();
    void CrossFadeTo(const std::string& bgm, float fadeTime);
    void StopBgm(float fadeTime);
    void DuckTo(float target, float duration);
    void SetTransitFactor(float factor);
    void UpdateBgmVolume();

    std::optional<SFXAssetTable> mAssetTable;
    // A table loaded from a bundle keeps its handle for the life of the manager.
    std::shared_ptr<BundleAssetHandle> mAudioBundleHandle;
    std::optional<ClipMap> mBgmDict;
    std::optional<ClipMap> mClipDict;
    std::string mDefaultLooperMusic;
    std::shared_ptr<engine::AudioSource> mBgmPlayer;
    std::shared_ptr<engine::AudioSource> mSfxPlayer;
    std::shared_ptr<engine::AudioSource> mSfxLooper;
    std::vector<SFXClipEntry> mBuiltinClips;
    float mBgmVolGlobalFactor = 1;
    float mSfxVolGlobalFactor = 1;
    float mBgmTransitFactor = 1;
    engine::SequenceHandle mBgmTransitTweener;
    float mBgmDuckFactor = 1;
    engine::SequenceHandle mBgmDuckTweener;
    bool mVibrateOn = true;
    std::string mCurrentBGMName;
    std::vector<ControlRequest> mRequests;
    float mUnderwaterFreq = 800;
    std::shared_ptr<SourceSetting> mBgmLPF;
    std::shared_ptr<SourceSetting> mSfxLPF;
    std::shared_ptr<SourceSetting> mBgmPan;
    std::shared_ptr<SourceSetting> mSfxPan;
};

}  // namespace Tolvo
