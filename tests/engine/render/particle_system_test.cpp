/*
 * Drives particle systems through their handles with fixed time steps and checks emission state,
 * particle counts and drawn pixels. AddSystem builds a predictable item under a given parent; a
 * ParticleSystem wraps that item and forwards calls without owning it. Time moves only when a test
 * calls StepAll, which steps the shown systems together, or Simulate on one handle, so every
 * picture grabbed afterwards belongs to a known moment. Play has to come before the step that is
 * expected to emit.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/particle_system_item.h"
#include "render_fixture.h"
#include "repaint_counter.h"

namespace {

using engine::ParticleSystem;
using engine::render::ParticleSystemItem;

using testsupport::RepaintCounter;

class ParticleSystemTest : public testsupport::RenderFixture {
protected:
    // A still red particle system at the window's centre, bursting once.
    ParticleSystemItem* AddSystem(QQuickItem* parent, int burst) {
        // The Qt parent owns the item, so a test can keep the bare pointer, or delete the item
        // early, and has nothing to free at the end.
        auto* item = new ParticleSystemItem(parent);
        item->setPosition({50, 50});
        ParticleSystem system(item);
        engine::ParticleSettings s;
        // With no steady emission the burst is the only source of particles, which lets the tests
        // compare exact counts.
        s.emissionRate = 0;
        s.bursts = {{0, burst}};
        // Equal bounds leave no random spread: a particle stepped by 0.1 and then by 1.0 has
        // reached 1.1 and is past its life of 1.
        s.lifetime = {1, 1};
        s.startSpeed = {0, 0};
        s.startSize = {20, 20};
        s.startColor = {1, 0, 0, 1};
        system.SetSettings(s);
        return item;
    }
};

TEST_F(ParticleSystemTest, ChildrenFollowThePlayAndStopCalls) {
    auto* parentItem = AddSystem(mWindow->contentItem(), 3);
    ParticleSystem parent(parentItem);
    // The child's direct parent is a plain QQuickItem, so calls on the parent system reach it only
    // if the walk continues through items that are no particle systems.
    ParticleSystem child(AddSystem(new QQuickItem(parentItem), 4));

    parent.Play(false);
    EXPECT_TRUE(parent.IsEmitting());
    EXPECT_FALSE(child.IsEmitting());
    // The parent is already emitting here. Its count of 3 after the step shows that a second Play
    // neither repeats the burst nor adds to it.
    parent.Play();
    EXPECT_TRUE(child.IsEmitting()) << "reached through a plain item in between";
    ParticleSystem::StepAll(0.1);
    EXPECT_EQ(parent.ParticleCount(), 3);
    EXPECT_EQ(child.ParticleCount(), 4);

    parent.Stop(false);
    EXPECT_TRUE(child.IsEmitting());
    parent.Stop();
    // Both systems have stopped emitting, but the child's particles are only 0.1 old and still
    // live, so there is something left to pause.
    parent.Pause();
    EXPECT_TRUE(child.IsPaused());
    parent.Resume();
    parent.StopAndClear();
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, StepAllSkipsHiddenSystemsAndSurvivesDeletionInTheNotice) {
    ParticleSystem shown(AddSystem(mWindow->contentItem(), 2));
    auto* hiddenItem = AddSystem(mWindow->contentItem(), 2);
    ParticleSystem hidden(hiddenItem);
    // Hidden before Play, so the count of 0 after the step comes from StepAll passing over the
    // item and not from a missing Play.
    hiddenItem->setVisible(false);
    shown.Play();
    hidden.Play();
    ParticleSystem::StepAll(0.1);
    EXPECT_EQ(shown.ParticleCount(), 2);
    EXPECT_EQ(hidden.ParticleCount(), 0);

    // The finished notice of the first system destroys the second one mid-step.
    int finished = 0;
    // The handler may run only once: a second run would delete hiddenItem again through the same
    // pointer. The count of 1 after both later steps covers this as well.
    shown.SetFinishedHandler([&finished, hiddenItem] {
        ++finished;
        delete hiddenItem;
    });
    // Shown again so that the second system takes part in the step during which it is destroyed.
    hiddenItem->setVisible(true);
    shown.Stop();
    // The particles go from 0.1 to 1.1 and die. As emission was stopped before, the system is
    // finished and sends its notice within this step.
    ParticleSystem::StepAll(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(hidden.IsValid());
    ParticleSystem::StepAll(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticleSystemTest, DrawsTintedParticlesUntilTheyDie) {
    ParticleSystem system(AddSystem(mWindow->contentItem(), 1));
    system.Play();
    system.Simulate(0.1);
    const QRgb centre = Grab().pixel(50, 50);
    EXPECT_GT(qRed(centre), 240);
    EXPECT_LT(qGreen(centre), 40) << "a red particle at the emitter";
    // A particle of size 20 around x = 50 ends near x = 60, so x = 80 must still be the untouched
    // white window.
    EXPECT_EQ(Grab().pixel(80, 50), 0xffffffffu);
    system.Simulate(1.0);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(Grab().pixel(50, 50), 0xffffffffu);

    // The burst at time 0 fires again, because Play after the last particle has died starts the
    // system from its beginning.
    system.Play();
    system.Simulate(0.1);
    EXPECT_NE(Grab().pixel(50, 50), 0xffffffffu);
    system.Clear();
    EXPECT_EQ(Grab().pixel(50, 50), 0xffffffffu) << "cleared particles vanish at once";
}

TEST_F(ParticleSystemTest, AtAFractionalPlaceTheParticleStaysCentredOnTheEmitter) {
    // The drawn frame is snapped to whole window pixels; the particle must not move with it.
    ParticleSystemItem* item = AddSystem(mWindow->contentItem(), 1);
    // Half a pixel off in both directions, the place where snapping the frame would shift the
    // particle if it were not made up for.
    item->setPosition({50.5, 40.5});
    ParticleSystem system(item);
    system.Play();
    system.Simulate(0.1);
    const QImage frame = Grab();
    // White gives 0 and pure red 255, so a value above 128 marks a pixel that is at least half
    // covered by the particle.
    const auto reddest = [&](int x, int y) {
        return qRed(frame.pixel(x, y)) - qGreen(frame.pixel(x, y));
    };
    // The bounds start inside out. If no pixel qualifies, right stays at -1 and left at 100, and
    // the assertion below ends the test before the centre is worked out.
    int left = 100;
    int right = -1;
    int top = 100;
    int bottom = -1;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (reddest(x, y) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, left) << "the particle is drawn";
    // Pixel x covers x to x + 1, hence the added 1: columns 41 to 60 have their centre at (41 + 60
    // + 1) / 2 = 51, within 1 of 50.5.
    EXPECT_NEAR((left + right + 1) / 2.0, 50.5, 1.0);
    EXPECT_NEAR((top + bottom + 1) / 2.0, 40.5, 1.0);
    EXPECT_NEAR(right - left, bottom - top, 1) << "neither side is cut off";
}

// Each particle shows where it is, also one added to a shown system, and a frame repaints only
// around the system: a particle placed without its system's place would land in the corner.
TEST_F(ParticleSystemTest, MovingAndAddedParticlesAreDrawnAtTheirSystemAlone) {
    // The counter covers 0 to 30 in the corner. At start speed 40 a particle gets about 14 away
    // from 75 in the 0.35 simulated here, so nothing should touch that corner.
    auto* corner = new RepaintCounter(mWindow->contentItem());
    corner->setSize({30, 30});
    ParticleSystemItem* item = AddSystem(mWindow->contentItem(), 1);
    item->setPosition({75, 75});
    ParticleSystem system(item);
    engine::ParticleSettings s = system.Settings();
    // The second burst falls inside the frame loop, after the system has been drawn with one
    // particle, and brings the total to 1 + 4 = 5.
    s.bursts = {{0, 1}, {0.2f, 4}};
    s.startSpeed = {40, 40};
    s.startSize = {6, 6};
    system.SetSettings(s);
    system.Play();
    system.Simulate(0.05);
    // The first frame paints the whole window, the corner included. The counter is reset after it
    // so that only later repaints count.
    Grab();
    corner->repaints = 0;
    for (int frame = 0; frame < 6; ++frame) {
        system.Simulate(0.05);
        const QImage picture = Grab();
        for (const engine::Particle& p : item->Simulation().Particles()) {
            // Particle positions run upwards and pixels downwards, so y is subtracted: a particle
            // at (3, 4) is looked up at pixel (78, 71).
            const QRgb at = picture.pixel(static_cast<int>(std::lround(75 + p.position.x)),
                                          static_cast<int>(std::lround(75 - p.position.y)));
            EXPECT_GT(qRed(at) - qGreen(at), 128)
                << frame << ": " << p.position.x << "," << p.position.y;
        }
    }
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_EQ(corner->repaints, 0);
}

TEST_F(ParticleSystemTest, HandleOfAGoneSystemDoesNothing) {
    auto* item = AddSystem(mWindow->contentItem(), 1);
    ParticleSystem system(item);
    // The item is deleted behind the handle's back. The handle must notice this by itself, ignore
    // later calls and answer with false and 0.
    delete item;
    EXPECT_FALSE(system.IsValid());
    system.Play();
    system.Simulate(0.1);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(system.ParticleCount(), 0);
}

// Blended particles are nodes of their own and additive ones a painted picture; both show, over
// the window and over a picture drawn under them, and both go when hidden.
TEST_F(ParticleSystemTest, BlendedAndAdditiveParticlesShowAndHide) {
    // Adding red to a white window would leave it white, so additive particles can only be seen on
    // a dark ground.
    mWindow->setColor(Qt::black);
    for (const bool additive : {false, true}) {
        ParticleSystemItem* item = AddSystem(mWindow->contentItem(), 1);
        item->setProperty("additive", additive);
        ParticleSystem system(item);
        system.Play();
        system.Simulate(0.1);
        const QRgb centre = Grab().pixel(50, 50);
        EXPECT_GT(qRed(centre), 200) << additive;
        EXPECT_LT(qGreen(centre), 40) << additive;
        item->setVisible(false);
        EXPECT_EQ(Grab().pixel(50, 50), 0xff000000u) << additive;
        item->setVisible(true);
        // No step lies between hiding and showing, so the particle seen here is the one that lived
        // through being hidden.
        EXPECT_GT(qRed(Grab().pixel(50, 50)), 200) << additive;
        // The next round starts from a bare window; otherwise the first system's particle could
        // pass for the second one's.
        delete item;
    }
}

}  // namespace
