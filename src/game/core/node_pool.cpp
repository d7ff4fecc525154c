/*
 * Lends out copies of a template and takes them back through two lists of weak references: copies
 * in use and a first-in, first-out queue of waiting ones. Get moves a copy from the queue, or a
 * freshly built one, to the active list, and Release moves it back, inactive and under the root.
 * As the scene can destroy a copy at any time, references are checked for life before their node
 * is used. The rules given at construction settle how fresh copies are prepared and how releases
 * behave.
 */
#include "game/core/node_pool.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/scene.h"

namespace Tolvo {

namespace {

// A copy that still exists and is not on its way out.
engine::Node* Alive(const engine::NodeRef& ref) {
    const auto node = ref.lock();
    // The lock ends on return, so the pointer keeps nothing alive: use it at once and store a
    // NodeRef instead.
    return node && !node->IsDestroyed() ? node.get() : nullptr;
}

bool Same(const engine::NodeRef& ref, const engine::Node& node) {
    return ref.lock().get() == &node;
}

}  // namespace

void NodePool::SetTemplate(engine::Node& original) {
    mTemplate = original.Ref();
}

void NodePool::SetTemplate(engine::Template original) {
    mTemplate = std::move(original);
}

bool NodePool::HasTemplate() const {
    if (const auto* node = std::get_if<engine::NodeRef>(&mTemplate)) {
        return Alive(*node) != nullptr;
    }
    if (const auto* qml = std::get_if<engine::Template>(&mTemplate)) {
        return qml->Valid();
    }
    // Neither kind was ever set, so the variant still holds its empty state.
    return false;
}

void NodePool::SetRoot(engine::Node* root) {
    mRoot = root ? root->Ref() : engine::NodeRef();
}

engine::Node* NodePool::Copy(engine::Node* parent) {
    if (const auto* ref = std::get_if<engine::NodeRef>(&mTemplate)) {
        engine::Node* original = Alive(*ref);
        return original ? original->GetScene().Clone(*original, parent) : nullptr;
    }
    if (const auto* qml = std::get_if<engine::Template>(&mTemplate); qml && qml->Valid()) {
        auto* scene = engine::Scene::Current();
        if (parent) {
            return qml->Instantiate(*parent);
        }
        // Without a parent, a declared component goes under the current scene's root; with no
        // scene either, there is no copy.
        return scene ? qml->Instantiate(scene->Root()) : nullptr;
    }
    return nullptr;
}

engine::Node* NodePool::CreateNew() {
    if (!HasTemplate()) {
        base::LogError("{}", mRules.missingTemplate);
        return nullptr;
    }
    // Preparation comes before activation, so a copy activated here is already set up.
    engine::Node* copy = Copy(Root());
    if (copy && mRules.prepareCopy) {
        mRules.prepareCopy(*copy);
    }
    if (copy && mRules.activateNewCopy) {
        copy->SetActive(true);
    }
    return copy;
}

void NodePool::Prewarm(int count) {
    for (int i = 0; i < count; ++i) {
        if (engine::Node* copy = CreateNew()) {
            // Waiting copies must be inactive, even where the rules activate new ones.
            copy->SetActive(false);
            mPools.push_back(copy->Ref());
        }
    }
}

engine::Node* NodePool::Get() {
    engine::Node* item = nullptr;
    if (!mPools.empty()) {
        item = Alive(mPools.front());
        // The front entry leaves the queue dead or alive. Only one is tried: with a destroyed A
        // before a live B, this call builds a new copy and B waits for the next.
        mPools.pop_front();
    }
    if (!item) {
        item = CreateNew();
    }
    if (!item) {
        return nullptr;
    }
    item->SetActive(true);
    mActives.push_back(item->Ref());
    return item;
}

bool NodePool::IsQueued(const engine::Node& item) const {
    return std::any_of(mPools.begin(), mPools.end(),
                       [&](const engine::NodeRef& ref) { return Same(ref, item); });
}

void NodePool::Release(engine::Node* item) {
    if (!item) {
        return;
    }
    const auto active = std::find_if(mActives.begin(), mActives.end(),
                                     [&](const engine::NodeRef& ref) { return Same(ref, *item); });
    if (active != mActives.end()) {
        mActives.erase(active);
    } else if (mRules.ignoreRepeatedRelease && IsQueued(*item)) {
        // Not handed out but already queued: a second release. Without this rule the copy would be
        // queued twice, so the owner must release it only once.
        return;
    }
    item->SetActive(false);
    if (engine::Node* root = Root()) {
        item->SetParent(*root, mRules.keepWorldPositionOnRelease);
    }
    mPools.push_back(item->Ref());
}

void NodePool::ReleaseAll() {
    if (mActives.empty()) {
        return;
    }
    // Release erases from mActives, so the loop walks a copy to keep its iterators valid.
    const auto actives = mActives;
    for (const auto& ref : actives) {
        Release(Alive(ref));
    }
    // Destroyed copies reach Release as null and are skipped there; this drops their leftover
    // references.
    mActives.clear();
}

std::vector<engine::Node*> NodePool::GetActiveItems() const {
    std::vector<engine::Node*> items;
    items.reserve(mActives.size());
    for (const auto& ref : mActives) {
        if (engine::Node* item = Alive(ref)) {
            items.push_back(item);
        }
    }
    return items;
}

void NodePool::Clear() {
    const auto destroy = [](const engine::NodeRef& ref) {
        if (engine::Node* item = Alive(ref)) {
            item->Destroy();
        }
    };
    std::for_each(mActives.begin(), mActives.end(), destroy);
    std::for_each(mPools.begin(), mPools.end(), destroy);
    mActives.clear();
    mPools.clear();
}

}  // namespace Tolvo
