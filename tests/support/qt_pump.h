#pragma once
// Runs Qt's event loop until a condition holds, waking whenever events arrive and at least every
// few milliseconds, so tests wait on real progress rather than on fixed sleeps.

#include <chrono>
#include <functional>

namespace testsupport {

// Answers false when the limit passed first.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace testsupport
