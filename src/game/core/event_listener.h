#pragma once
// A bus listener: one method of one object. Two listeners are equal when they name the same
// method of the same object, so a listener built anew finds the one registered earlier. A
// listener on a component never calls it once the component is gone.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/scene/component.h"
#include "game/core/event_arg.h"

namespace Tolvo {

template <class... Args>
class Listener {
public:
    template <class C>
    static Listener Of(C* object, void (C::*method)(Args...)) {
        Listener listener;
        listener.mObject = object;
        listener.mClass = std::type_index(typeid(C));
        static_assert(sizeof(method) <= sizeof(listener.mMethod));
        std::memcpy(listener.mMethod.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<engine::Component, C>) {
            std::weak_ptr<engine::Component> weak = object->weak_from_this();
            listener.mAlive = [weak] {
                auto locked = weak.lock();
                return locked && !locked->Deaf();
            };
        }
        listener.mCall = [object, method](Args... args) { (object->*method)(args...); };
        return listener;
    }

    bool operator==(const Listener& other) const {
        return mObject == other.mObject && mClass == other.mClass && mMethod == other.mMethod;
    }
    explicit operator bool() const { return static_cast<bool>(mCall); }
    bool Alive() const { return !mAlive || mAlive(); }

    void operator()(Args... args) const {
        if (mCall && Alive()) {
            mCall(args...);
        }
    }

private:
    const void* mObject = nullptr;
    std::type_index mClass = std::type_index(typeid(void));
    std::array<unsigned char, 2 * sizeof(void*)> mMethod{};
    std::function<bool()> mAlive;
    std::function<void(Args...)> mCall;
};

using EventListener = Listener<EventArg>;

}  // namespace Tolvo
