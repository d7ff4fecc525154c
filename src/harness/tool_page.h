#pragma once
// A page of the bench's own tools: a title, a flow of buttons added from code and one line that
// tells what the last tool did. The bench's tool screen and the widgets page are built on it.

#include <functional>
#include <string>

#include "engine/ui/view.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

namespace Veltra::Demo {

class ToolPage final : public engine::View {
public:
    // Null when the template is broken.
    static ToolPage* Build(engine::Scene& scene, engine::Node* parent, const std::string& title);

    // A button named `name` that runs `onClick` (when there is one); null when the template is
    // broken.
    engine::Node* AddButton(const std::string& name, const std::string& label,
                            std::function<void()> onClick);
    void Report(const std::string& text);
    std::string Result() const;

protected:
    void Bind(engine::Binder& b) override;

private:
    engine::Label* toolTitle = nullptr;
    engine::Label* toolResult = nullptr;
    engine::Node* buttons = nullptr;
    engine::Template toolButton;
};

}  // namespace Veltra::Demo
