/*
 * Gives the value types that tweens animate one static set of operations, so tween code can be
 * written once as a template. The primary template is only declared, so using the operations of a
 * type without a specialization fails to compile. The conversions to and from base::Vec3 are
 * optional: float, Vec2 and Vec3 have them and so satisfy SpatialTweenValue, while double and
 * Color do not. ValueTween uses Add to resolve a relative end, and Sub, Scale and Add to shift
 * incremental loops.
 */
#pragma once
// The arithmetic a tween needs from each value type it animates.

#include <cmath>
#include <concepts>

#include "base/math.h"

namespace engine {

template <class T>
struct TweenMath;

template <>
struct TweenMath<float> {
    // t is not clamped, so an ease that overshoots carries the value past b: Lerp(10, 20, 1.1)
    // gives 21.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Scale(float a, float s) { return a * s; }
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    static float Snap(float a) { return std::round(a); }
    static base::Vec3 ToVec3(float a) { return {a, 0, 0}; }
    static float FromVec3(base::Vec3 v) { return v.x; }
};

template <>
struct TweenMath<double> {
    // The progress arrives as a float, but the blend itself is done in double.
    static double Lerp(double a, double b, float t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Scale(double a, float s) { return a * s; }
    static double Snap(double a) { return std::round(a); }
};

template <>
struct TweenMath<base::Vec2> {
    using Vec2 = base::Vec2;
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
    static Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
    static Vec2 Scale(Vec2 a, float s) { return a * s; }
    static Vec2 Snap(Vec2 a) { return {std::round(a.x), std::round(a.y)}; }
    static base::Vec3 ToVec3(Vec2 a) { return {a.x, a.y, 0}; }
    static Vec2 FromVec3(base::Vec3 v) { return v.XY(); }
};

template <>
struct TweenMath<base::Vec3> {
    using Vec3 = base::Vec3;
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
    static Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
    static Vec3 Scale(Vec3 a, float s) { return a * s; }
    static Vec3 Snap(Vec3 a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }
    static Vec3 ToVec3(Vec3 a) { return a; }
    static Vec3 FromVec3(Vec3 v) { return v; }
};

template <>
struct TweenMath<base::Color> {
    using Color = base::Color;
    static Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
    // Returns the color unchanged, so turning snapping on has no effect on a color tween.
    static Color Snap(Color a) { return a; }
};

// Value types that live in space and can punch, shake, jump and follow paths.
template <class T>
concept SpatialTweenValue = requires(T value, base::Vec3 v) {
    { TweenMath<T>::ToVec3(value) } -> std::same_as<base::Vec3>;
    { TweenMath<T>::FromVec3(v) } -> std::same_as<T>;
};

}  // namespace engine
