#pragma once
// The SDK's full-screen loading overlay, shown over the game while the SDK prepares something
// the player waits for (a rewarded video before it plays). One overlay per process, made from the
// template "sdk/LoadingUI" on the first ShowLoading; it hides itself when made, so only
// ShowLoading makes it visible. Showing and hiding are not counted. Main thread only.

#include <string_view>

#include "engine/ui/view.h"

namespace engine {
class Scene;
}

namespace Veltra {

class LoadingUI final : public engine::View {
public:
    static constexpr std::string_view Tag = "[LoadingUI]";
    static constexpr std::string_view kTemplate = "sdk/LoadingUI";
    // Turns of the ring per second of real time.
    static constexpr float kTurnsPerSecond = 0.8f;

    static void ShowLoading();
    static void HideLoading();
    // The overlay, or null before the first ShowLoading.
    static LoadingUI* Instance();
    // Whether the overlay exists and shows.
    static bool IsShowing();
    // The overlay in a scene of its own, for pictures and tests; hidden like a new one.
    static LoadingUI* Build(engine::Scene& scene);

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnFrame(double dt) override;

private:
    engine::Node* spinner = nullptr;
};

}  // namespace Veltra
