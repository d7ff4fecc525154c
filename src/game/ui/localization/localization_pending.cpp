// Placeholder bodies until localisation lands; the file goes with them.
#include "game/ui/localization/localization.h"

namespace Tolvo::LocalizationSystem {

std::string Localization::Get(std::string_view key) {
    return std::string(key);
}
std::string Localization::Get(std::string_view key, std::span<const base::FormatArg>) {
    return std::string(key);
}
Language Localization::CurrentLanguage() {
    return Language::ZhCN;
}

}  // namespace Tolvo::LocalizationSystem
