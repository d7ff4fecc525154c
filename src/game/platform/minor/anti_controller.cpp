/*
 * Decides whether a player has passed the identity check and whether today is a permitted day,
 * with its lasting state kept in the current scene's preference store. AliyunAntiVerify first
 * takes one of the day's checks through CheckOverCount, then asks the web service and turns its
 * JSON answer into the two flags and the message of the callback. MatchPlayTime asks the holiday
 * service and falls back on MatchWeekend when the answer cannot be used. Without a scene the
 * checks refuse and the requests end with an empty body, so callbacks still run.
 */
#include "game/platform/minor/anti_controller.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>

#include "base/log.h"
#include "base/utf8_text.h"
#include "engine/http/http_client.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "game/platform/platform_build_profile.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/localization/localization.h"
#include "sdk/ios/ios_manager.h"

namespace Tolvo::Anti {

namespace {

// The form writes this same word under playerData_isAnti; if the two differ, verified players are
// asked again.
constexpr std::string_view kYes = "YES";
constexpr std::string_view kAdult = "adult";
constexpr std::string_view kUnderage = "underage";
// Today minus the birthday, both read as yyyyMMdd, is above this from the 18th birthday on.
constexpr long long kAdultDifference = 179999;

// Null when no scene is current, so each caller in this file tests it and takes its own fallback.
engine::PreferenceStore* Prefs() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? &scene->Preferences() : nullptr;
}

// The round-trip form of local midnight: "2026-12-29T00:00:00.0000000+08:00".
std::string RoundTripMidnight(const LocalMoment& today, base::Ticks offset) {
    // The sign is split off so that the division works on a positive number: an offset of -3:30
    // gives 210 minutes and prints "-03:30".
    const char sign = offset < 0 ? '-' : '+';
    const base::Ticks minutes = (offset < 0 ? -offset : offset) / base::kTicksPerMinute;
    return fmt::format("{:04}-{:02}-{:02}T00:00:00.0000000{}{:02}:{:02}", today.year, today.month,
                       today.day, sign, minutes / 60, minutes % 60);
}

// The yyyyMMdd of a stored round-trip date; none when the text is not one.
std::optional<int> StoredDate(std::string_view text) {
    // Only the first ten characters matter: "2026-12-29T00:00" becomes 20261229, which compares
    // with LocalMoment::Date as a plain number.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    int year = 0, month = 0, day = 0;
    const auto read = [&text](std::size_t at, std::size_t size, int& out) {
        const char* first = text.data() + at;
        const auto [end, error] = std::from_chars(first, first + size, out);
        // from_chars may stop early, so the end must be reached as well; "2x" would otherwise read
        // as 2.
        return error == std::errc{} && end == first + size;
    };
    if (!read(0, 4, year) || !read(5, 2, month) || !read(8, 2, day)) {
        return std::nullopt;
    }
    return year * 10000 + month * 100 + day;
}

}  // namespace

std::string AntiaddictionData::AppId() {
    const BuildProfileRef profile = PlatformSDK::GetCurrentBuildProfile();
    std::string package = profile ? PackageName(*profile) : std::string();
    // The fallback covers both a missing profile and a profile without a package name.
    return package.empty() ? app_id : package;
}

const std::map<std::string, std::string>& AntiaddictionData::codeMessages() {
    static const std::map<std::string, std::string> messages = {
        {"200", "成功"},       {"400", "参数不能为空"}, {"401", "参数非法"},
        {"402", "无权限调用"}, {"500", "系统错误"},
    };
    return messages;
}

