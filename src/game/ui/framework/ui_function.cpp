/*
 * Starts the tweens that screens run on their nodes, and maps positions between the world, the
 * scene and a node's parent. The fade and scale functions ignore a null target, stop what runs on
 * the node, set a known start value and tween from there. Stopping works per node and not per
 * property, so a fade and a scale started on one node end each other. The overlap and sorting
 * helpers both compare positions through AnchoredPosition.
 */
#include "game/ui/framework/ui_function.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/ui/framework/ui_item_pool.h"

namespace Tolvo::UIFunction {

namespace {

constexpr float kPunchInAmount = 0.1f;
constexpr double kPunchInDuration = 0.5;
constexpr engine::PunchOptions kPunch{.vibrato = 10, .elasticity = 1};

}  // namespace

void FadeIn(engine::CanvasGroup* group, float duration, engine::Easing ease) {
    if (!group) {
        return;
    }
    engine::Node& node = group->GetNode();
    group->SetAlpha(0);
    engine::KillTweens(node);
    engine::FadeTo(node, 1.f, duration).SetEase(std::move(ease));
}

void GrowIn(engine::Node* rect, float duration, float initialScale, engine::Easing ease) {
    if (!rect) {
        return;
    }
    engine::KillTweens(*rect);
    rect->SetLocalScale(initialScale);
    engine::ScaleTo(*rect, 1.f, duration).SetEase(std::move(ease));
}

void PunchIn(engine::Node* rect) {
    if (!rect) {
        return;
    }
    engine::KillTweens(*rect);
    // A punch cut off midway leaves the scale off its rest value; without this reset a next one
    // begun at, say, 1.06 would swing round 1.06 and the size would drift.
    rect->SetLocalScale(1.f);
    engine::PunchScale(*rect, {kPunchInAmount, kPunchInAmount}, kPunchInDuration, kPunch);
}

void PunchText(engine::Label* text, float amount, float duration) {
    if (!text) {
        return;
    }
    engine::Node& node = text->GetNode();
    engine::KillTweens(node);
    node.SetLocalScale(1.f);
    engine::PunchScale(node, {amount, amount}, duration, kPunch);
}

engine::TweenHandle DoBreathLoop(engine::Node* node, float scaleMultiplier, float duration) {
    if (!node) {
        return {};
    }
    engine::KillTweens(*node);
    node->SetLocalScale(1.f);
    // Each loop is one way, so with a duration of 0.8 s a breath out and back takes 1.6 s.
    return engine::ScaleTo(*node, scaleMultiplier, duration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::TweenHandle DoTextAnimation(engine::Label* text, float from, float to, float duration,
                                    std::function<void()> callback) {
    // Without a label the callback does not run either.
    if (!text) {
        return {};
    }
    engine::Node& node = text->GetNode();
    engine::KillTweens(node);
    const std::weak_ptr<engine::Label> weak = text->WeakAs<engine::Label>();
    return node.GetScene()
        .Tweens()
        .Value<float>(from, to, duration,
                      [weak](const float& value) {
                          if (const auto label = weak.lock()) {
                              // Halves go to the even number in the default rounding mode: 2.5
                              // shows 2 and 3.5 shows 4. Passing through an integer also turns
                              // -0.0, the rounding of -0.4, into plain 0.
                              const auto whole = static_cast<std::int64_t>(std::nearbyint(value));
                              label->SetText(base::FormatFixed(static_cast<double>(whole), 0));
                          }
                      })
        .SetTarget(node.Ref())
        .OnComplete([weak, to, callback = std::move(callback)] {
            if (const auto label = weak.lock()) {
                label->SetText(base::FormatCustom(static_cast<double>(to), "0"));
            }
            // Kept outside the label check, so the caller is still told if the tween completes
            // after the label has gone.
            if (callback) {
                callback();
            }
        });
}

void FlushAndKillTweens(UIItemPool* pool) {
    if (!pool) {
        return;
    }
    // The tweens are stopped first, because after ReleaseAll the pool would no longer list these
    // items as active.
    for (engine::Node* item : pool->GetActiveItems()) {
        engine::KillTweens(*item);
        std::vector<engine::CanvasGroup*> groups;
        item->GetComponentsInChildren(groups, true);
        for (engine::CanvasGroup* group : groups) {
            engine::KillTweens(group->GetNode());
        }
    }
    pool->ReleaseAll();
}

void ConvertWposToUIPos(engine::Node* ui, base::Vec2 wpos) {
    if (!ui) {
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        base::LogWarning("[UIFunction] ConvertWposToUIPos: no main camera");
        return;
    }
    if (!ui->Parent()) {
        base::LogWarning("[UIFunction] ConvertWposToUIPos: '{}' has no parent rectangle",
                         ui->Name());
        return;
    }
    ui->SetWorldPosition(camera->WorldToScene(wpos));
}

// Zero is also a real world point, so a caller that must tell failure apart has to check the node
// and the camera itself.
base::Vec2 ConvertUIPosToWpos(engine::Node* ui) {
    if (!ui) {
        return {};
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        base::LogWarning("[UIFunction] ConvertUIPosToWpos: no main camera");
        return {};
    }
    return camera->SceneToWorld(ui->WorldPosition());
}

base::Vec2 AnchoredPosition(const engine::Node& node) {
    const engine::Node* parent = node.Parent();
    return parent ? parent->SceneToLocal(node.WorldPosition()) : node.WorldPosition();
}

// Each position is in its own parent's coordinates, so the test has meaning only for rectangles
// whose parents share one space. With left edges at 0 and 10 and widths of 10, 10 < 0 + 10 fails
// and there is no overlap.
bool IsRectOverlap(const engine::Node& rect1, const engine::Node& rect2) {
    const base::Vec2 a = AnchoredPosition(rect1);
    const base::Vec2 b = AnchoredPosition(rect2);
    const base::Vec2 sizeA = rect1.Size();
    const base::Vec2 sizeB = rect2.Size();
    const bool overlapX = a.x < b.x + sizeB.x && b.x < a.x + sizeA.x;
    const bool overlapY = a.y < b.y + sizeB.y && b.y < a.y + sizeA.y;
    return overlapX && overlapY;
}

void SortSiblingByAnchorPosY(engine::Node* parent) {
    if (!parent) {
        return;
    }
    // The order is worked out on a copy, since SetSiblingIndex changes the list being read.
    std::vector<engine::Node*> children;
    for (const auto& child : parent->Children()) {
        children.push_back(child.get());
    }
    std::stable_sort(children.begin(), children.end(), [](engine::Node* a, engine::Node* b) {
        return AnchoredPosition(*a).y > AnchoredPosition(*b).y;
    });
    // Filling from index 0 upwards leaves the children already placed where they are. Heights 10,
    // 30, 30 end as 30, 30, 10, the equal two in their old order.
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->SetSiblingIndex(static_cast<int>(i));
    }
}

}  // namespace Tolvo::UIFunction
