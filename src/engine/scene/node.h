#pragma once
// A node is one scene object: a place in the hierarchy, an active flag of its own, a transform in
// game coordinates (y up, counter-clockwise degrees, pivot at the centre of its rectangle) and the
// components that give it behaviour. Each node draws through one item of the window; the y flip
// happens here and nowhere else.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

class QQuickItem;

namespace engine {

class Scene;
class NodeTransform;

using NodeRef = std::weak_ptr<Node>;

struct Rect {
    float xMin = 0;
    float yMin = 0;
    float width = 0;
    float height = 0;
    float xMax() const { return xMin + width; }
    float yMax() const { return yMin + height; }
    base::Vec2 Center() const { return {xMin + width / 2, yMin + height / 2}; }
    bool Contains(base::Vec2 p) const {
        return p.x >= xMin && p.x <= xMax() && p.y >= yMin && p.y <= yMax();
    }
};

class Node : public std::enable_shared_from_this<Node> {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    Scene& GetScene() const { return *mScene; }
    NodeRef Ref() { return weak_from_this(); }
    const std::string& Name() const { return mName; }
    void SetName(std::string name);

    // Hierarchy. Children are in sibling order: later siblings draw above earlier ones.
    Node* Parent() const { return mParent; }
    const std::vector<std::shared_ptr<Node>>& Children() const { return mChildren; }
    std::size_t ChildCount() const { return mChildren.size(); }
    Node* Child(std::size_t index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void SetParent(Node& parent, bool keepWorldPosition = false);
    // A direct child by name, or a path of names separated by '/'.
    Node* Find(std::string_view path) const;
    // Depth first through the whole subtree, this node excluded.
    Node* FindRecursive(std::string_view name) const;
    bool IsChildOf(const Node& ancestor) const;

    // Activity: a node is active in the hierarchy when it and all its parents are active.
    bool ActiveSelf() const { return mActiveSelf; }
    bool ActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    // Transform relative to the place its layout gives it.
    base::Vec2 LocalPosition() const { return mPosition; }
    void SetLocalPosition(base::Vec2 position);
    base::Vec2 LocalScale() const { return mScale; }
    void SetLocalScale(base::Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    float LocalRotation() const { return mRotation; }
    void SetLocalRotation(float degrees);
    // Position of the pivot in the scene's coordinates (the design canvas, origin bottom left).
    base::Vec2 WorldPosition() const;
    void SetWorldPosition(base::Vec2 position);
    // The up direction of the node in scene coordinates.
    base::Vec2 Up() const;

    // Opacity of the node and everything under it.
    float Opacity() const;
    void SetOpacity(float opacity);
    // Whether the node and its subtree take pointer input.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    // The layout rectangle, in local coordinates around the pivot.
    base::Vec2 Size() const;
    void SetSize(base::Vec2 size);
    Rect LocalRect() const;

    // Conversions between scene coordinates (y up) and this node's local coordinates.
    base::Vec2 SceneToLocal(base::Vec2 scenePoint) const;
    base::Vec2 LocalToScene(base::Vec2 localPoint) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AddComponentImpl(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : mComponents) {
            if (auto* typed = dynamic_cast<T*>(component.get());
                typed && !component->IsDestroyed()) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (auto* existing = GetComponent<T>()) {
            return *existing;
        }
        return AddComponent<T>();
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* node = this; node; node = node->mParent) {
            if (auto* found = node->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : mChildren) {
            if (auto* found = child->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !mActiveInHierarchy) {
            return;
        }
        for (const auto& component : mComponents) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                out.push_back(typed);
            }
        }
        for (const auto& child : mChildren) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return mComponents; }

    // Removes the node and its subtree at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return mDestroyRequested; }
    void DestroyChildren();

    // The item that draws the node; engine code only.
    QQuickItem* Item() const;
    // The template this node was made from, or empty.
    const std::string& TemplateName() const { return mTemplate; }

private:
    friend class Scene;
    friend class Component;
    struct Private {};

public:
    Node(Private, Scene& scene, QQuickItem* item, std::string name);

private:
    void AddComponentImpl(std::shared_ptr<Component> component);
    void AttachChild(std::shared_ptr<Node> child, int index);
    std::shared_ptr<Node> DetachChild(Node& child);
    void UpdateActiveInHierarchy(bool parentActive);
    void ApplyTransform();
    void CollectSubtree(std::vector<Node*>& out);

    Scene* mScene;
    std::string mName;
    std::string mTemplate;
    Node* mParent = nullptr;
    std::vector<std::shared_ptr<Node>> mChildren;
    std::vector<std::shared_ptr<Component>> mComponents;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mDestroyRequested = false;
    base::Vec2 mPosition{};
    base::Vec2 mScale{1, 1};
    float mRotation = 0;
    struct ItemLink;
    std::unique_ptr<ItemLink> mItem;
};

}  // namespace engine
