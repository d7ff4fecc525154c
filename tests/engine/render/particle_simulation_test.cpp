/*
 * Steps the particle simulation by hand, with no clock and no drawing, so each test knows exactly
 * how much time has passed. Settings are filled in first, Play starts a cycle, Simulate moves time
 * on, and the live particles are then counted or inspected. Several tests count calls of the
 * finished handler, which must come once, after emission has ended and no particle is left.
 */
#include "engine/render/particle_simulation.h"

#include <gtest/gtest.h>

namespace {

using engine::ParticleSettings;
using engine::ParticleSimulation;

// One burst at time zero and no steady stream. Lifetimes range from half the given value up to it,
// so only the full value tells when all particles are gone.
ParticleSettings Burst(int count, float lifetime) {
    ParticleSettings s;
    s.emissionRate = 0;
    s.bursts = {{0, count}};
    s.lifetime = {lifetime / 2, lifetime};
    return s;
}

void Advance(ParticleSimulation& sim, double seconds, double step = 1.0 / 60) {
    // The small margin keeps rounding from adding a step: half a second at 1/60 is 30 steps, but
    // their sum may fall just short of 0.5 and would then allow a 31st.
    for (double t = 0; t < seconds - 1e-9; t += step) {
        sim.Simulate(step);
    }
}

TEST(ParticleSimulationTest, BurstSpawnsAllDieAndStopNotifiesOnce) {
    ParticleSimulation sim;
    sim.Settings() = Burst(25, 0.5f);
    // Set after the assignment above, which replaces all settings.
    sim.Settings().looping = true;
    int finished = 0;
    sim.SetFinishedHandler([&finished] { ++finished; });
    sim.Play();
    sim.Simulate(0.01);
    EXPECT_EQ(sim.Particles().size(), 25u);
    // Brings the time to 0.51, just past the longest lifetime of 0.5.
    Advance(sim, 0.5);
    EXPECT_TRUE(sim.Particles().empty()) << "no particle outlives the longest lifetime";
    EXPECT_TRUE(sim.IsAlive()) << "a looping system keeps emitting";
    EXPECT_EQ(finished, 0);
    sim.Stop();
    Advance(sim, 1.0);
    EXPECT_FALSE(sim.IsAlive());
    EXPECT_EQ(finished, 1);
}

TEST(ParticleSimulationTest, LiveParticlesPlayOutAfterStop) {
    ParticleSimulation sim;
    sim.Settings() = Burst(10, 1.f);
    // Gives all ten the same lifetime, so they are all alive at 0.6 and all gone at 1.1.
    sim.Settings().lifetime = {1, 1};
    int finished = 0;
    sim.SetFinishedHandler([&finished] { ++finished; });
    sim.Play();
    sim.Simulate(0.1);
    sim.Stop();
    sim.Simulate(0.5);
    EXPECT_EQ(sim.Particles().size(), 10u);
    EXPECT_FALSE(sim.IsEmitting());
    EXPECT_EQ(finished, 0);
    sim.Simulate(0.5);
    EXPECT_TRUE(sim.Particles().empty());
    EXPECT_EQ(finished, 1);
}

TEST(ParticleSimulationTest, OneShotSystemFinishesByItself) {
    ParticleSimulation sim;
    sim.Settings() = Burst(5, 0.3f);
    // The cycle outlasts the longest lifetime of 0.3, so at 0.45 the system still emits with no
    // particles left, and at 0.55 it has ended.
    sim.Settings().duration = 0.5f;
    int finished = 0;
    sim.SetFinishedHandler([&finished] { ++finished; });
    sim.Play();
    Advance(sim, 0.45);
    EXPECT_TRUE(sim.IsEmitting());
    Advance(sim, 0.1);
    EXPECT_FALSE(sim.IsAlive()) << "the cycle ended after the burst had died";
    Advance(sim, 1.0);
    EXPECT_EQ(finished, 1);
}

TEST(ParticleSimulationTest, StreamIsEvenAtAnyStepAndCapped) {
    // At 40 per second, these steps owe 1.33, 0.67, 0.28 and 10 particles each. Fractions must
    // carry over between steps for each run to reach 40.
    for (const double step : {1.0 / 30, 1.0 / 60, 1.0 / 144, 0.25}) {
        ParticleSimulation sim;
        sim.Settings().emissionRate = 40;
        // Lifetime and cycle both outlast the simulated second, so no particle dies and emission
        // does not stop.
        sim.Settings().lifetime = {5, 5};
        sim.Settings().duration = 5;
        sim.Play();
        Advance(sim, 1.0, step);
        EXPECT_EQ(sim.Particles().size(), 40u) << "step " << step;
    }
    ParticleSimulation capped;
    capped.Settings() = Burst(50, 1.f);
    capped.Settings().maxParticles = 20;
    capped.Play();
    capped.Simulate(0.01);
    EXPECT_EQ(capped.Particles().size(), 20u);
}

TEST(ParticleSimulationTest, StopAndClearEmptiesAtOnceAndPlayRestarts) {
    ParticleSimulation sim;
    sim.Settings() = Burst(10, 1.f);
    int finished = 0;
    sim.SetFinishedHandler([&finished] { ++finished; });
    sim.Play();
    sim.Simulate(0.1);
    sim.StopAndClear();
    EXPECT_TRUE(sim.Particles().empty());
    EXPECT_FALSE(sim.IsAlive());
    // The count is read after one more step, so it covers the clearing and the step together and
    // must be one in total.
    sim.Simulate(0.1);
    EXPECT_EQ(finished, 1);
    sim.Play();
    sim.Simulate(0.01);
    EXPECT_EQ(sim.Particles().size(), 10u) << "a new cycle bursts again";
}

TEST(ParticleSimulationTest, PauseFreezesAndResumeContinues) {
    ParticleSimulation sim;
    sim.Settings() = Burst(3, 2.f);
    sim.Play();
    sim.Simulate(0.1);
    // A copy, because a reference would follow the particle and make the comparisons below
    // meaningless.
    const engine::Particle before = sim.Particles()[0];
    sim.Pause();
    sim.Simulate(1.0);
    EXPECT_EQ(sim.Particles()[0].age, before.age);
    EXPECT_EQ(sim.Particles()[0].position, before.position);
    sim.Resume();
    sim.Simulate(0.1);
    EXPECT_GT(sim.Particles()[0].age, before.age);
}

TEST(ParticleSimulationTest, SameSeedSameParticles) {
    const auto run = [](std::uint32_t seed) {
        ParticleSimulation sim(seed);
        sim.Settings() = Burst(8, 1.f);
        // A range of speeds and a wide cone make the positions depend on the random numbers, and
        // so on the seed.
        sim.Settings().startSpeed = {10, 100};
        sim.Settings().coneAngle = 180;
        sim.Play();
        Advance(sim, 0.2);
        return std::vector<engine::Particle>(sim.Particles().begin(), sim.Particles().end());
    };
    const auto a = run(7);
    const auto b = run(7);
    const auto c = run(8);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Exact equality is meant: the same seed and the same steps must repeat the same
        // arithmetic.
        EXPECT_EQ(a[i].position, b[i].position);
    }
    EXPECT_NE(a[0].position, c[0].position);
}

