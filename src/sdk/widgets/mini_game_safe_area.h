#pragma once
// Keeps a panel clear of the host's top bar. The engine places nodes by their templates and has
// no anchors of its own, so the panel's anchors and pivot are fields here: the lower and upper
// anchor are fractions of the parent's rectangle (origin bottom left), and applying them sets the
// node's size and place in its parent to the rectangle between them. The pivot is kept for the
// anchors' callers; nodes here turn and scale about their centre. Main thread only.

#include <string>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Veltra::Feedback {

enum class ScreenOrientation { Portrait, Landscape, AutoRotation };

class MiniGameSafeArea final : public engine::Component {
public:
    // Height of the host's top bar in points, and device pixels per point; nothing writes them.
    static int SafeTop();
    static void SetSafeTop(int value);
    static float Dpr();
    static void SetDpr(float value);

    // The panel's own rectangle model.
    struct PanelRect {
        base::Vec2 anchorMin{0, 0};
        base::Vec2 anchorMax{1, 1};
        base::Vec2 pivot{0.5f, 0.5f};
    };

    PanelRect Panel;
    engine::Rect LastSafeArea{};
    base::Vec2 LastScreenSize{0, 0};
    ScreenOrientation LastOrientation = ScreenOrientation::AutoRotation;
    bool ControlWidth = false;
    bool ControlHeight = true;
    bool Logging = false;
    bool MenuButtonSafeArea = false;

    // The screen in pixels: the canvas as the window shows it.
    base::Vec2 ScreenSize() const;
    void Refresh();
    // Pixels, origin bottom left: the screen less the host's top bar.
    static engine::Rect GetSafeArea(base::Vec2 screen);
    void ApplySafeArea(engine::Rect r);
    void ApplySafeArea(engine::Rect r, base::Vec2 screen);

protected:
    void OnCreate() override;

private:
    // Sets the node's size and place in its parent from the anchors.
    void Place();
};

}  // namespace Veltra::Feedback
