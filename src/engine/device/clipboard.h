#pragma once
// The system clipboard, as plain text. Main thread only; without a GUI application it holds
// nothing and writes are dropped.

#include <string>
#include <string_view>

namespace engine {

void SetClipboardText(std::string_view text);
std::string ClipboardText();

}  // namespace engine
