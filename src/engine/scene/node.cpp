/*
 * Keeps the node tree, its activity and its transforms in step with the Qt Quick items that draw
 * it. Parents own their children through shared pointers, and structural changes go through
 * AttachChild and DetachChild, after which activity spreads down the tree and triggers component
 * hooks. Positions are kept relative to the layout with y up; conversions to and from the scene
 * pass through the item and canvas, where y points down. Many methods accept a node without an
 * item and then fall back to plain values. Destruction is only requested here and queued with the
 * scene.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/node_item.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// Centre of an item's layout box in its parent item's coordinates, before the node's transform.
QPointF LayoutCentre(const QQuickItem& item) {
    return {item.x() + item.width() / 2, item.y() + item.height() / 2};
}

}  // namespace

Node::Node(Private, Scene& scene, QQuickItem* item, std::string name)
    : mScene(&scene), mName(std::move(name)), mItem(std::make_unique<ItemLink>()) {
    mItem->item = item;
    mActiveSelf = item ? item->isVisible() : true;
}

Node::~Node() {
    // Only an owned item is deleted, and only while the link still points to one.
    if (mItem && mItem->owned && mItem->item) {
        delete mItem->item.data();
    }
}

QQuickItem* Node::Item() const {
    return mItem->item.data();
}

void Node::SetName(std::string name) {
    mName = std::move(name);
    if (auto* item = Item()) {
        item->setObjectName(QString::fromStdString(mName));
    }
}

Node* Node::Child(std::size_t index) const {
    return index < mChildren.size() ? mChildren[index].get() : nullptr;
}

// A node without a parent answers 0, the same as a first child.
int Node::SiblingIndex() const {
    if (!mParent) {
        return 0;
    }
    const auto& siblings = mParent->mChildren;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!mParent) {
        return;
    }
    auto& siblings = mParent->mChildren;
    const int count = static_cast<int>(siblings.size());
    // With four siblings, 9 becomes 3 and -2 becomes 0.
    index = std::clamp(index, 0, count - 1);
    const int current = SiblingIndex();
    if (index == current) {
        return;
    }
    auto self = siblings[static_cast<std::size_t>(current)];
    // The index counts places after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, self);
    // Stacking order of the items follows the sibling order.
    auto* item = Item();
    if (!item) {
        return;
    }
    // One neighbour is enough to place the item: it goes just below the next sibling, or above the
    // previous one when it is now last.
    if (index + 1 < count) {
        if (auto* next = siblings[static_cast<std::size_t>(index) + 1]->Item()) {
            item->stackBefore(next);
        }
    } else if (index > 0) {
        if (auto* previous = siblings[static_cast<std::size_t>(index) - 1]->Item()) {
            item->stackAfter(previous);
        }
    }
}

void Node::SetAsLastSibling() {
    if (mParent) {
        SetSiblingIndex(static_cast<int>(mParent->mChildren.size()) - 1);
    }
}

void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    // Refusing the node itself and its own descendants keeps the tree free of cycles.
    if (&parent == mParent || &parent == this || parent.IsChildOf(*this)) {
        return;
    }
    // Read before the move, since the new parent changes what the local position means.
    const base::Vec2 world = WorldPosition();
    // This reference keeps the node alive between leaving the old parent's list and entering the
    // new one.
    std::shared_ptr<Node> self = mParent ? mParent->DetachChild(*this) : shared_from_this();
    parent.AttachChild(std::move(self), -1);
    if (keepWorldPosition) {
        SetWorldPosition(world);
    }
}

void Node::AttachChild(std::shared_ptr<Node> child, int index) {
    child->mParent = this;
    if (auto* item = child->Item()) {
        // The item parent decides where the item is drawn, the QObject parent who deletes it; both
        // follow the new node.
        item->setParentItem(Item());
        item->setParent(Item());
    }
    if (index < 0 || index >= static_cast<int>(mChildren.size())) {
        mChildren.push_back(child);
    } else {
        mChildren.insert(mChildren.begin() + index, child);
        child->SetSiblingIndex(index);
    }
    // Component hooks may run here, so the child is already linked and listed by now.
    child->UpdateActiveInHierarchy(mActiveInHierarchy);
}

std::shared_ptr<Node> Node::DetachChild(Node& child) {
    auto it = std::find_if(mChildren.begin(), mChildren.end(),
                           [&](const auto& held) { return held.get() == &child; });
    if (it == mChildren.end()) {
        return nullptr;
    }
    // Copied before the erase, which could otherwise drop the last reference. The child's item and
    // active state stay as they were until AttachChild updates them.
    auto held = *it;
    mChildren.erase(it);
    child.mParent = nullptr;
    return held;
}

Node* Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : mChildren) {
        // Names may repeat: for "a/b", when the first "a" has no "b", the search goes on to the
        // next "a". Nodes waiting for destruction are passed over.
        if (child->mName == head && !child->mDestroyRequested) {
            if (slash == std::string_view::npos) {
                return child.get();
            }
            if (auto* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

Node* Node::FindRecursive(std::string_view name) const {
    // Direct children are tried first, so a direct match wins over a deeper one under an earlier
    // sibling.
    if (auto* direct = Find(name)) {
        return direct;
    }
    for (const auto& child : mChildren) {
        if (auto* found = child->FindRecursive(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = mParent; node; node = node->mParent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

void Node::SetActive(bool active) {
    if (auto* item = Item()) {
        // Done before the early return, so the item's visibility is written even when the flag
        // does not change.
        item->setVisible(active);
    }
    if (mActiveSelf == active) {
        return;
    }
    mActiveSelf = active;
    // A node not yet in the tree stays inactive until it joins; only the root stands alone.
    const bool parentActive = mParent ? mParent->mActiveInHierarchy : this == &mScene->Root();
    UpdateActiveInHierarchy(parentActive);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && mActiveSelf;
    // An unchanged state ends the walk: below a node that is itself switched off, a parent's
    // change goes no further.
    if (active == mActiveInHierarchy) {
        return;
    }
    mActiveInHierarchy = active;
    // Hooks may change the hierarchy; walk copies.
    if (active) {
        const auto components = mComponents;
        for (const auto& component : components) {
            // An earlier component's hook may have switched the node off, and then the remaining
            // ones must not be entered.
            if (mActiveInHierarchy) {
                component->EnterActive();
            }
        }
        const auto children = mChildren;
        for (const auto& child : children) {
            // A hook may have moved the child elsewhere, in which case its new parent has already
            // set its state.
            if (child->mParent == this) {
                child->UpdateActiveInHierarchy(mActiveInHierarchy);
            }
        }
    } else {
        // The reverse of activation: children leave before this node's own components do.
        const auto children = mChildren;
        for (const auto& child : children) {
            if (child->mParent == this) {
                child->UpdateActiveInHierarchy(false);
            }
        }
        const auto components = mComponents;
        for (const auto& component : components) {
            component->LeaveActive();
        }
    }
}

void Node::ApplyTransform() {
    auto* item = Item();
    if (!item) {
        return;
    }
    const bool identity = mPosition == base::Vec2{} && mScale == base::Vec2{1, 1} && mRotation == 0;
    if (!mItem->transform) {
        // A node that was never moved, scaled or turned needs no transform object. Once made, it
        // stays and is set back to identity when needed.
        if (identity) {
            return;
        }
        auto* transform = new NodeTransform(item);
        transform->appendToItem(item);
        // The pivot is the item's centre, so a size change shifts it and the transform must be
        // refreshed. The transform is the context object, so the connection ends with it.
        QObject::connect(item, &QQuickItem::widthChanged, transform,
                         [transform] { transform->Refresh(); });
        QObject::connect(item, &QQuickItem::heightChanged, transform,
                         [transform] { transform->Refresh(); });
        mItem->transform = transform;
    }
    mItem->transform->Set(mPosition, mScale, mRotation);
}

void Node::SetLocalPosition(base::Vec2 position) {
    mPosition = position;
    ApplyTransform();
}

void Node::SetLocalScale(base::Vec2 scale) {
    mScale = scale;
    ApplyTransform();
}

void Node::SetLocalRotation(float degrees) {
    mRotation = degrees;
    ApplyTransform();
}

base::Vec2 Node::LocalToScene(base::Vec2 local) const {
    auto* item = Item();
    auto* canvas = mScene->CanvasItem();
    if (!item || !canvas) {
        return local;
    }
    // Local points count from the centre with y up, item points from the top left with y down: in
    // a 200 by 100 item, local (10, 20) is item point (110, 30).
    const QPointF inItem(item->width() / 2 + local.x, item->height() / 2 - local.y);
    const QPointF inCanvas = item->mapToItem(canvas, inItem);
    // The second flip counts from the canvas bottom: on a canvas 720 high, canvas y 100 is scene y
    // 620.
    return {static_cast<float>(inCanvas.x()),
            mScene->DesignSize().y - static_cast<float>(inCanvas.y())};
}

base::Vec2 Node::SceneToLocal(base::Vec2 scenePoint) const {
    auto* item = Item();
    auto* canvas = mScene->CanvasItem();
    if (!item || !canvas) {
        return scenePoint;
    }
    const QPointF inCanvas(scenePoint.x, mScene->DesignSize().y - scenePoint.y);
    const QPointF inItem = item->mapFromItem(canvas, inCanvas);
    return {static_cast<float>(inItem.x() - item->width() / 2),
            static_cast<float>(item->height() / 2 - inItem.y())};
}

base::Vec2 Node::WorldPosition() const {
    return LocalToScene({0, 0});
}

void Node::SetWorldPosition(base::Vec2 position) {
    auto* item = Item();
    auto* canvas = mScene->CanvasItem();
    auto* parentItem = item ? item->parentItem() : nullptr;
    // Without an item, a canvas or a parent item nothing can be mapped, so the scene position is
    // taken as the local one.
    if (!item || !canvas || !parentItem) {
        SetLocalPosition(position);
        return;
    }
    const QPointF inCanvas(position.x, mScene->DesignSize().y - position.y);
    const QPointF inParent = parentItem->mapFromItem(canvas, inCanvas);
    // The local position is the distance from the layout centre. For a 200 by 100 item at (100,
    // 100) that centre is (200, 150), so a target of (300, 200) in the parent gives (100, -50).
    const QPointF offset = inParent - LayoutCentre(*item);
    SetLocalPosition({static_cast<float>(offset.x()), static_cast<float>(-offset.y())});
}

base::Vec2 Node::Up() const {
    const base::Vec2 origin = LocalToScene({0, 0});
    // Subtracting the origin removes the position, and normalizing removes the scale of the node
    // and its parents.
    return (LocalToScene({0, 1}) - origin).Normalized();
}

float Node::Opacity() const {
    auto* item = Item();
    return item ? static_cast<float>(item->opacity()) : 1.f;
}

void Node::SetOpacity(float opacity) {
    if (auto* item = Item()) {
        item->setOpacity(std::clamp(opacity, 0.f, 1.f));
    }
}

bool Node::Interactable() const {
    auto* item = Item();
    return item ? item->isEnabled() : true;
}

void Node::SetInteractable(bool interactable) {
    if (auto* item = Item()) {
        item->setEnabled(interactable);
    }
}

base::Vec2 Node::Size() const {
    auto* item = Item();
    return item ? base::Vec2{static_cast<float>(item->width()), static_cast<float>(item->height())}
                : base::Vec2{};
}

void Node::SetSize(base::Vec2 size) {
    if (auto* item = Item()) {
        item->setSize({size.x, size.y});
    }
}

Rect Node::LocalRect() const {
    const base::Vec2 size = Size();
    // The pivot is the centre, so a size of 200 by 100 gives a rectangle starting at (-100, -50).
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

void Node::AddComponentImpl(std::shared_ptr<Component> component) {
    // Attaching comes first because the hooks need the node and the routine host. On an inactive
    // node the hooks wait until it becomes active.
    component->Attach(*this);
    mComponents.push_back(component);
    mScene->RegisterComponent(component);
    if (mActiveInHierarchy) {
        component->EnterActive();
    }
}

void Node::Destroy() {
    // Repeated calls queue the node just once.
    if (mDestroyRequested) {
        return;
    }
    mDestroyRequested = true;
    mScene->QueueDestroy(*this);
}

void Node::DestroyChildren() {
    // Requests go from the last child to the first; the list itself does not change here.
    for (auto it = mChildren.rbegin(); it != mChildren.rend(); ++it) {
        (*it)->Destroy();
    }
}

void Node::CollectSubtree(std::vector<Node*>& out) {
    // Children come before their parent: for A holding B and D, with C under B, the order is C, B,
    // D, A.
    for (const auto& child : mChildren) {
        child->CollectSubtree(out);
    }
    out.push_back(this);
}

}  // namespace engine
