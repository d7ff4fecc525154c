#pragma once
// Frames with Qt's events in between, for pictures whose screens wait on loopback services.

#include <chrono>
#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "engine/testing/driver.h"

namespace shots {

inline bool PumpFrames(engine::testing::Driver& driver, const std::function<bool()>& done,
                       std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limit.count()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        driver.Step();
    }
    return true;
}

}  // namespace shots
