/*
 * Picks the random source anew on each call, so callers follow a change of scene.
 */
#include "game/core/scene_random.h"

#include "engine/scene/scene.h"

namespace Tolvo {

base::Random& SceneRandom() {
    if (auto* scene = engine::Scene::Current()) {
        return scene->Random();
    }
    static base::Random fallback(base::Random::EntropySeed());
    return fallback;
}

}  // namespace Tolvo
