/*
 * Formats flags, fills in blank settings and looks up the Android settings for the test panel.
 */
#include "harness/native_sdk_test_support.h"

#include "harness/bench_support.h"
#include "sdk/config/native_config.h"

namespace Veltra::Demo::NativeTest {

std::string Bool(bool value) {
    return value ? "True" : "False";
}

std::string ResolveOr(const std::string& value, const char* fallback) {
    return IsBlank(value) ? std::string(fallback) : Trim(value);
}

const NativeData* AndroidSection() {
    NativeConfig* config = NativeConfig::Instance();
    // The pointer leads into the shared configuration, so callers must not free it.
    return config != nullptr ? &config->androidData : nullptr;
}

}  // namespace Veltra::Demo::NativeTest
