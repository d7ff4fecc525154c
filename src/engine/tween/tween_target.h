#pragma once
// The object a tween animates, held weakly: once the object is gone its tweens stop without
// touching it, and all tweens of one object can be stopped together.

#include <memory>

namespace engine {

class TweenTarget {
public:
    TweenTarget() = default;
    template <class T>
    TweenTarget(const std::shared_ptr<T>& object)  // NOLINT: any shared object can be a target
        : mObject(object), mBound(object != nullptr) {}
    template <class T>
    TweenTarget(const std::weak_ptr<T>& object)  // NOLINT: so can a weak reference to one
        : mObject(object), mBound(HasOwner(mObject)) {}

    bool IsBound() const { return mBound; }
    // True once a bound object has been destroyed; an unbound target never expires.
    bool IsExpired() const { return mBound && mObject.expired(); }
    // Same object, even after it has gone.
    bool SameAs(const TweenTarget& other) const {
        return mBound && other.mBound && !mObject.owner_before(other.mObject) &&
               !other.mObject.owner_before(mObject);
    }

private:
    static bool HasOwner(const std::weak_ptr<void>& object) {
        const std::weak_ptr<void> none;
        return object.owner_before(none) || none.owner_before(object);
    }

    std::weak_ptr<void> mObject;
    bool mBound = false;
};

}  // namespace engine
