#pragma once
// How a visual effect plays: through its particle systems, its frame animation, or not at all
// (the skeletal kind, which this game draws nowhere). One implementation per controller, chosen
// when the controller is created.

#include <memory>

#include "engine/render/particle_system.h"

namespace Tolvo {

class SimpleSpriteAnim;
class VFXController;

class IVFXImplement {
public:
    virtual ~IVFXImplement() = default;
    virtual void Init(VFXController& controller) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
};

// Particles: the node's system and every system below it. The effect releases itself once they
// have all stopped and their last particle has died.
class VFXParticleImpl final : public IVFXImplement {
public:
    void Init(VFXController& controller) override;
    void Play() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void OnUpdate(float) override {}

    const engine::ParticleSystem& Particles() const { return mParticles; }

private:
    VFXController* mController = nullptr;
    engine::ParticleSystem mParticles;
};

// Frames: the node's SimpleSpriteAnim; the effect releases itself when the animation completes.
class VFXSpriteImpl final : public IVFXImplement {
public:
    void Init(VFXController& controller) override;
    void Play() override;
    void Stop() override;
    void Pause() override {}
    void Resume() override {}
    void OnUpdate(float) override {}

private:
    VFXController* mController = nullptr;
    std::weak_ptr<SimpleSpriteAnim> mSpriteAnim;
};

// Skeletal animation placeholder: stays out until its owner stops or releases it.
class VFXSpineImpl final : public IVFXImplement {
public:
    void Init(VFXController& controller) override { mController = &controller; }
    void Play() override {}
    void Stop() override {}
    void Pause() override {}
    void Resume() override {}
    void OnUpdate(float) override {}

private:
    [[maybe_unused]] VFXController* mController = nullptr;
};

}  // namespace Tolvo
