/*
 * Supplies the vector and colour arithmetic as small values passed by copy, with interpolation and
 * clamping helpers beside them. The component operators are constexpr and the interpolations build
 * on them or repeat their formula per channel.
 */
#pragma once
// Small value types for positions and colours. Game coordinates: y points up and angles turn
// counter-clockwise, in degrees.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace base {

constexpr double kPi = 3.14159265358979323846;

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    // Compares components exactly, without tolerance, so results of rounded arithmetic may differ
    // from the value expected.
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    Vec2& operator-=(Vec2 b) { return *this = *this - b; }

    float Length() const { return std::sqrt(x * x + y * y); }
    float SquaredLength() const { return x * x + y * y; }
    // A vector of length 1e-5 or less gives the zero vector instead of a division by almost
    // nothing, so callers can't rely on a result of length 1.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }
    // Rotated counter-clockwise by the angle in degrees.
    Vec2 Rotated(float degrees) const {
        const double r = degrees * kPi / 180.0;
        const auto c = static_cast<float>(std::cos(r));
        const auto s = static_cast<float>(std::sin(r));
        // Turning (1, 0) by 90 degrees has c near 0 and s = 1, which gives about (0, 1): from
        // right to up.
        return {x * c - y * s, x * s + y * c};
    }
    // t is not clamped: 0 gives a, and values outside [0, 1] run past the ends.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec2 XY() const { return {x, y}; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// A colour with components in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(Color, Color) = default;
    // Alpha is blended like the other channels, and t is not clamped, so a t outside [0, 1] can
    // push components out of range.
    static constexpr Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
                p.a + (q.a - p.a) * t};
    }
    // From 0xRRGGBB and an alpha in [0, 1].
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        // Each byte is shifted down, masked and divided by 255: 0xFF8000 gives r = 255/255 = 1, g
        // = 128/255, about 0.502, and b = 0. Bits above the lowest 24 are ignored.
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.f,
                static_cast<float>(rgb & 0xff) / 255.f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
// Extrapolates when t leaves [0, 1]: Lerp(10, 20, 1.5) is 25. Pass t through Clamp01 first where
// the result must stay between a and b.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace base
