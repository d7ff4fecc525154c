#pragma once
// What the seeded player watches besides the game: the texts on screen that are still keys, and
// the warnings the screen templates raise while it plays.

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace campaign {

using KnownKeys = std::set<std::string, std::less<>>;

// The text keys a shown text still holds: the whole text when it looks like a key (lower snake
// case with an underscore), a key-like word in braces, and any of the known keys standing as a
// word of its own inside a sentence.
std::vector<std::string> KeysInText(const std::string& text, const KnownKeys& known);
// The keys that the shown texts of the scene still hold.
std::vector<std::string> RawKeysOnScreen(engine::Scene& scene, const KnownKeys& known = {});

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
