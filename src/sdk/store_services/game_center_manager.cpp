/*
 * Answers each Game Center request with a failure inside the call itself, so a callback runs
 * before Login, Save or Load returns. No state is kept and save data is ignored.
 */
#include "sdk/store_services/game_center_manager.h"

#include <string_view>

#include "sdk/notifications/unicode_text.h"

namespace Veltra {

namespace {

constexpr std::string_view kLoginOnly = "Game Center is only available in an iOS player.";
constexpr std::string_view kCloudOnly = "Game Center is available on iOS only.";

}  // namespace

void GameCenterManager::Login(const std::function<void(const GameCenterLoginResult&)>& callback) {
    if (callback) {
        callback(GameCenterLoginResult::Failed(std::string(kLoginOnly)));
    }
}

void GameCenterManager::Save(const std::string& slotName, const std::string& /*data*/,
                             const std::function<void(const GameCenterCloudSaveResult&)>& callback,
                             const std::string& /*description*/) {
    if (callback) {
        // The failure carries the name as TrimUnicodeWhite returns it, which can differ from the
        // text passed in, so callers matching answers by slot should allow for that.
        callback(
            GameCenterCloudSaveResult::Failed(TrimUnicodeWhite(slotName), std::string(kCloudOnly)));
    }
}

void GameCenterManager::Load(
    const std::string& slotName,
    const std::function<void(const GameCenterCloudLoadResult&)>& callback) {
    if (callback) {
        callback(
            GameCenterCloudLoadResult::Failed(TrimUnicodeWhite(slotName), std::string(kCloudOnly)));
    }
}

}  // namespace Veltra
