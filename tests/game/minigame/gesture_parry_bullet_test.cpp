#include "game/minigame/gesture/gesture_parry_bullet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace {

using Tolvo::GestureParryBullet;
using State = GestureParryBullet::BulletState;

float Length(base::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

struct BulletFixture {
    engine::testing::Driver driver;
    GestureParryBullet* bullet = nullptr;
    int recycled = 0;

    BulletFixture() {
        engine::Node* node = driver.GetScene().Instantiate("minigame/GestureParryBullet");
        if (node != nullptr) {
            bullet = &node->AddComponent<GestureParryBullet>();
        }
    }
    void Launch(base::Vec2 from, float acceleration = 2) {
        bullet->Init({"valley", "qrc:/art/minigame/glyph_valley.svg"}, 0.5f, acceleration, from,
                     {0, 0}, [this](GestureParryBullet&) { ++recycled; });
    }
};

TEST(GestureParryBulletTest, FliesAtThePlayerSpeedingUp) {
    BulletFixture f;
    ASSERT_NE(f.bullet, nullptr);
    ASSERT_TRUE(f.bullet->Bound());
    f.Launch({4, 0});
    EXPECT_EQ(f.bullet->State, State::Flying);
    EXPECT_TRUE(f.bullet->GetNode().ActiveSelf());
    // Its tail trails: the body's up axis points away from the player.
    EXPECT_NEAR(f.bullet->modelTrans->Up().x, 1, 1e-5f);
    // 0.5 t + t^2 = 4 at t of about 1.77 s.
    double flown = 0;
    while (f.bullet->Position().x > 0 && flown < 5) {
        f.driver.Step(1.0 / 60);
        flown += 1.0 / 60;
    }
    EXPECT_NEAR(flown, 1.77, 0.05);
    EXPECT_NEAR(f.bullet->Speed(), 0.5f + 2 * 1.77f, 0.1f);
    EXPECT_NEAR(f.bullet->GetNode().LocalPosition().x, f.bullet->Position().x * 100, 1e-3f);

    // A long frame moves it by at most a tenth of a second, so it cannot skip past the player.
    BulletFixture g;
    g.Launch({4, 0}, 0);
    g.driver.Step(1.0);
    EXPECT_NEAR(g.bullet->Position().x, 4 - 0.05f, 1e-4f);

    // Spawned on its target it has no direction and stays put.
    BulletFixture h;
    h.Launch({0, 0});
    h.driver.Run(0.5);
    EXPECT_EQ(h.bullet->MoveDir(), (base::Vec2{0, 0}));
    EXPECT_EQ(h.bullet->Position(), (base::Vec2{0, 0}));
}

TEST(GestureParryBulletTest, DeflectedBulletSpinsAwayAndIsRecycledOnce) {
    BulletFixture f;
    ASSERT_NE(f.bullet, nullptr);
    f.bullet->deflectRange = {90, 90};
    f.Launch({0, 3});
    f.bullet->OnParry();
    EXPECT_EQ(f.bullet->State, State::Deflected);
    EXPECT_FALSE(f.bullet->glyphTrans->ActiveSelf());
    const float turnedFrom = f.bullet->modelTrans->LocalRotation();
    for (int i = 0; i < 7; ++i) {
        f.driver.Step(1.0 / 16);
    }
    EXPECT_EQ(f.bullet->State, State::Deflected);
    f.driver.Step(1.0 / 16);
    // Half a second at 15 units a second straight up, two full turns, then gone.
    EXPECT_EQ(f.bullet->State, State::Idle);
    EXPECT_FALSE(f.bullet->GetNode().ActiveSelf());
    EXPECT_EQ(f.recycled, 1);
    EXPECT_NEAR(Length(f.bullet->Position() - base::Vec2{0, 3}), 7.5f, 0.01f);
    EXPECT_NEAR(f.bullet->Position().x, 0, 1e-3f);
    EXPECT_NEAR(f.bullet->modelTrans->LocalRotation() - turnedFrom, 720, 1);

    f.driver.Run(0.5);
    EXPECT_EQ(f.recycled, 1);
}

}  // namespace
