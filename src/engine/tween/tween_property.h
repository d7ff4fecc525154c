#pragma once
// What a tween reads and writes: a getter, a setter and the object they belong to.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/tween_target.h"

namespace engine {

template <class T>
struct TweenProperty {
    std::function<T()> get;
    std::function<void(const T&)> set;
    TweenTarget target;
};

// A property from two callables; T is what the getter returns. The target, when given, is the
// object the callables touch: they are never called after it has gone.
template <class Get, class Set>
auto Property(Get get, Set set, TweenTarget target = {})
    -> TweenProperty<std::decay_t<std::invoke_result_t<Get&>>> {
    using T = std::decay_t<std::invoke_result_t<Get&>>;
    return {std::move(get), [set = std::move(set)](const T& value) mutable { set(value); },
            std::move(target)};
}

// A property of a shared object through two members (or callables taking the object first).
// The object is held weakly and becomes the tween's target.
template <class Obj, class Get, class Set>
auto Bind(const std::shared_ptr<Obj>& object, Get get, Set set)
    -> TweenProperty<std::decay_t<std::invoke_result_t<Get&, Obj&>>> {
    using T = std::decay_t<std::invoke_result_t<Get&, Obj&>>;
    const std::weak_ptr<Obj> weak = object;
    return {[weak, get = std::move(get)]() mutable -> T {
                const auto locked = weak.lock();
                return locked ? T(std::invoke(get, *locked)) : T{};
            },
            [weak, set = std::move(set)](const T& value) mutable {
                if (const auto locked = weak.lock()) {
                    std::invoke(set, *locked, value);
                }
            },
            TweenTarget(object)};
}

}  // namespace engine
