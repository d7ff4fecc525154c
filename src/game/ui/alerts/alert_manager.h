#pragma once
// The badge tree of the scene. Marks only raise flags; once a second, when anything was marked,
// one pass recomputes the marked paths and their ancestors, so a count function runs at most
// once a second. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/scene_singleton.h"
#include "game/ui/alerts/alert_node.h"

namespace Tolvo {

class AlertManager : public SceneSingleton<AlertManager> {
public:
    static constexpr float UPDATE_INTERVAL = 1.0f;

    // Discards every node, with its callbacks, and builds the fixed paths afresh.
    void Init();
    // Sets the node's count function, replacing an earlier one, and marks it dirty.
    void Register(std::string_view path, AlertChecker calculator);
    // Marks the node and its ancestors; an unknown path is ignored.
    void SetDirty(std::string_view path);
    // Binds once and tells the callback the current total at once; a null callback is ignored.
    void Bind(std::string_view path, const AlertCallback& callback);
    void Unbind(std::string_view path, const AlertCallback& callback);

    AlertNode& GetOrCreateNode(std::string_view path);
    // The node of a path, or null when none was made.
    AlertNode* FindNode(std::string_view path) const;
    AlertNode& Root() { return *mRoot; }

    // The frame loop's step: refreshes at most once per interval.
    void OnUpdate(float dt);
    // Refreshes the tree at once.
    void ProcessDirtyNodes();
    void RegisterStaticDefinitions();

protected:
    void OnCreate() override;

private:
    void Reset();

    std::map<std::string, std::shared_ptr<AlertNode>, std::less<>> mNodeMap;
    std::shared_ptr<AlertNode> mRoot;
    bool mIsGlobalDirty = false;
    float mDirtyCheckTimer = 0;
};

}  // namespace Tolvo
