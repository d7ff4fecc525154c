#pragma once
// The host of the SDK's routines that span frames (HTTP requests, waits before an advertisement,
// purchases), so that SDK code which is not itself a scene component can run them. The host is a
// component on the scene object "CoroutineRunner", made on first use; its routines end with it,
// and the next use makes a new one. Main thread only.

#include "base/routine.h"
#include "engine/scene/component.h"
#include "sdk/core/action.h"

namespace Veltra {

class CoroutineRunnerMb final : public engine::Component {
public:
    // Invoked when the component is destroyed.
    ActionList<> onDestroy;

protected:
    void OnDestroy() override { onDestroy.Invoke(); }
};

class CoroutineRunner {
public:
    // The host, made when there is none; null outside play mode.
    static CoroutineRunnerMb* Runner();
    // Starts the routine on the host; an invalid id (and the routine dropped) without one.
    static base::RoutineId StartCoroutine(base::Routine routine);
    static void StopCoroutine(base::RoutineId id);
    static void StopAllCoroutines();
};

}  // namespace Veltra
