#pragma once
// The JSON codec: one generic reader and writer over records described with BOOST_DESCRIBE_STRUCT.
// Heavy to compile; include it from .cpp files only. Light declarations are in base/json_fwd.h.
//
// Forms: a record is an object whose keys are its field names in declaration order; enumerations
// are numbers (names when kJsonEnumAsName says so); integers keep all 64 bits; an empty optional
// is null; lists are arrays; maps are objects keyed by the key's text. A type with a JsonAdapter
// specialisation takes its own form.
//
// Reading is tolerant, as saves written by older or newer builds need: a missing key keeps the
// field as it was, an unknown key is ignored, null leaves a field that cannot be empty as it was,
// and a whole number written as 3.0 reads into an integer. A value of the wrong kind is an error
// that names its path. Nothing here throws.

#include <fmt/format.h>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/enum_names.h"
#include "base/json_document.h"
#include "base/json_fwd.h"
#include "base/math.h"
#include "base/ordered_map.h"

namespace base {

struct JsonReadOptions {
    // Design tables want a misspelt key reported; saves must skip keys of newer builds.
    bool rejectUnknownKeys = false;
};

namespace json_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H>
struct IsMap<OrderedMap<K, V, H>> : std::true_type {};

template <class T>
concept HasAdapter = requires(const T& in, T& out, const Json& json) {
    { JsonAdapter<T>::Write(in) } -> std::convertible_to<Json>;
    { JsonAdapter<T>::Read(json, out) } -> std::same_as<JsonStatus>;
};

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public |
                                                         boost::describe::mod_inherited>;

using Entries = Json::object_t::Container;

// Keys come from a record or a map, so they are unique and can be appended without a search.
inline void Append(Json& object, std::string key, Json value) {
    static_cast<Entries&>(object.get_ref<Json::object_t&>())
        .emplace_back(std::move(key), std::move(value));
}

// Floats are written with their own shortest digits: 0.1f as 0.1, not 0.10000000149011612.
inline double FloatForJson(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = value;
    std::from_chars(text, end, widened);
    return widened;
}

template <class E>
Json WriteEnum(E value) {
    if constexpr (kJsonEnumAsName<E> && DescribedEnum<E>) {
        if (const auto name = EnumName(value); !name.empty()) {
            return std::string(name);
        }
    }
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>) {
        return static_cast<std::int64_t>(value);
    } else {
        return static_cast<std::uint64_t>(value);
    }
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        const Json written = WriteEnum(key);
        return written.is_string() ? written.get<std::string>() : written.dump();
    } else {
        static_assert(Integer<K>, "map keys are strings, integers or enumerations");
        return std::to_string(key);
    }
}

template <class T>
Json Write(const T& value) {
    if constexpr (HasAdapter<T>) {
        return JsonAdapter<T>::Write(value);
    } else if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, bool> ||
                         std::is_same_v<T, std::string> || std::is_same_v<T, double>) {
        return value;
    } else if constexpr (Integer<T>) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return static_cast<std::uint64_t>(value);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatForJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return WriteEnum(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : Json();
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        array.get_ref<Json::array_t&>().reserve(value.size());
        for (const typename T::value_type& item : value) {
            array.push_back(Write(item));
        }
        return array;
    } else if constexpr (IsMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, item] : value) {
            Append(object, KeyText(key), Write(item));
        }
        return object;
    } else if constexpr (Described<T>) {
        Json object = Json::object();
        boost::mp11::mp_for_each<Members<T>>(
            [&](auto member) { Append(object, member.name, Write(value.*member.pointer)); });
        return object;
    } else {
        static_assert(sizeof(T) == 0, "describe the type or give it a JsonAdapter");
    }
}

// Reads one value at a time and keeps the path, so an error can say where it happened.
class Reader {
public:
    explicit Reader(JsonReadOptions options) : mOptions(options) {}

    JsonError TakeError() { return std::move(mError); }

    template <class T>
    bool Read(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, Json>) {
            value = json;
            return true;
        } else if constexpr (IsOptional<T>::value) {
            if (json.is_null()) {
                value.reset();
                return true;
            }
            if (!value) {
                value.emplace();
            }
            return Read(json, *value);
        } else {
            return json.is_null() || ReadPresent(json, value);
        }
    }

