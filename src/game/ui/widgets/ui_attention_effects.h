#pragma once
// Attention effects that loop while their component is enabled and put their target back when
// it is disabled: a blink of the opacity, a breathing of the scale and a periodic swing; and a
// spinner. Screens configure an effect after adding it, so the first run starts just before its
// first frame and later ones when it is enabled again.

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace Tolvo {

// The life of every looping effect: the loop starts just before the first frame and at each
// enable after that, and stops, putting the target back, at each disable.
class UILoopingEffect : public engine::Component {
protected:
    // Starts the loop; false when there is nothing to move.
    virtual bool StartLoop() = 0;
    // Stops the loop and restores the target.
    virtual void StopLoop() = 0;
    bool Looping() const { return mLooping; }

    void OnEnable() override {
        if (mStarted) {
            Begin();
        }
    }
    void OnStart() override {
        mStarted = true;
        Begin();
    }
    void OnDisable() override {
        if (mLooping) {
            mLooping = false;
            StopLoop();
        }
    }

private:
    void Begin() {
        if (!mLooping) {
            mLooping = StartLoop();
        }
    }
    bool mStarted = false;
    bool mLooping = false;
};

class UIBlink : public UILoopingEffect {
public:
    engine::Node* img = nullptr;
    float minAlpha = 0.3f;
    float maxAlpha = 1.f;
    float speed = 0.4f;
    engine::Easing ease = engine::Ease::OutQuad;

private:
    bool StartLoop() override;
    void StopLoop() override;
    float mOriginAlpha = 1.f;
};

class UIBreathe : public UILoopingEffect {
public:
    engine::Node* target = nullptr;
    float amplify = 1.1f;
    float speed = 0.4f;
    engine::Easing ease = engine::Ease::OutQuad;

private:
    bool StartLoop() override;
    void StopLoop() override;
};

// A swing that repeats: a punch of the rotation, then a pause.
class UIRemind : public UILoopingEffect {
public:
    engine::Node* target = nullptr;  // its own node when none is given
    float interval = 2.f;
    float swingDuration = 0.5f;
    float swingAngle = 20.f;
    int swingVibrato = 3;

private:
    bool StartLoop() override;
    void StopLoop() override;
    void Swing();
    engine::SequenceHandle mSequence;
    float mOriginRot = 0;
};

// Sweeps a sprite's shifted outline from -xDist to +xDist and back without end: a shimmer.
class UIOutlinePhantom : public UILoopingEffect {
public:
    engine::Sprite target;  // the sprite of its own node when none is given
    float xDist = 0.f;
    float duration = 0.5f;
    engine::Easing ease = engine::Ease::Linear;

private:
    bool StartLoop() override;
    void StopLoop() override;
    engine::Sprite Target() const;
};

// Turns its node at a steady speed; a pause eases it back upright.
class AutoRotate : public engine::Component {
public:
    float speed = 90.f;  // degrees per second, counter-clockwise

    void TogglePause(bool pause);
    bool Paused() const { return mPaused; }

protected:
    void OnFrame(double dt) override;

private:
    bool mPaused = false;
};

}  // namespace Tolvo
