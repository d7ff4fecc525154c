#pragma once
// Recycling lists for long data: a fixed handful of items (visibleCount + 2) is moved and
// re-bound as the list scrolls, and touched only when the first visible index changes. They sit
// on a kit LoopList; the item template is a scene object the screen hands over.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"

namespace Tolvo {

// What both directions share; the direction decides the axis.
class UILoopScrollerBase : public engine::Component {
public:
    using UpdateItem = std::function<void(int dataIndex, engine::Node& item)>;

    engine::Node* itemTemplate = nullptr;
    float spacing = 10;
    int visibleCount = 8;

    // One-time set-up; later calls do nothing.
    void Init(UpdateItem onUpdateItem);
    void SetDataCount(int count);
    void Refresh();

    // How far the content is scrolled along the axis; ScrollTo keeps it within the content.
    float ScrollPosition() const;
    void ScrollTo(float offset);

    int DataCount() const { return mDataCount; }
    const std::vector<engine::Node*>& ActiveItems() const { return mActiveItems; }
    engine::Node* Content() const { return mContent; }

protected:
    explicit UILoopScrollerBase(bool horizontal, float itemSize);

    // Along the list's axis: the item length, the leading and trailing padding.
    float mItemSize;
    float mLeadPadding = 0;
    float mTrailPadding = 0;

    void OnCreate() override;
    float ViewportLength() const;
    float ContentLength() const;
    void ForceRebind() { mLastStartIndex = -1; }

private:
    void PlaceItem(engine::Node& item, int dataIndex) const;
    void OnDrag(const engine::PointerEvent& event);

    bool mHorizontal;
    engine::Node* mContent = nullptr;
    std::vector<engine::Node*> mActiveItems;
    UpdateItem mOnUpdateItem;
    int mDataCount = 0;
    int mLastStartIndex = -1;
    bool mInited = false;
};

// The vertical list: items hang from the top, centred across.
class UILoopScroller : public UILoopScrollerBase {
public:
    UILoopScroller() : UILoopScrollerBase(false, 120) {}
    float& itemHeight = mItemSize;
    float& topPadding = mLeadPadding;
    float& bottomPadding = mTrailPadding;
};

// The horizontal list: items start at the left, centred down; it can centre an item.
class UIHorizontalLoopScroller : public UILoopScrollerBase {
public:
    UIHorizontalLoopScroller() : UILoopScrollerBase(true, 120) {}
    float& itemWidth = mItemSize;
    float& leftPadding = mLeadPadding;
    float& rightPadding = mTrailPadding;

    // Scrolls so that the item is centred, as far as the content allows.
    void JumpToIndex(int index, bool animate, float duration);
    // The item nearest the viewport's centre; -1 without data.
    int CentredIndex() const;
};

}  // namespace Tolvo
