/*
 * Loads the pop-up profiles from a table and plays a pop-up on its node. Play copies the profile,
 * places the node, fills the texts and fixes a flight direction; OnFrame then advances the clock
 * and passes the normalised time to UpdateVisuals, which derives position, scale and opacity from
 * the curves. Until the first Play no profile is stored, so OnFrame and UpdateVisuals return at
 * once.
 */
#include "game/combat/stage/damage_popup.h"

#include "base/log.h"
#include "base/table_loader.h"
#include "engine/render/sprite.h"
#include "engine/resources/assets.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"
#include "game/core/scene_random.h"

namespace Tolvo {

DamagePopProfiles LoadDamagePopProfiles(std::string_view file) {
    const auto text = engine::ReadAsset(file);
    if (!text) {
        base::LogError("[DamagePopup] {} is missing", file);
        return {};
    }
    auto loaded = base::LoadRecord<DamagePopProfiles>(file, *text);
    if (!loaded) {
        base::LogError("[DamagePopup] {}", loaded.error().ToString());
        return {};
    }
    return std::move(*loaded);
}

void DamagePopup::OnCreate() {
    BindParts();
}

void DamagePopup::BindParts() {
    engine::Binder binder(GetNode());
    binder.Required(contentRoot, "contentRoot");
    binder.Optional(cg, "cg");
    binder.Required(mainTxt, "mainTxt");
    binder.Optional(suffixTxt, "suffixTxt");
    binder.Optional(suffixIcon, "suffixIcon");
    if (!cg) {
        cg = &GetNode();
    }
    // A missing required part is only logged, which is why Play and UpdateVisuals still test the
    // pointers before using them.
    for (const std::string& error : binder.Errors()) {
        base::LogError("[DamagePopup] {}", error);
    }
}

void DamagePopup::Play(const std::string& damageValue, const DamagePopProfile& profile,
                       std::function<void()> OnFinish) {
    // A copy is kept, so the caller's profile may change or go away while the pop-up is flying.
    mProfile = profile;
    OnFinishCallback = std::move(OnFinish);
    timeElapsed = 0;
    base::Random& random = SceneRandom();
    const base::Vec2 start = random.InsideUnitCircle() * profile.spawnRadius;
    GetNode().SetLocalPosition(start + profile.positionOffset.XY());
    if (mainTxt) {
        mainTxt->SetPlainText(damageValue);
        mainTxt->SetColor(profile.textColor);
    }
    // A reused node can still show the suffix of its previous Play, so both parts are hidden
    // before the bits switch them on. A suffixType of 3 (Text | Icon) shows both.
    if (suffixTxt) {
        suffixTxt->GetNode().SetActive(false);
    }
    if (suffixIcon) {
        suffixIcon->SetActive(false);
    }
    if ((profile.suffixType & DamagePopProfile::Text) && suffixTxt) {
        suffixTxt->GetNode().SetActive(true);
        suffixTxt->SetPlainText(profile.suffixText);
    }
    if ((profile.suffixType & DamagePopProfile::Icon) && suffixIcon) {
        suffixIcon->SetActive(true);
        engine::Sprite::Of(*suffixIcon).SetSource(profile.suffixIcon);
    }
    // Drawn once per Play, so the path is straight. With the defaults, (0, 1) is turned by a
    // random angle between -30 and 30.
    const float angle = random.Range(-profile.angleRandomRange, profile.angleRandomRange);
    actualFlyDirection = profile.baseDirection.Normalized().Rotated(angle);
    // Applies the curves' start at once; otherwise a reused pop-up would keep the faded end of its
    // last flight until the next frame.
    UpdateVisuals(0);
}

void DamagePopup::UpdateVisuals(float t) {
    if (!mProfile) {
        return;
    }
    // With the default profile, t = 0.5 gives a distance of 0.5 * 100 = 50, a scale of 1 and an
    // opacity of 0.5.
    const float d = mProfile->flyCurve.Evaluate(t) * mProfile->flyDistance;
    if (contentRoot) {
        contentRoot->SetLocalPosition(actualFlyDirection * d);
        contentRoot->SetLocalScale(mProfile->scaleCurve.Evaluate(t) * mProfile->baseScale);
    }
    if (cg) {
        cg->SetOpacity(mProfile->alphaCurve.Evaluate(t));
    }
}

void DamagePopup::OnFrame(double dt) {
    if (!mProfile) {
        return;
    }
    timeElapsed += static_cast<float>(dt);
    // A duration of zero or less counts as finished on the first frame, which also avoids the
    // division by zero.
    const float t = mProfile->duration > 0 ? timeElapsed / mProfile->duration : 1;
    if (t < 1) {
        UpdateVisuals(t);
        return;
    }
    // The last look stays; the owner is told every frame until it takes the pop-up back.
    if (OnFinishCallback) {
        // Called through a copy because the callback may start Play again on this pop-up, which
        // replaces OnFinishCallback while it would still be running.
        auto callback = OnFinishCallback;
        callback();
    }
}

}  // namespace Tolvo
