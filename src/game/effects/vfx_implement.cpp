/*
 * Runs an effect's particle systems or frame animation and tells the controller when it has ended
 * by itself. Init must come first, as it finds the system or animation that the other calls use.
 * The end callbacks hold the controller weakly, so one that fires after the controller is gone
 * does nothing.
 */
#include "game/effects/vfx_implement.h"

#include <functional>
#include <memory>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/effects/effect_template.h"
#include "game/effects/simple_sprite_anim.h"
#include "game/effects/vfx_controller.h"

namespace Tolvo {

namespace {

// Visits the node before its children and passes through nodes without a system, so a system below
// a plain node is still reached.
void ForEachSystem(engine::Node& node, const std::function<void(engine::ParticleSystem)>& action) {
    if (auto system = ParticleSystemOf(node); system.IsValid()) {
        action(system);
    }
    for (const auto& child : node.Children()) {
        ForEachSystem(*child, action);
    }
}

}  // namespace

// Nothing plays before Play, so there is no play-on-creation to switch off. Every system of the
// tree reports its stop: the effect has ended when the last of them has.
void VFXParticleImpl::Init(VFXController& controller) {
    mController = &controller;
    mParticles = ParticleSystemOf(controller.GetNode());
    if (!mParticles.IsValid()) {
        return;
    }
    const std::weak_ptr<VFXController> weak = controller.WeakAs<VFXController>();
    const engine::ParticleSystem root = mParticles;
    auto& random = controller.GetScene().Random();
    ForEachSystem(controller.GetNode(), [&](engine::ParticleSystem system) {
        // Clones of one template must not all scatter their particles alike.
        system.SetSeed(static_cast<std::uint32_t>(random.Below((1u << 31) - 1)) + 1);
        system.SetFinishedHandler([weak, root] {
            const auto self = weak.lock();
            // Every system calls this handler, but only a report that finds the whole tree dead
            // counts. With three systems, the first two to stop find the root still alive and are
            // ignored.
            if (self && !root.IsAlive(true)) {
                self->OnParticleSystemStopped();
            }
        });
    });
}

void VFXParticleImpl::Play() {
    if (mParticles.IsValid()) {
        mParticles.Play(true);
    } else {
        // With nothing to play no stop would ever be reported, so the effect ends at once and its
        // clone goes back to the pool.
        mController->NotifyFinished();
    }
}

void VFXParticleImpl::Stop() {
    mParticles.Stop(true);
}

void VFXParticleImpl::Pause() {
    mParticles.Pause(true);
}

void VFXParticleImpl::Resume() {
    mParticles.Play(true);
}

void VFXSpriteImpl::Init(VFXController& controller) {
    mController = &controller;
    if (auto* anim = controller.GetNode().GetComponent<SimpleSpriteAnim>()) {
        mSpriteAnim = anim->WeakAs<SimpleSpriteAnim>();
    }
}

void VFXSpriteImpl::Play() {
    const auto anim = mSpriteAnim.lock();
    if (!anim) {
        mController->NotifyFinished();
        return;
    }
    const std::weak_ptr<VFXController> weak = mController->WeakAs<VFXController>();
    anim->Play([weak] {
        if (const auto self = weak.lock()) {
            self->NotifyFinished();
        }
    });
}

void VFXSpriteImpl::Stop() {
    if (const auto anim = mSpriteAnim.lock()) {
        anim->Stop();
    }
}

}  // namespace Tolvo
