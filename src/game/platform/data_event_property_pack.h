#pragma once
// The properties of a data event, the older event channel beside typed analytics: one list of
// key-value pairs per value type, each made on the first add of its type. Lists keep their pairs
// in the order added and allow repeated keys; a lookup answers the first pair with the key.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tolvo {

template <class T>
using DataEventProps = std::optional<std::vector<std::pair<std::string, T>>>;

class DataEventPropertyPack {
public:
    DataEventProps<std::string> StringProps;
    DataEventProps<std::int32_t> IntProps;
    DataEventProps<std::int64_t> LongProps;
    DataEventProps<float> FloatProps;
    DataEventProps<double> DoubleProps;
    DataEventProps<bool> BoolProps;

    // Appends the pair to its type's list; keys are neither checked nor replaced.
    DataEventPropertyPack& AddString(std::string key, std::string value);
    DataEventPropertyPack& AddInt(std::string key, std::int32_t value);
    DataEventPropertyPack& AddLong(std::string key, std::int64_t value);
    DataEventPropertyPack& AddFloat(std::string key, float value);
    DataEventPropertyPack& AddDouble(std::string key, double value);
    DataEventPropertyPack& AddBool(std::string key, bool value);

    // The first pair whose key matches exactly; false with the default for an empty key, a list
    // never made, or no match.
    bool TryGetString(std::string_view key, std::optional<std::string>& value) const;
    bool TryGetInt(std::string_view key, std::int32_t& value) const;
    bool TryGetLong(std::string_view key, std::int64_t& value) const;
    bool TryGetFloat(std::string_view key, float& value) const;
    bool TryGetDouble(std::string_view key, double& value) const;
    bool TryGetBool(std::string_view key, bool& value) const;
};

}  // namespace Tolvo
