#include "engine/device/vibration.h"

#include <utility>

#include "base/log.h"

namespace engine {

namespace {

std::function<void()>& Driver() {
    static std::function<void()> driver;
    return driver;
}

}  // namespace

void Vibrate() {
    if (const std::function<void()>& driver = Driver()) {
        driver();
        return;
    }
    base::LogInfo("[Device] vibration requested; this host has no vibration motor");
}

void SetVibrationDriver(std::function<void()> driver) {
    Driver() = std::move(driver);
}

}  // namespace engine
