#pragma once
// The hooks of the two sweeps Game runs over the gameplay modules: the rebirth, in the order of
// the module list, and the offline earnings of the four producers; and a base for managers.

#include "base/big_double.h"
#include "engine/scene/component.h"
#include "game/economy/resource_entry.h"

namespace Tolvo {

// A manager's life cycle as Game drives it, every step empty until a module fills it in. The
// managers of this game offer the same steps by name and Game calls them directly.
class GameModule : public engine::Component {
public:
    virtual void Init() {}
    virtual void PostInit() {}
    virtual void UnInit() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnLateUpdate(float /*dt*/) {}
};

class IRebirthModule {
public:
    virtual ~IRebirthModule() = default;
    virtual void OnRebirthPrepare() = 0;
    virtual void OnRebirthReset() = 0;
    virtual void OnRebirthRenew() = 0;
};

class IOfflineModule {
public:
    virtual ~IOfflineModule() = default;
    virtual base::BigDouble CurrentOfflineEarnings() const = 0;
    virtual base::BigDouble CalculateOfflineEarnings(double seconds) = 0;
    virtual ResourceEntry ClaimOfflineEarnings() = 0;
};

}  // namespace Tolvo
