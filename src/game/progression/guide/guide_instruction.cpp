/*
 * Fades the instruction text in and out in unscaled time; both directions first kill the running
 * fade, so the latest call wins.
 */
#include "game/progression/guide/guide_instruction.h"

#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/label.h"

namespace Tolvo {

namespace {

constexpr float kInstructionFadeIn = 0.2f;
constexpr float kInstructionFadeOut = 0.4f;

}  // namespace

void GuideInstruction::Show(const std::string& content) {
    if (!root) {
        return;
    }
    root->SetActive(true);
    if (desc) {
        desc->SetText(content);
    }
    engine::KillTweens(*root);
    engine::FadeTo(*root, 1.f, kInstructionFadeIn).SetUnscaled();
}

void GuideInstruction::Hide(bool immediate) {
    if (!root) {
        return;
    }
    engine::KillTweens(*root);
    if (immediate) {
        root->SetActive(false);
    } else {
        // Only the opacity changes here: the node stays active, and a following Show fades up from
        // whatever opacity has been reached.
        engine::FadeTo(*root, 0.f, kInstructionFadeOut).SetUnscaled();
    }
}

}  // namespace Tolvo
