/*
 * Keeps the overlay behind a weak handle in the runtime's state and builds a new one when that
 * handle no longer leads to a live overlay. ShowLoading alone stores the handle, so an overlay
 * made by calling Build directly is not found by Instance, IsShowing or HideLoading. While the
 * overlay runs, its frame step turns the ring.
 */
#include "sdk/ui/loading_ui.h"

#include <cmath>
#include <memory>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "sdk/core/runtime.h"
#include "sdk/ui/sdk_texts.h"

namespace Veltra {

namespace {

// Weak, so this record never keeps a destroyed overlay alive.
struct OverlayState {
    std::weak_ptr<LoadingUI> instance;
};

}  // namespace

LoadingUI* LoadingUI::Instance() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    auto overlay = runtime->State<OverlayState>().instance.lock();
    return overlay && !overlay->Deaf() ? overlay.get() : nullptr;
}

bool LoadingUI::IsShowing() {
    const LoadingUI* overlay = Instance();
    return overlay != nullptr && overlay->GetNode().ActiveSelf();
}

LoadingUI* LoadingUI::Build(engine::Scene& scene) {
    engine::Node* root = scene.Instantiate(kTemplate);
    if (root == nullptr) {
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& overlay = root->AddComponent<LoadingUI>();
    // Without the required spinner the view stays unbound; its nodes are destroyed so that no
    // unusable overlay is left in the scene.
    if (!overlay.Bound()) {
        root->Destroy();
        return nullptr;
    }
    return &overlay;
}

void LoadingUI::ShowLoading() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || !runtime->IsPlaying()) {
        return;
    }
    LoadingUI* overlay = Instance();
    if (overlay == nullptr) {
        overlay = Build(*runtime->Scene());
        if (overlay == nullptr) {
            base::LogError("{} The overlay template {} could not be built.", Tag, kTemplate);
            return;
        }
        runtime->State<OverlayState>().instance = overlay->WeakAs<LoadingUI>();
    }
    // A new overlay needs this too, because OnBound has switched it off.
    overlay->GetNode().SetActive(true);
}

void LoadingUI::HideLoading() {
    if (LoadingUI* overlay = Instance()) {
        overlay->GetNode().SetActive(false);
    }
}

void LoadingUI::Bind(engine::Binder& b) {
    b.Required(spinner, "spinner");
}

void LoadingUI::OnBound() {
    GetNode().SetActive(false);
}

// The ring turns on real time, so it keeps turning while the game's clock is held.
void LoadingUI::OnFrame(double /*dt*/) {
    const engine::Scene* scene = engine::Scene::Current();
    const double realDt = scene != nullptr ? scene->UnscaledDeltaTime() : 0.0;
    // At 0.8 turns a second, a frame of 1/60 s takes off 288 / 60 = 4.8 degrees.
    const float turned =
        spinner->LocalRotation() - static_cast<float>(realDt) * 360.f * kTurnsPerSecond;
    // Bounds the angle so that it does not grow and lose float precision: -364.8 becomes -4.8.
    spinner->SetLocalRotation(std::fmod(turned, 360.f));
}

}  // namespace Veltra
