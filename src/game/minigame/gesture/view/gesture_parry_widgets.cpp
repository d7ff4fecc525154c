/*
 * Drives the heart, label and score pop animations of the head-up display with tweens and an
 * animator. Setup finds the nodes by name in the template, and a name that is not found leaves its
 * pointer null, so the later methods test before use. A replay first kills the tweens still
 * running on a node and restores its rest pose, since an interrupted punch would leave its offset
 * behind. Everything runs on unscaled time, so slowed or paused game time does not hold it up.
 */
#include "game/minigame/gesture/view/gesture_parry_widgets.h"

#include "base/json_codec.h"
#include "base/text_format.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/item_properties.h"
#include "engine/ui/label.h"
#include "game/minigame/gesture/view/gesture_view_support.h"

namespace Tolvo {

namespace {

constexpr base::Color kWhite{1, 1, 1, 1};
// A lost heart turns black.
constexpr base::Color kLostHeart{0, 0, 0, 1};
constexpr float kHeartPunch = 10;
constexpr float kHeartPunchTime = 0.5f;
// The label and score punches are amounts of scale, while the heart's punch above is a distance.
constexpr float kLabelPunch = 0.4f;
constexpr float kLabelPunchTime = 0.2f;
constexpr float kScorePunch = 0.5f;
constexpr float kScorePunchTime = 0.3f;
constexpr float kScoreRise = 100;
constexpr float kScoreRiseTime = 1;
// Delay and fade add up to 0.5 + 0.5 = 1 second, so the pop is fully faded just as the rise of
// kScoreRiseTime ends.
constexpr float kScoreFadeDelay = 0.5f;
constexpr float kScoreFadeTime = 0.5f;
constexpr engine::PunchOptions kSwing{.vibrato = 20, .elasticity = 1};

// A colour step of the score pops as the template writes it.
struct BonusFactorRow {
    float threshold = 0;
    base::Color color;
    float size = 32;
};
BOOST_DESCRIBE_STRUCT(BonusFactorRow, (), (threshold, color, size))

}  // namespace

// ---- Hearts ---------------------------------------------------------------------------------

void GestureHpItem::Setup() {
    animRT = GetNode().FindRecursive("animRT");
    if (engine::Node* node = GetNode().FindRecursive("icon")) {
        icon = engine::Sprite::Of(*node);
    }
}

// The rest pose is scale 1 at the parent's origin, so a layout offset set on animRT itself would
// be lost here.
void GestureHpItem::StopAnim() {
    if (animRT) {
        engine::KillTweens(*animRT);
        animRT->SetLocalScale(1.f);
        animRT->SetLocalPosition({0, 0});
    }
}

void GestureHpItem::Refill() {
    if (icon.IsValid()) {
        icon.SetColor(kWhite);
    }
    StopAnim();
}

// The colour changes before the animRT test, so a heart without that node still shows as lost.
void GestureHpItem::OnHit() {
    if (icon.IsValid()) {
        icon.SetColor(kLostHeart);
    }
    if (!animRT) {
        return;
    }
    // A second hit within the half second would otherwise swing around wherever the first had
    // moved the node.
    StopAnim();
    engine::Node* moving = animRT;
    auto ref = moving->Ref();
    engine::PunchPosition(*moving, {0, kHeartPunch}, kHeartPunchTime, kSwing)
        .SetUnscaled()
        .OnComplete([ref] {
            if (const auto node = ref.lock()) {
                node->SetLocalPosition({0, 0});
            }
        });
}

// Resets only the motion; a lost heart stays black until Refill.
void GestureHpItem::OnDisable() {
    StopAnim();
}

// ---- Labels ---------------------------------------------------------------------------------

void GestureInfoPop::Setup() {
    if (engine::Node* node = GetNode().FindRecursive("info")) {
        info = &node->GetOrAddComponent<engine::Label>();
    }
    anim = &GetNode().GetOrAddComponent<engine::Animator>();
    if (auto controller = engine::LoadAnimatorController("gp_info_pop")) {
        anim->SetController(std::move(*controller));
    }
    anim->SetUnscaledTime(true);
    // Without a number in the template the default of -1 stays, which means no automatic hiding.
    ReadTemplateNumber(GetNode(), "autoHideTime", autoHideTime);
}

void GestureInfoPop::OnStart() {
    Hide(true);
}

// The first call plays "pop"; a call while the label shows only punches the text, so the entrance
// does not start over. Each call restarts the countdown: with autoHideTime at 2, calls at 0 s and
// 1.5 s hide the label at 3.5 s.
void GestureInfoPop::Show(const std::string& content) {
    if (info) {
        info->SetText(content);
    }
    if (mShowing && info) {
        engine::KillTweens(info->GetNode());
        info->GetNode().SetLocalScale(1.f);
        engine::PunchScale(info->GetNode(), {kLabelPunch, kLabelPunch}, kLabelPunchTime, kSwing)
            .SetUnscaled();
    } else if (anim) {
        anim->Play("pop");
    }
    mShowing = true;
    // The timer of an earlier call would otherwise hide the new text too soon.
    mHideTimer.Kill();
    if (autoHideTime > 0) {
        // The label may be destroyed before the delay ends, so the callback must not hold a plain
        // pointer to it.
        auto weak = WeakAs<GestureInfoPop>();
        mHideTimer = GetScene()
                         .Tweens()
                         .DelayedCall(autoHideTime,
                                      [weak] {
                                          if (const auto self = weak.lock()) {
                                              self->Hide(false);
                                          }
                                      })
                         .SetUnscaled();
    }
}

// Hide(false) on a label that is not showing plays nothing, while Hide(true) plays "reset" in
// either case, which OnStart relies on.
void GestureInfoPop::Hide(bool immediate) {
    mHideTimer.Kill();
    if (mShowing && anim) {
        anim->Play(immediate ? "reset" : "hide");
    } else if (immediate && anim) {
        anim->Play("reset");
    }
    mShowing = false;
}

void GestureInfoPop::OnDisable() {
    mHideTimer.Kill();
    if (info) {
        engine::KillTweens(info->GetNode());
        info->GetNode().SetLocalScale(1.f);
    }
}

// ---- Score pops -----------------------------------------------------------------------------

void GestureScoreItem::Setup() {
    root = &GetNode();
    if (engine::Node* node = GetNode().FindRecursive("txt")) {
        txt = &node->GetOrAddComponent<engine::Label>();
    }
    group = GetNode().FindRecursive("group");
    // Clearing first keeps a repeated Setup from doubling the steps. Missing or unreadable text
    // leaves the list empty, and GetBonusFactorString then uses its plain format.
    bonusFactorConfigs.clear();
    const auto text = engine::JsonProperty(GetNode(), "bonusFactorConfigs");
    if (!text) {
        return;
    }
    auto rows = base::DeserializeJson<std::vector<BonusFactorRow>>(*text);
    if (!rows) {
        base::LogError("[MiniGame] score pop colour steps cannot be read: {}",
                       rows.error().ToString());
        return;
    }
    for (const BonusFactorRow& row : *rows) {
        bonusFactorConfigs.push_back({row.threshold, row.color, row.size});
    }
}

// Picks the highest threshold not above the factor, so the rows may come in any order. With
// thresholds 1, 2 and 1.5, a factor of 1.7 takes the 1.5 row; of two equal thresholds the earlier
// row wins.
std::string GestureScoreItem::GetBonusFactorString(float factor) const {
    const BonusFactorConfig* pick = nullptr;
    for (const BonusFactorConfig& entry : bonusFactorConfigs) {
        if (entry.threshold <= factor && (!pick || entry.threshold > pick->threshold)) {
            pick = &entry;
        }
    }
    if (!pick) {
        return base::Format("<size=32>(x{0:F1})</size>", factor);
    }
    const auto byte = [](float v) {
        // The clamp keeps each channel to two hex digits: 1.2 would otherwise give 306, or 132 in
        // hex. A value of 0.5 becomes 127.5, rounds to 128 and is written as 80.
        return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    const std::string hex =
        base::Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(pick->color.r), byte(pick->color.g),
                     byte(pick->color.b), byte(pick->color.a));
    return base::Format("<color=#{0}><size={1}>(x{2:F1})</size></color>", hex, pick->size, factor);
}

void GestureScoreItem::Stop() {
    if (root) {
        engine::KillTweens(*root);
        root->SetLocalPosition({0, 0});
        root->SetLocalScale(1.f);
    }
    engine::Node* fading = group ? group : (txt ? &txt->GetNode() : nullptr);
    if (fading) {
        engine::KillTweens(*fading);
        fading->SetOpacity(1);
    }
}

// Needs Setup to have run: without a root nothing moves and onComplete is not called. Otherwise it
// hangs on the fade, the last step to end, about one second after the call.
void GestureScoreItem::Show(int baseVal, float factor, std::function<void()> onComplete) {
    if (txt) {
        // The margin above 1 hides a bonus that would print as (x1.0). A base of 50 reads "+50" at
        // factor 1 and "+50 (x1.5)" at 1.5.
        txt->SetText(factor > 1.01f
                         ? base::Format("+{0} {1}", baseVal, GetBonusFactorString(factor))
                         : base::Format("+{0}", baseVal));
    }
    Stop();
    if (!root) {
        return;
    }
    engine::PunchScale(*root, {kScorePunch, kScorePunch}, kScorePunchTime, {.vibrato = 10})
        .SetUnscaled();
    engine::Node* fading = group ? group : (txt ? &txt->GetNode() : root);
    auto& tweens = GetScene().Tweens();
    engine::Node* rising = root;
    // A value tween has no node of its own; SetTarget ties it to root so that KillTweens in Stop
    // can end it. It sets only the position, so it can overlap the scale punch.
    tweens
        .Value<float>(0, kScoreRise, kScoreRiseTime,
                      [ref = rising->Ref()](const float& y) {
                          if (const auto node = ref.lock()) {
                              node->SetLocalPosition({node->LocalPosition().x, y});
                          }
                      })
        .SetEase(engine::Ease::OutQuad)
        .SetUnscaled()
        .SetTarget(rising->Ref());
    engine::FadeTo(*fading, 0, kScoreFadeTime)
        .SetDelay(kScoreFadeDelay)
        .SetUnscaled()
        .OnComplete(std::move(onComplete));
}

}  // namespace Tolvo
