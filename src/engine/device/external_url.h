#pragma once
// Addresses handed to the system to open with its default handler (a browser for a web page).
// A host or a test may hand in its own opener instead. Main thread only; without a GUI
// application and without an opener a request is only logged.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

void OpenExternalUrl(std::string_view url);
// The opener used in place of the system's; an empty function takes it away again.
void SetExternalUrlOpener(std::function<void(const std::string&)> opener);

}  // namespace engine
