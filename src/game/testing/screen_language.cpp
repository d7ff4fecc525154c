/*
 * Gives the localization manager the language for a picture, and registers one build function
 * under two screen names, one for each script.
 */
#include "game/testing/screen_language.h"

#include <utility>

#include "engine/testing/screens.h"
#include "game/ui/localization/localization_manager.h"

namespace Tolvo {

void UseScreenLanguage(Language asked) {
    using LocalizationSystem::LocalizationManager;
    // With a ZhHant install, a request for ZhCN shows ZhHant too; a request for ZhHant never looks
    // at the install language.
    const Language shown = asked == Language::ZhCN ? LocalizationManager::InstallLanguage() : asked;
    if (auto* manager = LocalizationManager::Instance()) {
        manager->SetLanguage(shown);
    }
}

void RegisterInBothLanguages(const std::string& name, const LanguageScreen& build) {
    for (const auto& [suffix, language] :
         {std::pair{"", Language::ZhCN}, std::pair{"_hant", Language::ZhHant}}) {
        // The lambda keeps its own copy of build, since the screen may be run after this call has
        // returned.
        engine::testing::RegisterScreen(name + suffix,
                                        [build, lang = language](engine::testing::Driver& driver) {
                                            return build(driver, lang);
                                        });
    }
}

}  // namespace Tolvo
