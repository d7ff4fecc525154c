/*
 * Reads the back end's reply texts into wire records by one of two routes. Cloud save replies go
 * through ReadEnvelope, which finds the payload, then through ReadStatus and a MemberReader, which
 * copy named members and remember the first error. Gift and leaderboard replies go through
 * ReadWhole, which first reshapes the JSON with Lenient to fit the record's described members and
 * then hands it to FromJson. Both routes end in a record or an error text.
 */
#include "game/online/online_records.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "base/json_codec.h"
#include "base/json_document.h"

namespace Tolvo {

namespace {

using base::Json;

// Compares byte by byte. The casts matter: std::tolower is undefined for a negative char, which a
// non-ASCII key can produce.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// A text that holds a whole number becomes that number; anything else stays for the reader to
// refuse.
template <class T>
void NumberFromText(Json& json) {
    if (!json.is_string()) {
        return;
    }
    // A reference into `json`: assigning the number below destroys the string, so nothing may read
    // `text`, `first` or `last` after that.
    const auto& text = json.get_ref<const std::string&>();
    const char* first = text.data();
    const char* last = first + text.size();
    if constexpr (std::is_integral_v<T>) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(first, last, number);
        // The whole text must be consumed: "12" becomes 12, while "12a", " 12", "3.0" and a value
        // beyond the int64 range stay text.
        if (error == std::errc() && end == last && !text.empty()) {
            json = number;
        }
    } else {
        double number = 0;
        const auto [end, error] = std::from_chars(first, last, number);
        if (error == std::errc() && end == last && !text.empty()) {
            json = number;
        }
    }
}

template <class T>
struct Lenient;

template <class T>
void MakeLenient(Json& json) {
    Lenient<T>::Apply(json);
}

// The general case: described structs are walked member by member, numbers are converted from
// text, and bools, strings and enums are left as they came.
template <class T>
struct Lenient {
    static void Apply(Json& json) {
        if constexpr (boost::describe::has_describe_members<T>::value) {
            if (!json.is_object()) {
                return;
            }
            using Members =
                boost::describe::describe_members<T, boost::describe::mod_public |
                                                         boost::describe::mod_inherited>;
            // Inherited members are included, so PullRankingBoardRsp also gets the `code` and
            // `message` of its base matched.
            boost::mp11::mp_for_each<Members>([&](auto member) {
                using Field = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
                const std::string_view name = member.name;
                // An exact name wins; otherwise the first key that differs only in case is
                // renamed, as "ID" to "Id".
                if (!json.contains(std::string(name))) {
                    for (auto it = json.begin(); it != json.end(); ++it) {
                        if (SameLetters(it.key(), name)) {
                            // Moved out before the erase, which invalidates `it`; the break then
                            // keeps the loop from using it again.
                            Json value = std::move(it.value());
                            json.erase(it);
                            json[std::string(name)] = std::move(value);
                            break;
                        }
                    }
                }
                if (auto found = json.find(std::string(name)); found != json.end()) {
                    MakeLenient<Field>(*found);
                }
            });
        } else if constexpr ((std::is_integral_v<T> && !std::is_same_v<T, bool>) ||
                             std::is_floating_point_v<T>) {
            NumberFromText<T>(json);
        }
    }
};

template <class T>
struct Lenient<std::optional<T>> {
    static void Apply(Json& json) { MakeLenient<T>(json); }
};

template <class T>
struct Lenient<std::vector<T>> {
    static void Apply(Json& json) {
        if (json.is_array()) {
            for (auto& element : json) {
                MakeLenient<T>(element);
            }
        }
    }
};

template <class T>
base::Expected<T, std::string> ReadWhole(std::string_view text) {
    auto json = base::ParseJson(text);
    if (!json) {
        return base::Unexpected(json.error().ToString());
    }
    if (!json->is_object()) {
        return base::Unexpected(std::string("the reply is not an object"));
    }
    MakeLenient<T>(*json);
    T record{};
    if (auto status = base::FromJson(*json, record); !status) {
        return base::Unexpected(status.error().ToString());
    }
    return record;
}

// A whole number that T holds exactly: the range is checked before the conversion.
template <class T>
bool IsWhole(double number) {
    // 2 to the power of the value bits: the first whole number above the range of T.
    const double bound = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lowest = std::is_signed_v<T> ? -bound : 0.0;
    // For int the bound is 2147483648, so 2147483647.0 passes and 2147483648.0 does not. NaN fails
    // the first comparison, and 2.5 fails the last.
    return number >= lowest && number < bound && std::trunc(number) == number;
}

// Member-by-member reading: absent or null keeps the default; a wrong type is an error.
class MemberReader {
public:
    // Keeps a reference, so the object must outlive the reader.
    explicit MemberReader(const Json& object) : mObject(object) {}

