/*
 * Runs the life of one bubble as a small state machine stepped by OnFrame. Init places it at
 * random, draws fresh breathing durations and starts the fade-in; HideAndRespawn switches the
 * visual root off and leads back to Init through a delayed routine. StopAll ends the cycle without
 * a respawn, so only another Init revives the bubble. The fade writes the opacity of transRoot
 * while the alpha breath writes the colour of the icon, so neither overwrites the other.
 */
#include "game/progression/cultivation/view/cultivation_bubble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/node.h"
#include "game/core/scene_random.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

float Draw(const CultivationBubble::Range& range) {
    return SceneRandom().Range(range.min, range.max);
}

// Each end is read on its own, with the field's present value as its fallback, so a template may
// set one end and leave the other.
CultivationBubble::Range ReadRange(const engine::Node& node, const char* minName,
                                   const char* maxName, CultivationBubble::Range fallback) {
    return {static_cast<float>(TemplateValues::Number(node, minName, fallback.min)),
            static_cast<float>(TemplateValues::Number(node, maxName, fallback.max))};
}

// Half a cosine: eases in and out over one half of a breath.
float Ease(float t) {
    // At t = 0.25 this gives about 0.146, so a scale running from 1 to 2 stands at about 1.15. The
    // clamp keeps rounding from leaving 0 to 1.
    return std::clamp((1 - std::cos(std::numbers::pi_v<float> * t)) / 2, 0.f, 1.f);
}

}  // namespace

void CultivationBubble::Bind(engine::Binder& b) {
    engine::Node* iconNode = nullptr;
    b.Required(iconNode, "icon");
    icon = iconNode ? engine::Sprite::Of(*iconNode) : engine::Sprite();
    b.Required(transRoot, "transRoot");
    const engine::Node& node = GetNode();
    respawnTimeRange = ReadRange(node, "respawnTimeMin", "respawnTimeMax", respawnTimeRange);
    respawnOffsetRangeX = ReadRange(node, "offsetXMin", "offsetXMax", respawnOffsetRangeX);
    respawnOffsetRangeY = ReadRange(node, "offsetYMin", "offsetYMax", respawnOffsetRangeY);
    scalerTime = ReadRange(node, "scalerTimeMin", "scalerTimeMax", scalerTime);
    breathTime = ReadRange(node, "breathTimeMin", "breathTimeMax", breathTime);
    minScale = static_cast<float>(TemplateValues::Number(node, "minScale", minScale));
    maxScale = static_cast<float>(TemplateValues::Number(node, "maxScale", maxScale));
    minAlpha = static_cast<float>(TemplateValues::Number(node, "minAlpha", minAlpha));
    maxAlpha = static_cast<float>(TemplateValues::Number(node, "maxAlpha", maxAlpha));
}

bool CultivationBubble::IsActive() const {
    // The hiding flag matters after StopAll, which leaves transRoot switched on. OnFrame also
    // relies on this test for a transRoot that is not null.
    return !mIsHiding && transRoot && transRoot->ActiveSelf();
}

void CultivationBubble::Init() {
    mIsHiding = false;
    if (transRoot) {
        transRoot->SetActive(true);
        transRoot->SetOpacity(0);
    }
    GetNode().SetLocalPosition({Draw(respawnOffsetRangeX), Draw(respawnOffsetRangeY)});
    StartNewScaleCycle();
    StartNewAlphaCycle();
    // Drops a respawn still waiting from an earlier pop, which would otherwise move and restart
    // the bubble a second time.
    StopAllRoutines();
    mFading = true;
    mFadeElapsed = 0;
}

void CultivationBubble::StartNewScaleCycle() {
    mScaleDuration = Draw(scalerTime);
    mScaleTimer = 0;
    mScaleForward = true;
}

void CultivationBubble::StartNewAlphaCycle() {
    mAlphaDuration = Draw(breathTime);
    mAlphaTimer = 0;
    mAlphaForward = true;
}

base::Routine CultivationBubble::Respawn(float wait) {
    co_await base::WaitSeconds{wait};
    Init();
}

void CultivationBubble::HideAndRespawn() {
    // Ends any earlier wait first, so at most one respawn is pending however often the bubble is
    // popped.
    StopAllRoutines();
    mIsHiding = true;
    mFading = false;
    if (transRoot) {
        // Only the visual root goes off; the bubble's own node keeps its position until Init, and
        // the caller reads it to place the burst.
        transRoot->SetActive(false);
    }
    StartRoutine(Respawn(Draw(respawnTimeRange)));
}

void CultivationBubble::StopAll() {
    StopAllRoutines();
    mIsHiding = true;
    mFading = false;
}

void CultivationBubble::OnFrame(double dt) {
    if (!IsActive()) {
        return;
    }
    if (mFading) {
        mFadeElapsed += static_cast<float>(dt);
        const bool done = mFadeElapsed >= kFadeInSeconds;
        transRoot->SetOpacity(done ? 1.f : std::clamp(mFadeElapsed / kFadeInSeconds, 0.f, 1.f));
        mFading = !done;
    }
    StepScale(static_cast<float>(dt));
    StepAlpha(static_cast<float>(dt));
}

void CultivationBubble::StepScale(float dt) {
    // A duration of 0 or less would break the division below; the scale then stays as it is.
    if (mScaleDuration <= 0) {
        return;
    }
    mScaleTimer += dt;
    const float t = mScaleTimer / mScaleDuration;
    float scale = 0;
    if (t < 1) {
        const float e = Ease(t);
        scale = mScaleForward ? minScale + e * (maxScale - minScale)
                              : maxScale + e * (minScale - maxScale);
    } else if (mScaleForward) {
        // The way back reuses the drawn duration, and only a finished round trip draws a new one:
        // a draw of 1.5 s makes a breath of 3 s. Time beyond the end of a half is dropped, and the
        // exact end value is set instead.
        mScaleTimer = 0;
        mScaleForward = false;
        scale = maxScale;
    } else {
        StartNewScaleCycle();
        scale = minScale;
    }
    transRoot->SetLocalScale(scale);
}

void CultivationBubble::StepAlpha(float dt) {
    // Works like StepScale but on its own timer and duration, so the two breaths drift apart. A
    // missing icon skips only this part.
    if (mAlphaDuration <= 0 || !icon.IsValid()) {
        return;
    }
    mAlphaTimer += dt;
    const float t = mAlphaTimer / mAlphaDuration;
    float alpha = 0;
    if (t < 1) {
        const float e = Ease(t);
        alpha = mAlphaForward ? minAlpha + e * (maxAlpha - minAlpha)
                              : maxAlpha + e * (minAlpha - maxAlpha);
    } else if (mAlphaForward) {
        mAlphaTimer = 0;
        mAlphaForward = false;
        alpha = maxAlpha;
    } else {
        StartNewAlphaCycle();
        alpha = minAlpha;
    }
    // Reads the colour back and changes only its alpha, which keeps the tint.
    base::Color color = icon.Color();
    color.a = alpha;
    icon.SetColor(color);
}

}  // namespace Tolvo
