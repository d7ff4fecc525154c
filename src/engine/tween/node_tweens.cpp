/*
 * Turns each call on a node into a tween on the runner of that node's scene. A tween is described
 * by a property, made of a getter, a setter and the node's Ref() as target; the runner gets it
 * together with the end value and duration. KillTweens and IsTweening pass the same Ref(), which
 * is how they match what the other functions started.
 */
#include "engine/tween/node_tweens.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

TweenRunner& Runner(Node& node) {
    return node.GetScene().Tweens();
}

// The node pointer is only used while the tween's target, the node itself, is alive.
TweenProperty<base::Vec2> LocalPosition(Node& node) {
    Node* n = &node;
    return Property([n] { return n->LocalPosition(); },
                    [n](base::Vec2 v) { n->SetLocalPosition(v); }, node.Ref());
}

// Reads and writes in world space, so the values in between are world points too, and the node's
// parent may move meanwhile without shifting the goal.
TweenProperty<base::Vec2> WorldPosition(Node& node) {
    Node* n = &node;
    return Property([n] { return n->WorldPosition(); },
                    [n](base::Vec2 v) { n->SetWorldPosition(v); }, node.Ref());
}

// Shared by ScaleTo and PunchScale, so both act on the node's local scale.
TweenProperty<base::Vec2> Scale(Node& node) {
    Node* n = &node;
    return Property([n] { return n->LocalScale(); }, [n](base::Vec2 v) { n->SetLocalScale(v); },
                    node.Ref());
}

}  // namespace

TweenHandle MoveTo(Node& node, base::Vec2 localPosition, double duration) {
    return Runner(node).To(LocalPosition(node), localPosition, duration);
}

TweenHandle MoveWorldTo(Node& node, base::Vec2 worldPosition, double duration) {
    return Runner(node).To(WorldPosition(node), worldPosition, duration);
}

TweenHandle ScaleTo(Node& node, base::Vec2 scale, double duration) {
    return Runner(node).To(Scale(node), scale, duration);
}

TweenHandle ScaleTo(Node& node, float scale, double duration) {
    // The explicit Vec2 selects the other overload; the one number scales both axes alike.
    return ScaleTo(node, base::Vec2{scale, scale}, duration);
}

TweenHandle RotateTo(Node& node, float degrees, double duration) {
    Node* n = &node;
    // The angle is handed over as a plain number of degrees; nothing here picks the shorter way
    // round.
    return Runner(node).To(Property([n] { return n->LocalRotation(); },
                                    [n](float v) { n->SetLocalRotation(v); }, node.Ref()),
                           degrees, duration);
}

TweenHandle FadeTo(Node& node, float opacity, double duration) {
    Node* n = &node;
    // The opacity is passed on as given, with no clamping at this point.
    return Runner(node).To(
        Property([n] { return n->Opacity(); }, [n](float v) { n->SetOpacity(v); }, node.Ref()),
        opacity, duration);
}

TweenHandle SizeTo(Node& node, base::Vec2 size, double duration) {
    Node* n = &node;
    return Runner(node).To(
        Property([n] { return n->Size(); }, [n](base::Vec2 v) { n->SetSize(v); }, node.Ref()), size,
        duration);
}

TweenHandle PunchScale(Node& node, base::Vec2 punch, double duration, PunchOptions options) {
    // The punch is a vector on the scale itself, so its two axes can differ.
    return Runner(node).Punch(Scale(node), punch, duration, options);
}

TweenHandle PunchPosition(Node& node, base::Vec2 punch, double duration, PunchOptions options) {
    return Runner(node).Punch(LocalPosition(node), punch, duration, options);
}

TweenHandle ShakePosition(Node& node, double duration, float strength, ShakeOptions options) {
    // One strength serves both axes, while the punches take a vector.
    return Runner(node).Shake(LocalPosition(node), duration, base::Vec2{strength, strength},
                              options);
}

TweenHandle PathMove(Node& node, const std::vector<base::Vec2>& worldPoints, double duration,
                     PathOptions options) {
    // The points are in world space, so this uses the world property, unlike the punch and shake
    // of position, which work on the local one.
    return Runner(node).Path(WorldPosition(node), worldPoints, duration, options);
}

int KillTweens(Node& node, bool complete) {
    // Matching is by target, so a tween started directly on the runner with this node's Ref() is
    // stopped as well.
    return Runner(node).Kill(node.Ref(), complete);
}

bool IsTweening(Node& node) {
    return Runner(node).IsTweening(node.Ref());
}

}  // namespace engine
