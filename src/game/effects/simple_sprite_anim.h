#pragma once
// A frame-by-frame animation on a node that shows a sprite: it steps through its pictures at its
// frame rate on scaled time, at most one frame per engine frame, and either loops or stops on the
// last picture and calls back once.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Tolvo {

class SimpleSpriteAnim : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float kDefaultFps = 12;

    // Scene values: the pictures (resource paths such as ":/art/vfx/ink_splash_0.svg"), the frame
    // rate and whether it loops.
    void SetFrames(std::vector<std::string> frames) { mFrames = std::move(frames); }
    const std::vector<std::string>& Frames() const { return mFrames; }
    void SetFps(float fps) { mFps = fps; }
    float Fps() const { return mFps; }
    void SetLoop(bool loop) { mLoop = loop; }
    bool Loop() const { return mLoop; }

    // Shows the first frame, activates the node and plays; `onComplete` (may be empty) runs when
    // a non-looping animation has shown its last frame for one period.
    void Play(Callback onComplete = {});
    // Holds the frame shown.
    void Stop() { mIsPlaying = false; }
    // Shows the current frame when it is inside the list.
    void UpdateFrame();

    bool IsPlaying() const { return mIsPlaying; }
    int CurrentFrame() const { return mCurrentFrame; }

    void CopyTo(engine::Node& copy) const override;

protected:
    void OnCreate() override;
    void OnFrame(double dt) override;

private:
    void FindRenderer();
    void Advance();

    std::vector<std::string> mFrames;
    float mFps = kDefaultFps;
    bool mLoop = false;
    engine::Sprite mSr;
    double mTimer = 0;
    int mCurrentFrame = 0;
    bool mIsPlaying = false;
    Callback mOnComplete;
};

}  // namespace Tolvo
