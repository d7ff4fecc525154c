#pragma once
// The payload of a bus event as its raiser passed it: nothing, an object the raiser keeps alive
// for the delivery (often one object refilled for every raising), or a boxed integer. Listeners
// test the type and copy what they keep.

#include <optional>
#include <typeinfo>

namespace Tolvo {

class EventArg {
public:
    EventArg() = default;
    EventArg(std::nullptr_t) {}  // NOLINT: null payloads read naturally at call sites
    template <class T>
    EventArg(T* object)  // NOLINT
        : mObject(object), mType(object ? &typeid(T) : nullptr) {}
    static EventArg Int(int value) {
        EventArg arg;
        arg.mInt = value;
        return arg;
    }

    bool IsNull() const { return mObject == nullptr && !mInt; }
    // The object when it is exactly of type T, else null.
    template <class T>
    T* As() const {
        return mType && *mType == typeid(T) ? static_cast<T*>(mObject) : nullptr;
    }
    std::optional<int> AsInt() const { return mInt; }

private:
    void* mObject = nullptr;
    const std::type_info* mType = nullptr;
    std::optional<int> mInt;
};

}  // namespace Tolvo
