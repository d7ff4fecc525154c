// Arbitrary text where the SDK reads a record out of a service's reply or a bridge's answer.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/log.h"
#include "fuzz/checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers' warnings on skipped pictures and unreadable queues would drown the fuzzer's
    // lines.
    base::SetLogSink([](base::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzchecks::SdkRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
