#include "game/minigame/gesture/view/gesture_parry_view.h"

#include <cmath>

#include "base/json_codec.h"
#include "base/log.h"
#include "base/text_format.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/item_properties.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/minigame/gesture/gesture_parry_bullet.h"
#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/minigame/mini_game_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

using LocalizationSystem::Localization;

namespace {

constexpr base::Color kWhite{1, 1, 1, 1};
// A lost heart turns black.
constexpr base::Color kLostHeart{0, 0, 0, 1};
constexpr float kHeartPunch = 10;
constexpr float kHeartPunchTime = 0.5f;
constexpr float kLabelPunch = 0.4f;
constexpr float kLabelPunchTime = 0.2f;
constexpr float kScorePunch = 0.5f;
constexpr float kScorePunchTime = 0.3f;
constexpr float kScoreRise = 100;
constexpr float kScoreRiseTime = 1;
constexpr float kScoreFadeDelay = 0.5f;
constexpr float kScoreFadeTime = 0.5f;
constexpr float kIntroFrom = 0.75f;
constexpr float kIntroGrowTime = 0.25f;
constexpr float kReviveGrowTime = 0.5f;
constexpr double kReportDelay = 1.5;
constexpr engine::PunchOptions kSwing{.vibrato = 20, .elasticity = 1};

// A colour step of the score pops as the template writes it.
struct BonusFactorRow {
    float threshold = 0;
    base::Color color;
    float size = 32;
};
BOOST_DESCRIBE_STRUCT(BonusFactorRow, (), (threshold, color, size))

// A number the template sets on the node, when it sets one.
template <class T>
void ReadNumber(const engine::Node& node, std::string_view name, T& field) {
    if (const auto value = engine::NumberProperty(node, name)) {
        field = static_cast<T>(*value);
    }
}

GestureParryRuntime* FindRuntime() {
    auto* manager = MiniGameManager::Instance();
    return manager
               ? dynamic_cast<GestureParryRuntime*>(manager->GetRuntime(MiniGameID::GestureParry))
               : nullptr;
}

float Distance(base::Vec2 a, base::Vec2 b) {
    const base::Vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

void ShowToast(const std::string& text) {
    auto* ui = UIManager::Instance();
    if (UIOverlay* overlay = ui ? ui->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

void GrowIn(engine::Node& node, float from, double duration, engine::Ease ease) {
    engine::KillTweens(node);
    node.SetLocalScale(from);
    engine::ScaleTo(node, 1.f, duration).SetEase(ease).SetUnscaled();
}

// The time left of the play, with one decimal.
std::string TimeLeft(const GestureParryRuntime& runtime) {
    const GestureParryConfig* config = runtime.Configs();
    const double left = config ? std::max(config->gameTime - runtime.PlayTime, 0.0) : 0.0;
    return base::FormatFixed(left, 1);
}

}  // namespace

// ---- Hearts ---------------------------------------------------------------------------------

void GestureHpItem::Setup() {
    animRT = GetNode().FindRecursive("animRT");
    if (engine::Node* node = GetNode().FindRecursive("icon")) {
        icon = engine::Sprite::Of(*node);
    }
}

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

void GestureHpItem::OnHit() {
    if (icon.IsValid()) {
        icon.SetColor(kLostHeart);
    }
    if (!animRT) {
        return;
    }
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
    ReadNumber(GetNode(), "autoHideTime", autoHideTime);
}

void GestureInfoPop::OnStart() {
    Hide(true);
}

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
    mHideTimer.Kill();
    if (autoHideTime > 0) {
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

void GestureScoreItem::Show(int baseVal, float factor, std::function<void()> onComplete) {
    if (txt) {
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

// ---- Result panel ---------------------------------------------------------------------------

GestureParryRuntime* GestureParryResult::Runtime() {
    if (!mRuntime) {
        mRuntime = FindRuntime();
    }
    return mRuntime;
}

void GestureParryResult::Init() {
    anim = &GetNode().GetOrAddComponent<engine::Animator>();
    if (auto controller = engine::LoadAnimatorController("gp_result")) {
        anim->SetController(std::move(*controller));
    }
    anim->SetUnscaledTime(true);
    auto weak = WeakAs<GestureParryResult>();
    if (btnContinue) {
        btnContinue->onClick.DisconnectAll();
        mContinue = btnContinue->onClick.Connect([weak] {
            if (const auto self = weak.lock()) {
                self->OnClickContinue();
            }
        });
    }
    if (btnChallenge) {
        btnChallenge->onClick.DisconnectAll();
        mChallenge = btnChallenge->onClick.Connect([weak] {
            if (const auto self = weak.lock()) {
                self->OnClickChallenge();
            }
        });
    }
    Hide();
}

void GestureParryResult::SetChallengeInteractable(bool on) {
    if (btnChallenge) {
        btnChallenge->GetNode().SetInteractable(on);
    }
}

void GestureParryResult::Show() {
    GestureParryRuntime* runtime = Runtime();
    if (!runtime) {
        return;
    }
    const auto fill = [](engine::Label* label, std::string_view key, const base::FormatArg& arg) {
        if (label) {
            const std::array<base::FormatArg, 1> args{arg};
            const std::string pattern = Localization::Get(key);
            const auto text = base::FormatComposite(pattern, args);
            label->SetText(text ? *text : pattern);
        }
    };
    fill(playTime, "gp_result_time", base::FormatCustom(runtime->PlayTime, "0"));
    fill(parrys, "gp_result_parry", runtime->TotalParries);
    fill(perfectParrys, "gp_result_perfect", runtime->TotalPerfects);
    const GPCombo* combo = runtime->mComboConfig();
    fill(highestCombos, "gp_result_combo",
         combo ? std::to_string(combo->MaxCombo) : std::string("0"));
    fill(finalScore, "gp_result_total_score", runtime->Score);
    if (bg) {
        bg->SetActive(true);
    }
    if (root) {
        root->SetActive(true);
    }
    if (anim) {
        anim->SetTrigger("show");
    }
    SetChallengeInteractable(true);
    mReportDelayTween.Kill();
    auto weak = WeakAs<GestureParryResult>();
    mReportDelayTween =
        GetScene()
            .Tweens()
            .DelayedCall(kReportDelay,
                         [weak] {
                             const auto self = weak.lock();
                             if (!self) {
                                 return;
                             }
                             self->mReportDelayTween = {};
                             const IPlatformSDK* platform = PlatformSDK::Current();
                             GestureParryRuntime* current = self->Runtime();
                             if (!platform || !platform->IsFromTournamentInvitation() || !current) {
                                 return;
                             }
                             self->SetChallengeInteractable(false);
                             PlatformSDK::Tournament_ReportScore(current->Score, [](bool ok) {
                                 if (!ok) {
                                     TipsUnavailable();
                                 }
                             });
                         })
            .SetUnscaled();
}

void GestureParryResult::Hide() {
    mReportDelayTween.Kill();
    mReportDelayTween = {};
    if (anim) {
        anim->SetTrigger("hide");
    }
}

void GestureParryResult::OnClickContinue() {
    Hide();
    if (GestureParryRuntime* runtime = Runtime()) {
        // Finishing unloads this screen; its nodes go at the end of the frame.
        runtime->FinishMiniGame();
    }
}

void GestureParryResult::OnClickChallenge() {
    GestureParryRuntime* runtime = Runtime();
    const GestureParryConfig* config = runtime ? runtime->Configs() : nullptr;
    if (!runtime || !config) {
        return;
    }
    if (runtime->Score < config->minScoreToRaiseChallenge) {
        ShowToast(Localization::Get(
            "gp_tourment_low_score",
            GameUtils::ColorByTag(std::to_string(config->minScoreToRaiseChallenge), "red")));
        return;
    }
    SetChallengeInteractable(false);
    const int score = runtime->Score;
    auto weak = WeakAs<GestureParryResult>();
    PlatformSDK::Tournament_ReportScore(score, [weak, score](bool reported) {
        const auto self = weak.lock();
        if (!reported) {
            TipsUnavailable();
            if (self) {
                self->SetChallengeInteractable(true);
            }
            return;
        }
        base::LogInfo("[Result] Score Reported. Ready for Tournament.");
        PlatformSDK::Tournament_CreateChallenge(score, [weak](bool created) {
            if (!created) {
                TipsUnavailable();
            }
            if (const auto panel = weak.lock()) {
                panel->OnClickContinue();
            }
        });
    });
}

void GestureParryResult::TipsUnavailable() {
    ShowToast(Localization::Get("gp_tourment_err"));
}

void GestureParryResult::OnDisable() {
    mReportDelayTween.Kill();
}

void GestureParryResult::OnDestroy() {
    mReportDelayTween.Kill();
}

// ---- The board ------------------------------------------------------------------------------

GestureParryRuntime* GesturePlayBoard::Runtime() {
    if (!mRuntime) {
        mRuntime = FindRuntime();
    }
    return mRuntime;
}

void GesturePlayBoard::Setup() {
    ReadNumber(GetNode(), "minPointDistance", minPointDistance);
    ReadNumber(GetNode(), "maxHpDisplay", maxHpDisplay);
    mLine = engine::Polyline::Of(*lineRenderer);
    for (GestureInfoPop* label : {combo, prefectParry, multiParry}) {
        if (label) {
            label->Setup();
        }
    }
    auto weak = WeakAs<GesturePlayBoard>();
    const auto connect = [&weak, this](UIButton* button, void (GesturePlayBoard::*handler)()) {
        if (!button) {
            return;
        }
        mConnections.emplace_back(button->onClick.Connect([weak, handler] {
            if (const auto self = weak.lock()) {
                ((*self).*handler)();
            }
        }));
    };
    connect(btnStart, &GesturePlayBoard::OnClickStart);
    if (btnQuit) {
        mConnections.emplace_back(btnQuit->onClick.Connect([weak] {
            if (const auto self = weak.lock()) {
                self->OnClickQuit(true);
            }
        }));
    }
    if (btnQuitGame) {
        mConnections.emplace_back(btnQuitGame->onClick.Connect([weak] {
            if (const auto self = weak.lock()) {
                self->OnClickQuit(false);
            }
        }));
    }
    connect(btnReviveConfirm, &GesturePlayBoard::OnClickReviveConfirm);
    connect(btnReviveContinue, &GesturePlayBoard::OnClickReviveContinue);
    mConnections.emplace_back(drawSurface->onDown.Connect([weak](const engine::PointerEvent& e) {
        if (const auto self = weak.lock()) {
            self->Press(e.position);
        }
    }));
    mConnections.emplace_back(drawSurface->onDrag.Connect([weak](const engine::PointerEvent& e) {
        if (const auto self = weak.lock()) {
            self->Drag(e.position);
        }
    }));
    mConnections.emplace_back(drawSurface->onUp.Connect([weak](const engine::PointerEvent&) {
        if (const auto self = weak.lock()) {
            self->Release();
        }
    }));
    if (resultPanel) {
        resultPanel->Init();
    }
    if (introductionRoot) {
        introductionRoot->SetActive(false);
    }
    HideRevive();
    // The screen is hidden when it is made, and must still hear the start of the first play.
    Subscribe(true);
}

void GesturePlayBoard::Subscribe(bool on) {
    if (on == mSubscribed) {
        return;
    }
    mSubscribed = on;
    const auto apply = [on, this](GameEvent event, void (GesturePlayBoard::*method)(EventArg)) {
        if (on) {
            EventManager::StartListening(event, this, method);
        } else {
            EventManager::StopListening(event, this, method);
        }
    };
    apply(GameEvent::MiniGame_OnStart, &GesturePlayBoard::OnMiniGameStart);
    apply(GameEvent::MiniGame_OnFinish, &GesturePlayBoard::OnMiniGameFinish);
    apply(GameEvent::MiniGame_OnScoreChange, &GesturePlayBoard::OnScoreChange);
    apply(GameEvent::GP_OnCombo, &GesturePlayBoard::OnCombo);
    apply(GameEvent::GP_OnPerfectParry, &GesturePlayBoard::OnPerfectParry);
    apply(GameEvent::GP_OnMultiParry, &GesturePlayBoard::OnMultiParry);
    apply(GameEvent::GP_OnHit, &GesturePlayBoard::OnHit);
    apply(GameEvent::GP_OnRevive, &GesturePlayBoard::OnRevive);
}

void GesturePlayBoard::OnDestroy() {
    Subscribe(false);
    mConnections.clear();
}

void GesturePlayBoard::OnDisable() {
    ClearStroke();
    if (introductionRoot) {
        introductionRoot->SetActive(false);
    }
    scorePopPool.ReleaseAll();
    if (reviveMsgBox) {
        engine::KillTweens(*reviveMsgBox);
    }
}

void GesturePlayBoard::ClearStroke() {
    currentStroke.clear();
    if (lineRenderer) {
        mLine.ClearPoints();
    }
}

void GesturePlayBoard::HideRevive() {
    if (revivePopRoot) {
        revivePopRoot->SetActive(false);
    }
}

void GesturePlayBoard::Press(base::Vec2 scenePoint) {
    ClearStroke();
    AddPoint(scenePoint);
}

void GesturePlayBoard::Drag(base::Vec2 scenePoint) {
    AddPoint(scenePoint);
}

void GesturePlayBoard::Release() {
    if (GestureParryRuntime* runtime = Runtime()) {
        const std::vector<base::Vec2> stroke = currentStroke;
        runtime->OnGestureMatch(stroke);
    }
    ClearStroke();
}

// Points are kept in the line's own coordinates, y up from its lower left corner, as the
// templates were recorded.
void GesturePlayBoard::AddPoint(base::Vec2 scenePoint) {
    const base::Vec2 local = lineRenderer->SceneToLocal(scenePoint) + lineRenderer->Size() / 2;
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) {
        return;
    }
    if (!currentStroke.empty() && Distance(currentStroke.back(), local) < minPointDistance) {
        return;
    }
    currentStroke.push_back(local);
    mLine.SetPoints(currentStroke);
}

void GesturePlayBoard::OnFrame(double) {
    GestureParryRuntime* runtime = Runtime();
    if (runtime && countDownTime &&
        runtime->CurrentState() == GestureParryRuntime::State::Playing) {
        countDownTime->SetPlainText(TimeLeft(*runtime));
    }
}

void GesturePlayBoard::OnMiniGameStart(EventArg arg) {
    if (const auto* evt = arg.As<EvtArg_MiniGame_Event>();
        evt && evt->gameID != MiniGameID::GestureParry) {
        return;
    }
    HideRevive();
    ClearStroke();
    hpHeartPool.ReleaseAll();
    mHps.clear();
    GestureParryRuntime* runtime = Runtime();
    const int hearts = std::min(runtime ? runtime->MaxHP() : 0, maxHpDisplay);
    for (int i = 0; i < hearts; ++i) {
        engine::Node* node = hpHeartPool.Get();
        if (!node) {
            continue;
        }
        auto& heart = node->GetOrAddComponent<GestureHpItem>();
        heart.Setup();
        heart.Refill();
        mHps.push_back(&heart);
    }
    if (scoreText) {
        scoreText->SetPlainText("0");
    }
    if (countDownTime && runtime) {
        countDownTime->SetPlainText(TimeLeft(*runtime));
    }
    if (resultPanel) {
        resultPanel->Hide();
    }
    for (GestureInfoPop* label : {combo, prefectParry, multiParry}) {
        if (label) {
            label->Hide(true);
        }
    }
    if (btnStart) {
        btnStart->GetNode().SetActive(true);
    }
    if (introductionRoot) {
        introductionRoot->SetActive(true);
    }
    if (introPanel) {
        GrowIn(*introPanel, kIntroFrom, kIntroGrowTime, engine::Ease::OutCirc);
    }
}

void GesturePlayBoard::OnMiniGameFinish(EventArg arg) {
    if (const auto* evt = arg.As<EvtArg_MiniGame_Event>();
        evt && evt->gameID != MiniGameID::GestureParry) {
        return;
    }
    if (resultPanel) {
        resultPanel->Show();
    }
}

void GesturePlayBoard::OnScoreChange(EventArg arg) {
    const auto* change = arg.As<EvtArg_MiniGame_ScoreChange>();
    if (!change || (Runtime() && change->gameID != MiniGameID::GestureParry)) {
        return;
    }
    if (scoreText) {
        scoreText->SetPlainText(std::to_string(change->currentTotal));
    }
    engine::Node* node = scorePopPool.Get();
    if (!node) {
        return;
    }
    auto& pop = node->GetOrAddComponent<GestureScoreItem>();
    if (!pop.root) {
        pop.Setup();
    }
    auto weak = WeakAs<GesturePlayBoard>();
    auto ref = node->Ref();
    pop.Show(change->basicDelta, change->bonusFactor, [weak, ref] {
        const auto self = weak.lock();
        const auto item = ref.lock();
        if (self && item) {
            self->scorePopPool.Release(item.get());
        }
    });
}

void GesturePlayBoard::OnCombo(EventArg arg) {
    const auto* change = arg.As<EvtArg_GP_Combo>();
    if (!change || !combo) {
        return;
    }
    if (change->isCombo) {
        combo->Show(Localization::Get("gp_combo_count", change->count));
    } else {
        combo->Hide(false);
    }
}

void GesturePlayBoard::OnPerfectParry(EventArg) {
    if (prefectParry) {
        prefectParry->Show(Localization::Get("gp_warn_perfect"));
    }
}

void GesturePlayBoard::OnMultiParry(EventArg arg) {
    if (!multiParry) {
        return;
    }
    if (const auto count = arg.AsInt()) {
        multiParry->Show(Localization::Get("gp_warn_concurrent", *count));
    } else {
        multiParry->Show(Localization::Get("gp_multi_parry"));
    }
}

void GesturePlayBoard::OnHit(EventArg arg) {
    const int hp = arg.AsInt().value_or(0);
    for (std::size_t i = 0; i < mHps.size(); ++i) {
        if (static_cast<int>(i) < hp) {
            mHps[i]->Refill();
        } else {
            mHps[i]->OnHit();
        }
    }
}

void GesturePlayBoard::OnRevive(EventArg) {
    GestureParryRuntime* runtime = Runtime();
    if (reviveQueryMsg && runtime) {
        const std::string pattern = Localization::Get("gp_revive_query");
        const std::array<base::FormatArg, 2> args{
            base::FormatArg(GameUtils::ColorByTag(std::to_string(runtime->Score), "green")),
            base::FormatArg(GameUtils::ColorByTag(
                TimeLeft(*runtime) + Localization::Get("common_second"), "green"))};
        const auto text = base::FormatComposite(pattern, args);
        reviveQueryMsg->SetText(text ? *text : pattern);
    }
    if (revivePopRoot) {
        revivePopRoot->SetActive(true);
    }
    if (reviveMsgBox) {
        GrowIn(*reviveMsgBox, 0, kReviveGrowTime, engine::Ease::OutQuad);
    }
}

void GesturePlayBoard::OnClickStart() {
    if (introductionRoot) {
        introductionRoot->SetActive(false);
    }
    if (GestureParryRuntime* runtime = Runtime()) {
        runtime->StartGame();
    }
}

void GesturePlayBoard::OnClickQuit(bool hideIntro) {
    if (PlatformSDK::Current()) {
        PlatformSDK::Tournament_Abort(nullptr);
    }
    if (hideIntro && introductionRoot) {
        introductionRoot->SetActive(false);
    }
    if (GestureParryRuntime* runtime = Runtime()) {
        runtime->FinishMiniGame();
    }
}

void GesturePlayBoard::OnClickReviveConfirm() {
    auto weak = WeakAs<GesturePlayBoard>();
    PlatformSDK::PlayRewardAd(RewardSenario::SubGame_GP_Revive, [weak] {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        self->HideRevive();
        if (GestureParryRuntime* runtime = self->Runtime()) {
            runtime->ConfirmRevive();
        }
    });
}

void GesturePlayBoard::OnClickReviveContinue() {
    HideRevive();
    if (GestureParryRuntime* runtime = Runtime()) {
        runtime->DeclineRevive();
    }
}

// ---- The view -------------------------------------------------------------------------------

void GestureParryVeiw::Bind(engine::Binder& b) {
    b.Required(uiRoot, "uiRoot");
    b.Required(sceneRoot, "sceneRoot");
    b.Required(spawnOrigin, "spawnOrigin");
    engine::Node* background = nullptr;
    b.Optional(background, "sceneBackground");
    sceneBackground = background ? engine::Sprite::Of(*background) : engine::Sprite();
    b.Optional(safeArea, "safeArea");
    b.Optional(duellist, "duellist");
    engine::Template bullet;
    b.Required(bullet, "bulletTemplate");
    bulletPool.SetTemplate(bullet);
    bulletPool.SetRoot(spawnOrigin);

    b.Required(board, "board");
    if (!board) {
        return;
    }
    b.Optional(board->countDownTime, "countDownTime");
    b.Required(board->lineRenderer, "lineRenderer");
    b.Required(board->drawSurface, "drawSurface");
    b.Required(board->introductionRoot, "introductionRoot");
    b.Optional(board->introPanel, "introPanel");
    b.Required(board->btnStart, "btnStart");
    b.Required(board->btnQuit, "btnQuit");
    b.Required(board->btnQuitGame, "btnQuitGame");
    b.Optional(board->combo, "combo");
    b.Optional(board->prefectParry, "prefectParry");
    b.Optional(board->multiParry, "multiParry");
    b.Required(board->scoreText, "scoreText");
    b.Required(board->revivePopRoot, "revivePopRoot");
    b.Optional(board->reviveMsgBox, "reviveMsgBox");
    b.Optional(board->reviveQueryMsg, "reviveQueryMsg");
    b.Required(board->btnReviveConfirm, "btnReviveConfirm");
    b.Required(board->btnReviveContinue, "btnReviveContinue");
    engine::Node* hearts = nullptr;
    b.Required(hearts, "hpRoot");
    engine::Template heart;
    b.Required(heart, "heartTemplate");
    board->hpHeartPool.SetTemplate(heart);
    board->hpHeartPool.SetRoot(hearts);
    engine::Node* pops = nullptr;
    b.Required(pops, "scorePopRoot");
    engine::Template pop;
    b.Required(pop, "scorePopTemplate");
    board->scorePopPool.SetTemplate(pop);
    board->scorePopPool.SetRoot(pops);

    b.Required(board->resultPanel, "resultPanel");
    if (GestureParryResult* result = board->resultPanel) {
        b.Optional(result->bg, "resultBg");
        b.Optional(result->root, "resultBody");
        b.Optional(result->playTime, "resultPlayTime");
        b.Optional(result->parrys, "resultParries");
        b.Optional(result->perfectParrys, "resultPerfects");
        b.Optional(result->highestCombos, "resultCombo");
        b.Optional(result->finalScore, "resultScore");
        b.Required(result->btnContinue, "btnContinue");
        b.Required(result->btnChallenge, "btnChallenge");
    }
}

void GestureParryVeiw::OnBound() {
    auto loaded = GestureDatabase::LoadAsset();
    if (loaded) {
        gestures = std::make_shared<GestureDatabase>(std::move(*loaded));
    } else {
        base::LogError("[MiniGame] {}", loaded.error());
    }
    if (board) {
        board->Setup();
    }
}

void GestureParryVeiw::PlaceSceneRoot(engine::Node* worldParent) {
    if (worldParent && sceneRoot && sceneRoot->Parent() != worldParent) {
        sceneRoot->SetParent(*worldParent);
        mPlacedSceneRoot = sceneRoot->Ref();
    }
}

void GestureParryVeiw::Init() {
    FitSafeArea();
    uiRoot->SetActive(false);
    sceneRoot->SetActive(false);
}

void GestureParryVeiw::FitSafeArea() {
    if (!safeArea) {
        return;
    }
    float width = 0;
    auto* ui = UIManager::Instance();
    if (const UIGame* main = ui ? ui->GameUI() : nullptr; main && main->safeArea) {
        width = main->safeArea->Size().x;
    }
    if (width <= 0) {
        if (Game* game = Game::Instance()) {
            width = game->CalculateSafeAreaUIWidth();
        }
    }
    if (width > 0) {
        safeArea->SetSize({width, safeArea->Size().y});
    }
}

void GestureParryVeiw::RestoreAssetReferences() {
    const auto* tables = TableManager::Instance();
    if (sceneBackground.IsValid() && sceneBackground.Source().empty() && tables &&
        !tables->table_params.battleBG.empty()) {
        sceneBackground.SetSource(tables->table_params.battleBG);
    }
    if (tables && !tables->table_params.mainFont.empty()) {
        engine::SetFontFamilyUnder(*uiRoot, tables->table_params.mainFont);
    }
}

// The play field may live under the world: it goes with the screen.
void GestureParryVeiw::OnDestroy() {
    if (const auto placed = mPlacedSceneRoot.lock(); placed && !placed->IsDestroyed()) {
        placed->Destroy();
    }
}

}  // namespace Tolvo
