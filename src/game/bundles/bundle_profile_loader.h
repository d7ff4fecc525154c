#pragma once
// The wait-and-retry load that the sound and effect managers share for a table kept in a bundle:
// wait (unscaled frames, up to a limit) for the bundle manager to be ready, then load the key,
// retrying after 1 s and 2 s of real time.

#include <memory>
#include <string>
#include <string_view>

#include "base/routine.h"

namespace engine {
class Scene;
}

class BundleAssetHandle;

// The caller's log lines: {0} is the wait limit, the attempt count or the attempt; see each.
struct BundleProfileMessages {
    std::string_view timedOut;  // {0}: the wait limit in seconds
    std::string_view retrying;  // {0}: attempt, {1}: attempts, {2}: delay in seconds
    std::string_view failed;    // {0}: attempts
};

struct BundleProfileLoad {
    std::string assetKey;
    double waitTimeoutSeconds = 30.0;
    int maxLoadAttempts = 3;
    BundleProfileMessages messages;
    // The handle of a load whose asset is present; empty after a time-out or the last failure.
    std::shared_ptr<BundleAssetHandle> handle;
};

base::Routine LoadBundleProfile(engine::Scene& scene, std::shared_ptr<BundleProfileLoad> load);
