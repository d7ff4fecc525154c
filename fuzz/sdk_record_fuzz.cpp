// Arbitrary text where the SDK reads a record out of a service's reply.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzchecks::SdkRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
