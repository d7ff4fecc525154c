/*
 * Alternates between testing a condition and letting Qt handle events.
 */
#include "support/qt_pump.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace testsupport {

namespace {

constexpr int kWakeMs = 5;

}  // namespace

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QTimer wake;
    // Without this timer a quiet event loop would block in processEvents, and neither the
    // condition nor the deadline would be looked at again.
    wake.start(kWakeMs);
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace testsupport
