/*
 * Reads the trace switch from the environment and writes finished lines to stderr.
 */
#include "campaign/player/trace.h"

#include <cstdio>
#include <cstdlib>

namespace campaign {

bool Tracing() {
    static const bool on = std::getenv("MOXIAN_BOT_TRACE") != nullptr;
    return on;
}

void TraceLine(std::string_view line) {
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace campaign
