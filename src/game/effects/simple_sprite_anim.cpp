/*
 * Plays a list of pictures on the node's sprite. Play rewinds and starts, OnFrame collects time,
 * and Advance steps on, wraps round or finishes.
 */
#include "game/effects/simple_sprite_anim.h"

#include "engine/scene/node.h"
#include "game/effects/effect_template.h"

namespace Tolvo {

namespace {
// Frame periods are summed from frame times; a rounding error must not cost a whole frame.
constexpr double kPeriodTolerance = 1e-9;
}  // namespace

void SimpleSpriteAnim::OnCreate() {
    FindRenderer();
}

void SimpleSpriteAnim::FindRenderer() {
    if (!mSr.IsValid()) {
        mSr = SpriteOf(GetNode());
    }
}

void SimpleSpriteAnim::Play(Callback onComplete) {
    FindRenderer();
    mOnComplete = std::move(onComplete);
    mTimer = 0;
    mCurrentFrame = 0;
    mIsPlaying = true;
    // The first picture is set before the node is activated, so a replay does not appear with the
    // last picture of the previous run.
    UpdateFrame();
    GetNode().SetActive(true);
}

void SimpleSpriteAnim::UpdateFrame() {
    if (mCurrentFrame >= 0 && mCurrentFrame < static_cast<int>(mFrames.size())) {
        mSr.SetSource(mFrames[static_cast<std::size_t>(mCurrentFrame)]);
    }
}

void SimpleSpriteAnim::OnFrame(double dt) {
    // A rate of 0 would also make the period below a division by zero.
    if (!mIsPlaying || mFrames.empty() || mFps <= 0) {
        return;
    }
    mTimer += dt;
    const double period = 1.0 / mFps;
    if (mTimer + kPeriodTolerance >= period) {
        // The remainder carries over: at 12 fps a dt of 0.2 advances one frame and leaves about
        // 0.117, enough for another step on the next call.
        mTimer -= period;
        Advance();
    }
    UpdateFrame();
}

void SimpleSpriteAnim::Advance() {
    ++mCurrentFrame;
    if (mCurrentFrame < static_cast<int>(mFrames.size())) {
        return;
    }
    if (mLoop) {
        mCurrentFrame = 0;
        return;
    }
    mCurrentFrame = static_cast<int>(mFrames.size()) - 1;
    // Cleared before the callback, so a Play made inside it is not undone on return.
    mIsPlaying = false;
    // The callback may play this animation again with a new callback.
    if (const Callback done = std::exchange(mOnComplete, {})) {
        done();
    }
}

// Copies the settings only. Progress and the callback stay with the original, and the copy looks
// up its own sprite.
void SimpleSpriteAnim::CopyTo(engine::Node& copy) const {
    auto& anim = copy.GetOrAddComponent<SimpleSpriteAnim>();
    anim.mFrames = mFrames;
    anim.mFps = mFps;
    anim.mLoop = mLoop;
}

}  // namespace Tolvo
