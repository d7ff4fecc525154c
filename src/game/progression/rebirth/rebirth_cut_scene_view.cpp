/*
 * Plays the two halves of the rebirth scene and answers the length of each from designer values,
 * not from the animation itself. The caller runs PlayBegin, waits, resets the run, then runs
 * PlayComplete and waits again. Neither half hides the scene when it ends, so Hide has to follow.
 */
#include "game/progression/rebirth/rebirth_cut_scene_view.h"

#include <string>

#include "base/text_format.h"
#include "engine/anim/animator.h"
#include "engine/ui/label.h"
#include "game/combat/level/level_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

// Missing text, text that is no number and a number out of range all give the fallback. Bind
// passes the field's present value, so the 2.5 and 1.5 second defaults survive an unset property.
float ReadSeconds(const engine::Node& node, const char* property, float fallback) {
    const std::string text = TemplateValues::String(node, property);
    try {
        return text.empty() ? fallback : std::stof(text);
    } catch (...) {
        return fallback;
    }
}

}  // namespace

void RebirthCutSceneView::Bind(engine::Binder& b) {
    b.Required(anim, "anim");
    b.Required(story1, "story1");
    b.Required(story2, "story2");
    b.Optional(story3, "story3");
    beginAnimTime = ReadSeconds(GetNode(), "beginAnimTime", beginAnimTime);
    completeAnimTime = ReadSeconds(GetNode(), "completeAnimTime", completeAnimTime);
    if (anim) {
        if (auto controller = engine::LoadAnimatorController("rebirth_cut_scene")) {
            anim->SetController(std::move(*controller));
        }
    }
}

void RebirthCutSceneView::Hide() {
    GetNode().SetActive(false);
}

float RebirthCutSceneView::PlayBegin() {
    const auto* levels = LevelManager::Instance();
    // The reset has not happened yet, so the coming life is one more than the current count: 1
    // gives 2.
    const int coming = (levels ? levels->NGCount() : 1) + 1;
    if (story1) {
        story1->SetText(Localization::Get("ng_start_1"));
    }
    if (story2) {
        story2->SetText(Localization::Get("ng_start_2", base::Format("{0}", coming)));
    }
    if (story3) {
        story3->SetText("");
    }
    GetNode().SetActive(true);
    if (anim) {
        anim->Play("begin");
    }
    return beginAnimTime;
}

float RebirthCutSceneView::PlayComplete() {
    GetNode().SetActive(true);
    if (anim) {
        anim->Play("complete");
    }
    return completeAnimTime;
}

}  // namespace Tolvo
