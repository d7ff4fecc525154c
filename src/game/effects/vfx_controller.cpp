/*
 * Drives one effect node through its life: chooses how it plays, starts it, and hands it back once
 * it ends or is stopped. Both Play overloads call Prepare first, and repeated calls to it do
 * nothing. Stop and NotifyFinished meet in Release, which asks the manager to pool the node; the
 * manager then calls ToggleActive(false) to make it idle.
 */
#include "game/effects/vfx_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/effects/effect_template.h"
#include "game/effects/simple_sprite_anim.h"
#include "game/effects/vfx_manager.h"

namespace Tolvo {

VFXController::VFXController() = default;
VFXController::~VFXController() = default;

void VFXController::OnCreate() {
    if (!mPrepared) {
        Prepare();
        mDeactivateOnEnable = true;
    }
}

void VFXController::OnEnable() {
    if (mDeactivateOnEnable) {
        mDeactivateOnEnable = false;
        // A Play that came before this point has set the mark, and then the node must stay on.
        if (!mActiveMark) {
            GetNode().SetActive(false);
        }
    }
}

void VFXController::Prepare() {
    if (mPrepared) {
        return;
    }
    mPrepared = true;
    engine::Node& node = GetNode();
    // The order decides: a node with both a particle system and a sprite animation plays as
    // particles.
    if (ParticleSystemOf(node).IsValid()) {
        mImpl = std::make_unique<VFXParticleImpl>();
    } else if (node.GetComponent<SimpleSpriteAnim>()) {
        mImpl = std::make_unique<VFXSpriteImpl>();
    } else {
        mImpl = std::make_unique<VFXSpineImpl>();
    }
    mImpl->Init(*this);
    // Read once, before Play changes it, so scalers never build up: playing twice with 2 gives
    // twice the original scale, not four times.
    mOriginalScale = node.LocalScale();
    mActiveMark = false;
    mLastRecycleTime = GetScene().Time();
    mImpl->Stop();
}

void VFXController::Play(base::Vec2 position, float scaler) {
    Prepare();
    ToggleActive(true);
    engine::Node& node = GetNode();
    node.SetWorldPosition(position);
    node.SetLocalScale(mOriginalScale * scaler);
    mImpl->Play();
}

void VFXController::Play(engine::Node& bone, float scaler) {
    Prepare();
    ToggleActive(true);
    engine::Node& node = GetNode();
    node.SetParent(bone);
    node.SetLocalRotation(0);
    node.SetLocalScale(mOriginalScale * scaler);
    node.SetWorldPosition(bone.WorldPosition());
    mImpl->Play();
}

void VFXController::Stop() {
    if (mImpl) {
        mImpl->Stop();
    }
    Release();
}

void VFXController::Pause() {
    if (mImpl) {
        mImpl->Pause();
    }
}

void VFXController::Resume() {
    if (mImpl) {
        mImpl->Resume();
    }
}

void VFXController::NotifyFinished() {
    Release();
}

void VFXController::Release() {
    if (auto* manager = VFXManager::Instance()) {
        manager->ReleaseParticle(this);
    } else {
        ToggleActive(false);
    }
}

void VFXController::OnParticleSystemStopped() {
    if (dynamic_cast<VFXParticleImpl*>(mImpl.get())) {
        NotifyFinished();
    }
}

void VFXController::ToggleActive(bool state) {
    // Set before SetActive, so an OnEnable raised by it already sees the new mark.
    mActiveMark = state;
    if (!state) {
        mLastRecycleTime = GetScene().Time();
        if (mImpl) {
            mImpl->Stop();
        }
    }
    GetNode().SetActive(state);
}

bool VFXController::IsAvailable() const {
    return !mActiveMark && !GetNode().ActiveSelf();
}

void VFXController::OnFrame(double dt) {
    if (mActiveMark && mImpl) {
        mImpl->OnUpdate(static_cast<float>(dt));
    }
}

void VFXController::CopyTo(engine::Node& copy) const {
    // Only the preload amount carries over; the copy gets its implementation and state from its
    // own Prepare.
    copy.GetOrAddComponent<VFXController>().mPreloadAmount = mPreloadAmount;
}

}  // namespace Tolvo
