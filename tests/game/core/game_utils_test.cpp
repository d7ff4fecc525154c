/*
 * Checks number and colour formatting, hit directions, vertical text and particle recolouring,
 * mostly by comparing tables of inputs with exact results. The unit words of large numbers are
 * taken from the localization, so the tests do not depend on their wording. The particle test
 * alone works on state: it sets up a particle system, applies the helpers and reads the settings
 * back.
 */
#include "game/core/game_utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/particle_system_item.h"
#include "game/ui/localization/localization.h"

namespace {

namespace Utils = Tolvo::GameUtils;
using base::BigDouble;
using Tolvo::HitDirection;
using Tolvo::Localization;

TEST(GameUtils, ChineseNumbersSwitchUnitsAtTenThousandAndAHundredMillion) {
    const std::string wan = Localization::Get("number_10e5");
    const std::string yi = Localization::Get("number_10e9");
    struct Case {
        BigDouble value;
        std::string text;
    };
    // At most two decimals are kept and trailing zeros are dropped: 123456 / 10000 = 12.3456
    // becomes 12.35, while 15000 becomes 1.5. The unit is chosen before rounding, so 99999999
    // stays in the smaller one.
    const Case cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "1" + wan},
        {15000, "1.5" + wan},
        {123456, "12.35" + wan},
        {99999999, "10000" + wan},  // 9999.9999 rounds up
        {100000000, "1" + yi},
        {BigDouble(2.5e12), "25000" + yi},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::FormatNumberChinese(c.value), c.text) << c.value.ToString();
    }
    // Dividing by 10^8 leaves 10^392, a one followed by 392 zeros, which a double cannot hold.
    const std::string huge = Utils::FormatNumberChinese(BigDouble::Pow(10, 400));
    EXPECT_EQ(huge, "1" + std::string(392, '0') + yi) << "past the double range: digits";
}

TEST(GameUtils, GroupedNumbersAndPercentages) {
    EXPECT_EQ(Utils::FormatNumberComma(1234567), "1,234,567");
    // Rounded to a whole number before grouping, so the result gains a separator.
    EXPECT_EQ(Utils::FormatNumberComma(999.5), "1,000");
    EXPECT_EQ(Utils::FormatPercent(0.5), "50.0%");
    EXPECT_EQ(Utils::FormatPercent(0.125), "12.5%");
    EXPECT_EQ(Utils::FormatPercent(BigDouble(0.125)), "12.5%");
    EXPECT_EQ(Utils::FormatPercent(BigDouble(3)), "300.0%");
}

TEST(GameUtils, ColourTags) {
    // Alpha is left out of the tag, and 0.5 * 255 = 127.5 rounds up to 128, which is 80 in
    // hexadecimal.
    EXPECT_EQ(Utils::Colorize("仙", {1.f, 0.5f, 0.f, 0.2f}), "<color=#FF8000>仙</color>");
    // Channels are clamped first: 2 gives FF and -1 gives 00; 0.0627 * 255 is about 16, hence 10.
    EXPECT_EQ(Utils::Colorize("x", {2.f, -1.f, 0.0627f, 1.f}), "<color=#FF0010>x</color>");
    EXPECT_EQ(Utils::ColorByTag("x", "red"), "<color=red>x</color>");
    EXPECT_EQ(Utils::ColorByTag("x", "#3D8B73"), "<color=#3D8B73>x</color>");
}

TEST(GameUtils, HitDirectionsByAngle) {
    struct Case {
        float angle;
        HitDirection direction;
    };
    // Angles wrap into one turn first: -90 is 270 and 810 is 90. Both 45 and 315 still belong to
    // the front, and 180 to the right.
    const Case cases[] = {
        {0, HitDirection::Front},   {45, HitDirection::Front},  {46, HitDirection::Right},
        {180, HitDirection::Right}, {181, HitDirection::Left},  {314.9f, HitDirection::Left},
        {315, HitDirection::Front}, {360, HitDirection::Front}, {-90, HitDirection::Left},
        {810, HitDirection::Right},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::GetHitDirectionFromAngle(c.angle), c.direction) << c.angle;
    }
}

TEST(GameUtils, VerticalTextSplitsCharactersNotBytes) {
    EXPECT_EQ(Utils::GetVerticalText(""), "");
    EXPECT_EQ(Utils::GetVerticalText("剑"), "剑");
    EXPECT_EQ(Utils::GetVerticalText("修仙"), "修\n仙");
    // The middle character takes four bytes in UTF-8 and must stay whole.
    EXPECT_EQ(Utils::GetVerticalText("a𠀀b"), "a\n𠀀\nb");
}

TEST(GameUtils, ParticleColoursKeepTheEndKeysAlpha) {
    // The particle system works on a raw pointer to the item, so the item is declared first and
    // destroyed last.
    auto item = std::make_unique<engine::render::ParticleSystemItem>();
    engine::ParticleSystem particles(item.get());
    Utils::SetParticleGradientEndColor(particles, {0, 1, 0, 1});
    EXPECT_TRUE(particles.Settings().colorOverLifetime.empty()) << "no keys: nothing to recolour";

    engine::ParticleSettings settings;
    // Two keys with different alphas: the last must turn green yet keep 0.25, and the first must
    // stay untouched.
    settings.colorOverLifetime = {{1, 0, 0, 0.5f}, {0, 0, 1, 0.25f}};
    particles.SetSettings(settings);
    Utils::SetParticleGradientEndColor(particles, {0, 1, 0, 1});
    Utils::SetParticleMainColor(particles, {0.2f, 0.4f, 0.6f, 1});
    const engine::ParticleSettings after = particles.Settings();
    EXPECT_EQ(after.colorOverLifetime,
              (std::vector<base::Color>{{1, 0, 0, 0.5f}, {0, 1, 0, 0.25f}}));
    EXPECT_EQ(after.startColor, (base::Color{0.2f, 0.4f, 0.6f, 1}));
}

}  // namespace
