#pragma once
// The language a picture is taken in. A screen that asks for simplified Chinese, the install
// default, is shown in the process's install language instead, so a whole set of pictures can be
// taken in either script; one that asks for traditional Chinese keeps it.

#include "game/ui/localization/localization.h"

namespace Tolvo {

void UseScreenLanguage(Language asked);

}  // namespace Tolvo
