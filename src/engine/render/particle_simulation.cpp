/*
 * Moves particles on the CPU through the states Stopped, Emitting and Draining. Each step first
 * ages the live particles, then walks the emission cycle and spawns what fell due, with every
 * newcomer advanced to the end of the step. Once emission is over and no particle is left, the
 * finished handler runs as the last act. All random values come from one generator, so the order
 * of draws in Spawn is part of what a seed reproduces.
 */
#include "engine/render/particle_simulation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// With a duration of zero, the loop in Simulate would take spans of zero and never use up its
// time.
constexpr double kMinDuration = 0.01;
// Summed frame times fall a hair short of round numbers; a due particle must not slip a frame.
constexpr double kDebtSlack = 1e-9;

// Piecewise linear through keys spread evenly over [0, 1].
template <class T, class Lerp>
T Evaluate(const std::vector<T>& keys, float t, T fallback, Lerp lerp) {
    if (keys.empty()) {
        return fallback;
    }
    if (keys.size() == 1) {
        return keys.front();
    }
    // With three keys and t = 0.75, scaled is 1.5: index 1, halfway between the second and third
    // keys. At t = 1 the index is held at the last pair, which then yields the last key.
    const float scaled = base::Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(scaled), keys.size() - 2);
    return lerp(keys[index], keys[index + 1], scaled - static_cast<float>(index));
}

base::Vec2 Direction(float degrees) {
    return base::Vec2{1, 0}.Rotated(degrees);
}

}  // namespace

ParticleSimulation::ParticleSimulation(std::uint32_t seed) : mRandom(seed) {}

void ParticleSimulation::Reseed(std::uint32_t seed) {
    mRandom.seed(seed);
}

// On a draining system this starts a new cycle beside the particles still alive, and drops a
// finished notice not yet delivered.
void ParticleSimulation::Play() {
    mPaused = false;
    if (mState == State::Emitting) {
        return;
    }
    mState = State::Emitting;
    mTime = 0;
    mEmitDebt = 0;
    mFinishPending = false;
}

void ParticleSimulation::Stop() {
    if (mState == State::Emitting) {
        mState = State::Draining;
    }
}

void ParticleSimulation::StopAndClear() {
    mParticles.clear();
    mPaused = false;
    if (mState != State::Stopped) {
        mState = State::Stopped;
        // The handler is not called here; the next Simulate delivers the notice. A system already
        // stopped adds none.
        mFinishPending = true;
    }
}

void ParticleSimulation::Clear() {
    mParticles.clear();
}

void ParticleSimulation::Pause() {
    mPaused = true;
}

void ParticleSimulation::Resume() {
    mPaused = false;
}

void ParticleSimulation::SetFinishedHandler(std::function<void()> handler) {
    mFinished = std::move(handler);
}

float ParticleSimulation::Uniform(float from, float to) {
    // The top 24 bits fit a float exactly, giving a fraction from 0 up to but not including 1.
    // Standard distributions may differ between libraries, which would break the same-seed
    // promise.
    const auto unit = static_cast<float>(mRandom() >> 8) * (1.f / 16777216.f);
    return from + (to - from) * unit;
}

void ParticleSimulation::Spawn(double age) {
    const ParticleSettings& s = mSettings;
    // At the limit a due particle is dropped, not postponed, and no random values are drawn for
    // it.
    if (static_cast<int>(mParticles.size()) >= s.maxParticles) {
        return;
    }
    Particle p;
    // The floor keeps age / lifetime in SizeOf and ColorOf from dividing by zero.
    p.lifetime = std::max(Uniform(s.lifetime.min, s.lifetime.max), 1e-3f);
    const float speed = Uniform(s.startSpeed.min, s.startSpeed.max);
    base::Vec2 heading = Direction(s.direction + Uniform(-s.coneAngle, s.coneAngle));
    switch (s.shape) {
        case EmitterShape::Cone:
            p.position = Direction(s.direction + 90) * Uniform(-s.radius, s.radius);
            break;
        case EmitterShape::Circle: {
            const float angle = Uniform(0, 360);
            // The square root spreads particles evenly over the area: a draw of 0.25 gives half
            // the radius, and that inner circle holds a quarter of the area.
            const float reach = s.emitFromEdge ? s.radius : s.radius * std::sqrt(Uniform(0, 1));
            heading = Direction(angle);
            p.position = heading * reach;
            break;
        }
        case EmitterShape::Box:
            p.position = {Uniform(-0.5f, 0.5f) * s.boxSize.x, Uniform(-0.5f, 0.5f) * s.boxSize.y};
            break;
    }
    p.velocity = heading * speed;
    p.size = Uniform(s.startSize.min, s.startSize.max);
    p.rotation = Uniform(s.startRotation.min, s.startRotation.max);
    p.angularSpeed = Uniform(s.angularSpeed.min, s.angularSpeed.max);
    // Born part-way through the step: catch up so a stream stays even at any frame rate.
    const auto t = static_cast<float>(age);
    if (t >= p.lifetime) {
        return;
    }
    p.position += p.velocity * t + s.gravity * (0.5f * t * t);
    p.velocity += s.gravity * t;
    p.rotation += p.angularSpeed * t;
    p.age = t;
    mParticles.push_back(p);
}

