// Placeholder bodies until the back-end client's clock lands; the file goes with them.
#include "game/online/network_manager.h"

#include "engine/scene/scene.h"

namespace Tolvo {

base::Ticks NetworkManager::ServerTime() {
    auto* scene = engine::Scene::Current();
    if (!scene) {
        return 0;
    }
    const base::Ticks utc = scene->Clock().UtcNow();
    return utc + scene->Clock().LocalOffset(utc);
}

}  // namespace Tolvo
