#pragma once
// How many pixels a drawn item's look has per item unit. The canvas is laid out at the design
// size and scaled to fit the window, so a look built at the design size would hold more pixels
// than the window shows whenever the window is smaller; looks are built at the size they show
// instead. A larger window keeps design-size looks, scaled up as before.

class QQuickWindow;

namespace engine::render {

// The canvas's scale to the window; when it changes, every drawn item in the window builds its
// look again at the new size.
void SetCanvasScale(QQuickWindow& window, double scale);

// Device pixels per item unit for looks in the window: its device pixel ratio times the canvas's
// scale, the latter at most 1.
double PictureScale(const QQuickWindow& window);

}  // namespace engine::render
