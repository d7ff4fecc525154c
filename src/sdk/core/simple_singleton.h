#pragma once
// Single-instance bases. SimpleSingletonMB<T> is for components: the first one to come alive is
// the instance, and any later one removes its whole scene object. SimpleSingleton<T> is for plain
// objects, made on first use. Both keep their instance with the SDK's runtime; main thread only.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "sdk/core/runtime.h"

namespace Veltra {

template <class T>
class SimpleSingletonMB : public engine::Component {
public:
    // The registered instance, or null; never makes one. A destroyed instance counts as none.
    static T* Instance() {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr) {
            return nullptr;
        }
        auto instance = runtime->State<Registry>().instance.lock();
        return instance && !instance->Deaf() ? instance.get() : nullptr;
    }

protected:
    // Runs for the instance that registered, in place of OnCreate.
    virtual void OnSingletonCreate() {}

    void OnCreate() final {
        Runtime* runtime = Runtime::Current();
        if (runtime != nullptr) {
            auto& registry = runtime->State<Registry>();
            if (auto other = registry.instance.lock(); other && !other->Deaf()) {
                SetEnabled(false);
                GetNode().Destroy();
                return;
            }
            registry.instance = WeakAs<T>();
        }
        OnSingletonCreate();
    }

private:
    struct Registry {
        std::weak_ptr<T> instance;
    };
};

template <class T>
class SimpleSingleton {
public:
    // The one T, made with its parameterless constructor on first use.
    static T& Instance() {
        auto& holder = Runtime::Get().State<Holder>();
        if (!holder.instance) {
            holder.instance = std::make_unique<T>();
        }
        return *holder.instance;
    }

private:
    struct Holder {
        std::unique_ptr<T> instance;
    };
};

}  // namespace Veltra
