/*
 * Makes a tool page from its template and fills it from code. Build comes first and gives a bound
 * page; AddButton then copies the button template into the page's button container, and Report
 * overwrites the single result line that Result reads back.
 */
#include "harness/tool_page.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Veltra::Demo {

ToolPage* ToolPage::Build(engine::Scene& scene, engine::Node* parent, const std::string& title) {
    engine::Node* node = scene.Instantiate("harness/ToolPage", parent);
    if (node == nullptr) {
        return nullptr;
    }
    auto& page = node->AddComponent<ToolPage>();
    // A page that did not bind has null labels, so it is removed before the title is written.
    if (!page.Bound()) {
        node->Destroy();
        return nullptr;
    }
    page.toolTitle->SetPlainText(title);
    return &page;
}

engine::Node* ToolPage::AddButton(const std::string& name, const std::string& label,
                                  std::function<void()> onClick) {
    engine::Node* node = toolButton.Instantiate(*buttons);
    if (node == nullptr) {
        return nullptr;
    }
    node->SetName(name);
    // The kit button shows the text of a label on its own node.
    node->GetOrAddComponent<engine::Label>().SetPlainText(label);
    auto& button = node->GetOrAddComponent<engine::Button>();
    // Calling an empty std::function throws, so a button without an action gets no listener at
    // all.
    if (onClick) {
        // The listener owns the action, so the caller need not keep it.
        Listen(button.onClick, [click = std::move(onClick)] { click(); });
    }
    return node;
}

void ToolPage::Report(const std::string& text) {
    toolResult->SetPlainText(text);
}

std::string ToolPage::Result() const {
    return toolResult->Text();
}

void ToolPage::Bind(engine::Binder& b) {
    b.Required(toolTitle, "toolTitle");
    b.Required(toolResult, "toolResult");
    b.Required(buttons, "buttons");
    b.Required(toolButton, "toolButton");
}

}  // namespace Veltra::Demo