LocalMoment LocalNow(const base::Clock& clock) {
    const base::Ticks utc = clock.UtcNow();
    // Moved to local time and counted from the Unix epoch, since sys_days counts its days from
    // there.
    const base::Ticks sinceEpoch = utc + clock.LocalOffset(utc) - base::kUnixEpochTicks;
    base::Ticks days = sinceEpoch / base::kTicksPerDay;
    // Division truncates toward zero, so a moment before 1970 would land one day late: -1 tick
    // gives 0 days and is corrected to -1, which is 31 December 1969, hour 23.
    if (sinceEpoch % base::kTicksPerDay < 0) {
        --days;
    }
    const std::chrono::sys_days date{std::chrono::days{days}};
    const std::chrono::year_month_day ymd{date};
    LocalMoment now;
    now.year = static_cast<int>(ymd.year());
    now.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    now.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    now.hour = static_cast<int>((sinceEpoch - days * base::kTicksPerDay) / base::kTicksPerHour);
    // Sunday encodes as 0 and Saturday as 6, which MatchWeekend relies on.
    now.weekday = static_cast<int>(std::chrono::weekday{date}.c_encoding());
    return now;
}

// The answer handler keeps a bare this, so the object must outlive the request. The callers in
// this file capture their shared_ptr in done, which the handler owns. With no scene, done runs
// before this method returns.
void HttpRequest::GetRequest(const std::string& url, std::function<void()> done) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        responseBody = std::string();
        if (done) {
            done();
        }
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Get;
    request.url = url;
    scene->Http().Send(std::move(request),
                       [this, done = std::move(done)](engine::HttpResponse response) {
                           // An error status without a transport error matches neither branch:
                           // responseBody stays unset, and the callers read that as an empty body
                           // through value_or.
                           if (response.Ok()) {
                               responseBody = std::move(response.body);
                           } else if (response.transportError != engine::HttpTransportError::None) {
                               // The client's own error text names the address, and the address
                               // of the identity check carries the number: only the kind is told.
                               base::LogError("Network request encountered an exception: {}",
                                              engine::TransportErrorName(response.transportError));
                               responseBody = std::string();
                           }
                           if (done) {
                               done();
                           }
                       });
}

void HttpRequest::PostRequest(const std::string& url, const std::string& auth,
                              const std::string& /*data*/, std::function<void()> done) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        responseBody = std::string();
        if (done) {
            done();
        }
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.headers.emplace_back("Authorization", auth);
    scene->Http().Send(std::move(request),
                       [this, done = std::move(done)](engine::HttpResponse response) {
                           // A transport failure is told apart first; an answer with an error
                           // status is logged by its reason and leaves responseBody unset.
                           if (response.transportError != engine::HttpTransportError::None) {
                               base::LogError("Network request encountered an exception: {}",
                                              engine::TransportErrorName(response.transportError));
                               responseBody = std::string();
                           } else if (!response.Ok()) {
                               base::LogError("网络请求返回错误代码: {}", response.reason);
                           } else {
                               responseBody = std::move(response.body);
                           }
                           if (done) {
                               done();
                           }
                       });
}

bool AntiController::CheckName(std::string_view name) {
    // A single character passes, and so do parts joined by a middle dot. An empty name, or a dot
    // at either end or doubled, fails.
    return base::Utf8FullMatch(
        "\\A[\\x{4e00}-\\x{9fa5}]+(·[\\x{4e00}-\\x{9fa5}]+)*\\z|\\A[\\x{4e00}-\\x{9fa5}]{2,20}\\z",
        name);
}

bool AntiController::CheckIdNum(std::string_view idNum) {
    // Tests the form only: 15 digits, 18 digits, or 17 digits and an X in either case.
    return base::Utf8FullMatch("(\\A[0-9]{15}\\z)|(\\A[0-9]{18}\\z)|(\\A[0-9]{17}([0-9]|X|x)\\z)",
                               idNum);
}

bool AntiController::IsAdult(std::string_view birthday) const {
    long long born = 0;
    // The whole text has to be one number: an empty birthday, or "2008-03-15" where reading stops
    // at the dash, counts as not adult.
    const auto [end, error] =
        std::from_chars(birthday.data(), birthday.data() + birthday.size(), born);
    engine::Scene* scene = engine::Scene::Current();
    if (error != std::errc{} || end != birthday.data() + birthday.size() || !scene) {
        base::LogInfo("没成年");
        return false;
    }
    // Born 20080315: on 20260314 the difference is 179999 and the answer is no, on 20260315 it is
    // 180000 and the answer is yes.
    const bool adult = LocalNow(scene->Clock()).Date() - born > kAdultDifference;
    base::LogInfo("{}", adult ? "成年了" : "没成年");
    return adult;
}

