/*
 * Runs the play screen: it collects the player's strokes and shows score, hearts, combos and time
 * left, with the introduction, revive offer and result around them. Strokes and button clicks call
 * the runtime directly, and game events come back to the board through EventManager. The view's
 * Bind fills the board's fields and pools, after which OnBound calls Setup to connect them. Event
 * subscriptions last from Setup to OnDestroy, so a hidden board still hears the start of a play.
 */
#include "game/minigame/gesture/view/gesture_parry_view.h"

#include <cmath>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/minigame/gesture/view/gesture_view_support.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

using LocalizationSystem::Localization;

namespace {

constexpr float kIntroFrom = 0.75f;
constexpr float kIntroGrowTime = 0.25f;
constexpr float kReviveGrowTime = 0.5f;

float Distance(base::Vec2 a, base::Vec2 b) {
    const base::Vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

void GrowIn(engine::Node& node, float from, double duration, engine::Ease ease) {
    // An earlier tween on the node is stopped first, or both would drive its scale. The growth
    // runs on unscaled time, so it also plays while game time stands still.
    engine::KillTweens(node);
    node.SetLocalScale(from);
    engine::ScaleTo(node, 1.f, duration).SetEase(ease).SetUnscaled();
}

// The time left of the play, with one decimal.
std::string TimeLeft(const GestureParryRuntime& runtime) {
    const GestureParryConfig* config = runtime.Configs();
    // Clamped so that an overrun shows zero: with a game time of 60, a play time of 42.5 gives
    // 17.5 and one of 61 gives 0.0. Without a config the answer is 0.0 too.
    const double left = config ? std::max(config->gameTime - runtime.PlayTime, 0.0) : 0.0;
    return base::FormatFixed(left, 1);
}

}  // namespace

// ---- The board ------------------------------------------------------------------------------

GestureParryRuntime* GesturePlayBoard::Runtime() {
    // The runtime may not be there yet when the board is made, so a failed lookup is not
    // remembered and the next call tries again. Callers have to handle null.
    if (!mRuntime) {
        mRuntime = FindGestureRuntime();
    }
    return mRuntime;
}

void GesturePlayBoard::Setup() {
    ReadTemplateNumber(GetNode(), "minPointDistance", minPointDistance);
    ReadTemplateNumber(GetNode(), "maxHpDisplay", maxHpDisplay);
    // The line and the drawing surface are used without a check, so both must be bound before
    // Setup; buttons, labels and panels may be null.
    mLine = engine::Polyline::Of(*lineRenderer);
    for (GestureInfoPop* label : {combo, prefectParry, multiParry}) {
        if (label) {
            label->Setup();
        }
    }
    auto weak = WeakAs<GesturePlayBoard>();
    // Connects a button to a handler without arguments and skips one that was not bound. The quit
    // buttons are connected separately because their handler takes a flag.
    const auto connect = [this](UIButton* button, void (GesturePlayBoard::*handler)()) {
        if (!button) {
            return;
        }
        mConnections.emplace_back(button->AddCallback(*this, handler));
    };
    connect(btnStart, &GesturePlayBoard::OnClickStart);
    // This button also closes the introduction on its way out, while btnQuitGame leaves the
    // introduction as it is.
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
    // The pointer handlers hold the board weakly, so an event that arrives after it is gone does
    // nothing.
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
        // The panel needs its animator and button handlers before the first start event hides it
        // or the first finish event shows it.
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
    // Repeating the current state changes nothing: no handler is registered twice, and destroying
    // a board that was never set up removes nothing.
    if (on == mSubscribed) {
        return;
    }
    mSubscribed = on;
    // One list serves both directions, so an event added here is also removed when the board is
    // destroyed.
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
    // EventManager was given the bare pointer, so the handlers must be removed before the board
    // goes away.
    Subscribe(false);
    mConnections.clear();
}

void GesturePlayBoard::OnDisable() {
    // Drops what belongs to the moment: the stroke, the introduction, running score pops and the
    // revive animation. Event subscriptions stay, because the board has to hear the next start
    // while hidden.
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
    // Starting afresh makes each press a stroke of its own; points of two presses are not joined.
    ClearStroke();
    AddPoint(scenePoint);
}

void GesturePlayBoard::Drag(base::Vec2 scenePoint) {
    AddPoint(scenePoint);
}

void GesturePlayBoard::Release() {
    if (GestureParryRuntime* runtime = Runtime()) {
        // The runtime gets a copy: a match can raise events that lead back to ClearStroke, which
        // would empty currentStroke while its points are still being read.
        const std::vector<base::Vec2> stroke = currentStroke;
        runtime->OnGestureMatch(stroke);
    }
    // Cleared with or without a runtime, so a finished stroke does not stay on the screen.
    ClearStroke();
}

// Points are kept in the line's own coordinates, y up from its lower left corner, as the
// templates were recorded.
void GesturePlayBoard::AddPoint(base::Vec2 scenePoint) {
    // Half the size moves the origin from the centre to the corner: on a 600 by 400 line, (-300,
    // -200) becomes (0, 0).
    const base::Vec2 local = lineRenderer->SceneToLocal(scenePoint) + lineRenderer->Size() / 2;
    // The distance test below would not stop a NaN, since comparing with it gives false, and the
    // point would then enter the stroke.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) {
        return;
    }
    // The spacing counts from the last kept point, so small movements add up until they reach the
    // minimum. The first point of a stroke is kept without this test.
    if (!currentStroke.empty() && Distance(currentStroke.back(), local) < minPointDistance) {
        return;
    }
    currentStroke.push_back(local);
    mLine.SetPoints(currentStroke);
}

