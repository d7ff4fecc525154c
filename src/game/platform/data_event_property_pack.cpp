/*
 * Puts adding and looking up into shared templates, so the value types all follow the same rules
 * and the public methods only choose the list. A value is found only under the type it was added
 * with: a key added by AddInt is not seen by TryGetLong.
 */
#include "game/platform/data_event_property_pack.h"

namespace Tolvo {

namespace {

template <class T>
void Add(DataEventProps<T>& list, std::string key, T value) {
    // An empty optional means that nothing of this type was added, so the list must be made before
    // the append.
    if (!list) {
        list.emplace();
    }
    list->emplace_back(std::move(key), std::move(value));
}

template <class T>
const T* Find(const DataEventProps<T>& list, std::string_view key) {
    if (key.empty() || !list) {
        return nullptr;
    }
    // Searches from the front, so a key added with 1 and then with 2 answers 1. The pointer leads
    // into the vector and holds only until the list changes.
    for (const auto& [name, value] : *list) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

template <class T, class Out>
bool TryGet(const DataEventProps<T>& list, std::string_view key, Out& value) {
    const T* found = Find(list, key);
    if (!found) {
        // A miss overwrites what the caller had in value: numbers become 0, bool false and the
        // optional string empty. A stored 0 looks the same, so only the return value tells them
        // apart.
        value = Out{};
        return false;
    }
    value = *found;
    return true;
}

}  // namespace

DataEventPropertyPack& DataEventPropertyPack::AddString(std::string key, std::string value) {
    Add(StringProps, std::move(key), std::move(value));
    return *this;
}

DataEventPropertyPack& DataEventPropertyPack::AddInt(std::string key, std::int32_t value) {
    Add(IntProps, std::move(key), value);
    return *this;
}

DataEventPropertyPack& DataEventPropertyPack::AddLong(std::string key, std::int64_t value) {
    Add(LongProps, std::move(key), value);
    return *this;
}

DataEventPropertyPack& DataEventPropertyPack::AddFloat(std::string key, float value) {
    Add(FloatProps, std::move(key), value);
    return *this;
}

DataEventPropertyPack& DataEventPropertyPack::AddDouble(std::string key, double value) {
    Add(DoubleProps, std::move(key), value);
    return *this;
}

DataEventPropertyPack& DataEventPropertyPack::AddBool(std::string key, bool value) {
    Add(BoolProps, std::move(key), value);
    return *this;
}

bool DataEventPropertyPack::TryGetString(std::string_view key,
                                         std::optional<std::string>& value) const {
    return TryGet(StringProps, key, value);
}

bool DataEventPropertyPack::TryGetInt(std::string_view key, std::int32_t& value) const {
    return TryGet(IntProps, key, value);
}

bool DataEventPropertyPack::TryGetLong(std::string_view key, std::int64_t& value) const {
    return TryGet(LongProps, key, value);
}

bool DataEventPropertyPack::TryGetFloat(std::string_view key, float& value) const {
    return TryGet(FloatProps, key, value);
}

bool DataEventPropertyPack::TryGetDouble(std::string_view key, double& value) const {
    return TryGet(DoubleProps, key, value);
}

bool DataEventPropertyPack::TryGetBool(std::string_view key, bool& value) const {
    return TryGet(BoolProps, key, value);
}

}  // namespace Tolvo
