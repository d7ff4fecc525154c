/*
 * Shows a point of the world by moving and scaling the world node against the camera. Apply does
 * this when the world or zoom changes, on enabling, and at each late frame, which picks up moves
 * of the camera's own node. The world is held weakly: once it is gone, Apply does nothing and the
 * point conversions return their input.
 */
#include "engine/scene/camera.h"

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void Camera::SetWorld(Node* world) {
    mWorld = world ? world->Ref() : NodeRef();
    Apply();
}

void Camera::SetZoom(float zoom) {
    // Zero, negative and NaN zooms all fail the comparison and become 0.01.
    mZoom = zoom > 0.01f ? zoom : 0.01f;
    Apply();
}

float Camera::Aspect() const {
    const base::Vec2 canvas = GetScene().DesignSize();
    return canvas.y > 0 ? canvas.x / canvas.y : 1.f;
}

void Camera::Apply() {
    auto world = mWorld.lock();
    if (!world) {
        return;
    }
    world->SetLocalScale(mZoom);
    // The position is scaled too: with the camera at (100, 50) and zoom 2 the layer moves to
    // (-200, -100), which brings world point (100, 50) to the layer's origin.
    world->SetLocalPosition(GetNode().LocalPosition() * -mZoom);
}

void Camera::OnLateFrame(double) {
    Apply();
}

Camera* Camera::Main() {
    Scene* scene = Scene::Current();
    if (!scene) {
        return nullptr;
    }
    std::vector<Camera*> cameras;
    scene->Root().GetComponentsInChildren(cameras, false);
    for (Camera* camera : cameras) {
        if (camera->IsActiveAndEnabled() && camera->mMain) {
            return camera;
        }
    }
    return nullptr;
}

base::Vec2 Camera::WorldToScene(base::Vec2 world) const {
    const auto node = mWorld.lock();
    return node ? node->LocalToScene(world) : world;
}

base::Vec2 Camera::SceneToWorld(base::Vec2 scenePoint) const {
    const auto node = mWorld.lock();
    return node ? node->SceneToLocal(scenePoint) : scenePoint;
}

base::Vec2 Camera::WorldToLocal(base::Vec2 world, const Node& uiNode) const {
    return uiNode.SceneToLocal(WorldToScene(world));
}

}  // namespace engine
