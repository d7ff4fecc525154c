#pragma once
// A particle effect placed in a scene. Time moves only through Simulate or StepAll, called by
// the frame loop. "With children" reaches every particle system below this one. Weak handle: a
// gone item ignores every call.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/particle_settings.h"

class QObject;

namespace engine {

class Node;

namespace render {
class ParticleSystemItem;
}

class ParticleSystem {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(QObject* item);
    // The item of a node, when it is one of these.
    static ParticleSystem Of(const Node& node);

    bool IsValid() const;

    // Starts a new cycle, or resumes a paused system.
    void Play(bool withChildren = true);
    // Stops emitting; live particles play out, then the finished notice runs.
    void Stop(bool withChildren = true);
    void StopAndClear(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Resume(bool withChildren = true);

    // Emitting or with live particles.
    bool IsAlive(bool withChildren = true) const;
    bool IsEmitting() const;
    bool IsPaused() const;
    int ParticleCount() const;

    // Advances this system only (not its children).
    void Simulate(double dt);
    // Advances every live, visible particle system once; the frame loop's call.
    static void StepAll(double dt);

    // Runs from Simulate once the system has stopped and its last particle died; it may
    // destroy the system.
    void SetFinishedHandler(std::function<void()> handler);

    ParticleSettings Settings() const;
    void SetSettings(const ParticleSettings& settings);
    void SetStartColor(base::Color color);
    // The last key of the colour over lifetime.
    void SetEndColor(base::Color color);
    void SetSeed(std::uint32_t seed);

private:
    std::weak_ptr<render::ParticleSystemItem> mItem;
};

}  // namespace engine
