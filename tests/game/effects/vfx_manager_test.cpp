/*
 * Drives the effect pool with three tiny templates and checks which clone is handed out, when it
 * becomes available again and when it is destroyed. Templates are built under an inactive holder
 * and given to the manager before Init, which indexes them by name. A clone is busy from the
 * moment it is played until its effect ends or it is stopped or released, and cleanup passes then
 * thin out the idle ones. The last tests cover particles that belong to no pool and the camera
 * shake.
 */
#include "game/effects/vfx_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/testing/driver.h"
#include "engine/tween/node_tweens.h"
#include "game/effects/effect_template.h"
#include "game/effects/vfx_controller.h"
#include "support/log_capture.h"

namespace {

using Tolvo::VFXController;
using Tolvo::VFXManager;

// A burst of three particles that live 0.2 s, a three-frame animation and an effect that
// plays nothing by itself.
constexpr const char* kSpark =
    "import Moxian.Engine\n"
    "ParticleSystem { width: 20; height: 20; duration: 0.1; emissionRate: 0\n"
    "  bursts: [{time: 0, count: 3}]; lifetimeMin: 0.2; lifetimeMax: 0.2 }";
constexpr const char* kFrames =
    "import Moxian.Engine\n"
    "Sprite { width: 20; height: 20\n"
    "  property list<string> frames: ['qrc:/art/vfx/ink_splash_0.svg',"
    " 'qrc:/art/vfx/ink_splash_1.svg', 'qrc:/art/vfx/ink_splash_2.svg'] }";
constexpr const char* kStill = "import QtQuick\nItem { width: 20; height: 20 }";

// SetUp registers the templates but leaves Init to each test, so that a test can change the pool
// settings or capture the log first.
class VFXManagerTest : public testing::Test {
protected:
    void SetUp() override {
        auto& scene = driver.GetScene();
        holder = &scene.CreateNode("templates");
        // The templates hang under an inactive parent, so they neither draw nor play; only their
        // clones do.
        holder->SetActive(false);
        vfx = &scene.CreateNode("vfx").AddComponent<VFXManager>();
        // Five entries, of which three are usable: the second "spark" is a duplicate and the last
        // has no name.
        vfx->SetBuiltinVFXs({Entry("spark", kSpark),
                             Entry("frames", kFrames),
                             Entry("still", kStill),
                             Entry("spark", kStill),
                             {"", {}}});
    }
    Tolvo::VFXEntry Entry(std::string name, const char* qml) {
        engine::Node* root = driver.GetScene().InstantiateSource(qml, name, holder);
        EXPECT_NE(root, nullptr);
        // The entry holds only a weak reference; the template stays alive because its node is in
        // the scene under holder.
        return {std::move(name), Tolvo::PrepareEffectTemplate(*root).WeakAs<VFXController>()};
    }
    void Run(double seconds, double dt = 1.0 / 60) { driver.Run(seconds, dt); }
    // Runs to a moment of game time in half-second steps, which add up exactly.
    void RunTo(double time) {
        // Runs no step if the time is already reached. Starting from a whole or half second it
        // stops exactly on a target such as 70, which steps of 1/60 might miss by a rounding
        // error.
        while (driver.GetScene().Time() < time) {
            driver.Step(0.5);
        }
    }
    // Each clone is played as soon as it is taken and is therefore busy, so for "still", which
    // never ends by itself, the result is count different clones.
    std::vector<VFXController*> Take(std::string_view name, int count) {
        std::vector<VFXController*> taken;
        taken.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            taken.push_back(vfx->GetAndPlay(name, {100, 100}, 1));
        }
        return taken;
    }

    engine::testing::Driver driver;
    engine::Node* holder = nullptr;
    VFXManager* vfx = nullptr;
};

