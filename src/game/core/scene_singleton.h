#pragma once
// The base of every manager: a component whose first instance in the scene becomes the one
// reachable instance of its type; later duplicates remove their scene object. Instance() never
// creates one.

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Tolvo {

template <class T>
class SceneSingleton : public engine::Component {
public:
    // The registered instance, or null when there is none; it goes with its component.
    static T* Instance() { return sInstance; }

    ~SceneSingleton() override {
        if (sInstance == static_cast<T*>(this)) {
            sInstance = nullptr;
        }
    }

protected:
    // Subclasses that extend creation call this first.
    void OnCreate() override {
        T* self = static_cast<T*>(this);
        if (sInstance == nullptr || sInstance->IsDestroyed()) {
            sInstance = self;
        } else if (sInstance != self) {
            GetNode().Destroy();
        }
    }

    bool IsRegisteredInstance() const { return sInstance == static_cast<const T*>(this); }

private:
    static inline T* sInstance = nullptr;
};

}  // namespace Tolvo
