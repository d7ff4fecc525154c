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
    static T* Instance() { return static_cast<T*>(sInstance); }

    // Compares as the base: by now the T part of this object is gone.
    ~SceneSingleton() override {
        if (sInstance == this) {
            sInstance = nullptr;
        }
    }

protected:
    // Subclasses that extend creation call this first.
    void OnCreate() override {
        if (sInstance == nullptr || sInstance->IsDestroyed()) {
            sInstance = this;
        } else if (sInstance != this) {
            GetNode().Destroy();
        }
    }

    bool IsRegisteredInstance() const { return sInstance == this; }

private:
    static inline SceneSingleton* sInstance = nullptr;
};

}  // namespace Tolvo
