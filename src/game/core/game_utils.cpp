/*
 * Turns numbers, colours and text into display strings, sorts hit angles into directions and
 * recolours particle systems. The functions keep no state between calls, and the wording around
 * numbers comes from Localization.
 */
#include "game/core/game_utils.h"

#include <algorithm>
#include <cmath>

#include "base/text_format.h"
#include "engine/render/particle_system.h"
#include "game/ui/localization/localization.h"

namespace Tolvo::GameUtils {

namespace {

const base::BigDouble kTenThousand = 10000;
const base::BigDouble kHundredMillion = 100000000;

int ColorByte(float channel) {
    // Clamping keeps each channel within two hex digits; 0.5 becomes 127.5, rounds to 128 and
    // prints as 80.
    return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string FormatNumberComma(const base::BigDouble& v) {
    return base::FormatGrouped(v, 0);
}

// 12,345 is divided by ten thousand and shown as 1.23 with the first suffix; 250,000,000 becomes
// 2.5 with the second. Negative values take the plain branch.
std::string FormatNumberChinese(const base::BigDouble& v) {
    if (v < kTenThousand) {
        return base::FormatFixed(v, 0);
    }
    if (v < kHundredMillion) {
        return base::FormatCustom(v / kTenThousand, "0.##") + Localization::Get("number_10e5");
    }
    return base::FormatCustom(v / kHundredMillion, "0.##") + Localization::Get("number_10e9");
}

std::string FormatCount(std::string_view name, std::string_view amount) {
    return Localization::Get("common_count", name, amount);
}

// Expects a fraction: 0.256 gives "25.6%".
std::string FormatPercent(const base::BigDouble& v) {
    return base::FormatFixed(v * 100, 1) + "%";
}

std::string FormatPercent(double v) {
    return base::FormatFixed(v * 100, 1) + "%";
}

std::string Colorize(std::string_view text, base::Color color) {
    return base::Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", ColorByte(color.r),
                        ColorByte(color.g), ColorByte(color.b), text);
}

std::string ColorByTag(std::string_view text, std::string_view colorLabel) {
    return "<color=" + std::string(colorLabel) + ">" + std::string(text) + "</color>";
}

HitDirection GetHitDirectionFromAngle(float angle) {
    // Wraps any angle into one turn, so -90 becomes 270 and lands on Left. Exactly 45 and 315
    // count as Front.
    float a = angle - std::floor(angle / 360.f) * 360.f;
    a = std::clamp(a, 0.f, 360.f);
    if (a > 45.f && a <= 180.f) {
        return HitDirection::Right;
    }
    if (a > 180.f && a < 315.f) {
        return HitDirection::Left;
    }
    return HitDirection::Front;
}

void SetParticleGradientEndColor(engine::ParticleSystem& particles, base::Color color) {
    engine::ParticleSettings settings = particles.Settings();
    if (settings.colorOverLifetime.empty()) {
        return;
    }
    base::Color& last = settings.colorOverLifetime.back();
    // The last key keeps its own alpha, so a fade-out survives the new colour.
    last = {color.r, color.g, color.b, last.a};
    particles.SetSettings(settings);
}

void SetParticleMainColor(engine::ParticleSystem& particles, base::Color color) {
    particles.SetStartColor(color);
}

std::string GetVerticalText(std::string_view content) {
    std::string out;
    out.reserve(content.size() * 2);
    for (std::size_t i = 0; i < content.size(); ++i) {
        // Breaks go only before a byte that starts a UTF-8 character, so multi-byte characters
        // stay whole.
        if (i > 0 && !IsContinuationByte(content[i])) {
            out += '\n';
        }
        out += content[i];
    }
    return out;
}

}  // namespace Tolvo::GameUtils
