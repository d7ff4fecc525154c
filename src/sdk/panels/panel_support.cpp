/*
 * Wraps the static Vlt calls the panels need behind one start-up check, so a panel can also run in
 * a scene where the SDK is not up.
 */
#include "sdk/panels/panel_support.h"

#include <memory>
#include <utility>

#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"

namespace Veltra::panels {

namespace {

bool SdkUp() {
    return Runtime::Current() != nullptr && Vlt::IsInitialized();
}

}  // namespace

std::string AppIdOrDefault() {
    std::string id = SdkUp() ? Vlt::AppId() : std::string();
    // Covers both an SDK that is not up and one that reports an empty id.
    return id.empty() ? std::string("Veltra") : id;
}

std::string OpenIdOrEmpty() {
    return SdkUp() ? Vlt::OpenId() : std::string();
}

void ShowToast(std::string_view message) {
    if (SdkUp()) {
        Vlt::ShowToast(std::string(message));
    }
}

void ShowHostKeyboard() {
    if (SdkUp()) {
        Vlt::ShowKeyboard({}, {});
    }
}

void HideHostKeyboard() {
    if (SdkUp()) {
        Vlt::HideKeyboard({}, {});
    }
}

void OnHostKeyboardComplete(engine::Component& owner,
                            std::function<void(const std::string&)> handler) {
    // An early registration is dropped, not queued, so the owner has to register again later.
    if (!SdkUp()) {
        return;
    }
    // The handler may hold a raw pointer to its owner, so the weak pointer is locked first, which
    // also keeps the owner alive during the call.
    std::weak_ptr<engine::Component> weak = owner.weak_from_this();
    Vlt::OnKeyboardComplete([weak, handler = std::move(handler)](const std::string& text) {
        if (auto self = weak.lock(); self && !self->Deaf()) {
            handler(text);
        }
    });
}

}  // namespace Veltra::panels
