/*
 * Forwards text lookups to the manager's static Get, which copes with a missing manager itself;
 * the language query makes that check here and answers ZhCN.
 */
#include "game/ui/localization/localization.h"

#include "game/ui/localization/localization_manager.h"

namespace Tolvo::LocalizationSystem {

std::string Localization::Get(std::string_view key) {
    return LocalizationManager::Get(key);
}

std::string Localization::Get(std::string_view key, std::span<const base::FormatArg> args) {
    return LocalizationManager::Get(key, args);
}

Language Localization::CurrentLanguage() {
    const auto* manager = LocalizationManager::Instance();
    return manager ? manager->CurrentLanguage() : Language::ZhCN;
}

}  // namespace Tolvo::LocalizationSystem
