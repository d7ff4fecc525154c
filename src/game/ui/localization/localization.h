#pragma once
// Every text a player reads is a key resolved at display time in the current language. Missing
// keys show themselves, an empty key gives an empty text, and arguments that do not fit leave the
// text unformatted.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_format.h"

namespace Tolvo::LocalizationSystem {

enum class Language { ZhCN = 0, ZhHant = 1 };

// The static facade the rest of the game calls.
class Localization {
public:
    static constexpr std::string_view ProfileResourcesPath = "LocalizationProfile";

    static std::string Get(std::string_view key);
    static std::string Get(std::string_view key, std::span<const base::FormatArg> args);
    template <class... Args>
    static std::string Get(std::string_view key, Args&&... args) {
        const base::FormatArg list[] = {base::FormatArg(std::forward<Args>(args))...};
        return Get(key, std::span<const base::FormatArg>(list));
    }
    static Language CurrentLanguage();
};

}  // namespace Tolvo::LocalizationSystem

namespace Tolvo {
using LocalizationSystem::Language;
using LocalizationSystem::Localization;
}  // namespace Tolvo
