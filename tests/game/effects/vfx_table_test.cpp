/*
 * Plays each row of the effect table in a scene of its own and compares screenshots from before
 * and during the effect. It also checks which implementation drives the effect and that the clone
 * becomes available again, by itself or, for the looping row, by release.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "engine/testing/driver.h"
#include "game/effects/vfx_asset_table.h"
#include "game/effects/vfx_controller.h"
#include "game/effects/vfx_manager.h"

namespace {

using Tolvo::VFXController;

// Walks the size of a, so b must be at least as large. A pixel counts once however far its colour
// differs.
int DifferentPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return count;
}

// Each shipped effect builds from its template, shows on screen while it plays and comes back
// to the pool by itself; a looping one plays until it is released.
TEST(VFXTableTest, EveryShippedEffectDrawsAndReturnsToThePoolByItself) {
    const auto file = Tolvo::LoadVFXTableFile();
    ASSERT_TRUE(file);
    ASSERT_FALSE(file->entries.empty());
    for (const Tolvo::VFXTableRow& row : file->entries) {
        // A new driver for each row keeps one effect's pixels and clones out of the next row's
        // picture.
        engine::testing::Driver driver;
        auto& vfx = driver.GetScene().CreateNode("vfx").AddComponent<Tolvo::VFXManager>();
        ASSERT_TRUE(vfx.LoadLocalTable());
        vfx.Init();
        vfx.PostInit();
        const QImage before = driver.GetScene().Grab();
        VFXController* effect = vfx.GetAndPlay(row.name, {350, 750}, 1);
        ASSERT_NE(effect, nullptr) << row.name;
        const bool looping = row.name == "fx_screen_stroke";
        // These two rows play sprite frames and the others particles; the casts below require
        // exactly one of the two kinds.
        const bool frames = row.name == "vfx_ink_splash" || looping;
        EXPECT_EQ(dynamic_cast<Tolvo::VFXSpriteImpl*>(effect->Implementation()) != nullptr, frames)
            << row.name;
        EXPECT_EQ(dynamic_cast<Tolvo::VFXParticleImpl*>(effect->Implementation()) != nullptr,
                  !frames)
            << row.name;
        driver.Run(0.1);
        // The threshold asks for a clearly visible effect, not a few stray pixels.
        EXPECT_GT(DifferentPixels(before, driver.GetScene().Grab()), 400) << row.name;
        driver.Run(3);
        if (looping) {
            // Three seconds later the looping effect must still be busy, so the test releases it
            // by hand.
            EXPECT_FALSE(effect->IsAvailable()) << row.name;
            vfx.ReleaseParticle(effect);
        }
        EXPECT_TRUE(effect->IsAvailable()) << row.name;
    }
}

}  // namespace
