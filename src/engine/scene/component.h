#pragma once
// A component is behaviour attached to a node. The scene calls its hooks in a fixed order:
// OnCreate (the first time its node is active), OnEnable, OnStart (before its first frame),
// OnFrame, OnLateFrame (end of frame), OnDisable, OnDestroy. Routines it starts stop when it is
// disabled or destroyed.

#include <memory>
#include <optional>

#include "base/routine.h"
#include "base/signal.h"

#include <vector>

namespace engine {

class Node;
class Scene;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& GetNode() const { return *mNode; }
    Scene& GetScene() const;

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Removes the component at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return mDestroyRequested; }
    // Destroyed, or on a node that is being destroyed: listeners stop hearing at once.
    bool Deaf() const;

    base::RoutineId StartRoutine(base::Routine routine);
    void StopRoutine(base::RoutineId id);
    void StopAllRoutines();

    // Listens to a signal for as long as this component lives; the slot never runs after the
    // component was destroyed, whatever holds the signal.
    template <class Self, class... Args>
    void Listen(base::Signal<Args...>& signal, void (Self::*method)(Args...)) {
        // The callable form below holds this component weakly, so the raw pointer never dangles.
        Self* self = static_cast<Self*>(this);
        Listen(signal, [self, method](Args... args) { (self->*method)(args...); });
    }
    template <class... Args, class Fn>
    void Listen(base::Signal<Args...>& signal, Fn fn) {
        std::weak_ptr<Component> weak = weak_from_this();
        mConnections.emplace_back(signal.Connect([weak, fn = std::move(fn)](Args... args) {
            if (auto self = weak.lock(); self && !self->Deaf()) {
                fn(args...);
            }
        }));
    }

    // A weak handle to this component as its own type; late callbacks capture this.
    template <class T>
    std::weak_ptr<T> WeakAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    // Copies this component onto the copy of its node when a node tree is cloned. Components
    // without state worth copying leave it empty and are not copied.
    virtual void CopyTo(Node& /*copy*/) const {}

    // Application notices, delivered to every active component.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame(double /*dt*/) {}
    virtual void OnLateFrame(double /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;

    void Attach(Node& node);
    void EnterActive();  // node became active in hierarchy, or the component was enabled
    void LeaveActive();  // the reverse
    void RunStart();
    void RunDestroy();

    Node* mNode = nullptr;
    bool mEnabled = true;
    bool mCreated = false;
    bool mActive = false;  // OnEnable ran and OnDisable has not
    bool mStarted = false;
    bool mDestroyRequested = false;
    bool mDestroyed = false;
    std::optional<base::RoutineHost> mRoutines;
    std::vector<base::ScopedConnection> mConnections;
};

}  // namespace engine