bool AntiController::IsAntiaddiction() const {
    const engine::PreferenceStore* prefs = Prefs();
    const bool verified = prefs && prefs->GetString(AntiaddictionData::playerData_isAnti) == kYes;
    if (verified) {
        base::LogInfo("已经实名过了");
    }
    return verified;
}

void AntiController::ResetOverCount() {
    engine::PreferenceStore* prefs = Prefs();
    engine::Scene* scene = engine::Scene::Current();
    if (!prefs || !scene) {
        return;
    }
    const base::Clock& clock = scene->Clock();
    const LocalMoment today = LocalNow(clock);
    const auto stored = StoredDate(prefs->GetString(AntiaddictionData::playerData_recordAntiDate));
    // A stored date of today or later keeps the count, so setting the clock back brings no refill.
    // A missing or unreadable date refills, as does 20261229 read on 20261230.
    if (stored && *stored >= today.Date()) {
        return;
    }
    const base::Ticks utc = clock.UtcNow();
    // The date is written along with the count, so later calls on the same day return early and
    // leave the used attempts alone.
    prefs->SetString(AntiaddictionData::playerData_recordAntiDate,
                     RoundTripMidnight(today, clock.LocalOffset(utc)));
    prefs->SetInt(AntiaddictionData::playerData_OverCount, kDailyChecks);
}

bool AntiController::CheckOverCount() {
    // The refill has to come first: on a new day the stored count is still the old one, perhaps 0,
    // and would refuse the first check.
    ResetOverCount();
    engine::PreferenceStore* prefs = Prefs();
    if (!prefs) {
        return false;
    }
    const int left = prefs->GetInt(AntiaddictionData::playerData_OverCount);
    if (left == 0) {
        return false;
    }
    // The check is paid for before the request is sent, so one lost to a network failure counts
    // too. From 3 the count goes 2, 1, 0, and the fourth call is refused.
    prefs->SetInt(AntiaddictionData::playerData_OverCount, left - 1);
    return true;
}

// Reads the count as stored, without the daily refill; AliyunAntiVerify calls it after
// CheckOverCount has seen to that.
int AntiController::AttemptsLeft() const {
    const engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetInt(AntiaddictionData::playerData_OverCount) : 0;
}

std::string AntiController::FailureText(int attemptsLeft) {
    return Localization::Get("minor_verify_failed", attemptsLeft);
}