private:
    struct Segment {
        std::string_view key;
        std::size_t index = 0;
        bool isIndex = false;
    };

    template <class T>
    bool ReadPresent(const Json& json, T& value) {
        if constexpr (HasAdapter<T>) {
            JsonStatus status = JsonAdapter<T>::Read(json, value);
            return status || Fail(std::move(status).error());
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) {
                return Mismatch("boolean", json);
            }
            value = json.get<bool>();
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) {
                return Mismatch("string", json);
            }
            value = json.get_ref<const std::string&>();
            return true;
        } else if constexpr (Integer<T>) {
            return ReadInteger(json, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return ReadFloat(json, value);
        } else if constexpr (std::is_enum_v<T>) {
            return ReadEnum(json, value);
        } else if constexpr (IsVector<T>::value) {
            return ReadVector(json, value);
        } else if constexpr (IsMap<T>::value) {
            return ReadMap(json, value);
        } else if constexpr (Described<T>) {
            return ReadRecord(json, value);
        } else {
            static_assert(sizeof(T) == 0, "describe the type or give it a JsonAdapter");
        }
    }

    template <class T>
    bool ReadInteger(const Json& json, T& value) {
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            return std::in_range<T>(number) ? (value = static_cast<T>(number), true)
                                            : OutOfRange(json);
        }
        if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            return std::in_range<T>(number) ? (value = static_cast<T>(number), true)
                                            : OutOfRange(json);
        }
        if (json.is_number_float()) {
            const auto number = json.get<double>();
            if (std::trunc(number) != number) {
                return Fail(fmt::format("expected integer, got {}", json.dump()));
            }
            const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double lower = std::is_signed_v<T> ? -upper : 0.0;
            return number >= lower && number < upper ? (value = static_cast<T>(number), true)
                                                     : OutOfRange(json);
        }
        return Mismatch("integer", json);
    }

    template <class T>
    bool ReadFloat(const Json& json, T& value) {
        if (!json.is_number()) {
            return Mismatch("number", json);
        }
        const auto number = json.get<double>();
        if (std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            return OutOfRange(json);
        }
        value = static_cast<T>(number);
        return true;
    }

    template <class E>
    bool ReadEnum(const Json& json, E& value) {
        if constexpr (DescribedEnum<E>) {
            if (json.is_string()) {
                const auto& name = json.get_ref<const std::string&>();
                const auto named = EnumFromName<E>(name);
                return named ? (value = *named, true)
                             : Fail(fmt::format("unknown name '{}'", name));
            }
        }
        std::underlying_type_t<E> number{};
        if (!json.is_number()) {
            return Mismatch(DescribedEnum<E> ? "number or name" : "number", json);
        }
        return ReadInteger(json, number) && (value = static_cast<E>(number), true);
    }

    template <class T>
    bool ReadVector(const Json& json, T& value) {
        if (!json.is_array()) {
            return Mismatch("array", json);
        }
        value.clear();
        value.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            mPath.push_back({.index = i, .isIndex = true});
            if (!Read(json[i], item)) {
                return false;
            }
            mPath.pop_back();
            value.push_back(std::move(item));
        }
        return true;
    }

    template <class T>
    bool ReadMap(const Json& json, T& value) {
        if (!json.is_object()) {
            return Mismatch("object", json);
        }
        ClearMap(value);
        for (const auto& [text, itemJson] : json.get_ref<const Json::object_t&>()) {
            mPath.push_back({.key = text});
            typename T::key_type key{};
            if (!ParseKey(text, key)) {
                return Fail(fmt::format("invalid key '{}'", text));
            }
            typename T::mapped_type item{};
            if (!Read(itemJson, item)) {
                return false;
            }
            mPath.pop_back();
            PutEntry(value, std::move(key), std::move(item));
        }
        return true;
    }

    template <class K, class V, class C, class A>
    static void ClearMap(std::map<K, V, C, A>& map) {
        map.clear();
    }
    template <class K, class V, class H>
    static void ClearMap(OrderedMap<K, V, H>& map) {
        map.Clear();
    }
    // A key written twice keeps the later value.
    template <class K, class V, class C, class A>
    static void PutEntry(std::map<K, V, C, A>& map, K key, V item) {
        map.insert_or_assign(std::move(key), std::move(item));
    }
    template <class K, class V, class H>
    static void PutEntry(OrderedMap<K, V, H>& map, const K& key, V item) {
        map.InsertOrAssign(key, std::move(item));
    }

    template <class K>
    static bool ParseKey(const std::string& text, K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            key = text;
            return true;
        } else if constexpr (std::is_enum_v<K>) {
            if constexpr (DescribedEnum<K>) {
                if (const auto named = EnumFromName<K>(text)) {
                    key = *named;
                    return true;
                }
            }
            std::underlying_type_t<K> number{};
            return ParseKey(text, number) && (key = static_cast<K>(number), true);
        } else {
            const auto* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, key);
            return error == std::errc() && stop == end;
        }
    }

    template <class T>
    bool ReadRecord(const Json& json, T& value) {
        if (!json.is_object()) {
            return Mismatch("object", json);
        }
        const auto& entries = static_cast<const Entries&>(json.get_ref<const Json::object_t&>());
        std::size_t next = 0;
        bool ok = true;
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            if (!ok) {
                return;
            }
            const Json* field = FindField(entries, member.name, next);
            if (field != nullptr) {
                mPath.push_back({.key = member.name});
                ok = Read(*field, value.*member.pointer);
                if (ok) {
                    mPath.pop_back();
                }
            }
        });
        return ok && (!mOptions.rejectUnknownKeys || AllKeysKnown<T>(entries));
    }

    // Files written by this codec hold the fields in order, so the key after the last one found
    // is tried first.
    static const Json* FindField(const Entries& entries, std::string_view name, std::size_t& next) {
        if (next < entries.size() && entries[next].first == name) {
            return &entries[next++].second;
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].first == name) {
                next = i + 1;
                return &entries[i].second;
            }
        }
        return nullptr;
    }

    template <class T>
    bool AllKeysKnown(const Entries& entries) {
        for (const auto& entry : entries) {
            const std::string& key = entry.first;
            bool known = false;
            boost::mp11::mp_for_each<Members<T>>(
                [&](auto member) { known = known || key == member.name; });
            if (!known) {
                mPath.push_back({.key = key});
                return Fail("unknown field");
            }
        }
        return true;
    }

    bool Mismatch(std::string_view expected, const Json& json) {
        return Fail(fmt::format("expected {}, got {}", expected, json.type_name()));
    }
    bool OutOfRange(const Json& json) {
        return Fail(fmt::format("{} is out of range", json.dump()));
    }
    bool Fail(std::string message) { return Fail(JsonError{{}, std::move(message)}); }
    // Puts the current path in front of the error's own (relative) path.
    bool Fail(JsonError error) {
        std::string path;
        for (const Segment& segment : mPath) {
            if (segment.isIndex) {
                path += fmt::format("[{}]", segment.index);
            } else {
                path += path.empty() ? "" : ".";
                path += segment.key;
            }
        }
        if (!error.path.empty()) {
            path += path.empty() || error.path.front() == '[' ? "" : ".";
            path += error.path;
        }
        mError = {std::move(path), std::move(error.message)};
        return false;
    }

    JsonReadOptions mOptions;
    std::vector<Segment> mPath;
    JsonError mError;
};

}  // namespace json_detail

