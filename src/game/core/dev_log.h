#pragma once
// Developer log lines of any printable value, at the three levels of the engine's log.

#include <fmt/format.h>

#include "base/log.h"

namespace Tolvo::DevLog {

template <class T>
void Log(const T& message) {
    base::LogInfo("{}", message);
}
template <class T>
void Warn(const T& message) {
    base::LogWarning("{}", message);
}
template <class T>
void Error(const T& message) {
    base::LogError("{}", message);
}

}  // namespace Tolvo::DevLog
