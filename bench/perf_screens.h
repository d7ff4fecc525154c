#pragma once
// Every screen a player reaches from the main screen, opened one after another the way its
// button, tab or entry opens it, and closed again before the next.

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace perf {

struct ScreenOpening {
    std::string name;
    double seconds = 0;      // the opening call and the frame after it
    double callSeconds = 0;  // the opening call alone
};

// `frame` runs one frame; it is timed together with each opening. `settle` runs after each
// screen is closed again. Needs the game at `Playing`.
std::vector<ScreenOpening> OpenEveryScreen(engine::Scene& scene, const std::function<void()>& frame,
                                           const std::function<void()>& settle);

}  // namespace perf
