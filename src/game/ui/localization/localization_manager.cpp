/*
 * Turns keys into text through a map built from the profile and keeps the current language in step
 * with the saved settings. A lookup runs from the static Get to GetText, which handles empty keys
 * and formatting, and on to Resolve, which reads the map. Init does not read the saved language;
 * LoadSettingSave does.
 */
#include "game/ui/localization/localization_manager.h"

#include "game/save/save_manager.h"

namespace Tolvo::LocalizationSystem {

namespace {

// Guards against saved numbers outside the enum: 1 gives ZhHant, while 2 or -1 gives nullopt and
// the caller keeps its default.
std::optional<Language> DefinedLanguage(int value) {
    switch (value) {
        case static_cast<int>(Language::ZhCN):
            return Language::ZhCN;
        case static_cast<int>(Language::ZhHant):
            return Language::ZhHant;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string LocalizationManager::Get(std::string_view key, std::span<const base::FormatArg> args) {
    if (const auto* manager = Instance()) {
        return manager->GetText(key, args);
    }
    return std::string(key);
}

void LocalizationManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (IsRegisteredInstance()) {
        Init();
    }
}

void LocalizationManager::Init() {
    if (!m_profile) {
        m_profile = LocalizationProfile::LoadAsset();
    }
    RebuildCache();
}

// A key written twice resolves to its later entry.
void LocalizationManager::RebuildCache() {
    // The map holds copies of the entries, so a profile set later needs another rebuild before its
    // texts are found.
    m_entryCache.clear();
    if (!m_profile) {
        return;
    }
    for (const auto& entry : m_profile->entries) {
        if (!entry.key.empty()) {
            m_entryCache.insert_or_assign(entry.key, entry);
        }
    }
}

std::string LocalizationManager::Resolve(std::string_view key) const {
    const auto it = m_entryCache.find(key);
    return it == m_entryCache.end() ? std::string(key)
                                    : LocalizationProfile::Resolve(it->second, m_currentLanguage);
}

std::string LocalizationManager::GetText(std::string_view key,
                                         std::span<const base::FormatArg> args) const {
    if (key.empty()) {
        return {};
    }
    std::string text = Resolve(key);
    if (args.empty()) {
        return text;
    }
    auto formatted = base::FormatComposite(text, args);
    return formatted ? std::move(*formatted) : text;
}

void LocalizationManager::SetLanguage(Language lang) {
    if (lang == m_currentLanguage) {
        return;
    }
    // Changed before the signal goes out, so a listener that resolves its key again gets the new
    // language.
    m_currentLanguage = lang;
    if (auto* save = SaveManager::Instance()) {
        save->Setting().language = static_cast<int>(lang);
        save->SaveSetting();
    }
    LanguageChanged.Emit(lang);
}

void LocalizationManager::LoadSettingSave() {
    Language lang = m_defaultLanguage;
    if (auto* save = SaveManager::Instance()) {
        if (const auto stored = DefinedLanguage(save->Setting().language)) {
            lang = *stored;
        }
    }
    // Announces real changes only: with ZhCN current, a stored 0 emits nothing and a stored 1
    // emits ZhHant.
    if (lang != m_currentLanguage) {
        m_currentLanguage = lang;
        LanguageChanged.Emit(lang);
    }
}

}  // namespace Tolvo::LocalizationSystem
