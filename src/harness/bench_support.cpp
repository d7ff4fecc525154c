/*
 * Splits tick counts into date and clock parts for the time texts, and cuts UTF-8 text to a length
 * counted in UTF-16 units. No formatter converts between time zones, so callers pass ticks already
 * in the zone to be shown. The player kind is one process-wide value shared by all callers.
 */
#include "harness/bench_support.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "sdk/core/calendar.h"
#include "sdk/notifications/unicode_text.h"

namespace Veltra::Demo {

namespace {

PlayerPlatform gPlayer = PlayerPlatform::Android;

struct Parts {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;  // ticks within the second
};

// Peels off the largest unit first and carries the remainder down: 5400 seconds past midnight give
// hour 1, minute 30, second 0. Expects non-negative ticks, since division truncates toward zero.
Parts Split(base::Ticks ticks) {
    const std::int64_t day = ticks / base::kTicksPerDay;
    std::int64_t rest = ticks % base::kTicksPerDay;
    Parts parts;
    parts.date = DateOfDay(day);
    parts.hour = static_cast<int>(rest / base::kTicksPerHour);
    rest %= base::kTicksPerHour;
    parts.minute = static_cast<int>(rest / base::kTicksPerMinute);
    rest %= base::kTicksPerMinute;
    parts.second = static_cast<int>(rest / base::kTicksPerSecond);
    parts.fraction = rest % base::kTicksPerSecond;
    return parts;
}

// Byte length of a UTF-8 character, read from its lead byte. A stray continuation or invalid byte
// counts as 1, so a scan still moves forward.
std::size_t CharLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    return (lead >> 3) == 0x1E ? 4 : 1;
}

}  // namespace

PlayerPlatform CurrentPlayer() {
    return gPlayer;
}

void SetCurrentPlayer(PlayerPlatform platform) {
    gPlayer = platform;
}

std::string_view PlayerPlatformName(PlayerPlatform platform) {
    switch (platform) {
        case PlayerPlatform::Android:
            return "Android";
        case PlayerPlatform::IPhone:
            return "IPhonePlayer";
        case PlayerPlatform::Editor:
            return "Editor";
    }
    return "Unknown";
}

std::string ClockText(base::Ticks local) {
    const Parts p = Split(local);
    return fmt::format("{:02}:{:02}:{:02}", p.hour, p.minute, p.second);
}

std::string DateTimeText(base::Ticks local) {
    const Parts p = Split(local);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", p.date.year, p.date.month, p.date.day,
                       p.hour, p.minute, p.second);
}

std::string InvariantDateTimeText(base::Ticks ticks) {
    const Parts p = Split(ticks);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", p.date.month, p.date.day, p.date.year,
                       p.hour, p.minute, p.second);
}

std::string RoundTripUtcText(base::Ticks utc) {
    const Parts p = Split(utc);
    // Zero padding keeps the fraction's weight: 1234 ticks print as .0001234, not .1234.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", p.date.year, p.date.month,
                       p.date.day, p.hour, p.minute, p.second, p.fraction);
}

std::string Utf16Prefix(std::string_view text, std::size_t units) {
    std::size_t used = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = CharLength(static_cast<unsigned char>(text[at]));
        // A four-byte character needs a surrogate pair. With a limit of 2, "a" followed by an
        // emoji stops after "a", because 1 + 2 exceeds 2.
        const std::size_t width = length == 4 ? 2 : 1;
        if (used + width > units) {
            break;
        }
        used += width;
        at += length;
    }
    // Text that ends inside a character can push the position past the end, so the length is
    // capped.
    return std::string(text.substr(0, std::min(at, text.size())));
}

bool IsBlank(std::string_view text) {
    return TrimUnicodeWhite(text).empty();
}

std::string Trim(std::string_view text) {
    return TrimUnicodeWhite(text);
}

}  // namespace Veltra::Demo
