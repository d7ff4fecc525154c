#pragma once
// How the game writes numbers, percentages and coloured texts on screen, and a few functions of
// the battle's presentation.

#include <string>
#include <string_view>

#include "base/big_double.h"
#include "base/math.h"

namespace engine {
class ParticleSystem;
}

namespace Tolvo {

enum class HitDirection { None = 0, Front = 1, Left = 2, Right = 3 };

namespace GameUtils {

// "1,234,567": thousands grouped, no decimals.
std::string FormatNumberComma(const base::BigDouble& v);
// Below 10000 the whole number; then at most two decimals in units of 10^4 or 10^8, followed by
// the localised unit ("number_10e5", "number_10e9").
std::string FormatNumberChinese(const base::BigDouble& v);
// An amount after the name of what is counted, joined by a times sign ("common_count"), or the
// sign and the amount alone for an empty name: every screen writes counts so.
std::string FormatCount(std::string_view name, std::string_view amount);
// v x 100 with one decimal and a percent sign: 0.125 reads "12.5%".
std::string FormatPercent(const base::BigDouble& v);
std::string FormatPercent(double v);

// "<color=#RRGGBB>text</color>" with the colour's channels as bytes.
std::string Colorize(std::string_view text, base::Color color);
// "<color=label>text</color>" with a colour name or "#" and hexadecimal digits.
std::string ColorByTag(std::string_view text, std::string_view colorLabel);

// Front for 0 to 45 and 315 to 360 degrees, Right above 45 up to 180, Left above 180 below 315.
HitDirection GetHitDirectionFromAngle(float angle);

// Recolours the last key of the colour over lifetime, keeping its alpha; nothing without keys.
void SetParticleGradientEndColor(engine::ParticleSystem& particles, base::Color color);
void SetParticleMainColor(engine::ParticleSystem& particles, base::Color color);

// The characters one per line, for text set vertically; characters, not bytes, of UTF-8 text.
std::string GetVerticalText(std::string_view content);

}  // namespace GameUtils
}  // namespace Tolvo
