#pragma once
// The game's global analytics parameters: one provider per key, read from the managers and the
// save when a tracker needs the value. A provider whose manager or save does not exist yet
// answers its fallback (1 for the rebirth count, 0 otherwise).

namespace Tolvo::Analytics {

class AnalyticsGame {
public:
    // Registers the providers; the game's start hook calls it before anything else.
    static void Initialize();
};

}  // namespace Tolvo::Analytics
