#pragma once
// Addresses handed to the system, which opens them in the browser or the app that owns them.
// Without a GUI application nothing is opened.

#include <string_view>

namespace engine {

void OpenExternalUrl(std::string_view url);

}  // namespace engine
