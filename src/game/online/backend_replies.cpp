/*
 * Turns back-end reply texts into typed results without letting a parse error escape to the
 * caller. ParseLoginRsp and ParseInviteCount read members through small helpers that throw on a
 * wrong type or range, and catch this at their own boundary. The ban and deletion checks inspect a
 * parsed document and answer false when the text cannot be read. Time values are brought to ticks,
 * with limits checked before the arithmetic so that it cannot overflow.
 */
#include "game/online/backend_replies.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/json_codec.h"
#include "base/json_document.h"
#include "base/log.h"

namespace Tolvo {
namespace {

using base::Json;

constexpr std::string_view kBannedError = "Account banned";
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
// The latest time read, with a day's room for the caller's local offset.
constexpr std::int64_t kMaxTicks = kLargest - 86400 * base::kTicksPerSecond;
// Unix milliseconds and seconds from this on are too large for ticks.
constexpr std::int64_t kMaxUnixMilliseconds = (kMaxTicks - base::kUnixEpochTicks) / 10'000;
// The division rounds down, so converting this many seconds back to ticks stays at or below
// kMaxTicks.
constexpr std::int64_t kMaxUnixSeconds =
    (kMaxTicks - base::kUnixEpochTicks) / base::kTicksPerSecond;
// The Unix seconds of tick 0, the earliest time read.
constexpr std::int64_t kEpochSeconds = base::kUnixEpochTicks / base::kTicksPerSecond;
// Below this a number is Unix seconds, from it on Unix milliseconds.
constexpr std::int64_t kFirstMilliseconds = 1'000'000'000'000LL;

// Folds ASCII letters only, independent of the locale; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Returns a reference into root, so root must outlive the result. A "data" member that is not an
// object is passed over and the root itself is read.
const Json& PayloadOf(const Json& root) {
    const auto data = root.find("data");
    return data != root.end() && data->is_object() ? *data : root;
}

const Json* MemberOf(const Json& object, const char* key, const char* fallbackKey = nullptr) {
    auto found = object.find(key);
    // An explicit null counts as missing, so it also leads to the fallback key. The returned
    // pointer refers into the object and is null when neither key has a value.
    if ((found == object.end() || found->is_null()) && fallbackKey) {
        found = object.find(fallbackKey);
    }
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

bool BoolOf(const Json& object, const char* key, const char* fallbackKey = nullptr) {
    const Json* found = MemberOf(object, key, fallbackKey);
    // A missing flag is false, while a value that is not a boolean throws and so fails the whole
    // reply in ParseLoginRsp.
    return found != nullptr && found->get<bool>();
}

// A whole number from a number or a text of one; a fraction is cut off. Out of range throws.
std::int64_t Int64Of(const Json& value, const char* key) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character it cannot use, so the end must be checked too:
        // "12" gives 12, while "12a" stops after the 2 and throws. Text with a fraction, such as
        // "12.5", throws as well, although the number 12.5 is cut to 12.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            throw std::invalid_argument(std::string(key) + " is not a number");
        }
        return number;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 is the first double beyond the range.
        if (!std::isfinite(number) || number >= 9.2233720368547758e18 ||
            number < -9.2233720368547758e18) {
            throw std::out_of_range(std::string(key) + " is beyond a whole number");
        }
        return static_cast<std::int64_t>(number);
    }
    // Without this check an unsigned value above the signed maximum would turn into a different
    // number in the conversion below.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(kLargest)) {
        throw std::out_of_range(std::string(key) + " is beyond a whole number");
    }
    return value.get<std::int64_t>();
}

int IntOf(const Json& object, const char* key, const char* fallbackKey = nullptr) {
    const Json* found = MemberOf(object, key, fallbackKey);
    // A missing member reads as 0; callers that must tell missing from zero check MemberOf first,
    // as ParseInviteCount does.
    if (found == nullptr) {
        return 0;
    }
    const std::int64_t number = Int64Of(*found, key);
    // Checked in 64 bits before narrowing: 3000000000 fits std::int64_t but not a 32-bit int, so
    // it throws instead of wrapping.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw std::out_of_range(std::string(key) + " is beyond its field");
    }
    return static_cast<int>(number);
}

