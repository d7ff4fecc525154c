/*
 * Passes the game's language to the SDK as one of two scripts, once at the call and again on each
 * change signal.
 */
#include "game/platform/sdk_text_script.h"

#include "base/signal.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "sdk/ui/sdk_texts.h"

namespace Tolvo {

namespace {

Veltra::Texts::Script ScriptOf(Language lang) {
    // Languages other than ZhHant, non-Chinese ones included, get Simplified.
    return lang == Language::ZhHant ? Veltra::Texts::Script::Traditional
                                    : Veltra::Texts::Script::Simplified;
}

}  // namespace

void FollowLanguageInSdkTexts() {
    // One link for the process; a second call only re-reads the current language.
    static base::ScopedConnection link =
        LocalizationSystem::LocalizationManager::LanguageChanged.Connect(
            [](Language lang) { Veltra::Texts::SetScript(ScriptOf(lang)); });
    // The signal reports changes, not the present state, so the current language is read here;
    // before a manager exists, the install language stands in.
    const auto* manager = LocalizationSystem::LocalizationManager::Instance();
    Veltra::Texts::SetScript(
        ScriptOf(manager ? manager->CurrentLanguage()
                         : LocalizationSystem::LocalizationManager::InstallLanguage()));
}

}  // namespace Tolvo
