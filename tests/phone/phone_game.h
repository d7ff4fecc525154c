#pragma once
// The phone build's game over a test driver, built as the phone program builds it: the Android
// build, with the cloud bootstrap, and the minor-protection gate when asked for as the program
// carries it. The driver's phone services must be in place first.

#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/platform/android/platform_native_android.h"
#include "game/platform/platform_sdk.h"

namespace phonetest {

inline Tolvo::Game& BuildPhoneGame(engine::testing::Driver& driver, bool minorGate = false) {
    Tolvo::PlatformSDK::SetBuild(Tolvo::AndroidPlatformBuild());
    Tolvo::GameSceneOptions scene;
    scene.skipCloud = false;
    scene.minorGate = minorGate;
    return Tolvo::BuildGameScene(driver.GetScene(), scene);
}

// In play, with the cloud's start-up sync over.
inline bool Playing(const Tolvo::Game& game) {
    const auto* cloud = Tolvo::CloudSyncManager::Instance();
    return game.CurrentGameState() == Tolvo::GameState::Playing && cloud &&
           !cloud->IsBootstrapping();
}

}  // namespace phonetest
