#pragma once
// The mediation stand-in's own screens: the advertisement a viewer watches (a count-down of real
// seconds, then the reward button; the close button ends it early at any time) and the
// debugger. Both keep themselves above everything else in the scene while they are up. Main
// thread only.

#include <functional>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "engine/ui/view.h"

namespace engine {
class Button;
class Label;
class Scene;
}  // namespace engine

namespace standins {

class MediationAdView final : public engine::View {
public:
    static constexpr std::string_view kTemplate = "standins/MediationAd";
    static constexpr double WatchSeconds = 5.0;

    // The screen with its outcome: true when watched to the end. Null when the template is broken.
    static MediationAdView* Show(engine::Scene& scene, bool rewarded,
                                 std::function<void(bool watched)> onEnd);
    void Close();
    void Claim();

protected:
    void Bind(engine::Binder& b) override;
    void OnFrame(double dt) override;

private:
    void End(bool watched);

    engine::Button* btnClose = nullptr;
    engine::Button* btnReward = nullptr;
    engine::Label* countdown = nullptr;
    base::ScopedConnection mClose;
    base::ScopedConnection mReward;
    std::function<void(bool)> mOnEnd;
    double mStart = 0;
    bool mRewarded = true;
};

class MediationDebuggerView final : public engine::View {
public:
    static constexpr std::string_view kTemplate = "standins/MediationDebugger";
    static MediationDebuggerView* Show(engine::Scene& scene, const std::string& details);

protected:
    void Bind(engine::Binder& b) override;
    void OnFrame(double dt) override;

private:
    engine::Button* btnDone = nullptr;
    engine::Label* details = nullptr;
    base::ScopedConnection mDone;
};

// The stand-in's screens for the picture program.
void RegisterMediationScreens();

}  // namespace standins
