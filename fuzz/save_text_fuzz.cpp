// Arbitrary text as a saved game.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzchecks::SaveText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
