/*
 * Times the start-up stages, draws weighted indexes, writes colours as hex and starts curved
 * flights. The marks share sBootStart, which the first one fills and ResetBootTimer empties.
 * CurveFly returns while its tween is still running, and a callback finishes the move later.
 */
#include "game/core/util_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/clock.h"
#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"

namespace Tolvo::UtilFunctions {

namespace {

constexpr float kMinDirectionLength = 0.00001f;
constexpr int kCurveResolution = 10;

// Main thread only, like the start-up sequence that marks its stages.
std::optional<double> sBootStart;

double RealNow() {
    if (auto* scene = engine::Scene::Current()) {
        return scene->Clock().RealSeconds();
    }
    // Stands in while no scene is current; static, so one clock serves every such call.
    static const base::SystemClock system;
    return system.RealSeconds();
}

}  // namespace

void MarkTime(std::string_view label) {
    const double now = RealNow();
    // The first mark, or the first after a reset, therefore logs 0ms.
    if (!sBootStart) {
        sBootStart = now;
    }
    const auto elapsed = static_cast<std::int64_t>((now - *sBootStart) * 1000.0);
    base::LogInfo("[BOOT] {} @ {}ms", label, elapsed);
}

void ResetBootTimer() {
    sBootStart.reset();
}

int WeightedRandom(std::span<const int> weights) {
    return base::WeightedRandom(weights, SceneRandom());
}

std::string RGBToHex(int r, int g, int b, float a) {
    const auto channel = [](int v) { return std::clamp(v, 0, 255); };
    // An alpha of 0.5 gives 127.5, which rounds to the even 128 and prints as 80.
    const auto alpha = static_cast<int>(std::nearbyint(std::clamp(a, 0.f, 1.f) * 255.f));
    return base::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", channel(r), channel(g), channel(b), alpha);
}

engine::TweenHandle CurveFly(engine::Node& obj, base::Vec2 from, base::Vec2 to, float time,
                             engine::Easing ease) {
    engine::KillTweens(obj);
    obj.SetWorldPosition(from);
    const base::Vec2 offset = to - from;
    const float distance = offset.Length();
    // Endpoints that nearly coincide get a zero direction instead of a division by almost nothing.
    const base::Vec2 direction = distance > kMinDirectionLength ? offset / distance : base::Vec2{};
    const base::Vec2 perpendicular{-direction.y, direction.x};
    auto& random = SceneRandom();
    const float r1 = random.Range(0.25f, 0.5f);
    const float r2 = random.Range(0.4f, 1.f);
    const float side = random.Value() > 0.5f ? 1.f : -1.f;
    const float r3 = random.Range(-0.3f, 0.3f);
    const base::Vec2 bend = perpendicular.Rotated(r3 * 90.f);
    // Over a distance of 100 the middle point lies 10 to 50 away from the midpoint.
    const base::Vec2 control = (from + to) * 0.5f + bend * (distance * r2 * r1) * side;
    // A weak reference, since the node may be gone when the tween completes.
    const engine::NodeRef weak = obj.Ref();
    return engine::PathMove(obj, {from, control, to}, time,
                            {engine::PathType::CatmullRom, kCurveResolution})
        .SetEase(std::move(ease))
        .OnComplete([weak, to] {
            if (const auto node = weak.lock()) {
                node->SetWorldPosition(to);
            }
        });
}

}  // namespace Tolvo::UtilFunctions