    template <class T>
    void Int(std::string_view key, T& value) {
        const Json* json = Find(key);
        if (!json) {
            return;
        }
        // Converting a text changes the JSON in place, so it is done on a copy; "7" is accepted
        // here as 7.
        Json copy = *json;
        NumberFromText<T>(copy);
        // A number the field cannot hold is an error, not a wrapped or undefined value.
        if (copy.is_number_unsigned()) {
            // Tested before the signed case because is_number_integer also holds for unsigned
            // values, and one above the int64 range would come out negative.
            Whole(key, copy.get<std::uint64_t>(), value);
        } else if (copy.is_number_integer()) {
            Whole(key, copy.get<std::int64_t>(), value);
        } else if (copy.is_number_float() && IsWhole<T>(copy.get<double>())) {
            value = static_cast<T>(copy.get<double>());
        } else {
            Fail(key, "an integer");
        }
    }

    template <class N, class T>
    void Whole(std::string_view key, N number, T& value) {
        if (std::in_range<T>(number)) {
            value = static_cast<T>(number);
        } else {
            Fail(key, "an integer in range");
        }
    }

    void Text(std::string_view key, std::string& value) {
        const Json* json = Find(key);
        if (!json) {
            return;
        }
        if (json->is_string()) {
            value = json->get<std::string>();
        } else {
            Fail(key, "a text");
        }
    }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const std::string& Error() const { return mError; }

private:
    const Json* Find(std::string_view key) const {
        const auto found = mObject.find(std::string(key));
        // Null and absent look the same to callers, which is why both leave defaults in place.
        return found == mObject.end() || found->is_null() ? nullptr : &*found;
    }
    void Fail(std::string_view key, std::string_view expected) {
        // Only the first failure is kept; later reads still run, so callers check Error once,
        // after the last one.
        if (mError.empty()) {
            mError = std::string(key) + ": expected " + std::string(expected);
        }
    }

    const Json& mObject;
    std::string mError;
};

// The flag, unlike a pointer to the payload, stays right when the envelope is moved out of
// ReadEnvelope.
struct Envelope {
    Json root;
    bool inData = false;  // the payload is the member "data", else the root

    const Json& Payload() const { return inData ? root.at("data") : root; }
};

base::Expected<Envelope, std::string> ReadEnvelope(std::string_view text) {
    auto json = base::ParseJson(text);
    if (!json) {
        return base::Unexpected(json.error().ToString());
    }
    if (!json->is_object()) {
        return base::Unexpected(std::string("the reply is not an object"));
    }
    Envelope envelope{std::move(*json)};
    const auto data = envelope.root.find("data");
    // A null "data" counts as absent and leaves the root as payload; a text, number or array there
    // fails the reply.
    if (data != envelope.root.end() && !data->is_null()) {
        if (!data->is_object()) {
            return base::Unexpected(std::string("data: expected an object"));
        }
        envelope.inData = true;
    }
    return envelope;
}

// "code" and "message" (else "error") are always at the root.
template <class R>
std::string ReadStatus(const Json& root, R& record) {
    MemberReader reader(root);
    // Without a "code" the record keeps -1, so such a reply is not taken for Success.
    reader.Int("code", record.code);
    if (reader.Has("message")) {
        reader.Text("message", record.message);
    } else {
        reader.Text("error", record.message);
    }
    return reader.Error();
}

}  // namespace

// A reply with a non-zero code still parses; only malformed text or an unreadable member gives an
// error. Members missing from the payload keep their defaults, such as revision -1.
base::Expected<CloudSavePullRsp, std::string> ParseCloudSavePullRsp(std::string_view text) {
    auto envelope = ReadEnvelope(text);
    if (!envelope) {
        return base::Unexpected(envelope.error());
    }
    CloudSavePullRsp record;
    if (auto error = ReadStatus(envelope->root, record); !error.empty()) {
        return base::Unexpected(error);
    }
    MemberReader reader(envelope->Payload());
    reader.Int("revision", record.revision);
    reader.Text("game_save", record.game_save);
    reader.Int("save_time", record.save_time);
    reader.Int("sync_time", record.sync_time);
    reader.Text("hash", record.hash);
    reader.Text("device_info", record.device_info);
    if (!reader.Error().empty()) {
        return base::Unexpected(reader.Error());
    }
    return record;
}

// For example, {"code":1,"data":{"revision":7}} gives code 1 from the root and revision 7 from the
// payload.
base::Expected<CloudSavePushRsp, std::string> ParseCloudSavePushRsp(std::string_view text) {
    auto envelope = ReadEnvelope(text);
    if (!envelope) {
        return base::Unexpected(envelope.error());
    }
    CloudSavePushRsp record;
    if (auto error = ReadStatus(envelope->root, record); !error.empty()) {
        return base::Unexpected(error);
    }
    MemberReader reader(envelope->Payload());
    reader.Int("revision", record.revision);
    if (!reader.Error().empty()) {
        return base::Unexpected(reader.Error());
    }
    return record;
}

base::Expected<ServerGiftCheckRsp, std::string> ParseServerGiftCheckRsp(std::string_view text) {
    return ReadWhole<ServerGiftCheckRsp>(text);
}

// Here "data" is a member of the record, not an envelope to unwrap, and an "error" at the root is
// not used for the message.
base::Expected<PullRankingBoardRsp, std::string> ParsePullRankingBoardRsp(std::string_view text) {
    return ReadWhole<PullRankingBoardRsp>(text);
}

}  // namespace Tolvo
