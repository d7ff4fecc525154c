#pragma once
// The light half of the JSON codec: the document type, the error, and the hooks a type uses to
// choose its own JSON form. Cheap to include; the codec itself is base/json_codec.h, for .cpp
// files.

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "base/expected.h"

namespace base {

// Objects keep their keys in the order written, and integers keep all 64 bits.
using Json = nlohmann::ordered_json;

// Why a value could not be read, and where: "wallet.currencies[2].amount".
struct JsonError {
    std::string path;
    std::string message;

    // "path: message", or the message alone at the top level.
    std::string ToString() const { return path.empty() ? message : path + ": " + message; }
};

using JsonStatus = Expected<void, JsonError>;

inline Unexpected<JsonError> JsonFail(std::string message) {
    return Unexpected(JsonError{{}, std::move(message)});
}

// Customisation point for a type with a JSON form of its own. Specialise it in the type's header
// (this header suffices to declare it) and define the two functions in the type's .cpp:
//     static Json Write(const T& value);
//     static JsonStatus Read(const Json& json, T& value);
// An error's path is relative to the value; the codec puts the value's own path in front.
template <class T, class Enable = void>
struct JsonAdapter {};

// Set to true for an enumeration that a format writes by name instead of by number.
// Reading takes either form for every described enumeration.
template <class E>
inline constexpr bool kJsonEnumAsName = false;

}  // namespace base
