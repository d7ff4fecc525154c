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

    // By the time this runs the object is no longer a T, so it is compared as the base.
    ~SceneSingleton() override {
        if (sRegistered == this) {
            sRegistered = nullptr;
            sInstance = nullptr;
        }
    }

protected:
    // Subclasses that extend creation call this first.
    void OnCreate() override {
        if (sInstance == nullptr || sInstance->IsDestroyed()) {
            sRegistered = this;
            sInstance = static_cast<T*>(this);
        } else if (sRegistered != this) {
            GetNode().Destroy();
        }
    }

    bool IsRegisteredInstance() const { return sRegistered == this; }

private:
    static inline T* sInstance = nullptr;
    static inline const SceneSingleton* sRegistered = nullptr;
};

}  // namespace Tolvo
