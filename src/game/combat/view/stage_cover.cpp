/*
 * Ducks the music and files a view request with the battle stage under one owner key, then
 * withdraws both by that key. Uncovering must use the key that covered, or the requests stay in
 * force.
 */
#include "game/combat/view/stage_cover.h"

#include <optional>

#include "game/audio/sfx_manager.h"
#include "game/combat/stage/battle_scene.h"

namespace Tolvo {

namespace {
constexpr float kMusicTransition = 1.f;
constexpr float kDuckVolume = 0.25f;
}  // namespace

void CoverStage(const RequesterKey& owner, float duckTransition) {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PushControlRequest(owner, std::nullopt, kMusicTransition, kDuckVolume, duckTransition);
    }
    // Handled apart from the sound, so either half works without the other.
    if (auto* stage = BattleScene::Instance()) {
        stage->PushViewRequest(owner, true, false);
    }
}

void UncoverStage(const RequesterKey& owner) {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->RemoveControlRequest(owner);
    }
    if (auto* stage = BattleScene::Instance()) {
        stage->RemoveViewRequest(owner);
    }
}

}  // namespace Tolvo
