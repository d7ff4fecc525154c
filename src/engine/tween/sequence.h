#pragma once
// A sequence places tweens, intervals and callbacks on one timeline and plays them as one tween:
// it has its own delay, loops (yoyo plays the whole timeline backwards), ease, target and
// callbacks. A tween joins a sequence right after it was created, before the runner has stepped
// it, and is then driven by the sequence alone: its own unscaled flag, pause and kill-by-target
// no longer apply, the sequence's do. Tweens are configured before they join, and a sequence is
// built before it first runs.

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence() : Tween(0) {}

    // Each returns false, and logs, when the tween cannot join (see above).
    bool Append(const std::shared_ptr<Tween>& child);
    bool Prepend(const std::shared_ptr<Tween>& child);
    // At the start of the element added last.
    bool Join(const std::shared_ptr<Tween>& child);
    bool Insert(double at, const std::shared_ptr<Tween>& child);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(Callback callback);
    bool InsertCallback(double at, Callback callback);

    void MarkKilled() override;
    bool Contains(const Tween& other) const override;

protected:
    void Startup() override;
    void Sweep(double from, double to, bool entering, bool silent) override;
    void RenderStart() override;
    void BeginLoop() override { RenderStart(); }
    double Duration() const override { return mEnd; }

private:
    struct Child {
        std::shared_ptr<Tween> tween;
        double start;
        double span;
    };

    bool IsOpen() const;
    bool CanAdopt(const std::shared_ptr<Tween>& child) const;
    void Place(const std::shared_ptr<Tween>& child, double at);
    void Shift(double seconds);
    void Forward(double from, double to, bool entering, bool silent);
    void Backward(double from, double to, bool silent);

    std::vector<Child> mChildren;
    double mEnd = 0;
    double mLastStart = 0;
};

}  // namespace engine
