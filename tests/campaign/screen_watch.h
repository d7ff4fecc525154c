#pragma once
// What the seeded player watches besides the game: the texts on screen that are still keys, and
// the warnings the screen templates raise while it plays.

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace campaign {

// Every shown text that looks like a text key (lower snake case with an underscore).
std::vector<std::string> RawKeysOnScreen(engine::Scene& scene);

// Collects the template warnings from Qt's message stream while it lives.
class TemplateWarningWatch {
public:
    TemplateWarningWatch();
    ~TemplateWarningWatch();
    TemplateWarningWatch(const TemplateWarningWatch&) = delete;
    TemplateWarningWatch& operator=(const TemplateWarningWatch&) = delete;
    // The warnings since the last call.
    std::vector<std::string> Take();
};

}  // namespace campaign
