#pragma once
// A camera looks at a world layer: its node's position is the point of the world shown at the
// centre of the layer's viewport, and its zoom scales the world. Moving or shaking the camera node
// moves the view; the layer follows at the end of each frame.

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

class Camera : public Component {
public:
    // The node whose children make up the world this camera shows.
    void SetWorld(Node* world);
    Node* World() const { return mWorld.lock().get(); }
    float Zoom() const { return mZoom; }
    void SetZoom(float zoom);
    // Width over height of the picture the camera fills: the scene's canvas, which takes the
    // window's shape between the designed and the widest canvas width and letterboxes beyond.
    float Aspect() const;
    bool IsMain() const { return mMain; }
    void SetMain(bool main) { mMain = main; }

    // The first enabled main camera of the current scene.
    static Camera* Main();

    // World point to scene coordinates and back, and onto a UI node's local coordinates.
    base::Vec2 WorldToScene(base::Vec2 world) const;
    base::Vec2 SceneToWorld(base::Vec2 scenePoint) const;
    base::Vec2 WorldToLocal(base::Vec2 world, const Node& uiNode) const;

    // Applies the view now rather than at the end of the frame.
    void Apply();

protected:
    void OnLateFrame(double dt) override;
    void OnEnable() override { Apply(); }

private:
    NodeRef mWorld;
    float mZoom = 1;
    bool mMain = true;
};

}  // namespace engine
