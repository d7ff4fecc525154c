#pragma once
// The typed values of the preference store and the set of changes one flush writes.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The alternatives' order is the type code stored beside each value: keep it stable.
using PrefValue = std::variant<std::int32_t, std::int64_t, float, double, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

struct PrefChanges {
    // Every stored key goes before the keys below are applied.
    bool clearAll = false;
    // A value is written; none deletes the key.
    std::map<std::string, std::optional<PrefValue>, std::less<>> keys;

    bool Empty() const { return !clearAll && keys.empty(); }
};

}  // namespace engine
