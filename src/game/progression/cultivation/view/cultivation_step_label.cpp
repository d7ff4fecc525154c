/*
 * Turns one ladder step into the look of a recycled label. Bind finds the nodes; Init copies the
 * step and looks up its level, its stage and the player's current step through CultivationManager,
 * leaving the titles blank when there is no manager or table. Being the current step decides
 * opacity, scale and the ring. The ring's endless tween sits in a single handle, so it is killed
 * before a restart, when a step that is not current is bound, and on destruction.
 */
#include "game/progression/cultivation/view/cultivation_step_label.h"

#include "base/text_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/label.h"
#include "game/combat/level/level_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

constexpr float kRingSeconds = 2.5f;
constexpr float kRingScale = 2.f;
// Tags show only for gates a later run opens: the first run's and a later version's do not.
constexpr int kFirstTaggedNG = 2;

}  // namespace

// Init uses root, title, stage and limit without a null check, so these must stay required. The
// emblem, order and ring may be absent, and their uses are guarded.
void CultivationStepLabel::Bind(engine::Binder& b) {
    b.Required(root, "root");
    engine::Node* frameNode = nullptr;
    b.Required(frameNode, "frame");
    frame = frameNode ? engine::Sprite::Of(*frameNode) : engine::Sprite();
    engine::Node* emblemNode = nullptr;
    b.Optional(emblemNode, "emblem");
    emblem = emblemNode ? engine::Sprite::Of(*emblemNode) : engine::Sprite();
    b.Required(title, "title");
    b.Required(stage, "stage");
    b.Required(limit, "limit");
    b.Optional(order, "order");
    b.Optional(ring, "ring");
}

void CultivationStepLabel::OnDestroy() {
    StopRingAnim();
}

void CultivationStepLabel::Init(const CVStep* data) {
    mBindingData.reset();
    if (!data) {
        return;
    }
    mBindingData = *data;
    const auto* manager = CultivationManager::Instance();
    const CultivationTable* table = manager ? manager->Table() : nullptr;
    const CVLevel* level = table ? table->GetLevelInfo(data->id) : nullptr;
    const CVStage* stageInfo = table ? table->GetStageInfo(data->id) : nullptr;
    title->SetText(level ? level->GetName() : std::string());
    stage->SetText(stageInfo ? stageInfo->GetName() : std::string());
    if (order && table) {
        order->SetText(table->GetStructuredStepName(data->id));
    }
    if (level && frame.IsValid()) {
        frame.SetColor(level->mainColor);
    }
    if (level && emblem.IsValid()) {
        emblem.SetSource(base::Format("qrc:/art/cultivation/realm_{0}.svg", level->id));
    }
    const auto* levels = LevelManager::Instance();
    const int ng = levels ? levels->NGCount() : 1;
    // A step opening in run 3 is tagged while the player is in run 2, as long as 3 lies below
    // k_VersionLimitNG; once run 3 is reached the tag goes. Without a LevelManager the run counts
    // as 1.
    const bool tagged = ng < data->unlockNG && data->unlockNG >= kFirstTaggedNG &&
                        data->unlockNG < CultivationManager::k_VersionLimitNG;
    limit->GetNode().SetActive(tagged);
    if (tagged) {
        limit->SetText(base::Format("{0}{1}", Localization::Get("ng_name_2"), data->unlockNG));
    }
    const CVStep* current = manager ? manager->GetCurrentStepData() : nullptr;
    const bool isCurrent = current && current->id == data->id;
    // Both cases are written out because a recycled label may have shown the current step before.
    root->SetOpacity(isCurrent ? 1.f : inactiveAlpha);
    GetNode().SetLocalScale(isCurrent ? 1.f : inactiveScale);
    if (ring) {
        ring->SetActive(isCurrent);
    }
    if (isCurrent) {
        PlayRingAnim();
    } else {
        StopRingAnim();
    }
}

void CultivationStepLabel::PlayRingAnim() {
    if (!ring) {
        return;
    }
    StopRingAnim();
    ring->SetLocalScale(1.f);
    ring->SetLocalRotation(0);
    ring->SetOpacity(1);
    // The three tweens run together. The fade eases in by the fifth power, so halfway through the
    // 2.5 seconds the ring has lost only 1/32 of its opacity, and it vanishes near the end.
    mRingSeq = GetScene()
                   .Tweens()
                   .CreateSequence()
                   .Append(engine::ScaleTo(*ring, kRingScale, kRingSeconds))
                   .Join(engine::FadeTo(*ring, 0, kRingSeconds).SetEase(engine::Ease::InQuint))
                   .Join(engine::RotateTo(*ring, 360, kRingSeconds))
                   .SetLoops(-1, engine::LoopType::Restart);
}

void CultivationStepLabel::StopRingAnim() {
    mRingSeq.Kill();
    if (ring) {
        engine::KillTweens(*ring);
    }
}

}  // namespace Tolvo
