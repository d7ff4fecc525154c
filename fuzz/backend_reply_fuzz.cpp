// Arbitrary text as a reply of the game's back end.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/log.h"
#include "fuzz/checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers' warnings on unreadable replies would drown the fuzzer's lines.
    base::SetLogSink([](base::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzchecks::BackendReply(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
