#pragma once
// What the SDK's panels share: the app id they report, the host calls they make (toasts, the
// host keyboard) and the clicks of their buttons. Host calls before the SDK has started do
// nothing.

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Veltra::panels {

// The SDK's app id, or "Veltra" when it has none.
std::string AppIdOrDefault();
// The player's open id; empty before start-up.
std::string OpenIdOrEmpty();
void ShowToast(std::string_view message);
// Asks the host for its keyboard: no default text, no length limit, confirm type "done".
void ShowHostKeyboard();
void HideHostKeyboard();
// Hands the host keyboard's confirmed text to the handler, for as long as the component lives.
void OnHostKeyboardComplete(engine::Component& owner,
                            std::function<void(const std::string&)> handler);

// Calls `method` of the component on each click of the button, for as long as both live.
template <class Self>
void OnClick(Self& self, engine::Button* button, void (Self::*method)()) {
    if (button != nullptr) {
        self.Listen(button->onClick, [&self, method] { (self.*method)(); });
    }
}

}  // namespace Veltra::panels