void GesturePlayBoard::OnFrame(double) {
    GestureParryRuntime* runtime = Runtime();
    // The clock is refreshed during play alone; in other states the label keeps the last time
    // written.
    if (runtime && countDownTime &&
        runtime->CurrentState() == GestureParryRuntime::State::Playing) {
        countDownTime->SetPlainText(TimeLeft(*runtime));
    }
}

void GesturePlayBoard::OnMiniGameStart(EventArg arg) {
    // An event that names another minigame is ignored; one without this kind of argument is taken
    // as meant for this game.
    if (const auto* evt = arg.As<EvtArg_MiniGame_Event>();
        evt && evt->gameID != MiniGameID::GestureParry) {
        return;
    }
    HideRevive();
    ClearStroke();
    // mHps points at components on the pooled nodes, so the hearts go back to the pool and the
    // list is emptied together, before new ones are taken.
    hpHeartPool.ReleaseAll();
    mHps.clear();
    GestureParryRuntime* runtime = Runtime();
    // The row is capped: a maximum of 5 HP with a display limit of 3 gives 3 hearts. Without a
    // runtime there are none.
    const int hearts = std::min(runtime ? runtime->MaxHP() : 0, maxHpDisplay);
    for (int i = 0; i < hearts; ++i) {
        engine::Node* node = hpHeartPool.Get();
        if (!node) {
            continue;
        }
        // A node from the pool may have served an earlier play, so an existing component is reused
        // and the heart is refilled.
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
        // Hiding the panel also cancels a score report still waiting from the previous play.
        resultPanel->Hide();
    }
    for (GestureInfoPop* label : {combo, prefectParry, multiParry}) {
        if (label) {
            label->Hide(true);
        }
    }
    // The play does not begin here: the introduction stays up until OnClickStart calls StartGame.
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
    // The total is already written, so if the pool has no node to give, just the floating score is
    // lost.
    engine::Node* node = scorePopPool.Get();
    if (!node) {
        return;
    }
    auto& pop = node->GetOrAddComponent<GestureScoreItem>();
    // Setup is run while the pop has no root, so a pop reused from the pool is not set up again.
    if (!pop.root) {
        pop.Setup();
    }
    // The pop finishes later, when the board or the node may be gone. Both are held weakly, and
    // the node returns to the pool if both still exist.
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
    // The event reports the end of a combo as well as its growth; the end takes the label away.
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
    // With a number the text names how many were parried together; without one a general text is
    // shown.
    if (const auto count = arg.AsInt()) {
        multiParry->Show(Localization::Get("gp_warn_concurrent", *count));
    } else {
        multiParry->Show(Localization::Get("gp_multi_parry"));
    }
}

