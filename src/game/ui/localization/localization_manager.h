#pragma once
// Loads the localisation profile, indexes it by key and resolves keys in the current language.
// The chosen language lives in the player's settings; LanguageChanged tells static labels to
// follow a new choice at once. Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "base/text_format.h"
#include "game/core/scene_singleton.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_profile.h"

namespace Tolvo::LocalizationSystem {

class LocalizationManager : public SceneSingleton<LocalizationManager> {
public:
    // Whether the settings panel offers the language choice.
    bool ENABLE = true;
    // Raised with the new language, listeners in subscription order.
    static inline base::Signal<Language> LanguageChanged;

    // The text of the key through the manager; the key itself while there is none.
    static std::string Get(std::string_view key, std::span<const base::FormatArg> args = {});

    // Empty for an empty key; unformatted when there are no arguments or they do not fit.
    std::string GetText(std::string_view key, std::span<const base::FormatArg> args = {}) const;
    // The key's text in the current language, or the key itself.
    std::string Resolve(std::string_view key) const;
    // Makes the language current, stores it in the settings and announces it.
    void SetLanguage(Language lang);
    // Takes the stored language (or the default) without writing anything.
    void LoadSettingSave();
    // Loads the compiled-in profile unless one was set, then indexes it. Runs on creation.
    void Init();
    void RebuildCache();

    // Set before the manager's node becomes active to use a profile other than the asset.
    void SetProfile(LocalizationProfile profile) { m_profile = std::move(profile); }
    const LocalizationProfile* Profile() const { return m_profile ? &*m_profile : nullptr; }
    void SetDefaultLanguage(Language lang) { m_defaultLanguage = lang; }
    // What every manager made from now on in this process starts in and falls back to: the
    // language of a fresh install.
    static void SetInstallLanguage(Language lang) { s_installLanguage = lang; }
    static Language InstallLanguage() { return s_installLanguage; }
    Language CurrentLanguage() const { return m_currentLanguage; }
    // A profile is loaded and holds at least one keyed entry.
    bool IsReady() const { return m_profile && !m_entryCache.empty(); }

protected:
    void OnCreate() override;

private:
    static inline Language s_installLanguage = Language::ZhCN;
    std::optional<LocalizationProfile> m_profile;
    Language m_defaultLanguage = s_installLanguage;
    std::map<std::string, LocalizedEntry, std::less<>> m_entryCache;
    Language m_currentLanguage = s_installLanguage;
};

}  // namespace Tolvo::LocalizationSystem