std::string TextOf(const Json& object, const char* key) {
    const Json* found = MemberOf(object, key);
    return found == nullptr ? std::string() : found->get<std::string>();
}

// Seconds since 1970, whole or with a fraction, as ticks; none beyond what ticks hold.
std::optional<base::Ticks> ServerTimeOf(const Json& time) {
    if (time.is_number_integer() || time.is_number_unsigned()) {
        const std::int64_t seconds = Int64Of(time, "server_time");
        // Both limits are checked before the multiplication, which could otherwise overflow.
        if (seconds < -kEpochSeconds || seconds > kMaxUnixSeconds) {
            return std::nullopt;
        }
        return base::kUnixEpochTicks + seconds * base::kTicksPerSecond;
    }
    // A value that is not a number throws here, which fails the login reply, whereas a number out
    // of range just leaves the time unset.
    const double seconds = time.get<double>();
    if (!std::isfinite(seconds) || seconds < -static_cast<double>(kEpochSeconds) ||
        seconds >= static_cast<double>(kMaxUnixSeconds)) {
        return std::nullopt;
    }
    // Whole seconds and the fraction apart, so that the ticks never pass through a double.
    const double whole = std::floor(seconds);
    // floor keeps the fraction between 0 and 1 before 1970 too: -0.25 splits into -1 and 0.75,
    // giving the epoch minus one second plus three quarters of a second.
    return base::kUnixEpochTicks + static_cast<base::Ticks>(whole) * base::kTicksPerSecond +
           static_cast<base::Ticks>(std::llround((seconds - whole) * base::kTicksPerSecond));
}

std::vector<std::int64_t> LockedFeaturesOf(const Json* json) {
    std::vector<std::int64_t> ids;
    if (json == nullptr) {
        return ids;
    }
    if (!json->is_array()) {
        base::LogWarning("[Network] locked_features is not an array");
        return ids;
    }
    for (const auto& element : *json) {
        // Booleans, nulls and nested values are skipped before the conversion; numbers and texts
        // that fail to convert are dropped by the catch below, so one bad entry does not cost the
        // rest of the list.
        if (!element.is_number() && !element.is_string()) {
            continue;
        }
        try {
            ids.push_back(Int64Of(element, "locked_features"));
        } catch (const std::exception&) {
            // An entry that is no id locks nothing.
        }
    }
    return ids;
}

}  // namespace

base::Expected<LoginRsp, std::string> ParseLoginRsp(std::string_view text) {
    try {
        const Json root = Json::parse(text);
        if (!root.is_object()) {
            return base::Unexpected(std::string("the reply is not an object"));
        }
        // data refers into root, and the values are copied into login, so nothing in the result
        // points at the parsed document.
        const Json& data = PayloadOf(root);
        LoginRsp login;
        login.openid = TextOf(data, "openid");
        login.player_id = TextOf(data, "player_id");
        login.is_register_user = BoolOf(data, "is_register_user", "isRegisterUser");
        login.is_reactive_user = BoolOf(data, "is_reactive_user", "isReactiveUser");
        login.backflow_day = IntOf(data, "backflow_day", "backFlowDay");
        login.invite_count = IntOf(data, "invite_count");
        login.is_gm = BoolOf(data, "is_gm");
        login.delay_init_cloud_sync = BoolOf(data, "delay_init_cloud_sync");
        if (const auto extra = data.find("extra"); extra != data.end() && extra->is_object()) {
            login.new_device_login = BoolOf(*extra, "new_device_login");
        }
        login.locked_features = LockedFeaturesOf(MemberOf(data, "locked_features"));
        if (const Json* time = MemberOf(data, "server_time")) {
            login.server_time = ServerTimeOf(*time);
        }
        return login;
    } catch (const std::exception& error) {
        // Syntax errors, wrong types and numbers out of range all arrive here and become the error
        // text; a half-filled record is not returned.
        return base::Unexpected(std::string(error.what()));
    }
}

bool IsBannedLoginRefusal(std::string_view text) {
    const auto root = base::ParseJson(text);
    if (!root) {
        base::LogWarning("[Network] Parse login failure body failed: {}", root.error().ToString());
        return false;
    }
    if (!root->is_object()) {
        return false;
    }
    const auto error = root->find("error");
    return error != root->end() && error->is_string() &&
           EqualsNoCase(error->get_ref<const std::string&>(), kBannedError);
}

