#pragma once
// The debug panel: an overlay with a collapse toggle over a body that holds the attribution user
// id input and the debugging operations. Built once per process from the template
// "sdk/DebuggingUI"; it starts collapsed. Main thread only.

#include <string_view>

#include "base/signal.h"
#include "engine/ui/view.h"

namespace engine {
class Button;
class InputField;
class Label;
class Scene;
}  // namespace engine

namespace Veltra {

class DebuggingUI final : public engine::View {
public:
    static constexpr std::string_view kTemplate = "sdk/DebuggingUI";

    // The panel, or null before Enable made it.
    static DebuggingUI* Instance();
    // Makes the panel when there is none, then shows it; nothing outside play mode.
    static void Enable();
    // Hides the panel when there is one.
    static void Disable();
    // The panel in a scene of its own, for pictures and tests; null when the template is broken.
    static DebuggingUI* Build(engine::Scene& scene);

    // The operations its controls are bound to.
    void ToggleShowHide();
    void DebugIaaTracking();
    void TestTrackingOrder();
    void ClearData();
    // Switches the simulated advertisements and shows the new state.
    void FakeAd();
    void OnInputSelect();
    void OnInputDeselect();

    engine::Node* container = nullptr;
    engine::InputField* qyrId = nullptr;
    engine::Label* fakeAdState = nullptr;

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnEnable() override;
    void OnFrame(double dt) override;

private:
    engine::Button* btnToggle = nullptr;
    engine::Button* btnDebugIaaTracking = nullptr;
    engine::Button* btnTestTrackingOrder = nullptr;
    engine::Button* btnClearData = nullptr;
    engine::Button* btnFakeAd = nullptr;
    base::ScopedConnection mToggle;
    base::ScopedConnection mDebugIaaTracking;
    base::ScopedConnection mTestTrackingOrder;
    base::ScopedConnection mClearData;
    base::ScopedConnection mFakeAd;
    bool mInputSelected = false;
};

}  // namespace Veltra