template <class T>
Json ToJson(const T& value) {
    return json_detail::Write(value);
}

// Reads into an existing value: fields without a key keep what they hold. After an error the
// value may be partly read; DeserializeJson hands out only whole values.
template <class T>
JsonStatus FromJson(const Json& json, T& value, JsonReadOptions options = {}) {
    json_detail::Reader reader(options);
    if (reader.Read(json, value)) {
        return {};
    }
    return Unexpected(reader.TakeError());
}

template <class T>
std::string SerializeJson(const T& value) {
    return DumpJson(ToJson(value));
}

// A new value read from text. A text that holds only null is an error unless T may be empty.
template <class T>
Expected<T, JsonError> DeserializeJson(std::string_view text, JsonReadOptions options = {}) {
    auto json = ParseJson(text);
    if (!json) {
        return Unexpected(std::move(json).error());
    }
    if constexpr (!json_detail::IsOptional<T>::value && !std::is_same_v<T, Json>) {
        if (json->is_null()) {
            return Unexpected(JsonError{{}, "the text holds null"});
        }
    }
    T value{};
    if (auto status = FromJson(*json, value, options); !status) {
        return Unexpected(std::move(status).error());
    }
    return value;
}

// An adapter for a type whose JSON form is its own text, such as a big number:
//     std::string ToString() const;   static std::optional<T> TryParse(std::string_view);
// Use it as `template <> struct JsonAdapter<T> : JsonTextAdapter<T> {};`, or call it from the
// functions of a declared adapter. A bare number, as a hand-written table may hold, is read from
// its digits.
template <class T>
struct JsonTextAdapter {
    static Json Write(const T& value) { return value.ToString(); }
    static JsonStatus Read(const Json& json, T& value) {
        if (!json.is_string() && !json.is_number()) {
            return JsonFail(fmt::format("expected string, got {}", json.type_name()));
        }
        const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
        auto parsed = T::TryParse(text);
        if (!parsed) {
            return JsonFail(fmt::format("cannot read '{}'", text));
        }
        value = std::move(*parsed);
        return {};
    }
};

// Positions and colours are objects of their components: {"x":1,"y":2}, {"r":1,"g":1,"b":1,"a":1}.
BOOST_DESCRIBE_STRUCT(Vec2, (), (x, y))
BOOST_DESCRIBE_STRUCT(Vec3, (), (x, y, z))
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))

}  // namespace base
