#include "game/testing/screen_language.h"

#include "game/ui/localization/localization_manager.h"

namespace Tolvo {

void UseScreenLanguage(Language asked) {
    using LocalizationSystem::LocalizationManager;
    const Language shown = asked == Language::ZhCN ? LocalizationManager::InstallLanguage() : asked;
    if (auto* manager = LocalizationManager::Instance()) {
        manager->SetLanguage(shown);
    }
}

}  // namespace Tolvo
