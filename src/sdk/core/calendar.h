#pragma once
// Calendar days for the login-day count: day numbers (days since 0001-01-01, as the clock's
// ticks count them) and the short date text stored in the preferences. The short form is the
// game's locale's, "yyyy/M/d", with the year in full so that it reads back as the same day.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace Veltra {

struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
};

std::int64_t DayNumber(CivilDate date);
CivilDate DateOfDay(std::int64_t dayNumber);

// Today on the device's calendar.
std::int64_t TodayLocal(const base::Clock& clock);

// "2026/3/7".
std::string ShortDateText(std::int64_t dayNumber);
// The day of a short date text; none for anything else, a real date only.
std::optional<std::int64_t> ParseShortDate(std::string_view text);

}  // namespace Veltra
