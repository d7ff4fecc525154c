/*
 * Keeps each child with its start and span on one timeline that ends at mEnd, and plays the
 * children by moving their playheads. The build calls place children or stretch the timeline until
 * the sequence first runs. Startup then sorts the children, and Sweep applies the ease and passes
 * each move to Forward or Backward. Both compare the version after every child, because a callback
 * may have killed or moved the sequence.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/tween/interval_tween.h"
#include "engine/tween/value_tween.h"

namespace engine {

bool Sequence::IsOpen() const {
    if (HasBeenStepped() || HasStarted() || !IsAlive()) {
        base::LogWarning("tween: a sequence cannot change once it has run or been killed");
        return false;
    }
    return true;
}

// Refusing a child that already contains this sequence prevents a cycle, in which Contains and
// MarkKilled would recurse without end.
bool Sequence::CanAdopt(const std::shared_ptr<Tween>& child) const {
    if (!IsOpen()) {
        return false;
    }
    if (!child || !child->IsAlive() || child->IsNested() || child->HasBeenStepped() ||
        child->HasStarted() || child->Contains(*this)) {
        base::LogWarning("tween: a tween joins one sequence only, right after it was created");
        return false;
    }
    return true;
}

// The span is measured once here, so options set on the child later do not move mEnd. Joining a 3
// s tween to a 2 s one at 0 puts mEnd at 3, where the next Append starts.
void Sequence::Place(const std::shared_ptr<Tween>& child, double at) {
    child->MarkNested();
    const double span = child->Span();
    mChildren.push_back({child, at, span});
    mEnd = std::max(mEnd, at + span);
    mLastStart = at;
}

void Sequence::Shift(double seconds) {
    for (Child& child : mChildren) {
        child.start += seconds;
    }
    mEnd += seconds;
    mLastStart += seconds;
}

bool Sequence::Append(const std::shared_ptr<Tween>& child) {
    if (!CanAdopt(child)) {
        return false;
    }
    Place(child, mEnd);
    return true;
}

bool Sequence::Prepend(const std::shared_ptr<Tween>& child) {
    if (!CanAdopt(child)) {
        return false;
    }
    child->MarkNested();
    Shift(child->Span());
    Place(child, 0);
    return true;
}

bool Sequence::Join(const std::shared_ptr<Tween>& child) {
    if (!CanAdopt(child)) {
        return false;
    }
    Place(child, mLastStart);
    return true;
}

bool Sequence::Insert(double at, const std::shared_ptr<Tween>& child) {
    if (!CanAdopt(child)) {
        return false;
    }
    Place(child, std::max(at, 0.0));
    return true;
}

// Stores no child: the gap is only a later mEnd, and a Join that follows starts together with the
// gap.
bool Sequence::AppendInterval(double seconds) {
    if (!IsOpen()) {
        return false;
    }
    mLastStart = mEnd;
    mEnd += std::max(seconds, 0.0);
    return true;
}

bool Sequence::PrependInterval(double seconds) {
    if (!IsOpen()) {
        return false;
    }
    Shift(std::max(seconds, 0.0));
    mLastStart = 0;
    return true;
}

bool Sequence::AppendCallback(Callback callback) {
    return InsertCallback(mEnd, std::move(callback));
}

bool Sequence::InsertCallback(double at, Callback callback) {
    if (!IsOpen()) {
        return false;
    }
    auto call = std::make_shared<IntervalTween>(0);
    call->SetCallback(TweenEvent::Complete, std::move(callback));
    Place(call, std::max(at, 0.0));
    return true;
}

void Sequence::MarkKilled() {
    Tween::MarkKilled();
    for (const Child& child : mChildren) {
        child.tween->MarkKilled();
    }
}

bool Sequence::Contains(const Tween& other) const {
    return this == &other || std::any_of(mChildren.begin(), mChildren.end(),
                                         [&](const Child& c) { return c.tween->Contains(other); });
}

// The early break in Forward relies on this order, which holds because IsOpen refuses new children
// from here on.
void Sequence::Startup() {
    // Earlier elements first, so a later one wins when two touch the same value.
    std::stable_sort(mChildren.begin(), mChildren.end(),
                     [](const Child& a, const Child& b) { return a.start < b.start; });
}

// The ease bends the whole timeline: with mEnd 4 and an ease that gives 0.25 at 0.5, time 2
// becomes 1. Where an ease dips, a forward move becomes a Backward one.
void Sequence::Sweep(double from, double to, bool entering, bool silent) {
    if (!GetEase().IsLinear() && mEnd > 0) {
        from = mEnd * GetEase()(static_cast<float>(from / mEnd));
        to = mEnd * GetEase()(static_cast<float>(to / mEnd));
    }
    if (to > from || (to == from && entering)) {
        Forward(from, to, entering, silent);
    } else if (to < from) {
        Backward(from, to, silent);
    }
}

void Sequence::Forward(double from, double to, bool entering, bool silent) {
    const std::uint32_t version = Version();
    for (const Child& child : mChildren) {
        if (child.start > to) {
            break;
        }
        if (child.span <= 0) {
            // An instant (a callback) fires each time the playhead passes it.
            if (child.start > from || (entering && child.start >= from)) {
                // A completed child ignores AdvanceTo, so it needs a reset before it can fire
                // again.
                child.tween->ResetPlayhead();
                child.tween->AdvanceTo(0, silent);
            }
        } else {
            child.tween->AdvanceTo(std::min(to - child.start, child.span), silent);
        }
        if (Interrupted(version)) {
            return;
        }
    }
}

// Starts with the last child, so the earliest has the final say on a shared value. Longer children
// go back through SeekBack and fire nothing. Instants fire for to <= start < from, so one at the
// turning point of a yoyo does not fire twice.
void Sequence::Backward(double from, double to, bool silent) {
    const std::uint32_t version = Version();
    for (auto it = mChildren.rbegin(); it != mChildren.rend(); ++it) {
        if (it->start > from) {
            continue;
        }
        if (it->span <= 0) {
            if (!silent && it->start >= to && it->start < from) {
                it->tween->ResetPlayhead();
                it->tween->AdvanceTo(0, false);
            }
        } else if (it->start + it->span > to) {
            it->tween->SeekBack(std::max(to - it->start, 0.0));
        }
        if (Interrupted(version)) {
            return;
        }
    }
}

// Reverse order again, so that the start value of the earliest child is the one left showing.
void Sequence::RenderStart() {
    for (auto it = mChildren.rbegin(); it != mChildren.rend(); ++it) {
        it->tween->Rewind();
    }
}

}  // namespace engine
