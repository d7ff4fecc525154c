/*
 * Turns the screen less the top bar into anchor fractions, then sizes and moves the panel's node
 * to match. Refresh measures the screen and stops when nothing has changed since the last time;
 * otherwise ApplySafeArea computes the anchors and Place carries them over to the node. The bar's
 * height and the pixel ratio live in the runtime's state, shared by all panels, and a new value
 * reaches a panel at its next Refresh.
 */
#include "sdk/widgets/mini_game_safe_area.h"

#include <cmath>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "sdk/core/runtime.h"

namespace Veltra::Feedback {

namespace {

struct SafeAreaSettings {
    int safeTop = 44;
    float dpr = 3;
};

SafeAreaSettings& Settings() {
    return Runtime::Get().State<SafeAreaSettings>();
}

// A square screen counts as portrait. AutoRotation is never returned, so a panel that still has it
// as LastOrientation always gets through its first Refresh.
ScreenOrientation OrientationOf(base::Vec2 screen) {
    return screen.x > screen.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin == b.xMin && a.yMin == b.yMin && a.width == b.width && a.height == b.height;
}

}  // namespace

int MiniGameSafeArea::SafeTop() {
    return Settings().safeTop;
}
void MiniGameSafeArea::SetSafeTop(int value) {
    Settings().safeTop = value;
}
float MiniGameSafeArea::Dpr() {
    return Settings().dpr;
}
void MiniGameSafeArea::SetDpr(float value) {
    Settings().dpr = value;
}

void MiniGameSafeArea::OnCreate() {
    if (GetNode().Parent() == nullptr) {
        base::LogError(
            "[MiniGameSafeArea] {} has no rectangle to place: the safe area cannot be "
            "applied.",
            GetNode().Name());
        Destroy();
        return;
    }
    Refresh();
}

// Maps two opposite corners of the canvas to the window. The absolute difference holds whichever
// way the window's axes run, and whole pixels keep the exact comparisons in Refresh steady.
base::Vec2 MiniGameSafeArea::ScreenSize() const {
    const engine::Scene& scene = GetScene();
    const base::Vec2 low = scene.SceneToWindow({0, 0});
    const base::Vec2 high = scene.SceneToWindow(scene.DesignSize());
    return {std::round(std::abs(high.x - low.x)), std::round(std::abs(high.y - low.y))};
}

// The origin is at the bottom, so lowering the height cuts the strip at the top. With the defaults
// it is 3 * 44 = 132 pixels: a 1000 x 2000 screen leaves 1000 x 1868.
engine::Rect MiniGameSafeArea::GetSafeArea(base::Vec2 screen) {
    return {0, 0, screen.x, screen.y - Dpr() * static_cast<float>(SafeTop())};
}

void MiniGameSafeArea::Refresh() {
    const base::Vec2 screen = ScreenSize();
    const engine::Rect safe = GetSafeArea(screen);
    const ScreenOrientation orientation = OrientationOf(screen);
    // ControlWidth and ControlHeight are not compared; after changing one, call ApplySafeArea
    // directly.
    if (SameRect(safe, LastSafeArea) && screen.x == LastScreenSize.x &&
        screen.y == LastScreenSize.y && orientation == LastOrientation) {
        return;
    }
    LastScreenSize = screen;
    LastOrientation = orientation;
    ApplySafeArea(safe, screen);
}

void MiniGameSafeArea::ApplySafeArea(engine::Rect r) {
    ApplySafeArea(r, ScreenSize());
}

void MiniGameSafeArea::ApplySafeArea(engine::Rect r, base::Vec2 screen) {
    // Recorded before the control flags alter it, since Refresh compares it with the unaltered
    // result of GetSafeArea.
    LastSafeArea = r;
    if (!ControlWidth) {
        r.xMin = 0;
        r.width = screen.x;
    }
    if (!ControlHeight) {
        r.yMin = 0;
        r.height = screen.y;
    }
    const float w = screen.x;
    const float h = screen.y;
    if (w > 0 && h > 0) {
        const base::Vec2 low{r.xMin / w, r.yMin / h};
        const base::Vec2 high{(r.xMin + r.width) / w, (r.yMin + r.height) / h};
        // A negative fraction leaves the panel as it was. A screen 100 pixels high under a 132
        // pixel bar gives -0.32 and is skipped; in the 2000 pixel example the upper anchor is 1868
        // / 2000 = 0.934.
        if (low.x >= 0 && low.y >= 0 && high.x >= 0 && high.y >= 0) {
            Panel.anchorMin = low;
            Panel.anchorMax = high;
            Panel.pivot = {Panel.pivot.x * high.x, Panel.pivot.y * high.y};
            Place();
        }
    }
    if (Logging) {
        base::LogInfo("Safe area of {}: x={}, y={}, w={}, h={}; screen w={}, h={}",
                      GetNode().Name(), r.xMin, r.yMin, r.width, r.height, w, h);
    }
}

void MiniGameSafeArea::Place() {
    engine::Node& node = GetNode();
    engine::Node* parent = node.Parent();
    if (parent == nullptr) {
        return;
    }
    const engine::Rect area = parent->LocalRect();
    const base::Vec2 size{(Panel.anchorMax.x - Panel.anchorMin.x) * area.width,
                          (Panel.anchorMax.y - Panel.anchorMin.y) * area.height};
    node.SetSize(size);
    // The new size is laid out before the node's position is read below, so the shift starts from
    // the settled place.
    GetScene().Layout();
    const base::Vec2 centre{area.xMin + (Panel.anchorMin.x + Panel.anchorMax.x) / 2 * area.width,
                            area.yMin + (Panel.anchorMin.y + Panel.anchorMax.y) / 2 * area.height};
    const base::Vec2 now = parent->SceneToLocal(node.WorldPosition());
    // Moves by the difference between the wanted and the present centre, both in the parent's
    // space. For a parent 1000 high from -500, anchors 0 and 0.934 put the centre at -33.
    node.SetLocalPosition(node.LocalPosition() + base::Vec2{centre.x - now.x, centre.y - now.y});
}

}  // namespace Veltra::Feedback
