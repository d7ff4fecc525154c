#pragma once
// The player's trace on the error stream, switched on by MOXIAN_BOT_TRACE: what it did and saw,
// to follow a run that went wrong. The switch is read once.

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace campaign {

bool Tracing();
void TraceLine(std::string_view line);

// One line, prefixed with the player's mark.
template <typename... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (Tracing()) {
        TraceLine("[bot] " + fmt::format(format, std::forward<Args>(args)...));
    }
}

}  // namespace campaign
