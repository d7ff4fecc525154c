/*
 * Shows the outcome of a breakthrough and hides itself again after animTime seconds. Show fills in
 * the titles and the power line and triggers the success animation, ShowFail only triggers the
 * failure one, and both end in RestartHide, which replaces the running countdown.
 */
#include "game/progression/cultivation/view/cultivation_upgrade_banner.h"

#include "base/text_format.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

void CultivationUpgradeBanner::Bind(engine::Binder& b) {
    b.Optional(anim, "bannerAnim");
    b.Required(previousTitle, "previousTitle");
    b.Required(newTitle, "newTitle");
    // Cleared first so that binding again does not add the label twice.
    bonus.clear();
    engine::Label* first = nullptr;
    b.Optional(first, "bonus0");
    if (first) {
        bonus.push_back({StatID::None, first});
    }
    // The template may set its own show time; the present value is passed as the fallback.
    animTime = static_cast<float>(TemplateValues::Number(GetNode(), "animTime", animTime));
    if (anim) {
        if (auto controller = engine::LoadAnimatorController("cultivation_banner")) {
            anim->SetController(std::move(*controller));
        }
    }
}

void CultivationUpgradeBanner::Show(const EvtArg_CultivationChange& arg) {
    GetNode().SetActive(true);
    const auto* manager = CultivationManager::Instance();
    if (const CultivationTable* table = manager ? manager->Table() : nullptr) {
        // Two steps of one stage share a name: the step within the stage tells them apart.
        const auto title = [table](int id) {
            return table->GetFullName(id) + " " + table->GetStructuredStepName(id);
        };
        if (arg.prevStep) {
            previousTitle->SetText(title(arg.prevStep->id));
        }
        if (arg.currentStep) {
            newTitle->SetText(title(arg.currentStep->id));
        }
    }
    // All the lines are switched off first, so a result without a current step does not leave the
    // previous power on view.
    for (const BonusItem& item : bonus) {
        if (item.label) {
            item.label->GetNode().SetActive(false);
        }
    }
    if (arg.currentStep && !bonus.empty() && bonus.front().label) {
        engine::Label& label = *bonus.front().label;
        label.GetNode().SetActive(true);
        label.SetText(
            Localization::Get("cv_power_grow_to", base::FormatFixed(arg.currentStep->power, 0)));
    }
    if (anim) {
        anim->SetTrigger("show");
    }
    RestartHide();
}

void CultivationUpgradeBanner::ShowFail(const EvtArg_CultivationChange& /*arg*/) {
    GetNode().SetActive(true);
    if (anim) {
        anim->SetTrigger("fail");
    }
    RestartHide();
}

void CultivationUpgradeBanner::Hide() {
    GetNode().SetActive(false);
}

void CultivationUpgradeBanner::RestartHide() {
    // The older countdown has to stop here: with 3 seconds of show time, a result arriving 2
    // seconds after another would otherwise be hidden after only 1.
    StopAllRoutines();
    StartRoutine(HideLater());
}

base::Routine CultivationUpgradeBanner::HideLater() {
    co_await base::WaitSeconds{animTime};
    Hide();
}

}  // namespace Tolvo
