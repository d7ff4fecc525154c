#pragma once
// The language a picture is taken in. A screen that asks for simplified Chinese, the install
// default, is shown in the process's install language instead, so a whole set of pictures can be
// taken in either script; one that asks for traditional Chinese keeps it.

#include <functional>
#include <string>

#include "game/ui/localization/localization.h"

namespace engine::testing {
class Driver;
}

namespace Tolvo {

void UseScreenLanguage(Language asked);

// A screen taken in both languages, so that a text that clips in either shows: `name` in
// simplified Chinese and `name` with "_hant" in traditional; `build` shows it in the language
// it is handed.
using LanguageScreen = std::function<bool(engine::testing::Driver&, Language)>;
void RegisterInBothLanguages(const std::string& name, const LanguageScreen& build);

}  // namespace Tolvo
