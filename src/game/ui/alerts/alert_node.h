#pragma once
// One badge of the tree: its own count, the children's sum at its last refresh, and the
// callbacks told when that total changes. A node is known by its full dotted path.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/event_listener.h"

namespace Tolvo {

using AlertChecker = std::function<int()>;
using AlertCallback = Listener<int>;

class AlertNode : public std::enable_shared_from_this<AlertNode> {
public:
    AlertNode(std::string path, AlertNode* parent) : Path(std::move(path)), Parent(parent) {}

    const std::string Path;
    AlertNode* const Parent;  // null for the root; parents outlive their children
    std::vector<std::shared_ptr<AlertNode>> Children;
    bool IsDirty = false;
    int SelfCount = 0;
    int ChildrenCount = 0;
    AlertChecker CountCalculator;

    int TotalCount() const { return SelfCount + ChildrenCount; }
    std::size_t ListenerCount() const { return mOnCountChange.size(); }

    // Adds the callback unless an equal one is bound; removes an equal one.
    void AddCallback(const AlertCallback& callback);
    void RemoveCallback(const AlertCallback& callback);

    // Recomputes the dirty part of this subtree, children first; a changed total tells the
    // callbacks and marks the parent.
    void Refresh();
    void MarkDirty() { IsDirty = true; }
    void CleanDirty() { IsDirty = false; }

private:
    void Notify(int total);

    std::vector<AlertCallback> mOnCountChange;
};

}  // namespace Tolvo
