#include "game/ui/alerts/alert_node.h"

#include <algorithm>

namespace Tolvo {

void AlertNode::AddCallback(const AlertCallback& callback) {
    if (std::find(mOnCountChange.begin(), mOnCountChange.end(), callback) == mOnCountChange.end()) {
        mOnCountChange.push_back(callback);
    }
}

void AlertNode::RemoveCallback(const AlertCallback& callback) {
    std::erase(mOnCountChange, callback);
}

void AlertNode::Refresh() {
    if (!IsDirty) {
        return;
    }
    // A callback may rebuild the tree; this node and its children stay alive until the pass ends.
    const auto self = shared_from_this();
    const auto children = Children;
    for (const auto& child : children) {
        child->Refresh();
    }
    const int oldTotal = TotalCount();
    SelfCount = CountCalculator ? CountCalculator() : 0;
    ChildrenCount = 0;
    for (const auto& child : Children) {
        ChildrenCount += child->TotalCount();
    }
    const int total = TotalCount();
    if (total != oldTotal) {
        Notify(total);
        if (Parent) {
            Parent->MarkDirty();
        }
    }
    CleanDirty();
}

void AlertNode::Notify(int total) {
    // Callbacks bind and unbind while they run: call the list as it stood.
    const auto callbacks = mOnCountChange;
    for (const auto& callback : callbacks) {
        callback(total);
    }
}

}  // namespace Tolvo
