#include "sdk/core/calendar.h"

#include <fmt/format.h>

#include <charconv>

namespace Veltra {

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDay = base::kUnixEpochTicks / base::kTicksPerDay;

// The proleptic Gregorian calendar in closed form, counted from 1970-01-01.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CivilDate CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

bool ReadNumber(std::string_view& text, int minDigits, int maxDigits, int& out) {
    const auto* begin = text.data();
    const auto [end, error] = std::from_chars(begin, begin + text.size(), out);
    const auto digits = end - begin;
    if (error != std::errc() || digits < minDigits || digits > maxDigits || *begin == '-') {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(digits));
    return true;
}

bool ReadSlash(std::string_view& text) {
    if (text.empty() || text.front() != '/') {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::int64_t DayNumber(CivilDate date) {
    return DaysFromCivil(date.year, static_cast<unsigned>(date.month),
                         static_cast<unsigned>(date.day)) +
           kUnixEpochDay;
}

CivilDate DateOfDay(std::int64_t dayNumber) {
    return CivilFromDays(dayNumber - kUnixEpochDay);
}

std::int64_t TodayLocal(const base::Clock& clock) {
    return base::LocalDayNumber(clock, clock.UtcNow());
}

std::string ShortDateText(std::int64_t dayNumber) {
    const CivilDate date = DateOfDay(dayNumber);
    return fmt::format("{}/{}/{}", date.year, date.month, date.day);
}

std::optional<std::int64_t> ParseShortDate(std::string_view text) {
    CivilDate date;
    if (!ReadNumber(text, 4, 4, date.year) || !ReadSlash(text) ||
        !ReadNumber(text, 1, 2, date.month) || !ReadSlash(text) ||
        !ReadNumber(text, 1, 2, date.day) || !text.empty()) {
        return std::nullopt;
    }
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.year < 1) {
        return std::nullopt;
    }
    const std::int64_t day = DayNumber(date);
    const CivilDate back = DateOfDay(day);
    if (back.month != date.month || back.day != date.day) {
        return std::nullopt;  // 2026/2/30 and the like
    }
    return day;
}

}  // namespace Veltra
