#include "game/online/network_manager.h"

#include "engine/scene/scene.h"

namespace Tolvo {

base::Ticks NetworkManager::LocalTime() {
    const auto* scene = engine::Scene::Current();
    if (!scene) {
        return 0;
    }
    const base::Ticks utc = scene->Clock().UtcNow();
    return utc + scene->Clock().LocalOffset(utc);
}

base::Ticks NetworkManager::ServerTime() {
    const base::Ticks local = LocalTime();
    const auto* self = Instance();
    if (local == 0 || !self || !self->mIsConnected) {
        return local;
    }
    return local + self->mServerTimeOffset;
}

bool NetworkManager::IsSameDay(base::Ticks a, base::Ticks b) {
    return a > 0 && b > 0 && DayNumber(a) == DayNumber(b);
}

bool NetworkManager::IsToday(base::Ticks time) {
    return IsSameDay(time, ServerTime());
}

void NetworkManager::LearnServerTime(base::Ticks serverUtc) {
    const auto* scene = engine::Scene::Current();
    if (!scene) {
        return;
    }
    const base::Ticks serverLocal = serverUtc + scene->Clock().LocalOffset(serverUtc);
    mServerTimeOffset = serverLocal - LocalTime();
}

}  // namespace Tolvo
