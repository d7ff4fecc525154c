#pragma once
// The minor-protection gate's screens, on a canvas of their own above every panel: the dimming
// layer, the notice about the user agreement and the privacy policy, the identity form with its
// result and failure tips, the document viewer, the block screen for minors outside their hour,
// and the wait indicator. The canvas holds a portrait and a landscape arrangement of the same
// views; only the one it picks ever starts. Views find their parts by node name, so the
// arrangement is the template's business. Texts are fixed Chinese, never text keys.
//
// The gate does not hold up the game: the game starts underneath while the gate's views lie over
// it. Main thread only.

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/window_layer.h"

namespace engine {
class Scene;
}

namespace Tolvo::Anti {

class CanvasAnti : public engine::Component {
public:
    engine::NodeRef darken;
    engine::NodeRef antiPortrait;
    engine::NodeRef antiLandscape;
    engine::NodeRef antiTip;

    // Instantiates the gate's template above everything under `parent` and puts every view on
    // its node; the views start with the next frame.
    static CanvasAnti* Build(engine::Scene& scene, engine::Node* parent = nullptr);

    void ShowAnti();
    // Shows the landscape arrangement in place of the portrait one, or back.
    void UseArrangement(bool landscape);

protected:
    void OnStart() override;
    void OnFrame(double dt) override;
    void OnDestroy() override;

private:
    // The gate lies over the whole window at the game's scale, also where a wide or turned
    // screen leaves room beside the game's canvas.
    void SpanWindow();

    base::ScopedConnection mQuit;
    engine::WindowLayer mLayer;
};

// The gate's canvas draws at the scene's own scale: its scale factor is always 1.
class MyCanvasMono : public engine::Component {
public:
    float ScaleFactor() const { return 1; }

protected:
    void OnStart() override;
};

}  // namespace Tolvo::Anti