TEST_F(VFXManagerTest, GetReusesAnIdleCloneMakesANewOneOrReportsAMissingTemplate) {
    testsupport::LogCapture log;
    vfx->Init();
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning,
                             "[VFXManager] Duplicate VFX entry name found: spark"));
    EXPECT_EQ(vfx->CacheSize(), 3u);

    VFXController* first = vfx->Get("spark");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode().Name(), "spark");
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    // The duplicate "spark" is a plain Item, so finding a particle system shows that the first
    // entry was kept.
    EXPECT_NE(Tolvo::ParticleSystemOf(first->GetNode()).IsValid(), false);
    // Taken but never played: still available.
    EXPECT_EQ(vfx->Get("spark"), first);
    first->Play({50, 60}, 2);
    EXPECT_TRUE(first->GetNode().ActiveSelf());
    EXPECT_EQ(first->GetNode().LocalScale(), (base::Vec2{2, 2}));
    // Playing, not taking, makes a clone busy; only now does Get have to make a second one.
    VFXController* second = vfx->Get("spark");
    EXPECT_NE(second, first);
    EXPECT_EQ(vfx->PoolSize(), 2u);

    EXPECT_EQ(vfx->Get("missing"), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "VFX asset is not loaded: missing"));
    EXPECT_EQ(vfx->GetAndPlay("missing", {0, 0}, 1), nullptr);
}

TEST_F(VFXManagerTest, EffectsThatEndByThemselvesReturnToThePoolAndTheRestWaitForStop) {
    vfx->Init();
    VFXController* spark = vfx->GetAndPlay("spark", {100, 100}, 1);
    engine::Node& bone = driver.GetScene().CreateNode("bone");
    // The bone stands away from the origin, so the position checks fail if the clone is parented
    // to it but not placed on it.
    bone.SetWorldPosition({300, 400});
    VFXController* frames = vfx->GetAndPlay("frames", bone, 1);
    VFXController* still = vfx->GetAndPlay("still", {0, 0}, 1);
    EXPECT_TRUE(frames->GetNode().IsChildOf(bone));
    EXPECT_NEAR(frames->GetNode().WorldPosition().x, 300, 1e-3);
    EXPECT_NEAR(frames->GetNode().WorldPosition().y, 400, 1e-3);
    // At 0.1 s emission is over, but the particles live 0.2 s, so the clone must still count as
    // busy.
    Run(0.1);
    EXPECT_FALSE(spark->IsAvailable());
    Run(0.4);
    // The particles' stop notice and the animation's completion release them; a second Get
    // hands the same clone out again at once.
    EXPECT_TRUE(spark->IsAvailable());
    EXPECT_TRUE(frames->IsAvailable());
    EXPECT_EQ(vfx->Get("spark"), spark);
    EXPECT_FALSE(still->IsAvailable());
    Run(2);
    EXPECT_FALSE(still->IsAvailable());
    still->Stop();
    EXPECT_TRUE(still->IsAvailable());
    // One clone for each name: the repeated Get of "spark" added none.
    EXPECT_EQ(vfx->PoolSize(), 3u);
}

TEST_F(VFXManagerTest, CleanupDestroysClonesIdleLongerThanTheLimitAndNeverHandedOutOnes) {
    vfx->Init();
    const auto clones = Take("still", 3);
    RunTo(9);
    // clones[0] is idle from 9 s and clones[1] from 10 s, while clones[2] is never released.
    vfx->ReleaseParticle(clones[0]);
    RunTo(10);
    vfx->ReleaseParticle(clones[1]);
    // Weak references are taken while the clones live, because the raw pointers in clones dangle
    // once a pass has destroyed them.
    const auto early = clones[0]->WeakAs<VFXController>();
    const auto exact = clones[1]->WeakAs<VFXController>();
    RunTo(70);  // a pass at 70 s: 61 s and exactly 60 s idle
    EXPECT_TRUE(early.expired());
    // Idle for exactly 60 s is not yet too long; the limit has to be exceeded.
    EXPECT_FALSE(exact.expired());
    EXPECT_EQ(vfx->PoolSize(), 2u);
    RunTo(80);
    EXPECT_TRUE(exact.expired());
    EXPECT_EQ(vfx->PoolSize(), 1u);  // the one still handed out
    EXPECT_FALSE(clones[2]->IsAvailable());
}

