#pragma once
// The one sound service of the game scene: named one-shots and one looping clip, background music
// chosen by a list of owner requests with cross-fades and ducking, the player's volumes, the
// vibration switch, and muffle and pan effects.

#include <string>
#include <string_view>

#include "game/core/scene_singleton.h"

namespace Tolvo {

enum class AudioChannel { BGM = 0, SFX = 1, Voice = 2 };

class SFXManager : public SceneSingleton<SFXManager> {
public:
    void Init();
    void PostInit();
    void PlayClip(std::string_view name, float volume = 1.f, bool random = false);
    void PlayLoopingClip(std::string_view name, float volume = 1.f);
    void StopLoopingClip();
    bool VibrateOn() const { return mVibrateOn; }
    void SetVibrateOn(bool on) { mVibrateOn = on; }

private:
    bool mVibrateOn = true;
};

}  // namespace Tolvo