void GesturePlayBoard::OnHit(EventArg arg) {
    // The argument is the HP left, and a missing one counts as 0, which marks every heart as hit.
    const int hp = arg.AsInt().value_or(0);
    for (std::size_t i = 0; i < mHps.size(); ++i) {
        // The whole row is brought in line with the HP, so it can refill as well as empty: of 3
        // hearts at 2 HP, indexes 0 and 1 are refilled and index 2 is hit. HP above the number of
        // hearts refills them all.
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
        // The first argument is the score, the second the time left with its unit, both coloured
        // before they go into the pattern. If the pattern cannot be formatted it is shown as it
        // stands.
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
    // A running tournament is given up before the game is finished. No callback is passed, so
    // leaving does not wait for the platform's answer.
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
    // The revive is confirmed inside the ad's callback; until that comes, the offer stays open.
    // The board may be gone by then, so it is held weakly and the runtime is fetched afresh.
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
    // The offer is closed before the runtime hears the refusal, so it is out of the way of
    // whatever the runtime shows next.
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
    // Without a background node the sprite stays empty, which RestoreAssetReferences tests before
    // it sets a picture.
    sceneBackground = background ? engine::Sprite::Of(*background) : engine::Sprite();
    b.Optional(safeArea, "safeArea");
    b.Optional(duellist, "duellist");
    engine::Template bullet;
    b.Required(bullet, "bulletTemplate");
    bulletPool.SetTemplate(bullet);
    // The pool takes spawnOrigin as its root, so this has to follow the binding of that node
    // above.
    bulletPool.SetRoot(spawnOrigin);

    b.Required(board, "board");
    // Everything below is stored in the board or its result panel, so without a board there is
    // nothing more to bind.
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
    // The containers of hearts and score pops are needed by the pools alone, so they are bound to
    // locals and not kept as fields.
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
    // The view binds the result panel's fields too. The figures are optional because Show skips a
    // missing label; the buttons are required, as they are the ways on from the panel.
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
        // A failed load leaves gestures null and is logged; the board is set up all the same, so
        // users of gestures have to allow for null.
        base::LogError("[MiniGame] {}", loaded.error());
    }
    if (board) {
        board->Setup();
    }
}

void GestureParryVeiw::PlaceSceneRoot(engine::Node* worldParent) {
    if (worldParent && sceneRoot && sceneRoot->Parent() != worldParent) {
        sceneRoot->SetParent(*worldParent);
        // Once moved under the world, the play field is no longer destroyed with the screen's own
        // nodes. The reference lets OnDestroy remove it; a call with the same parent changes
        // nothing.
        mPlacedSceneRoot = sceneRoot->Ref();
    }
}

void GestureParryVeiw::Init() {
    FitSafeArea();
    // Both roots start hidden: the interface and the play field are separate trees, and each has
    // to be switched on to show the game.
    uiRoot->SetActive(false);
    sceneRoot->SetActive(false);
}

void GestureParryVeiw::FitSafeArea() {
    if (!safeArea) {
        return;
    }
    float width = 0;
    auto* ui = UIManager::Instance();
    // The main interface's safe area is the first choice, and the width computed by the game
    // stands in when that gives nothing above zero. If neither does, the bound size stays; the
    // height is kept in any case.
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
    // The table's picture fills in a sprite that has no source; one that already has a picture
    // keeps it.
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
    // The play field may have been destroyed along with the world, so it is held weakly and
    // checked before it is destroyed here.
    if (const auto placed = mPlacedSceneRoot.lock(); placed && !placed->IsDestroyed()) {
        placed->Destroy();
    }
}

}  // namespace Tolvo
