#pragma once
// The pools of the attack modules. A module owns its pool and the objects it hands out hold it
// weakly, so a late move that ends after the module went returns nothing anywhere.

#include <memory>

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "game/core/simple_object_pool.h"

namespace Tolvo {

using StagePool = std::shared_ptr<SimpleObjectPool>;
using StagePoolRef = std::weak_ptr<SimpleObjectPool>;

// Every object handed out goes back, its tweens stopped first: a move still running would
// otherwise return it a second time when it completes.
inline void ReleaseAllStopped(SimpleObjectPool& pool) {
    for (engine::Node* item : pool.GetActiveItems()) {
        engine::KillTweens(*item);
    }
    pool.ReleaseAll();
}

// An object of the pool with its component, added on the copy's first use: the pools copy QML
// templates, which carry no components of their own.
template <class T>
T* TakeFrom(SimpleObjectPool& pool) {
    engine::Node* object = pool.Get();
    return object ? &object->GetOrAddComponent<T>() : nullptr;
}

}  // namespace Tolvo
