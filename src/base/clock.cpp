/*
 * Turns system times into game ticks and back: Unix-based values are scaled to 100 ns and shifted
 * by kUnixEpochTicks, and the local day comes from adding the clock's zone offset before dividing.
 */
#include "base/clock.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <ctime>

namespace base {

Ticks SystemClock::UtcNow() const {
    using namespace std::chrono;
    const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + since * 10;
}

Ticks SystemClock::LocalOffset(Ticks utc) const {
    const std::time_t seconds = static_cast<std::time_t>((utc - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<Ticks>(local.tm_gmtoff) * kTicksPerSecond;
}

double SystemClock::RealSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t LocalDayNumber(const Clock& clock, Ticks utc) {
    // The offset goes in before the division: 20:00 UTC at +8 hours already counts as the next
    // day.
    const Ticks local = utc + clock.LocalOffset(utc);
    return local / kTicksPerDay;
}

std::optional<Ticks> ParseIsoTime(std::string_view text) {
    const QString source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QDateTime date = QDateTime::fromString(source, Qt::ISODateWithMs);
    if (!date.isValid()) {
        date = QDateTime::fromString(source, Qt::ISODate);
    }
    if (!date.isValid()) {
        return std::nullopt;
    }
    // Qt marks text without a zone as local time; relabelling it keeps the written hour, where a
    // conversion would shift it.
    if (date.timeSpec() == Qt::LocalTime) {
        date.setTimeSpec(Qt::UTC);
    }
    return kUnixEpochTicks + date.toMSecsSinceEpoch() * kTicksPerMillisecond;
}

}  // namespace base
