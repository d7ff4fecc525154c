#pragma once
// The SDK's view of the player's identity check on hosts that require one. The game's
// minor-protection gate sets the flag after an adult answer; nothing in the SDK clears it.

namespace Veltra {

class IOSManager {
public:
    // Main thread only.
    static inline bool IsAntiaddiction = false;
};

}  // namespace Veltra
