// Placeholder bodies until the sound manager lands; the file goes with them.
#include "game/audio/sfx_manager.h"

namespace Tolvo {

void SFXManager::Init() {}
void SFXManager::PostInit() {}
void SFXManager::PlayClip(std::string_view, float, bool) {}
void SFXManager::PlayLoopingClip(std::string_view, float) {}
void SFXManager::StopLoopingClip() {}

}  // namespace Tolvo
