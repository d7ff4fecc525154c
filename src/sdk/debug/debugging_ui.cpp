#include "sdk/debug/debugging_ui.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/debug/debugging_features.h"
#include "sdk/iaa/debug_canvas.h"
#include "sdk/iaa/iaa.h"
#include "sdk/ui/sdk_texts.h"

namespace Veltra {

namespace {

struct PanelState {
    std::weak_ptr<DebuggingUI> instance;
};

// The panel can be built for a picture without the SDK running; its operations then do nothing.
bool SdkStarted() {
    return Runtime::Current() != nullptr && Vlt::impl() != nullptr;
}

}  // namespace

DebuggingUI* DebuggingUI::Instance() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    auto panel = runtime->State<PanelState>().instance.lock();
    return panel && !panel->Deaf() ? panel.get() : nullptr;
}

void DebuggingUI::Enable() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || !runtime->IsPlaying()) {
        return;
    }
    DebuggingUI* panel = Instance();
    if (panel == nullptr) {
        panel = Build(*runtime->Scene());
        if (panel == nullptr) {
            return;
        }
        runtime->State<PanelState>().instance = panel->WeakAs<DebuggingUI>();
        if (DebugCanvas::DebugCanvas::Instance() == nullptr) {
            DebugCanvas::DebugCanvas::Build(*runtime->Scene());
        }
    }
    panel->GetNode().SetActive(true);
}

void DebuggingUI::Disable() {
    if (DebuggingUI* panel = Instance()) {
        panel->GetNode().SetActive(false);
    }
}

DebuggingUI* DebuggingUI::Build(engine::Scene& scene) {
    engine::Node* root = scene.Instantiate(kTemplate);
    if (root == nullptr) {
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& panel = root->AddComponent<DebuggingUI>();
    if (!panel.Bound()) {
        root->Destroy();
        return nullptr;
    }
    return &panel;
}

void DebuggingUI::Bind(engine::Binder& b) {
    b.Required(btnToggle, "btnToggle");
    b.Required(container, "container");
    b.Required(qyrId, "qyrId");
    b.Required(btnDebugIaaTracking, "btnDebugIaaTracking");
    b.Required(btnTestTrackingOrder, "btnTestTrackingOrder");
    b.Required(btnClearData, "btnClearData");
    b.Required(btnFakeAd, "btnFakeAd");
    b.Required(fakeAdState, "fakeAdState");
}

void DebuggingUI::OnBound() {
    container->SetActive(false);
    mToggle = btnToggle->onClick.Connect([this] { ToggleShowHide(); });
    mDebugIaaTracking = btnDebugIaaTracking->onClick.Connect([this] { DebugIaaTracking(); });
    mTestTrackingOrder = btnTestTrackingOrder->onClick.Connect([this] { TestTrackingOrder(); });
    mClearData = btnClearData->onClick.Connect([this] { ClearData(); });
    mFakeAd = btnFakeAd->onClick.Connect([this] { FakeAd(); });
}

void DebuggingUI::FakeAd() {
    if (Runtime::Current() == nullptr) {
        return;
    }
    if (IAA::IAA::IsDebugging()) {
        IAA::IAA::DisableDebugging();
    } else {
        IAA::IAA::EnableDebugging();
    }
    fakeAdState->SetText(
        Texts::Get(IAA::IAA::IsDebugging() ? "sdk_debug_state_on" : "sdk_debug_state_off"));
}

void DebuggingUI::TestTrackingOrder() {
    DebuggingFeatures::TestIapTracking();
}

void DebuggingUI::OnEnable() {
    fakeAdState->SetText(
        Texts::Get(IAA::IAA::IsDebugging() ? "sdk_debug_state_on" : "sdk_debug_state_off"));
    if (!SdkStarted()) {
        return;
    }
    Vlt::OnKeyboardComplete([weak = WeakAs<DebuggingUI>()](const std::string& text) {
        if (auto panel = weak.lock(); panel && !panel->Deaf()) {
            panel->qyrId->SetText(text);
        }
    });
}

// The input has no events of its own for gaining and losing focus; its state is watched here.
void DebuggingUI::OnFrame(double /*dt*/) {
    const bool selected = qyrId->Focused();
    if (selected == mInputSelected) {
        return;
    }
    mInputSelected = selected;
    if (selected) {
        OnInputSelect();
    } else {
        OnInputDeselect();
    }
}

void DebuggingUI::ToggleShowHide() {
    container->SetActive(!container->ActiveSelf());
}

void DebuggingUI::DebugIaaTracking() {
    if (Runtime::Current() != nullptr) {
        DebuggingFeatures::DebugIaaTracking(qyrId->Text());
    }
}

void DebuggingUI::ClearData() {
    if (Runtime::Current() != nullptr) {
        DebuggingFeatures::ClearData();
    }
}

void DebuggingUI::OnInputSelect() {
    if (SdkStarted()) {
        Vlt::ShowKeyboard(nullptr, nullptr);
    }
}

void DebuggingUI::OnInputDeselect() {
    if (SdkStarted()) {
        Vlt::HideKeyboard(nullptr, nullptr);
    }
}

}  // namespace Veltra
