#pragma once
// The component on every effect template and clone: it plays, stops, pauses and releases its
// effect through its implementation, and records when the clone last went idle. A clone is idle
// (available) while it is not marked active and its node is inactive.

#include <memory>

#include "base/math.h"
#include "engine/scene/component.h"
#include "game/effects/vfx_implement.h"

namespace engine {
class Node;
}

namespace Tolvo {

class VFXController : public engine::Component {
public:
    VFXController();
    ~VFXController() override;

    // Picks the implementation, notes the original scale and goes idle; the first call only.
    // Creation does this; the pool calls it at once for clones it makes.
    void Prepare();

    // Plays at a scene position, or attached to a node with the clone's pivot on the node's.
    void Play(base::Vec2 position, float scaler);
    void Play(engine::Node& bone, float scaler);
    void Stop();
    void Pause();
    void Resume();
    // The effect has ended by itself: back to the pool.
    void NotifyFinished();
    void ToggleActive(bool state);
    bool IsAvailable() const;
    void SetColor(base::Color) {}

    int PreloadAmount() const { return mPreloadAmount; }
    void SetPreloadAmount(int amount) { mPreloadAmount = amount; }
    base::Vec2 OriginalScale() const { return mOriginalScale; }
    // Scaled game time, in seconds, of the last release.
    double LastRecycleTime() const { return mLastRecycleTime; }
    bool ActiveMark() const { return mActiveMark; }
    IVFXImplement* Implementation() const { return mImpl.get(); }

    // A particle system of the effect reports that it has stopped.
    void OnParticleSystemStopped();

    void CopyTo(engine::Node& copy) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(double dt) override;

private:
    void Release();

    int mPreloadAmount = 0;
    std::unique_ptr<IVFXImplement> mImpl;
    bool mActiveMark = false;
    base::Vec2 mOriginalScale{1, 1};
    double mLastRecycleTime = 0;
    bool mPrepared = false;
    // Creation runs before the node's activation has finished; it goes idle once that is done.
    bool mDeactivateOnEnable = false;
};

}  // namespace Tolvo
