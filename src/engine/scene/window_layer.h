#pragma once
// The window around the scene's canvas: its size, and a layer of its own above the canvas for a
// node that must cover the whole window, also where a wide or turned screen leaves room beside
// the canvas. Main thread only.

#include <memory>
#include <optional>

#include "base/math.h"

namespace engine {

class Node;
class Scene;

// The window's size in pixels.
base::Vec2 WindowSize(Scene& scene);
void ResizeWindow(Scene& scene, int width, int height);

// A layer scaled as the canvas is and as large as the window in canvas units. The node it holds
// draws there; its own parent, positions and taps stay the scene's. The layer goes with this.
class WindowLayer {
public:
    // How the layer is scaled. `Canvas`: as the canvas is. `UprightOrTurned`: as the canvas is on
    // an upright window; on a turned one the canvas shrinks its tall design into the short side,
    // so the layer takes the scale of that design laid on its side instead.
    enum class Scaling { Canvas, UprightOrTurned };

    WindowLayer();
    WindowLayer(const WindowLayer&) = delete;
    WindowLayer& operator=(const WindowLayer&) = delete;
    ~WindowLayer();

    // Draws the node in the layer, made on the first call with the node's stacking order, and
    // fits the layer to the window. Answers the layer's size in canvas units; none while the
    // scene has no canvas to follow.
    std::optional<base::Vec2> Hold(Node& node, Scaling scaling = Scaling::Canvas);
    void Release();

private:
    struct Layer;
    std::unique_ptr<Layer> mLayer;
};

}  // namespace engine
