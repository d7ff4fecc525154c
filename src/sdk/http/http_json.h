#pragma once
// Replies read as JSON records, for the .cpp files that ask the HTTP utility for a record. Heavy:
// it brings the JSON codec.

#include <optional>
#include <string>

#include "base/json_codec.h"
#include "sdk/http/http.h"

namespace Veltra {

template <class T>
struct HttpConvert {
    static std::optional<T> Read(const std::string& text) {
        auto value = base::DeserializeJson<T>(text);
        if (!value) {
            return std::nullopt;
        }
        return std::move(*value);
    }
};

}  // namespace Veltra
