/*
 * Asks the mini-game manager for the runtime on each call, giving null without a manager or a
 * runtime of the right type.
 */
#include "game/minigame/gesture/view/gesture_view_support.h"

#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/minigame/mini_game_manager.h"

namespace Tolvo {

GestureParryRuntime* FindGestureRuntime() {
    auto* manager = MiniGameManager::Instance();
    return manager
               ? dynamic_cast<GestureParryRuntime*>(manager->GetRuntime(MiniGameID::GestureParry))
               : nullptr;
}

}  // namespace Tolvo