void ParticleSimulation::EmitDuring(double from, double to, double extraAge) {
    for (const ParticleBurst& burst : mSettings.bursts) {
        // The end is excluded, so a burst on the border between two spans fires once.
        if (burst.time >= from && burst.time < to) {
            for (int i = 0; i < burst.count; ++i) {
                Spawn(to - burst.time + extraAge);
            }
        }
    }
    const double rate = std::max(0.f, mSettings.emissionRate);
    const double before = mEmitDebt;
    // The fraction left over carries into the next span. At rate 10 and a span of 0.25 from no
    // debt, 2.5 are due: births come at 0.1 and 0.2, and 0.5 stays. The next span reaches 3.0,
    // with births at 0.3, 0.4 and 0.5.
    mEmitDebt += rate * (to - from);
    const auto count = static_cast<int>(std::floor(mEmitDebt + kDebtSlack));
    for (int i = 0; i < count; ++i) {
        const double born = from + (i + 1 - before) / rate;
        Spawn(to - born + extraAge);
    }
    mEmitDebt -= count;
}

void ParticleSimulation::Age(double dt) {
    const base::Vec2 gravity = mSettings.gravity;
    const auto step = static_cast<float>(dt);
    for (Particle& p : mParticles) {
        p.age += step;
        p.velocity += gravity * step;
        p.position += p.velocity * step;
        p.rotation += p.angularSpeed * step;
    }
    std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSimulation::Simulate(double dt) {
    if (mPaused || dt < 0) {
        return;
    }
    // Runs before emission, because Spawn already advances newcomers and they would otherwise move
    // twice.
    Age(dt);
    const double duration = std::max<double>(mSettings.duration, kMinDuration);
    double remaining = dt;
    while (remaining > 0 && mState == State::Emitting) {
        // A step can cross the end of a cycle. With duration 1, time 0.9 and dt 0.3, the first
        // span is 0.1 and its particles age 0.2 more; a looping system then emits for 0.2 from
        // time 0.
        const double span = std::min(remaining, duration - mTime);
        remaining -= span;
        EmitDuring(mTime, mTime + span, remaining);
        mTime += span;
        if (mTime >= duration) {
            if (mSettings.looping) {
                mTime = 0;
            } else {
                mState = State::Draining;
            }
        }
    }
    if (mState == State::Draining && mParticles.empty()) {
        mState = State::Stopped;
        mFinishPending = true;
    }
    if (mFinishPending) {
        mFinishPending = false;
        if (mFinished) {
            // A copy, since the handler may replace mFinished or destroy this object while it
            // runs.
            const auto handler = mFinished;
            handler();
        }
    }
}

float ParticleSimulation::SizeOf(const Particle& p) const {
    return p.size * Evaluate(mSettings.sizeOverLifetime, p.age / p.lifetime, 1.f,
                             [](float a, float b, float t) { return base::Lerp(a, b, t); });
}

base::Color ParticleSimulation::ColorOf(const Particle& p) const {
    const base::Color over = Evaluate(mSettings.colorOverLifetime, p.age / p.lifetime,
                                      base::Color::White(), base::Color::Lerp);
    const base::Color& s = mSettings.startColor;
    return {s.r * over.r, s.g * over.g, s.b * over.b, s.a * over.a};
}

}  // namespace engine