TEST(ParticleSimulationTest, MotionSizeAndColourFollowTheSettings) {
    ParticleSimulation sim;
    // Refers to the simulation's own settings, so the changes below take effect without being
    // assigned back.
    ParticleSettings& s = sim.Settings() = Burst(1, 1.f);
    s.lifetime = {1, 1};
    s.startSpeed = {100, 100};
    s.direction = 0;
    s.coneAngle = 0;
    s.gravity = {0, -200};
    s.startSize = {10, 10};
    s.sizeOverLifetime = {1, 3};
    s.startColor = {1, 0.5f, 1, 1};
    s.colorOverLifetime = {base::Color::White(), {0, 1, 1, 0}};
    sim.Play();
    // Fine steps keep the integration error small beside the tolerance of 0.5. After half a second
    // x is 100 * 0.5 = 50 and y is -200 * 0.5 * 0.5 / 2 = -25.
    Advance(sim, 0.5, 0.001);
    ASSERT_EQ(sim.Particles().size(), 1u);
    const engine::Particle& p = sim.Particles()[0];
    EXPECT_NEAR(p.position.x, 50, 0.5) << "flies right";
    EXPECT_NEAR(p.position.y, -25, 0.5) << "and falls";
    // Halfway through its life the factor lies midway between 1 and 3, so the size is 10 * 2 = 20.
    EXPECT_NEAR(sim.SizeOf(p), 20, 0.1);
    const base::Color colour = sim.ColorOf(p);
    // The start colour is multiplied by the colour over lifetime: red is 1 * 0.5, green 0.5 * 1
    // and alpha 1 * 0.5.
    EXPECT_NEAR(colour.r, 0.5, 0.01);
    EXPECT_NEAR(colour.g, 0.5, 0.01);
    EXPECT_NEAR(colour.a, 0.5, 0.01);
}

}  // namespace
