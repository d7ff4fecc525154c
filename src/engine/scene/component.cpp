/*
 * Drives a component through its life and guards each hook against running twice or out of turn.
 * Node activity and the enabled flag both lead to EnterActive and LeaveActive, while the scene's
 * queues handle the first start and the destruction. Hooks may change the component or its node,
 * so flags are set before a hook is called and tested again after it.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

Component::~Component() = default;

Scene& Component::GetScene() const {
    return mNode->GetScene();
}

void Component::Attach(Node& node) {
    mNode = &node;
    // The routine host needs the scene's scheduler, so it can exist only once the node is known.
    mRoutines.emplace(node.GetScene().Scheduler());
}

bool Component::IsActiveAndEnabled() const {
    return mEnabled && !mDestroyed && mNode && mNode->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) {
        return;
    }
    mEnabled = enabled;
    if (enabled) {
        EnterActive();
    } else {
        LeaveActive();
    }
}

void Component::EnterActive() {
    if (mDestroyed || !mNode->ActiveInHierarchy()) {
        return;
    }
    if (!mCreated) {
        mCreated = true;
        OnCreate();
    }
    // OnCreate may have switched the node off or this component out.
    if (!mEnabled || mActive || mDestroyed || !mNode->ActiveInHierarchy()) {
        return;
    }
    mActive = true;
    OnEnable();
    // A component disabled before its start is queued again on the next enabling; RunStart lets
    // only the first run through.
    if (!mStarted) {
        GetScene().QueueStart(*this);
    }
}

void Component::LeaveActive() {
    if (!mActive) {
        return;
    }
    // Cleared before OnDisable, so a hook that disables the component again returns at once.
    mActive = false;
    if (mRoutines) {
        mRoutines->StopAll();
    }
    OnDisable();
}

void Component::RunStart() {
    if (mStarted || !mActive) {
        return;
    }
    mStarted = true;
    OnStart();
}

void Component::RunDestroy() {
    if (mDestroyed) {
        return;
    }
    // Must come before mDestroyed is set, so that OnDisable runs ahead of OnDestroy.
    LeaveActive();
    mDestroyed = true;
    // OnDisable can still start a routine while the node is active, so routines are stopped once
    // more now that mDestroyed blocks new ones.
    if (mRoutines) {
        mRoutines->StopAll();
    }
    mConnections.clear();
    // A component whose node was never active had no OnCreate and so gets no OnDestroy.
    if (mCreated) {
        OnDestroy();
    }
}

void Component::Destroy() {
    if (mDestroyRequested) {
        return;
    }
    mDestroyRequested = true;
    GetScene().QueueDestroy(*this);
}

base::RoutineId Component::StartRoutine(base::Routine routine) {
    if (!IsActiveAndEnabled()) {
        base::LogWarning("[Scene] a routine was started on the inactive node '{}'", mNode->Name());
        return {};
    }
    return mRoutines->Start(std::move(routine));
}

void Component::StopRoutine(base::RoutineId id) {
    if (mRoutines) {
        mRoutines->Stop(id);
    }
}

void Component::StopAllRoutines() {
    if (mRoutines) {
        mRoutines->StopAll();
    }
}

}  // namespace engine

namespace engine {

bool Component::Deaf() const {
    if (mDestroyRequested || mDestroyed || !mNode) {
        return true;
    }
    // Destroy marks just the node it was called on, so a doomed parent is found by walking up.
    for (const Node* node = mNode; node; node = node->Parent()) {
        if (node->IsDestroyed()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
