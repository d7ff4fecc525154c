/*
 * Shows a long list with a small pool of cloned items. Init makes the pool, SetDataCount sizes the
 * content for all rows, and each scroll moves the content and calls Refresh, which works out the
 * first visible row and rebinds the pool when that row has changed. The scroll offset is not
 * stored: it is read back from the content's layout place, so dragging, jumping and tweening all
 * go through ScrollTo.
 */
#include "game/ui/widgets/ui_loop_scroller.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/item_layout.h"

namespace Tolvo {

UILoopScrollerBase::UILoopScrollerBase(bool horizontal, float itemSize)
    : mItemSize(itemSize), mHorizontal(horizontal) {}

void UILoopScrollerBase::OnCreate() {
    Listen(GetNode().GetOrAddComponent<engine::PointerTarget>().onDrag,
           &UILoopScrollerBase::OnDrag);
}

// Scene y points up: a finger moving up pulls later rows into view.
void UILoopScrollerBase::OnDrag(const engine::PointerEvent& event) {
    if (mContent) {
        // A horizontal drag counts the other way: a finger moving 30 to the left raises the offset
        // by 30.
        ScrollTo(ScrollPosition() + (mHorizontal ? -event.delta.x : event.delta.y));
    }
}

void UILoopScrollerBase::Init(UpdateItem onUpdateItem) {
    // A second call is ignored, its callback included.
    if (mInited) {
        return;
    }
    mInited = true;
    mOnUpdateItem = std::move(onUpdateItem);
    // The view keeps its content inside an item of its own, so it is found by name.
    mContent = GetNode().FindRecursive("content");
    if (!mContent) {
        base::LogError("[UI] loop list '{}' has no content", GetNode().Name());
        return;
    }
    if (!itemTemplate) {
        base::LogError("[UI] loop list '{}' has no item template", GetNode().Name());
        return;
    }
    if (mHorizontal) {
        ScrollTo(0);
    }
    // Two spare items cover the rows cut off at the edges while scrolling: 5 visible rows need a
    // pool of 7.
    const int count = std::max(visibleCount, 0) + 2;
    for (int i = 0; i < count; ++i) {
        engine::Node* item = GetScene().Clone(*itemTemplate, mContent);
        if (!item) {
            continue;
        }
        item->SetActive(false);
        mActiveItems.push_back(item);
    }
}

void UILoopScrollerBase::SetDataCount(int count) {
    mDataCount = std::max(count, 0);
    if (mContent) {
        const float n = static_cast<float>(mDataCount);
        // There is one gap fewer than there are rows, and none for an empty list: 10 rows of 100
        // with spacing 10 take 1000 + 90, plus the paddings.
        const float gaps = mDataCount > 0 ? spacing * (n - 1) : 0.f;
        const float length = mLeadPadding + mTrailPadding + mItemSize * n + gaps;
        const base::Vec2 size = mContent->Size();
        mContent->SetSize(mHorizontal ? base::Vec2{length, size.y} : base::Vec2{size.x, length});
    }
    // No valid start is -1, so the Refresh below rebinds all items even if the first row stays the
    // same.
    mLastStartIndex = -1;
    Refresh();
}

void UILoopScrollerBase::Refresh() {
    if (mDataCount <= 0 || mActiveItems.empty()) {
        for (engine::Node* item : mActiveItems) {
            item->SetActive(false);
        }
        return;
    }
    const float offset = std::max(ScrollPosition() - mLeadPadding, 0.f);
    // With lead padding 20, items of 100 and spacing 10, a scroll of 250 gives 230 / 110, so row 2
    // comes first. The clamp then keeps the last page full: 20 rows with 5 visible never start
    // beyond row 15.
    const int first = static_cast<int>(std::floor(offset / (mItemSize + spacing)));
    const int start = std::clamp(first, 0, std::max(mDataCount - visibleCount, 0));
    if (start == mLastStartIndex) {
        return;
    }
    mLastStartIndex = start;
    for (std::size_t i = 0; i < mActiveItems.size(); ++i) {
        engine::Node& item = *mActiveItems[i];
        // Slot i shows row start + i. From start 15 of 20 rows, a pool of 7 reaches rows 20 and
        // 21, which do not exist, so those two slots are hidden.
        const int dataIndex = start + static_cast<int>(i);
        if (dataIndex >= mDataCount) {
            item.SetActive(false);
            continue;
        }
        item.SetActive(true);
        PlaceItem(item, dataIndex);
        if (mOnUpdateItem) {
            mOnUpdateItem(dataIndex, item);
        }
    }
}

void UILoopScrollerBase::PlaceItem(engine::Node& item, int dataIndex) const {
    if (!mContent) {
        return;
    }
    // The place follows from the row index alone, so an item can be reused for any row: with
    // padding 20 and a pitch of 110, row 3 lies at 350. Across the scroll axis the item is
    // centred.
    const float along = mLeadPadding + (mItemSize + spacing) * static_cast<float>(dataIndex);
    const base::Vec2 room = mContent->Size();
    const base::Vec2 size = item.Size();
    if (mHorizontal) {
        engine::SetLayoutPlace(item, {along, (room.y - size.y) / 2});
    } else {
        engine::SetLayoutPlace(item, {(room.x - size.x) / 2, along});
    }
}

float UILoopScrollerBase::ScrollPosition() const {
    if (!mContent) {
        return 0;
    }
    const base::Vec2 place = engine::LayoutPlace(*mContent);
    // Scrolling forward pushes the content to a negative place, so the sign is turned to give an
    // offset from 0 up.
    return mHorizontal ? -place.x : -place.y;
}

void UILoopScrollerBase::ScrollTo(float offset) {
    if (!mContent) {
        return;
    }
    // Content shorter than the viewport leaves a range of 0 to 0, so it cannot scroll.
    const float clamped =
        std::clamp(offset, 0.f, std::max(ContentLength() - ViewportLength(), 0.f));
    const base::Vec2 place = engine::LayoutPlace(*mContent);
    engine::SetLayoutPlace(
        *mContent, mHorizontal ? base::Vec2{-clamped, place.y} : base::Vec2{place.x, -clamped});
    // Every scroll re-places the items; one that keeps the first visible index touches nothing.
    if (mInited) {
        Refresh();
    }
}

float UILoopScrollerBase::ViewportLength() const {
    const base::Vec2 size = GetNode().Size();
    return mHorizontal ? size.x : size.y;
}

float UILoopScrollerBase::ContentLength() const {
    if (!mContent) {
        return 0;
    }
    const base::Vec2 size = mContent->Size();
    return mHorizontal ? size.x : size.y;
}

int UIHorizontalLoopScroller::CentredIndex() const {
    if (DataCount() <= 0) {
        return -1;
    }
    const float pitch = itemWidth + spacing;
    // The middle of the viewport, measured from the centre of item 0, so dividing by the pitch and
    // rounding gives the nearest item. With width 100, spacing 10, padding 20, a viewport of 500
    // and scroll 125, 305 / 110 rounds to 3.
    const float centre = ScrollPosition() + ViewportLength() / 2 - leftPadding - itemWidth / 2;
    const int index = pitch > 0 ? static_cast<int>(std::lround(centre / pitch)) : 0;
    return std::clamp(index, 0, DataCount() - 1);
}

void UIHorizontalLoopScroller::JumpToIndex(int index, bool animate, float duration) {
    if (DataCount() <= 0 || !Content()) {
        return;
    }
    const float viewport = ViewportLength();
    // Ends an earlier animated jump, which would otherwise keep moving the list towards its old
    // target.
    engine::KillTweens(*Content());
    const int clamped = std::clamp(index, 0, DataCount() - 1);
    // The offset that puts the item's centre at the viewport's centre: with the same sizes, item 3
    // gives 20 + 330 + 50 - 250 = 150. Items near either end cannot be centred, so the target is
    // clamped to the scroll range.
    const float centre = leftPadding + (itemWidth + spacing) * static_cast<float>(clamped) +
                         itemWidth / 2 - viewport / 2;
    const float target = std::clamp(centre, 0.f, std::max(ContentLength() - viewport, 0.f));
    if (!animate) {
        ForceRebind();
        ScrollTo(target);
        return;
    }
    // Each step goes through ScrollTo, so rows are rebound along the way, and the weak reference
    // makes steps after the scroller's end do nothing.
    GetScene()
        .Tweens()
        .Value(ScrollPosition(), target, duration,
               [weak = WeakAs<UIHorizontalLoopScroller>()](const float& offset) {
                   if (const auto self = weak.lock()) {
                       self->ScrollTo(offset);
                   }
               })
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(Content()->Ref());
}

}  // namespace Tolvo
