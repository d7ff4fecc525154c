#pragma once
// The hooks of the two sweeps Game runs over the gameplay modules: the rebirth, in the order of
// the module list, and the offline earnings of the four producers.

#include "base/big_double.h"
#include "game/economy/resource_entry.h"

namespace Tolvo {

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
