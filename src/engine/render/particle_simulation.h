#pragma once
// Deterministic CPU particles: the same seed and the same steps give the same particles on every
// machine. Nothing moves until Simulate is called, so the frame loop and tests own time.

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <vector>

#include "engine/render/particle_settings.h"

namespace engine {

struct Particle {
    base::Vec2 position;  // relative to the emitter, y up
    base::Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;      // start size; see ParticleSimulation::SizeOf
    float rotation = 0;  // degrees counter-clockwise
    float angularSpeed = 0;
};

class ParticleSimulation {
public:
    explicit ParticleSimulation(std::uint32_t seed = 1);

    ParticleSettings& Settings() { return mSettings; }
    const ParticleSettings& Settings() const { return mSettings; }
    void Reseed(std::uint32_t seed);

    // Starts emitting from the beginning of a cycle, or resumes a paused system.
    void Play();
    // Stops emitting; live particles play out.
    void Stop();
    // Stops at once and removes every particle.
    void StopAndClear();
    // Removes every particle and keeps emitting if it was.
    void Clear();
    void Pause();
    void Resume();

    // Advances by dt seconds. The finished notice runs from here, after the system stopped and
    // its last particle died; it may destroy the owner, so nothing is touched after it.
    void Simulate(double dt);
    void SetFinishedHandler(std::function<void()> handler);

    bool IsEmitting() const { return mState == State::Emitting; }
    bool IsAlive() const { return mState != State::Stopped; }
    bool IsPaused() const { return mPaused; }
    std::span<const Particle> Particles() const { return mParticles; }

    float SizeOf(const Particle& p) const;
    base::Color ColorOf(const Particle& p) const;

private:
    enum class State { Stopped, Emitting, Draining };

    float Uniform(float from, float to);
    void EmitDuring(double from, double to, double extraAge);
    void Spawn(double age);
    void Age(double dt);

    ParticleSettings mSettings;
    std::mt19937 mRandom;
    std::vector<Particle> mParticles;
    std::function<void()> mFinished;
    State mState = State::Stopped;
    bool mPaused = false;
    bool mFinishPending = false;
    double mTime = 0;
    double mEmitDebt = 0;
};

}  // namespace engine