std::optional<int> ParseInviteCount(std::string_view text) {
    try {
        const Json root = Json::parse(text);
        const Json& data = root.is_object() ? PayloadOf(root) : root;
        // The presence check keeps a missing or null count apart from a real 0, which IntOf alone
        // would not do.
        if (!data.is_object() || MemberOf(data, "invite_count") == nullptr) {
            return std::nullopt;
        }
        return IntOf(data, "invite_count");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsAccountDeletionAccepted(std::string_view text) {
    const auto json = base::ParseJson(text);
    if (!json || !json->is_object()) {
        return false;
    }
    const auto code = json->find("code");
    // A missing or null code passes, as does the number 0. A text "0" counts as failure, because
    // the test asks for a number.
    const bool failedCode =
        code != json->end() && !code->is_null() && !(code->is_number() && code->get<double>() == 0);
    const auto error = json->find("error");
    // Whatever "error" holds other than null is a refusal, even an empty text or false.
    const bool hasError = error != json->end() && !error->is_null();
    return !failedCode && !hasError;
}

TimeToken ReadTimeToken(std::string_view text) {
    const auto json = base::ParseJson(text);
    if (!json || json->is_null()) {
        return {};
    }
    // Has to come before the signed read below, where a value above the signed maximum would no
    // longer be itself.
    if (json->is_number_unsigned() &&
        json->get<std::uint64_t>() > static_cast<std::uint64_t>(kLargest)) {
        return {};
    }
    if (json->is_number_integer() || json->is_number_unsigned()) {
        const std::int64_t number = json->get<std::int64_t>();
        if (number <= 0) {
            return {};
        }
        // The unit is told from the size, largest first. Counts from the epoch's tick value on are
        // taken as ticks and returned with utc false, so the caller does not shift them.
        if (number >= base::kUnixEpochTicks) {
            return {number, false};
        }
        // For example 1'700'000'000'000 reaches the limit and is read as milliseconds, at 10'000
        // ticks each, while 1'700'000'000 is below it and is read as seconds.
        if (number >= kFirstMilliseconds) {
            return number > kMaxUnixMilliseconds
                       ? TimeToken{}
                       : TimeToken{base::kUnixEpochTicks + number * 10'000, true};
        }
        return number > kMaxUnixSeconds
                   ? TimeToken{}
                   : TimeToken{base::kUnixEpochTicks + number * base::kTicksPerSecond, true};
    }
    if (json->is_number_float()) {
        const double number = json->get<double>();
        // The bounds of the whole numbers; the whole part and the fraction apart, so that the
        // ticks never pass through a double.
        if (!(number > 0) || number >= 9.2e18) {
            return {};
        }
        const double whole = std::floor(number);
        const auto count = static_cast<std::int64_t>(whole);
        if (count >= base::kUnixEpochTicks) {
            return {count, false};
        }
        if (count >= kFirstMilliseconds) {
            // Equality is refused here, unlike for whole numbers, because a fraction on top of the
            // last count could pass the limit.
            return count >= kMaxUnixMilliseconds
                       ? TimeToken{}
                       : TimeToken{
                             base::kUnixEpochTicks + count * 10'000 +
                                 static_cast<base::Ticks>(std::llround((number - whole) * 1e4)),
                             true};
        }
        // With 1'700'000'000.5 the whole seconds are converted exactly and the half adds 5'000'000
        // ticks.
        return count >= kMaxUnixSeconds
                   ? TimeToken{}
                   : TimeToken{base::kUnixEpochTicks + count * base::kTicksPerSecond +
                                   static_cast<base::Ticks>(std::llround((number - whole) * 1e7)),
                               true};
    }
    if (json->is_string()) {
        const auto& value = json->get_ref<const std::string&>();
        // A text without a zone is taken as UTC.
        const std::optional<base::Ticks> utc =
            value.empty() ? std::nullopt : base::ParseIsoTime(value);
        // Text that cannot be parsed, or a time at or before tick 0, gives the empty token, whose
        // ticks of 0 mean no time.
        return utc && *utc > 0 ? TimeToken{*utc, true} : TimeToken{};
    }
    return {};
}

}  // namespace Tolvo
