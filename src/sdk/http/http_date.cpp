/*
 * Converts HTTP date text to UTC ticks and back, both ways through a day number that WeekdayOf and
 * the calendar functions share. Parsing checks the length and separators, reads each field at its
 * fixed offset, then turns the date into a day number and back again to refuse dates that do not
 * exist. Formatting splits the ticks into whole days and the time within the day.
 */
#include "sdk/http/http_date.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "sdk/core/calendar.h"

namespace Veltra {

namespace {

// Monday must stay first: WeekdayOf gives 0 for it, and its result indexes this table.
constexpr std::array<std::string_view, 7> kDays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// 0001-01-01 was a Monday.
int WeekdayOf(std::int64_t dayNumber) {
    return static_cast<int>(dayNumber % 7);
}

std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<base::Ticks> ParseHttpDate(std::string_view text) {
    // "Sun, 06 Nov 1994 08:49:37 GMT": every separator at its place.
    constexpr std::size_t kLength = 29;
    // The length is tested first because the fixed indexes and substr calls after it rely on all
    // 29 characters being there.
    if (text.size() != kLength || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' ||
        text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT") {
        return std::nullopt;
    }
    const auto weekday = IndexOf(kDays, text.substr(0, 3));
    const auto month = IndexOf(kMonths, text.substr(8, 3));
    const auto day = Digits(text, 5, 2);
    const auto year = Digits(text, 12, 4);
    const auto hour = Digits(text, 17, 2);
    const auto minute = Digits(text, 20, 2);
    const auto second = Digits(text, 23, 2);
    if (!weekday || !month || !day || !year || !hour || !minute || !second || *year < 1 ||
        *hour > 23 || *minute > 59 || *second > 59 || *day < 1) {
        return std::nullopt;
    }
    // IndexOf counts from 0, so "Nov" is found at 10 and becomes month 11.
    const CivilDate date{*year, *month + 1, *day};
    const std::int64_t dayNumber = DayNumber(date);
    // Day values up to 99 get this far. 31 Feb cannot come back as the same day and month, so the
    // round trip refuses it; a day name that does not fit the date fails here too.
    const CivilDate back = DateOfDay(dayNumber);
    if (back.day != date.day || back.month != date.month || WeekdayOf(dayNumber) != *weekday) {
        return std::nullopt;
    }
    return dayNumber * base::kTicksPerDay + *hour * base::kTicksPerHour +
           *minute * base::kTicksPerMinute + *second * base::kTicksPerSecond;
}

std::string FormatHttpDate(base::Ticks utc) {
    // Expects ticks from zero up, since a negative remainder would index before the tables. 31777
    // seconds into a day print as 08:49:37: 8 whole hours leave 2977 seconds, which are 49 minutes
    // and 37 seconds. Fractions of a second are cut off.
    const std::int64_t dayNumber = utc / base::kTicksPerDay;
    const base::Ticks inDay = utc % base::kTicksPerDay;
    const CivilDate date = DateOfDay(dayNumber);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays[WeekdayOf(dayNumber)],
                       date.day, kMonths[date.month - 1], date.year, inDay / base::kTicksPerHour,
                       inDay % base::kTicksPerHour / base::kTicksPerMinute,
                       inDay % base::kTicksPerMinute / base::kTicksPerSecond);
}

}  // namespace Veltra