TEST_F(VFXManagerTest, CleanupKeepsTheNewestIdleClonesUpToTheCapacity) {
    // With a pass only every 60 s, all 40 clones are idle before the first one runs.
    vfx->SetPoolSettings({.cleanupInterval = 60});
    vfx->Init();
    const auto clones = Take("still", 40);
    std::vector<std::weak_ptr<VFXController>> refs;
    for (VFXController* clone : clones) {
        refs.push_back(clone->WeakAs<VFXController>());
        // The half-second gaps give each clone its own idle time, so the order from oldest to
        // newest is certain. The releases run from 0.5 s to 20 s; at 60 s the oldest has been idle
        // for 59.5 s, so its age does not remove it, only the count does.
        RunTo(driver.GetScene().Time() + 0.5);
        vfx->ReleaseParticle(clone);
    }
    RunTo(60);
    for (std::size_t i = 0; i < refs.size(); ++i) {
        // 40 clones less the capacity of 30 leaves 10 to destroy, and those are the ones released
        // first.
        EXPECT_EQ(refs[i].expired(), i < 10) << i;
    }
    EXPECT_EQ(vfx->PoolSize(), 30u);
}

TEST_F(VFXManagerTest, UnInitDestroysEveryCloneAndForgetsTheTemplates) {
    vfx->Init();
    const auto clones = Take("still", 2);
    // Both clones are still handed out here, so UnInit must not wait for their release.
    const auto ref = clones[0]->WeakAs<VFXController>();
    vfx->UnInit();
    driver.Step();
    EXPECT_TRUE(ref.expired());
    EXPECT_EQ(vfx->PoolSize(), 0u);
    EXPECT_EQ(vfx->Get("still"), nullptr);
}

TEST_F(VFXManagerTest, IndependentParticlesReplayAndTheirScaleAccumulates) {
    testsupport::LogCapture log;
    vfx->PlayIndependentParticle(nullptr, {0, 0}, 1);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "PlayIndependentParticle called with null"));

    engine::Node* node = driver.GetScene().InstantiateSource(kSpark, "independent");
    node->SetActive(false);
    const auto system = Tolvo::ParticleSystemOf(*node);
    // The scale is multiplied on each call, 2 x 2 x 1 = 4; a scale that was merely set would end
    // at 1.
    for (const float scaler : {2.f, 2.f, 1.f}) {
        vfx->PlayIndependentParticle(node, {120, 80}, scaler);
        driver.Step();
        // One step is far shorter than the 0.2 s life, so a replay that kept the old particles
        // would show 6 and then 9.
        EXPECT_EQ(system.ParticleCount(), 3);
    }
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(node->LocalScale(), (base::Vec2{4, 4}));
    EXPECT_EQ(node->WorldPosition(), (base::Vec2{120, 80}));
}

TEST_F(VFXManagerTest, ASecondShakeCompletesTheFirstAtOnce) {
    engine::Node& camera = driver.GetScene().CreateNode("camera");
    camera.AddComponent<engine::Camera>();
    const base::Vec2 rest{10, 20};
    camera.SetLocalPosition(rest);
    vfx->CameraShake(1, 30, 10);
    Run(0.2);
    EXPECT_NE(camera.LocalPosition(), rest);
    vfx->CameraShake(0.5f, 30, 10);
    // No step lies between the call and this check: the first shake is completed inside the second
    // call, so the new one starts from the rest position and not from a shaken one.
    EXPECT_EQ(camera.LocalPosition(), rest);
    Run(0.2);
    EXPECT_NE(camera.LocalPosition(), rest);
    Run(0.4);
    // The second shake has run 0.6 s of its 0.5 s. Only 0.8 s have passed since the first began,
    // so it would still be moving the camera had it not been completed.
    EXPECT_EQ(camera.LocalPosition(), rest);
    EXPECT_FALSE(engine::IsTweening(camera));
}

}  // namespace
