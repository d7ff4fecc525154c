#pragma once
// Time as the game counts it: 64-bit ticks of 100 ns since 0001-01-01 00:00 UTC. Ticks never pass
// through a double. The clock is handed in, so tests move time by hand and never sleep.

#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace base {

using Ticks = std::int64_t;

constexpr Ticks kTicksPerMillisecond = 10'000;
constexpr Ticks kTicksPerSecond = 10'000'000;
constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;
// Ticks at 1970-01-01 00:00 UTC.
constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

class Clock {
public:
    virtual ~Clock() = default;
    // Wall clock in UTC ticks; may jump when the user changes the device time.
    virtual Ticks UtcNow() const = 0;
    // Offset of local time from UTC at the given instant, in ticks.
    virtual Ticks LocalOffset(Ticks utc) const = 0;
    // Monotonic real time in seconds, for durations and time-outs.
    virtual double RealSeconds() const = 0;
};

// The device's own clock.
class SystemClock final : public Clock {
public:
    Ticks UtcNow() const override;
    Ticks LocalOffset(Ticks utc) const override;
    double RealSeconds() const override;
};

// A clock that only moves when told to; wall-clock jumps and the time zone are set by hand. One
// thread moves it while others may read it, as a loopback server answering the game does.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Ticks utc = kUnixEpochTicks + 1'767'225'600LL * kTicksPerSecond,
                         Ticks localOffset = 8 * kTicksPerHour)
        : mUtc(utc), mLocalOffset(localOffset) {}
    ManualClock(const ManualClock& other)
        : mUtc(other.mUtc.load()),
          mLocalOffset(other.mLocalOffset.load()),
          mRealTicks(other.mRealTicks.load()) {}
    ManualClock& operator=(const ManualClock& other) {
        mUtc = other.mUtc.load();
        mLocalOffset = other.mLocalOffset.load();
        mRealTicks = other.mRealTicks.load();
        return *this;
    }

    Ticks UtcNow() const override { return mUtc; }
    Ticks LocalOffset(Ticks) const override { return mLocalOffset; }
    double RealSeconds() const override {
        return static_cast<double>(mRealTicks.load()) / kTicksPerSecond;
    }

    // Moves wall clock and real time forward together.
    void Advance(Ticks ticks) {
        mUtc += ticks;
        mRealTicks += ticks;
    }
    void AdvanceSeconds(double seconds) {
        Advance(static_cast<Ticks>(std::llround(seconds * kTicksPerSecond)));
    }
    // Jumps the wall clock only, as a user changing the device time does.
    void JumpWallClock(Ticks delta) { mUtc += delta; }
    void SetLocalOffset(Ticks offset) { mLocalOffset = offset; }

private:
    std::atomic<Ticks> mUtc;
    std::atomic<Ticks> mLocalOffset;
    std::atomic<Ticks> mRealTicks = 0;
};

// Local calendar day number (days since 0001-01-01) of a UTC instant; 0 ticks has no day.
std::int64_t LocalDayNumber(const Clock& clock, Ticks utc);

// An ISO 8601 date and time in UTC ticks ("2026-12-29T14:00:00", with or without milliseconds,
// a zone or "Z"); a time without a zone is taken as UTC. None when the text is no such time.
std::optional<Ticks> ParseIsoTime(std::string_view text);

}  // namespace base
