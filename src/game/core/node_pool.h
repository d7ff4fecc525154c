#pragma once
// Copies of one template, handed out and taken back so that screens and effects reuse scene
// objects instead of building them anew. The template is a node of the scene (copied with
// Scene::Clone) or a QML component declared in a view's template. Copies are held weakly: one
// destroyed elsewhere is simply replaced. The two pools of the game differ only in a few rules,
// which their constructors choose.

#include <deque>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/view.h"

namespace Tolvo {

class NodePool {
public:
    void SetTemplate(engine::Node& original);
    void SetTemplate(engine::Template original);
    bool HasTemplate() const;
    // Where copies are made and where released copies return; the scene's root when unset.
    void SetRoot(engine::Node* root);
    engine::Node* Root() const { return mRoot.lock().get(); }

    // The inactive copies waiting to be reused, oldest first.
    const std::deque<engine::NodeRef>& Repo() const { return mPools; }

    void Prewarm(int count);
    // A fresh copy under the root; nullptr (and an error in the log) without a template.
    engine::Node* CreateNew();
    // The oldest waiting copy, or a new one; active, and counted as handed out.
    engine::Node* Get();
    void Release(engine::Node* item);
    void ReleaseAll();
    // The copies handed out and not yet released, in the order they were handed out.
    std::vector<engine::Node*> GetActiveItems() const;
    // Destroys every copy, handed out or waiting.
    void Clear();

protected:
    struct Rules {
        std::string_view missingTemplate;  // the error logged by CreateNew
        bool activateNewCopy = false;
        bool keepWorldPositionOnRelease = false;
        bool ignoreRepeatedRelease = false;
        // Readies each fresh copy before it is handed out; none when null.
        void (*prepareCopy)(engine::Node& copy) = nullptr;
    };
    explicit NodePool(Rules rules) : mRules(rules) {}

private:
    engine::Node* Copy(engine::Node* parent);
    bool IsQueued(const engine::Node& item) const;

    Rules mRules;
    std::variant<std::monostate, engine::NodeRef, engine::Template> mTemplate;
    engine::NodeRef mRoot;
    std::deque<engine::NodeRef> mPools;
    std::vector<engine::NodeRef> mActives;
};

}  // namespace Tolvo