// The callback's result tells whether the service gave a definite answer, not whether the player
// may play: an adult gives true and true, an underage player true and false, and everything else
// false and false with a text to show. When no check is left, the callback runs before this method
// returns.
void AntiController::AliyunAntiVerify(const std::string& name, const std::string& idNum,
                                      VerifyCallback callback) {
    if (!CheckOverCount()) {
        if (callback) {
            callback(false, false, Localization::Get("minor_attempts_left", AttemptsLeft()));
        }
        return;
    }
    // Each value is percent-encoded because names hold Chinese characters, and a reserved
    // character such as & would split the query.
    const std::string url = AntiaddictionData::verity_url +
                            "?appId=" + base::PercentEncoded(AntiaddictionData::AppId()) +
                            "&name=" + base::PercentEncoded(name) +
                            "&idCard=" + base::PercentEncoded(idNum);
    // The lambda shares ownership of the request, which keeps responseBody alive until the answer
    // has been read.
    auto request = std::make_shared<HttpRequest>();
    request->GetRequest(url, [this, request, callback = std::move(callback)] {
        if (!callback) {
            return;
        }
        const std::string body = request->responseBody.value_or("");
        // No answer, or one that is not the service's record, is a failed attempt: the form
        // must hear back either way.
        if (body.empty()) {
            callback(false, false, FailureText(AttemptsLeft()));
            return;
        }
        base::LogInfo("实名认证验证结果{}", body);
        // Parsing without exceptions yields a discarded value for bad JSON. It is not an object,
        // so code and data stay null and the attempt counts as failed.
        const auto reply = nlohmann::json::parse(body, nullptr, false);
        const nlohmann::json* code =
            reply.is_object() && reply.contains("errCode") ? &reply["errCode"] : nullptr;
        const nlohmann::json* data =
            reply.is_object() && reply.contains("data") ? &reply["data"] : nullptr;
        // Each type is tested before get, which throws on a mismatch. Only the integer 0 goes on;
        // an errCode of "0" as a string fails here too.
        if (!code || !code->is_number_integer() || code->get<long long>() != 0 || !data ||
            !data->is_object() || !data->contains("res") || !(*data)["res"].is_string()) {
            callback(false, false, FailureText(AttemptsLeft()));
            return;
        }
        const std::string res = (*data)["res"].get<std::string>();
        if (res == kAdult) {
            // Only the adult mark is stored here; the form's callback stores that the check was
            // passed.
            if (engine::PreferenceStore* prefs = Prefs()) {
                prefs->SetInt(AntiaddictionData::playerData_isAdult, 1);
            }
            callback(true, true, Localization::Get("minor_verify_success"));
            Veltra::IOSManager::IsAntiaddiction = true;
        } else if (res == kUnderage) {
            callback(true, false, Localization::Get("minor_verify_minor"));
        } else {
            callback(false, false, FailureText(AttemptsLeft()));
        }
    });
}

void AntiController::MatchPlayTime(PlayCallback callback) {
    auto request = std::make_shared<HttpRequest>();
    request->GetRequest(AntiaddictionData::holiday_url, [this, request,
                                                         callback = std::move(callback)] {
        const std::string body = request->responseBody.value_or("");
        if (body.empty()) {
            MatchWeekend(callback);
            return;
        }
        const auto reply = nlohmann::json::parse(body, nullptr, false);
        const bool hasCode =
            reply.is_object() && reply.contains("code") && reply["code"].is_number_integer();
        // -1 stands for a code that is absent or not an integer, so it takes the same path to
        // MatchWeekend as an error code.
        const long long code = hasCode ? reply["code"].get<long long>() : -1;
        base::LogInfo("{} code: {}", body, code);
        const nlohmann::json* type =
            reply.is_object() && reply.contains("type") ? &reply["type"] : nullptr;
        if (code != 0 || !type || !type->is_object()) {
            MatchWeekend(callback);
            return;
        }
        // A missing or non-integer field reads as 0, which satisfies neither test below.
        const auto number = [type](const char* key) -> long long {
            const auto found = type->find(key);
            return found != type->end() && found->is_number_integer() ? found->get<long long>() : 0;
        };
        constexpr long long kPublicHoliday = 2;
        constexpr long long kLastWorkday = 4;
        if (callback) {
            // Either test is enough: type 2 with week 3 is permitted, type 0 with week 5 also, and
            // type 0 with week 3 is not.
            callback(number("type") == kPublicHoliday || number("week") > kLastWorkday);
        }
    });
}

void AntiController::MatchWeekend(const PlayCallback& callback) const {
    engine::Scene* scene = engine::Scene::Current();
    // Without a scene the day counts as Monday, hence as a workday.
    const int weekday = scene ? LocalNow(scene->Clock()).weekday : 1;
    constexpr int kFriday = 5, kSaturday = 6, kSunday = 0;
    // Sunday is 0, so Friday to Sunday is not one range and each day is compared by itself.
    const bool weekend = weekday == kFriday || weekday == kSaturday || weekday == kSunday;
    base::LogInfo("{}", weekend ? "周末" : "工作日");
    if (callback) {
        callback(weekend);
    }
}

}  // namespace Tolvo::Anti
