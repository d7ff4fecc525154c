/*
 * Answers two GET routes: whether the holder of an identity number is an adult, and what kind of
 * day today is. Check takes the birth date from BirthDateOf and subtracts it from today's date,
 * while Holiday looks today up in a fixed table and falls back to the day of the week. Both get
 * today from LocalDay through Clock(), so a clock that is set governs both answers. The route
 * handlers capture the service, which therefore has to outlive their use by the server.
 */
#include "standins/game_backend/identity_check_service.h"

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>

#include "standins/standin_server.h"

namespace standins {

namespace {

// Today minus the birth date, both yyyyMMdd, reaches this on the 18th birthday.
constexpr int kAdultDifference = 180000;

// One local calendar day, split up from a single clock reading so that the fields agree with each
// other.
struct Day {
    int date = 0;   // yyyyMMdd
    int month = 0;  // 1..12
    int dayOfMonth = 0;
    int isoWeek = 1;  // 1 Monday .. 7 Sunday
};

// Shifts UTC to local time before cutting it into days, so the day changes at local midnight.
Day LocalDay(const base::Clock& clock) {
    const base::Ticks utc = clock.UtcNow();
    const base::Ticks since = utc + clock.LocalOffset(utc) - base::kUnixEpochTicks;
    base::Ticks days = since / base::kTicksPerDay;
    // Division truncates toward zero, so times before 1970 need one day less: one tick before the
    // epoch gives day 0 with a negative remainder and becomes day -1, 1969-12-31.
    if (since % base::kTicksPerDay < 0) {
        --days;
    }
    const std::chrono::sys_days date{std::chrono::days{days}};
    const std::chrono::year_month_day ymd{date};
    Day day;
    day.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    day.dayOfMonth = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // 5 March 2024 becomes 20240000 + 300 + 5 = 20240305, so dates compare as plain integers.
    day.date = static_cast<int>(ymd.year()) * 10000 + day.month * 100 + day.dayOfMonth;
    day.isoWeek = static_cast<int>(std::chrono::weekday{date}.iso_encoding());
    return day;
}

// True for an empty text as well; callers settle the length themselves.
bool AllDigits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Expects digits only. The pieces passed in are at most four digits long, so the int cannot
// overflow.
int Number(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

bool ValidDate(int year, int month, int day) {
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // ok() knows month lengths and leap years: 29 February passes for 2024 and fails for 2023.
    return year >= 1900 && ymd.ok();
}

// The check character of the first 17 digits.
char CheckCharacter(std::string_view first17) {
    static constexpr std::array<int, 17> kWeights = {7, 9, 10, 5,  8, 4, 2, 1, 6,
                                                     3, 7, 9,  10, 5, 8, 4, 2};
    static constexpr std::string_view kCharacters = "10X98765432";
    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i) {
        sum += (first17[i] - '0') * kWeights[i];
    }
    // Eleven remainders need eleven characters, hence the X. Seventeen ones add up to the sum of
    // the weights, 100; 100 % 11 is 1, which picks '0'.
    return kCharacters[static_cast<std::size_t>(sum % 11)];
}

// A day that returns each year, so it carries no year.
struct NamedHoliday {
    int month;
    int day;
    const char* name;
};

// Fixed-date public holidays; the calendar of a real year moves some of them.
constexpr std::array<NamedHoliday, 11> kHolidays = {{
    {1, 1, "元旦"},
    {5, 1, "劳动节"},
    {5, 2, "劳动节"},
    {5, 3, "劳动节"},
    {10, 1, "国庆节"},
    {10, 2, "国庆节"},
    {10, 3, "国庆节"},
    {10, 4, "国庆节"},
    {10, 5, "国庆节"},
    {10, 6, "国庆节"},
    {10, 7, "国庆节"},
}};

// Pads month and day to two digits: 2024, 3, 5 gives "2024-03-05".
std::string DateText(int year, int month, int day) {
    const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return std::to_string(year) + "-" + two(month) + "-" + two(day);
}

// Slot 0 is a filler, so that isoWeek 1..7 indexes the names directly.
constexpr std::array<const char*, 8> kWeekNames = {"",     "周一", "周二", "周三",
                                                   "周四", "周五", "周六", "周日"};

}  // namespace

const base::Clock& IdentityCheckService::Clock() const {
    return mClock ? *mClock : mSystemClock;
}

// Accepts two shapes: 18 characters with a four-digit year and a check character, or 15 digits
// with a two-digit year and no check character.
int IdentityCheckService::BirthDateOf(std::string_view idCard) {
    int year = 0, month = 0, day = 0;
    if (idCard.size() == 18) {
        if (!AllDigits(idCard.substr(0, 17))) {
            return 0;
        }
        // A lower-case x is accepted as X. Any other non-digit fails the comparison below, since
        // CheckCharacter never returns it.
        const char last = idCard[17] == 'x' ? 'X' : idCard[17];
        if (last != CheckCharacter(idCard.substr(0, 17))) {
            return 0;
        }
        year = Number(idCard.substr(6, 4));
        month = Number(idCard.substr(10, 2));
        day = Number(idCard.substr(12, 2));
    } else if (idCard.size() == 15 && AllDigits(idCard)) {
        // The short form holds years of the 1900s only: 850307 in these six places gives 19850307.
        year = 1900 + Number(idCard.substr(6, 2));
        month = Number(idCard.substr(8, 2));
        day = Number(idCard.substr(10, 2));
    } else {
        return 0;
    }
    return ValidDate(year, month, day) ? year * 10000 + month * 100 + day : 0;
}

// Refusals are told by errCode inside the JSON: 400 for an empty argument, 401 for a malformed
// number or a birth date after today. The name only has to be non-empty; it has no part in the
// verdict.
std::string IdentityCheckService::Check(std::string_view name, std::string_view idCard) const {
    nlohmann::ordered_json reply;
    if (name.empty() || idCard.empty()) {
        reply["errCode"] = 400;
        reply["msg"] = "参数不能为空";
        return reply.dump();
    }
    const int born = BirthDateOf(idCard);
    const int today = LocalDay(Clock()).date;
    if (born == 0 || born > today) {
        reply["errCode"] = 401;
        reply["msg"] = "参数非法";
        return reply.dump();
    }
    reply["errCode"] = 0;
    // Born 20060615, the difference is 179999 on 20240614 and 180000 a day later, which makes an
    // adult. Someone born 20040229 is still underage on 20220228 and an adult on 20220301.
    reply["data"]["res"] = today - born >= kAdultDifference ? "adult" : "underage";
    return reply.dump();
}

// Takes the day once, so every member of the reply describes the same date even around midnight.
std::string IdentityCheckService::Holiday() const {
    const Day day = LocalDay(Clock());
    nlohmann::ordered_json reply;
    reply["code"] = 0;
    const NamedHoliday* holiday = nullptr;
    for (const auto& entry : kHolidays) {
        if (entry.month == day.month && entry.day == day.dayOfMonth) {
            holiday = &entry;
        }
    }
    constexpr int kWorkday = 0, kWeekend = 1, kPublicHoliday = 2;
    const bool weekend = day.isoWeek >= 6;
    // The list wins over the weekend: 1 October on a Saturday is type 2, not 1, and takes its name
    // from the list too.
    reply["type"]["type"] = holiday ? kPublicHoliday : weekend ? kWeekend : kWorkday;
    reply["type"]["name"] =
        holiday ? holiday->name : kWeekNames[static_cast<std::size_t>(day.isoWeek)];
    reply["type"]["week"] = day.isoWeek;
    if (holiday) {
        const int year = day.date / 10000;
        reply["holiday"] = {{"holiday", true},
                            {"name", holiday->name},
                            {"wage", 3},
                            {"date", DateText(year, day.month, day.dayOfMonth)},
                            {"rest", 1}};
    } else {
        // The member is present on ordinary days as well, as an explicit null.
        reply["holiday"] = nullptr;
    }
    return reply.dump();
}

void IdentityCheckService::AddRoutes(StandinServer& server) {
    // The check's query holds the name and the number: the server keeps neither.
    server.RecordPathOnly(kIdCheckPath);
    server.Route("GET", kIdCheckPath, [this](const StandinRequest& request) {
        // A missing parameter becomes an empty text, which Check answers with errCode 400.
        return StandinReply::Json(
            Check(request.Param("name").value_or(""), request.Param("idCard").value_or("")));
    });
    server.Route("GET", "/api/holiday/info/?",
                 [this](const StandinRequest&) { return StandinReply::Json(Holiday()); });
}

}  // namespace standins
