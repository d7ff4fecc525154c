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

class UIBlink : public engine::Component {
public:
    engine::Node* img = nullptr;
    float minAlpha = 0.3f;
    float maxAlpha = 1.f;
    float speed = 0.4f;
    engine::Easing ease = engine::Ease::OutQuad;

protected:
    void OnEnable() override {
        if (mStarted) {
            Begin();
        }
    }
    void OnStart() override {
        mStarted = true;
        Begin();
    }
    void OnDisable() override;

private:
    void Begin();
    bool mStarted = false;
    bool mRunning = false;
    float mOriginAlpha = 1.f;
};

class UIBreathe : public engine::Component {
public:
    engine::Node* target = nullptr;
    float amplify = 1.1f;
    float speed = 0.4f;
    engine::Easing ease = engine::Ease::OutQuad;

protected:
    void OnEnable() override {
        if (mStarted) {
            Begin();
        }
    }
    void OnStart() override {
        mStarted = true;
        Begin();
    }
    void OnDisable() override;

private:
    void Begin();
    bool mStarted = false;
    bool mRunning = false;
};

// A swing that repeats: a punch of the rotation, then a pause.
class UIRemind : public engine::Component {
public:
    engine::Node* target = nullptr;  // its own node when none is given
    float interval = 2.f;
    float swingDuration = 0.5f;
    float swingAngle = 20.f;
    int swingVibrato = 3;

protected:
    void OnEnable() override {
        if (mStarted) {
            Begin();
        }
    }
    void OnStart() override {
        mStarted = true;
        Begin();
    }
    void OnDisable() override;

private:
    void Begin();
    void Swing();
    engine::SequenceHandle mSequence;
    bool mStarted = false;
    bool mRunning = false;
    float mOriginRot = 0;
};

// Sweeps a sprite's shifted outline from -xDist to +xDist and back without end: a shimmer.
class UIOutlinePhantom : public engine::Component {
public:
    engine::Sprite target;  // the sprite of its own node when none is given
    float xDist = 0.f;
    float duration = 0.5f;
    engine::Easing ease = engine::Ease::Linear;

protected:
    void OnEnable() override {
        if (mStarted) {
            Begin();
        }
    }
    void OnStart() override {
        mStarted = true;
        Begin();
    }
    void OnDisable() override;

private:
    engine::Sprite Target() const;
    void Begin();
    bool mStarted = false;
    bool mRunning = false;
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
