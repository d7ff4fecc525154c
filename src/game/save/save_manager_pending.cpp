// Placeholder bodies until the save store lands; the file goes with them.
#include "game/save/save_manager.h"

namespace Tolvo {

// Creates no tree, so Data() stays null after this call unless a tree was set before.
void SaveManager::Init() {}
void SaveManager::PostInit() {}
// Neither advances mAutoSaveTimer nor looks at the dirty flag, so ticking writes nothing.
void SaveManager::OnUpdate(float /*dt*/) {}
void SaveManager::UnInit() {}
void SaveManager::Load() {}
// OverrideCurrentGameSave calls this after parsing; with an empty body the tree keeps just the
// repairs made by TryParseSaveJson.
void SaveManager::ValidateSaveData(GameSave* /*data*/) {}
void SaveManager::ForceSave() {}
// Leaves mIsDirty as it was, so a save marked dirty still reads as dirty afterwards.
void SaveManager::Save() {}
void SaveManager::SaveGameJsonToPrefs(const std::string& /*json*/) {}
void SaveManager::DeleteAllSaves() {}
// Zero means no time away, so callers see nothing to make up for.
double SaveManager::GetOfflineTimeSeconds() const {
    return 0;
}
double SaveManager::ConsumeOfflineTimeSeconds() {
    return 0;
}
void SaveManager::ResetOfflineBaseline() {}
void SaveManager::MarkAppBackgrounded() {}
double SaveManager::ConsumeBackgroundedOfflineSeconds() {
    return 0;
}
double SaveManager::AccumulateBackgroundedOfflineTime(double /*maxSeconds*/) {
    return 0;
}
void SaveManager::LoadSetting() {}
void SaveManager::SaveSetting() {}
void SaveManager::LoadMeta() {}
// UpdateCloudMeta ends with this call; with an empty body its new values live in memory only.
void SaveManager::SaveMeta() {}
void SaveManager::ResetCloudMeta(bool /*persist*/) {}
bool SaveManager::IsAchievementUnlocked(std::string_view /*id*/) const {
    return false;
}
bool SaveManager::IsAchievementUnlocked(AchievementID /*id*/) const {
    return false;
}
void SaveManager::MarkAchievementUnlocked(std::string_view /*id*/) {}
void SaveManager::MarkAchievementUnlocked(AchievementID /*id*/) {}
int SaveManager::GetAchievementProgress(std::string_view /*id*/) const {
    return 0;
}
int SaveManager::GetAchievementProgress(AchievementID /*id*/) const {
    return 0;
}
void SaveManager::SetAchievementProgress(std::string_view /*id*/, int /*steps*/) {}
void SaveManager::SetAchievementProgress(AchievementID /*id*/, int /*steps*/) {}
void SaveManager::IncrementAchievementProgress(std::string_view /*id*/, int /*increment*/) {}
void SaveManager::IncrementAchievementProgress(AchievementID /*id*/, int /*increment*/) {}
void SaveManager::HandleAppSwitchEnd(EventArg /*arg*/) {}
// False is the answer for "not a first unlock", and it agrees with the lookups above, which report
// every name as locked.
bool SaveManager::MarkUnlocked(std::string_view /*id*/) {
    return false;
}

}  // namespace Tolvo
