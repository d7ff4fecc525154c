/*
 * Poses a treasure picture at random and tints it by grade, then scatters flaw marks cloned from a
 * template. Bind takes optional overrides from the template, and each Init reuses the same picture
 * and a growing pool of flaw nodes, so it can run again for every new treasure. OnReveal later
 * tweens the picture from whatever pose Init gave it to an upright, centred, full-size rest.
 */
#include "game/economy/treasure/view/treasure_reveal_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

// Shared by the three tweens in OnReveal, so scale, turn and move end together.
constexpr double kRestTime = 0.5;

// Takes eight floats as four minimum and maximum pairs: scale, rotation, x, y. A shorter list is
// dropped whole, so a half-filled range can't arise.
TreasureRevealView::TransformRandom ReadRandom(
    const engine::Node& node, const char* property,
    const TreasureRevealView::TransformRandom& fallback) {
    const std::vector<float> v = TemplateValues::Floats(node, property);
    if (v.size() < 8) {
        return fallback;
    }
    return {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}};
}

base::Color ReadColor(const engine::Node& node, const char* property, base::Color fallback) {
    const std::vector<float> v = TemplateValues::Floats(node, property);
    return v.size() < 4 ? fallback : base::Color{v[0], v[1], v[2], v[3]};
}

}  // namespace

void TreasureRevealView::Bind(engine::Binder& b) {
    b.Required(model, "model");
    b.Optional(flawArea, "flawArea");
    b.Required(mFlawTemplate, "flawTemplate");
    const engine::Node& root = GetNode();
    // The current value doubles as the fallback, so a template without the property keeps the
    // header's default.
    modelRandom = ReadRandom(root, "modelRandom", modelRandom);
    flawRandom = ReadRandom(root, "flawRandom", flawRandom);
    bestColor = ReadColor(root, "bestColor", bestColor);
    worstColor = ReadColor(root, "worstColor", worstColor);
    if (const auto flaws = TemplateValues::Floats(root, "flawSettings"); flaws.size() >= 2) {
        flawStart = flaws[0];
        flawStep = flaws[1];
    }
    flawStyles = TemplateValues::Strings(root, "flawStyles");
}

void TreasureRevealView::OnDestroy() {
    if (model) {
        engine::KillTweens(*model);
    }
}

// Rounds up, so any shortfall below start costs at least one flaw: with start 0.8 and step 0.1,
// grade 0.55 gives 2.5 and so 3 flaws. The step test also prevents a division by zero.
int TreasureRevealView::FlawCount(float grade, float start, float step) {
    if (grade >= start || step <= 0) {
        return 0;
    }
    return static_cast<int>(std::ceil((start - grade) / step));
}

int TreasureRevealView::ShownFlaws() const {
    return static_cast<int>(std::count_if(mFlaws.begin(), mFlaws.end(),
                                          [](engine::Node* f) { return f->ActiveSelf(); }));
}

void TreasureRevealView::Place(engine::Node& node, const TransformRandom& range) {
    base::Random& random = GetScene().Random();
    const float x = random.Range(range.positionRangeX.x, range.positionRangeX.y);
    const float y = random.Range(range.positionRangeY.x, range.positionRangeY.y);
    const float s = random.Range(range.scaleRange.x, range.scaleRange.y);
    const float a = random.Range(range.rotationRange.x, range.rotationRange.y);
    node.SetLocalPosition({x, y});
    node.SetLocalScale(s);
    node.SetLocalRotation(a);
}

void TreasureRevealView::Init(const std::string& icon, float grade) {
    if (!Bound()) {
        return;
    }
    CurrentGrade = grade;
    // A rest tween left from an earlier OnReveal would pull the picture out of its new random
    // pose.
    engine::KillTweens(*model);
    engine::Sprite picture = engine::Sprite::Of(*model);
    picture.SetSource(icon);
    Place(*model, modelRandom);
    // Clamped for the blend only; FlawCount gets the raw grade. With the default colours, grade
    // 0.5 gives 0.75 in red, green and blue.
    const float t = std::clamp(grade, 0.f, 1.f);
    picture.SetColor({worstColor.r + (bestColor.r - worstColor.r) * t,
                      worstColor.g + (bestColor.g - worstColor.g) * t,
                      worstColor.b + (bestColor.b - worstColor.b) * t,
                      worstColor.a + (bestColor.a - worstColor.a) * t});

    const int count = FlawCount(grade, flawStart, flawStep);
    // Surplus flaws are hidden, not destroyed: going from 5 to 2 leaves three inactive for a
    // later, worse grade.
    for (std::size_t i = 0; i < mFlaws.size(); ++i) {
        mFlaws[i]->SetActive(static_cast<int>(i) < count);
    }
    engine::Node& parent = flawArea ? *flawArea : GetNode();
    while (static_cast<int>(mFlaws.size()) < count && mFlawTemplate.Valid()) {
        engine::Node* flaw = mFlawTemplate.Instantiate(parent);
        if (!flaw) {
            // Without this exit a failed clone would loop forever, since the pool would not grow.
            break;
        }
        mFlaws.push_back(flaw);
    }
    base::Random& random = GetScene().Random();
    // Bounded by the pool as well, which stays short of count when the template is invalid or
    // cloning failed.
    for (int i = 0; i < count && i < static_cast<int>(mFlaws.size()); ++i) {
        engine::Node& flaw = *mFlaws[static_cast<std::size_t>(i)];
        flaw.SetActive(true);
        Place(flaw, flawRandom);
        if (!flawStyles.empty()) {
            const int pick = random.Range(0, static_cast<int>(flawStyles.size()));
            engine::Sprite::Of(flaw).SetSource(flawStyles[static_cast<std::size_t>(pick)]);
        }
    }
}

void TreasureRevealView::OnReveal() {
    if (!model) {
        return;
    }
    engine::KillTweens(*model);
    engine::ScaleTo(*model, 1.f, kRestTime).SetEase(engine::Ease::OutBack);
    // Rotation is kept within (-180, 180], so turning to 0 takes the shortest way.
    engine::RotateTo(*model, 0, kRestTime).SetEase(engine::Ease::OutBack);
    engine::MoveTo(*model, {0, 0}, kRestTime).SetEase(engine::Ease::OutCirc);
}

}  // namespace Tolvo
