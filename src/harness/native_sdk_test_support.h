#pragma once
// Small helpers the native SDK test panel's sources share. Included by those sources only.

#include <string>

namespace Veltra {
struct NativeData;
}

namespace Veltra::Demo::NativeTest {

// "True" or "False", as the panel's log writes a flag.
std::string Bool(bool value);
// The trimmed value, or the fallback for a blank one.
std::string ResolveOr(const std::string& value, const char* fallback);
// The Android section of the native configuration; null without one.
const NativeData* AndroidSection();

}  // namespace Veltra::Demo::NativeTest
