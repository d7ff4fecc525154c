// Arbitrary headers and body as the reply to a signed request.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/log.h"
#include "fuzz/checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every failed check logs why, which would drown the fuzzer's lines.
    base::SetLogSink([](base::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzchecks::SignedReplyCheck(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
