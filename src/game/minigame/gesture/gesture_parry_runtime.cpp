/*
 * Runs a play of the gesture parry game, from building its view to recording the score.
 * OnMiniGameUpdate drives it: it ages the combo, sets the difficulty, spawns bullets that fly at
 * the origin and tests them for hits, while OnGestureMatch turns a drawn stroke into deflections
 * and score. mCurrentState gates both: PrepareGame sets WaitStart, StartGame sets Playing, the
 * first loss of all HP sets Revive, and TriggerGameOver ends the play. PrepareGame and ClearGame
 * belong together, as one pushes the music and stage requests that the other removes.
 */
#include "game/minigame/gesture/gesture_parry_runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "game/audio/sfx_manager.h"
#include "game/bundles/bundle_asset_json.h"
#include "game/bundles/bundle_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/stage_units.h"
#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/effects/vfx_controller.h"
#include "game/effects/vfx_manager.h"
#include "game/minigame/gesture/gesture_database.h"
#include "game/minigame/gesture/view/gesture_parry_view.h"
#include "game/minigame/mini_game_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/text_localization_adapter.h"

namespace Tolvo {

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr const char* kBossMusic = "bgm_boss_battle";
constexpr float kMusicTransition = 2;
constexpr float kDuckTransition = 0.5f;
constexpr float kSlowMoScale = 0.1f;
constexpr float kSlowMoSeconds = 1;
constexpr float kReviveDelay = 1;
constexpr float kGameOverDelay = 1;
constexpr float kHitShakeTime = 0.3f;
constexpr float kHitShakeStrength = 0.2f;
constexpr float kPerfectShakeTime = 0.15f;
constexpr float kPerfectShakeStrength = 0.1f;
constexpr int kShakeVibrato = 50;
// The score is compared with >, so 10000 points is the lowest score that unlocks the achievement.
constexpr int kGestureScoreToAchievement = 9999;
// Strokes of this many points or fewer are not matched.
constexpr std::size_t kShortStroke = 3;

float Length(base::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The runtime's own address is the key, so ClearGame removes the same requests that PrepareGame
// pushed.
RequesterKey RuntimeKey(const GestureParryRuntime* runtime) {
    return RequesterKey(runtime);
}

// What a bundle carries for the view: the name of the screen template to build. Bundles hold
// data only, so the template is always one the program was built with.
struct MiniGameViewAsset {
    static constexpr std::string_view kBundleAssetType = "SceneObject";
    std::string sceneTemplate;
};
BOOST_DESCRIBE_STRUCT(MiniGameViewAsset, (), (sceneTemplate))

}  // namespace

GestureParryRuntime::GestureParryRuntime() = default;

GestureParryRuntime::~GestureParryRuntime() {
    // The tween callbacks capture this, so they must not outlive the runtime.
    KillRuntimeTweens();
}

GestureParryVeiw* GestureParryRuntime::View() const {
    // mView is weak, so a view destroyed with its scene reads as null here. The raw pointer keeps
    // nothing alive and is meant for use at once, not for storing.
    return mView.lock().get();
}

// Looked up on every use: the table owns the settings and may drop or replace them while the
// runtime lives, so a kept address could outlive them.
GestureParryConfig* GestureParryRuntime::Configs() const {
    auto* tables = TableManager::Instance();
    // The member is overwritten on each call, with null when the settings are absent, so callers
    // test the result of the call.
    mGameConfig =
        tables && tables->table_minigames.configGP ? &*tables->table_minigames.configGP : nullptr;
    return mGameConfig;
}

int GestureParryRuntime::MaxHP() const {
    const GestureParryConfig* config = Configs();
    return config ? config->maxHP : 0;
}

GPCombo* GestureParryRuntime::mComboConfig() const {
    GestureParryConfig* config = Configs();
    // Null means the table has no combo record. A record that is present may still have enable
    // off, which the GPCombo methods check for themselves.
    return config && config->combo ? &*config->combo : nullptr;
}

GPMultiParry* GestureParryRuntime::mMultiParryConfig() const {
    GestureParryConfig* config = Configs();
    return config && config->multiParry ? &*config->multiParry : nullptr;
}

GPPerfectParry* GestureParryRuntime::mPerfectParrayConfig() const {
    GestureParryConfig* config = Configs();
    return config && config->perfectParry ? &*config->perfectParry : nullptr;
}

// The result is a snapshot in spawn order, without expired or destroyed bullets. Killing a bullet
// changes activeBullets but not this copy, so callers can kill while they walk it.
std::vector<GestureParryBullet*> GestureParryRuntime::ActiveBullets() const {
    std::vector<GestureParryBullet*> bullets;
    for (const auto& weak : activeBullets) {
        if (const auto bullet = weak.lock(); bullet && !bullet->IsDestroyed()) {
            bullets.push_back(bullet.get());
        }
    }
    return bullets;
}

// Without settings there is nothing to play: the error is logged, the glyph lookup stays empty
// and no start is possible.
void GestureParryRuntime::OnMiniGameInit() {
    const GestureParryConfig* config = Configs();
    if (!config) {
        base::LogError("[MiniGame] GestureParry config missing in MiniGameTable.configGP");
    }
    mCurrentState = State::WaitStart;
    activeBullets.clear();
    auto* save = SaveManager::Instance();
    GameSave* data = save ? save->Data() : nullptr;
    if (!data) {
        base::LogError("[MiniGame] GestureParry init failed: SaveManager or save data missing");
    } else {
        // The levels of the record are optionals nested in one another, so they are filled from
        // the outside in. The save is marked dirty only when a level had to be created.
        if (!data->mini_game) {
            data->mini_game = MiniGameSave{};
            save->MarkDirty();
        }
        if (!data->mini_game->gesture_parry) {
            data->mini_game->gesture_parry = MiniGameSave_GestureParry{};
            save->MarkDirty();
        }
        if (!data->mini_game->gesture_parry->basic) {
            data->mini_game->gesture_parry->basic = MiniGameEntrySave{};
            save->MarkDirty();
        }
    }
    mGestureConfigLookup.clear();
    if (config) {
        for (const GestureMetadata& glyph : config->gestureConfigs) {
            // The lookup holds copies, so a glyph found in it does not depend on the table's
            // record staying in place. When two settings share a name, the later one wins.
            mGestureConfigLookup[glyph.name] = glyph;
        }
    }
}

void GestureParryRuntime::OnMiniGameUnInit() {
    // Tweens go first: a ramp still running could set the time scale again after it has been put
    // back to 1.
    KillRuntimeTweens();
    ClearBullets();
    SetTimeScale(1);
}

MiniGameSave_GestureParry* GestureParryRuntime::Record() const {
    auto* save = SaveManager::Instance();
    GameSave* data = save ? save->Data() : nullptr;
    // A missing level gives null. The basic part is not tested here, so callers that need it check
    // it themselves.
    if (!data || !data->mini_game || !data->mini_game->gesture_parry) {
        return nullptr;
    }
    return &*data->mini_game->gesture_parry;
}

// ---- The view -------------------------------------------------------------------------------

base::Routine GestureParryRuntime::LoadView() {
    if (View()) {
        co_return;
    }
    // Without settings the game cannot run, so no view is made and the start fails.
    if (!Configs()) {
        co_return;
    }
    // A local template takes precedence over the bundle and brings no handle to release.
    if (!LocalViewTemplate().empty()) {
        CreateView(LocalViewTemplate(), nullptr);
        co_return;
    }
    auto* bundles = BundleManager::Instance();
    if (!bundles) {
        co_return;
    }
    // The callback and this routine share ownership of the slot for the answer, so the write stays
    // valid whichever of the two goes away first.
    auto answer = std::make_shared<std::shared_ptr<BundleAssetHandle>>();
    base::Routine load =
        bundles->LoadAsync(std::string(ViewAssetKey), [answer](auto handle) { *answer = handle; });
    co_await std::move(load);
    std::shared_ptr<BundleAssetHandle> handle = std::move(*answer);
    if (!handle) {
        co_return;
    }
    const auto asset = handle->GetAsset<MiniGameViewAsset>();
    // An asset without a template name is treated like one of the wrong type: its handle is given
    // back and no view is made.
    if (!asset || asset->sceneTemplate.empty()) {
        handle->Dispose();
        base::LogError("[MiniGame] asset {} is not a scene object", ViewAssetKey);
        co_return;
    }
    // The handle passes to CreateView, which either keeps it in mViewHandle or disposes of it.
    CreateView(asset->sceneTemplate, std::move(handle));
}

// A copy of the template under the owner's root, named like the template. A view loaded by key
// keeps its handle until it is unloaded; any failure releases it.
void GestureParryRuntime::CreateView(const std::string& templateName,
                                     std::shared_ptr<BundleAssetHandle> handle) {
    const auto release = [&handle] {
        if (handle) {
            handle->Dispose();
        }
    };
    MiniGameManager* owner = Owner();
    // Without an owner the current scene is used and the copy gets no parent.
    engine::Scene* scene = owner ? &owner->GetScene() : engine::Scene::Current();
    engine::Node* parent = owner ? owner->RuntimeParent() : nullptr;
    engine::Node* copy = scene ? scene->Instantiate(templateName, parent) : nullptr;
    if (!copy) {
        release();
        base::LogError("[MiniGame] failed to instantiate view: {}", MiniGameName(MGID()));
        return;
    }
    // The template's own name, without the folder: a '/' in a node's name would read as a path.
    copy->SetName(templateName.substr(templateName.rfind('/') + 1));
    if (parent) {
        FitToHost(*copy, *parent);
    }
    LocalizationSystem::TextLocalizationAdapter::AttachAll(*copy);
    auto& view = copy->AddComponent<GestureParryVeiw>();
    // An unbound view is destroyed with its copy before BindView runs, so mView does not come to
    // point at it and IsViewLoaded reports the failed load.
    if (!view.Bound()) {
        copy->Destroy();
        release();
        // release disposes of the asset but leaves the pointer set, so this test can still tell a
        // bundled view from a local one.
        if (handle) {
            base::LogError("[MiniGame] asset {} carries no mini-game view", ViewAssetKey);
        } else {
            base::LogError("[MiniGame] failed to instantiate view: {}", MiniGameName(MGID()));
        }
        return;
    }
    // The handle is stored once the checks above have passed; UnloadView disposes of it later.
    mViewHandle = std::move(handle);
    BindView(view);
}

void GestureParryRuntime::BindView(MiniGameViewBase& view) {
    auto* parry = dynamic_cast<GestureParryVeiw*>(&view);
    if (!parry) {
        base::LogError("[MiniGame] the view of {} is not a gesture parry view",
                       MiniGameName(MGID()));
        return;
    }
    // mView has to be set first, because LoadTrainingSet reaches the templates through View().
    mView = parry->WeakAs<GestureParryVeiw>();
    LoadTrainingSet();
    MiniGameManager* owner = Owner();
    parry->PlaceSceneRoot(owner ? owner->worldRoot.lock().get() : nullptr);
    parry->Init();
    parry->RestoreAssetReferences();
}

// One template per entry that spans some distance: an entry without extent cannot be normalised
// and would spoil every comparison made with it.
void GestureParryRuntime::LoadTrainingSet() {
    // Clearing first means that a view without gestures leaves no templates from an earlier one;
    // OnGestureMatch then ignores strokes.
    trainingSet.clear();
    if (const GestureParryVeiw* view = View(); view && view->gestures) {
        trainingSet = BuildTrainingSet(*view->gestures);
    }
}

void GestureParryRuntime::DestroyView() {
    if (GestureParryVeiw* view = View()) {
        view->GetNode().Destroy();
    }
    // The reference is dropped at once, so View() gives null even if the node's destruction takes
    // effect later.
    mView.reset();
}

void GestureParryRuntime::UnloadView() {
    // The view goes before the bundle handle it was built from. Moving the handle out leaves
    // mViewHandle empty, so a second unload disposes of nothing.
    DestroyView();
    if (const auto handle = std::move(mViewHandle)) {
        handle->Dispose();
    }
}

void GestureParryRuntime::ToggleView(bool active) {
    if (GestureParryVeiw* view = View()) {
        view->GetNode().SetActive(active);
    }
}

// A view kept from an earlier play cannot be played once the settings are gone: the start then
// fails as a view that did not load, and a later start tries again.
bool GestureParryRuntime::IsViewLoaded() const {
    return View() != nullptr && Configs() != nullptr;
}

// ---- The play -------------------------------------------------------------------------------

void GestureParryRuntime::OnMiniGameEnter() {
    PrepareGame();
}

void GestureParryRuntime::OnMiniGameExit() {
    ClearGame();
}

void GestureParryRuntime::PrepareGame() {
    // Without its settings there is no play to prepare: no start is told and no music changes.
    if (!Configs()) {
        return;
    }
    KillRuntimeTweens();
    ClearBullets();
    SetTimeScale(1);
    Score = 0;
    PlayTime = 0;
    TotalPerfects = 0;
    TotalParries = 0;
    mSpawnTimer = 0;
    // A play has one revive, and this is where it is given back.
    ReviveUsed = false;
    HP = MaxHP();
    // The play rests in this state until StartGame; updates return early and spawn nothing.
    mCurrentState = State::WaitStart;
    if (GPCombo* combo = mComboConfig()) {
        // Init clears the previous play's combo without an event, unlike ResetCombo.
        combo->Init(this);
    }
    if (GestureParryVeiw* view = View()) {
        view->uiRoot->SetActive(true);
        view->sceneRoot->SetActive(true);
    }
    // Score, HP, combo and state are already reset when listeners hear of the start, so they can
    // read fresh values from the runtime.
    EvtArg_MiniGame_Event start{MiniGameID::GestureParry};
    EventManager::TriggerEvent(GameEvent::MiniGame_OnStart, &start);
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PushControlRequest(RuntimeKey(this), std::string_view(kBossMusic), kMusicTransition,
                                1.f, kDuckTransition);
    }
    if (auto* stage = BattleScene::Instance()) {
        stage->PushViewRequest(RuntimeKey(this), false, false);
    }
}

// Undoes PrepareGame. It does not ask for the settings, so the music and stage requests are
// withdrawn even if the table lost its record during the play.
void GestureParryRuntime::ClearGame() {
    KillRuntimeTweens();
    ClearBullets();
    SetTimeScale(1);
    if (auto* sfx = SFXManager::Instance()) {
        sfx->RemoveControlRequest(RuntimeKey(this));
    }
    if (auto* stage = BattleScene::Instance()) {
        stage->RemoveViewRequest(RuntimeKey(this));
    }
    mCurrentState = State::WaitStart;
    if (GestureParryVeiw* view = View()) {
        view->uiRoot->SetActive(false);
        view->sceneRoot->SetActive(false);
    }
}

void GestureParryRuntime::StartGame() {
    if (!Configs()) {
        return;
    }
    // Progress for the day is recorded as play begins, so opening the game without starting it
    // records none.
    RecordDailyRewardProgress();
    mCurrentState = State::Playing;
}

void GestureParryRuntime::FinishMiniGame() {
    FinishSelf();
}

void GestureParryRuntime::OnMiniGameUpdate(float dt) {
    const GestureParryConfig* config = Configs();
    if (mCurrentState != State::Playing || !config) {
        return;
    }
    PlayTime += dt;
    // Running out of time ends the play before anything else happens in the frame. The test also
    // keeps a gameTime of 0 from reaching the division in ApplyDifficultyControl.
    if (PlayTime >= config->gameTime) {
        TriggerGameOver(true);
        return;
    }
    // The combo ages before the difficulty is set, so a combo that lapses in this frame no longer
    // shortens the spawn interval.
    if (GPCombo* combo = mComboConfig()) {
        combo->Tick(dt);
    }
    ApplyDifficultyControl();
    mSpawnTimer += dt;
    if (mSpawnTimer >= RealtimeSpawnInterval) {
        // Time beyond the interval is dropped, so a long frame yields one round of spawns rather
        // than several at once.
        mSpawnTimer = 0;
        engine::Scene* scene = Owner() ? &Owner()->GetScene() : nullptr;
        // With a burstPossibility of 0.12, a roll of 0.05 spawns burstAmount bullets and a roll of
        // 0.5 spawns one. Without a scene the roll is 1, which is not below a chance of 1 or less,
        // so no burst comes.
        const float roll = scene ? scene->Random().Value() : 1.f;
        const int count = roll < config->burstPossibility ? std::max(config->burstAmount, 1) : 1;
        for (int i = 0; i < count; ++i) {
            SpawnBullet();
        }
    }
    CheckCollisions();
}

void GestureParryRuntime::ApplyDifficultyControl() {
    const GestureParryConfig& config = *Configs();
    // p is the share of the play that has passed. With the default settings and 60 of 120 seconds
    // gone it is 0.5, so new bullets accelerate by 2 + 0.5 * (8 - 2) = 5.
    const auto p =
        std::clamp(static_cast<float>(PlayTime / static_cast<double>(config.gameTime)), 0.f, 1.f);
    mCurrentAcceleration =
        config.bulletAcceleration + p * (config.maxBulletAcceleration - config.bulletAcceleration);
    const GPCombo* combo = mComboConfig();
    const float discount = combo ? combo->GetIntervalDiscount() : 1.f;
    // At p = 0.5 the defaults give 1.5 + 0.5 * (0.4 - 1.5) = 0.95 seconds, and a combo discount of
    // 0.8 makes that 0.76. The minimum is applied after the discount, so a combo cannot push the
    // interval below it.
    RealtimeSpawnInterval = std::max(
        (config.spawnInterval + p * (config.minSpawnInterval - config.spawnInterval)) * discount,
        config.minSpawnInterval);
    const auto bullets = ActiveBullets();
    const bool anyFlying = std::any_of(bullets.begin(), bullets.end(), [](const auto* bullet) {
        return bullet->State == GestureParryBullet::BulletState::Flying;
    });
    if (!anyFlying) {
        // With nothing in flight the timer is moved up until at most ddaResetTimeWindow is left to
        // wait. At an interval of 0.95 and a window of 0.1 it becomes at least 0.85; the max keeps
        // a timer that is further along.
        mSpawnTimer = std::max(mSpawnTimer, RealtimeSpawnInterval - config.ddaResetTimeWindow);
    }
}

void GestureParryRuntime::SpawnBullet() {
    GestureParryVeiw* view = View();
    const GestureParryConfig* config = Configs();
    if (!view || !config || !view->bulletPool.HasTemplate() || !view->gestures ||
        view->gestures->gestures.empty() || !view->spawnOrigin) {
        return;
    }
    // The gesture is chosen before a node is taken from the pool, so a failed choice leaves
    // nothing to give back.
    const GestureMetadata* gesture = GetNextGestureToSpawn();
    if (!gesture) {
        return;
    }
    const base::Vec2 position = GetRandomSpawnPosition();
    engine::Node* node = view->bulletPool.Get();
    auto* bullet = node ? &node->GetOrAddComponent<GestureParryBullet>() : nullptr;
    if (!bullet || !bullet->Bound()) {
        // The node is released by hand here, since Init has not yet given the bullet a recycle
        // callback for this flight.
        if (node) {
            view->bulletPool.Release(node);
        }
        return;
    }
    activeBullets.push_back(bullet->WeakAs<GestureParryBullet>());
    // The acceleration is fixed at spawn: a later rise of mCurrentAcceleration reaches new bullets
    // but not those in flight. The target is the origin, which is also where CheckCollisions
    // measures from.
    bullet->Init(*gesture, config->bulletSpeed, mCurrentAcceleration, position, {0, 0},
                 [this](GestureParryBullet& recycled) { OnBulletRecycle(recycled); });
}

void GestureParryRuntime::OnBulletRecycle(GestureParryBullet& bullet) {
    // Expired entries are swept out along with the recycled bullet. It leaves the list before its
    // node returns to the pool, so a reuse cannot be taken for the old flight.
    std::erase_if(activeBullets, [&bullet](const auto& weak) {
        const auto locked = weak.lock();
        return !locked || locked.get() == &bullet;
    });
    if (GestureParryVeiw* view = View()) {
        view->bulletPool.Release(&bullet.GetNode());
    }
}

const GestureMetadata* GestureParryRuntime::GetNextGestureToSpawn() {
    const GestureParryVeiw* view = View();
    const GestureParryConfig* config = Configs();
    if (!view || !config || !view->gestures || view->gestures->gestures.empty()) {
        return nullptr;
    }
    mGestureSnapshot.clear();
    for (const GestureParryBullet* bullet : ActiveBullets()) {
        // Deflected bullets are not counted, so a parry frees a place for its gesture at once.
        if (bullet->GetNode().ActiveSelf() && !bullet->BindingData.name.empty() &&
            bullet->State == GestureParryBullet::BulletState::Flying) {
            ++mGestureSnapshot[bullet->BindingData.name];
        }
    }
    // Only shapes the recognizer has a template of can ever be parried.
    std::vector<const std::string*> candidates;
    // Candidates are gathered per template, not per name: a gesture with three usable templates
    // enters the list three times and has three chances in the draw.
    for (const GestureEntry& entry : view->gestures->gestures) {
        if (HasExtent(entry.points) &&
            mGestureSnapshot[entry.name] < config->maxAmountForSameGesture) {
            candidates.push_back(&entry.name);
        }
    }
    // When the drawable gestures are all at their limit, the limit is waived and spawning goes on.
    if (candidates.empty()) {
        for (const GestureEntry& entry : view->gestures->gestures) {
            if (HasExtent(entry.points)) {
                candidates.push_back(&entry.name);
            }
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    engine::Scene& scene = Owner()->GetScene();
    const int index = scene.Random().Range(0, static_cast<int>(candidates.size()));
    // The index is clamped to the last candidate. A gesture with no glyph in the settings gives
    // null, and SpawnBullet then skips the bullet. The result points into mGestureConfigLookup,
    // not into the table.
    const auto found =
        mGestureConfigLookup.find(*candidates[std::min<std::size_t>(index, candidates.size() - 1)]);
    return found == mGestureConfigLookup.end() ? nullptr : &found->second;
}

// Where a ray from the player at a random angle leaves the spawn rectangle.
base::Vec2 GestureParryRuntime::GetRandomSpawnPosition() {
    const GestureParryConfig& config = *Configs();
    engine::Scene& scene = Owner()->GetScene();
    const float angle =
        scene.Random().Range(config.spawnAngleRange.x, config.spawnAngleRange.y) / kDegrees;
    base::Vec2 d{std::cos(angle), std::sin(angle)};
    if (d.x * d.x + d.y * d.y < 1e-10f) {
        d = {1, 0};
    }
    // These are half the sides of the rectangle with its margin: the defaults give (8.3 + 0.5) / 2
    // = 4.4 and (11.68 + 0.5) / 2 = 6.09.
    const float hx = (config.spawnBoundary.x + config.boundaryOffet.x) * 0.5f;
    const float hy = (config.spawnBoundary.y + config.boundaryOffet.y) * 0.5f;
    // tx and ty are the ray's lengths to the side edges and to the top or bottom edge. A ray
    // nearly parallel to an edge gets the largest float, so the other length wins. At 45 degrees
    // tx is about 6.22 and ty about 8.61, so the bullet starts at (4.4, 4.4).
    const float tx =
        std::abs(d.x) > 0.001f ? hx / std::abs(d.x) : std::numeric_limits<float>::max();
    const float ty =
        std::abs(d.y) > 0.001f ? hy / std::abs(d.y) : std::numeric_limits<float>::max();
    const float t = std::min(tx, ty);
    return d * t;
}

void GestureParryRuntime::CheckCollisions() {
    const GestureParryVeiw* view = View();
    const GestureParryConfig* config = Configs();
    if (!view || !view->spawnOrigin || !config) {
        return;
    }
    // The walk goes from newest to oldest over a copy, since OnPlayerHit kills bullets and so
    // changes activeBullets.
    const auto bullets = ActiveBullets();
    for (auto it = bullets.rbegin(); it != bullets.rend(); ++it) {
        // A hit that takes the last HP leaves Playing, and the remaining bullets of this walk then
        // cost nothing.
        if (mCurrentState != State::Playing) {
            break;
        }
        GestureParryBullet* bullet = *it;
        // A bullet recycled by an earlier hit of this walk is no longer ours.
        if (std::none_of(activeBullets.begin(), activeBullets.end(),
                         [bullet](const auto& weak) { return weak.lock().get() == bullet; })) {
            continue;
        }
        if (bullet->GetNode().ActiveSelf() &&
            bullet->State == GestureParryBullet::BulletState::Flying &&
            Length(bullet->Position()) <= config->colliderRadius) {
            OnPlayerHit(*bullet);
        }
    }
}

void GestureParryRuntime::PlayEffect(const std::string& name, GestureParryBullet& bullet,
                                     float rotation) const {
    auto* vfx = VFXManager::Instance();
    VFXController* effect = vfx ? vfx->Get(name) : nullptr;
    if (!effect) {
        return;
    }
    effect->Play(bullet.GetNode().WorldPosition(), 1.f);
    effect->GetNode().SetLocalRotation(rotation);
}

void GestureParryRuntime::OnPlayerHit(GestureParryBullet& bullet) {
    const GestureParryConfig& config = *Configs();
    HP -= 1;
    // The bullet is read before it goes back to the pool, which may hand it out again.
    const base::Vec2 offset = bullet.Position();
    // The angle points from the player to the bullet: a hit at (0, 0.5) gives 90 degrees. A bullet
    // right on the player has no direction, so 0 is used.
    const float angle = Length(offset) <= 1e-5f ? 0.f : std::atan2(offset.y, offset.x) * kDegrees;
    PlayEffect(config.fxOnHurt, bullet, angle);
    bullet.Kill();
    EventManager::TriggerEvent(GameEvent::GP_OnHit, EventArg::Int(HP));
    if (auto* vfx = VFXManager::Instance()) {
        vfx->CameraShake(kHitShakeTime, kHitShakeStrength * kStageUnit, kShakeVibrato);
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip(config.sfxOnHurt, 1.f, false);
    }
    PlatformSDK::Vibrate("light", true);
    // A hit that leaves HP only ends the combo. Losing the last HP offers a revive if none has
    // been offered in this play, and otherwise ends it.
    if (HP >= 1) {
        ResetCombo();
    } else if (ReviveUsed) {
        TriggerGameOver(true);
    } else {
        ReviveUsed = true;
        mCurrentState = State::Revive;
        // GP_OnRevive follows after one second of real time, once the field has been cleared.
        // Until ConfirmRevive or DeclineRevive answers, spawning, collisions and scoring stand
        // still.
        DelayCallWithSlowMo(kReviveDelay, [this] {
            ClearBullets();
            EventManager::TriggerEvent(GameEvent::GP_OnRevive);
        });
    }
}

void GestureParryRuntime::ConfirmRevive() {
    if (mCurrentState != State::Revive) {
        return;
    }
    HP = MaxHP();
    // GP_OnHit also serves when HP goes up: here it carries the refilled value.
    EventManager::TriggerEvent(GameEvent::GP_OnHit, EventArg::Int(HP));
    // Bullets are cleared before Playing resumes, so none left from before can hit in the first
    // update.
    ClearBullets();
    ResetCombo();
    mCurrentState = State::Playing;
}

void GestureParryRuntime::DeclineRevive() {
    if (mCurrentState == State::Revive) {
        // The finish is told at once, without another spell of slow motion.
        TriggerGameOver(false);
    }
}

void GestureParryRuntime::ResetCombo() {
    if (GPCombo* combo = mComboConfig()) {
        combo->ResetCombo();
    }
}

void GestureParryRuntime::SetTimeScale(float scale) const {
    if (MiniGameManager* owner = Owner()) {
        owner->GetScene().SetTimeScale(scale);
    }
}

void GestureParryRuntime::TriggerBulletTime(float targetTimeScale, float duration) {
    // The previous ramp is killed first, or two ramps would set the time scale against each other.
    mTimeScaleTween.Kill();
    SetTimeScale(targetTimeScale);
    MiniGameManager* owner = Owner();
    if (!owner) {
        return;
    }
    // The scale eases from the target back to 1. InQuad keeps it low at first: starting at 0.1, it
    // is 0.1 + 0.9 * 0.25 = 0.325 at half time. The tween runs on unscaled time, as the slow
    // motion would otherwise stretch its own length.
    mTimeScaleTween = owner->GetScene()
                          .Tweens()
                          .Value<float>(targetTimeScale, 1.f, duration,
                                        [this](const float& value) { SetTimeScale(value); })
                          .SetEase(engine::Ease::InQuad)
                          .SetUnscaled()
                          .SetTarget(mLifetime)
                          .OnComplete([this] { SetTimeScale(1); });
}

void GestureParryRuntime::DelayCallWithSlowMo(float delay, std::function<void()> onComplete) {
    TriggerBulletTime(kSlowMoScale, kSlowMoSeconds);
    // One delayed call is pending at a time; a new one replaces the old, whose callback is then
    // not run.
    mFinishDelayTween.Kill();
    MiniGameManager* owner = Owner();
    if (!owner) {
        return;
    }
    mFinishDelayTween = owner->GetScene()
                            .Tweens()
                            .DelayedCall(delay,
                                         [this, onComplete = std::move(onComplete)] {
                                             // The handle is cleared before the callback runs, so
                                             // a new delay started by the callback is not wiped
                                             // out afterwards.
                                             mFinishDelayTween = {};
                                             onComplete();
                                         })
                            .SetUnscaled()
                            .SetTarget(mLifetime);
}

void GestureParryRuntime::KillRuntimeTweens() {
    mTimeScaleTween.Kill();
    mFinishDelayTween.Kill();
    mTimeScaleTween = {};
    mFinishDelayTween = {};
}

void GestureParryRuntime::ClearBullets() {
    // Kill leads back to OnBulletRecycle, which erases from activeBullets, so the walk needs a
    // copy of its own.
    const auto snapshot = activeBullets;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto bullet = it->lock();
        if (bullet && !bullet->IsDestroyed()) {
            bullet->Kill();
        }
    }
    // This drops entries whose bullets had already expired or been destroyed.
    activeBullets.clear();
}

void GestureParryRuntime::TriggerGameOver(bool delay) {
    // A second call changes nothing, so the score is recorded and the finish scheduled once for
    // each play that ends.
    if (mCurrentState == State::GameOver) {
        return;
    }
    mCurrentState = State::GameOver;
    base::LogInfo("Game Over / Finished!");
    // The score is stored before the finish is told, so listeners of MiniGame_OnFinish find the
    // day's record up to date.
    RecordTodayBestScore();
    if (Score > kGestureScoreToAchievement) {
        if (auto* save = SaveManager::Instance()) {
            save->MarkAchievementUnlocked(AchievementID::GP_Score_1W);
        }
    }
    const GestureParryConfig* config = Configs();
    const auto bullets = ActiveBullets();
    for (auto it = bullets.rbegin(); it != bullets.rend(); ++it) {
        if ((*it)->GetNode().ActiveSelf()) {
            // The effect is placed at the bullet, so it plays before Kill hands the node back to
            // the pool.
            if (config) {
                PlayEffect(config->fxParry, **it, 0);
            }
            (*it)->Kill();
        }
    }
    const auto finish = [] {
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip("sfx_boss_win", 1.f, false);
        }
        EvtArg_MiniGame_Event over{MiniGameID::GestureParry};
        EventManager::TriggerEvent(GameEvent::MiniGame_OnFinish, &over);
    };
    // ClearGame kills a pending delay, so leaving during the slow motion means that
    // MiniGame_OnFinish is not raised.
    if (delay) {
        DelayCallWithSlowMo(kGameOverDelay, finish);
    } else {
        finish();
    }
}

// ---- Parries --------------------------------------------------------------------------------

void GestureParryRuntime::OnGestureMatch(const std::vector<base::Vec2>& stroke) {
    const GestureParryConfig* config = Configs();
    if (trainingSet.empty() || stroke.size() <= kShortStroke || !config) {
        base::LogWarning("Gesture Match Ignored: Data empty or stroke too short.");
        return;
    }
    // A stroke without extent cannot be normalised: it scores 0 against every template and is
    // reported under the first of them, a low score.
    const auto ranks =
        GestureRecognition::PointCloudRecognizer::ClassifyRanks(MakeCandidate(stroke), trainingSet);
    if (ranks.empty()) {
        OnMatchFail("No match", 0, false);
        return;
    }
    const float best = ranks.front().Score;
    // A negative falloff counts as 0, which admits just the scores equal to the best.
    const float window = std::max(config->recognizeScoreFalloff, 0.f);
    // A lesser match can win when the best one has no bullet in flight. With a threshold of 0.8
    // and a falloff of 0.1, scores of 0.95, 0.88 and 0.82 leave the first two in the running; 0.82
    // passes the threshold but trails the best by 0.13.
    for (const auto& result : ranks) {
        if (best - result.Score <= window && result.Score >= config->recognizeScoreThreshold &&
            HasFlyingBulletOfGesture(result.GestureClass)) {
            OnMatchSuccess(result.GestureClass, result.Score);
            return;
        }
    }
    // The best score decides the reason logged: at or above the threshold the shape was
    // recognised, but no bullet of it was flying.
    OnMatchFail(ranks.front().GestureClass, best, best >= config->recognizeScoreThreshold);
}

bool GestureParryRuntime::HasFlyingBulletOfGesture(const std::string& name) const {
    for (const GestureParryBullet* bullet : ActiveBullets()) {
        if (bullet->GetNode().ActiveSelf() && bullet->BindingData.name == name &&
            bullet->State == GestureParryBullet::BulletState::Flying) {
            return true;
        }
    }
    return false;
}

void GestureParryRuntime::OnMatchFail(const std::string& name, float score,
                                      bool scoreQualified) const {
    const GestureParryConfig* config = Configs();
    base::LogInfo("<color=orange>Match Failed ({}):</color> Name: {}, Score: {} vs Threshold: {}",
                  scoreQualified ? "No Target On Field" : "Low Score", name,
                  base::FormatFixed(score, 2), config ? config->recognizeScoreThreshold : 0.f);
}

void GestureParryRuntime::OnMatchSuccess(const std::string& name, float score) {
    const GestureParryConfig* config = Configs();
    // A stroke can still be recognised during a revive offer or after the end; it deflects and
    // scores nothing then.
    if (mCurrentState != State::Playing || !config) {
        return;
    }
    std::vector<GestureParryBullet*> targets;
    for (GestureParryBullet* bullet : ActiveBullets()) {
        if (bullet->BindingData.name == name &&
            bullet->State == GestureParryBullet::BulletState::Flying) {
            targets.push_back(bullet);
        }
    }
    // The nearest bullet to the player comes first, and equal distances keep their spawn order.
    std::stable_sort(targets.begin(), targets.end(), [](const auto* a, const auto* b) {
        return Length(a->Position()) < Length(b->Position());
    });
    if (targets.empty()) {
        base::LogInfo(
            "<color=yellow>Miss (No Target):</color> Recognized {} (Score: {}), but no such enemy "
            "in scene.",
            name, base::FormatFixed(score, 2));
        return;
    }
    GPCombo* combo = mComboConfig();
    const GPMultiParry* multi = mMultiParryConfig();
    const GPPerfectParry* perfect = mPerfectParrayConfig();
    const bool multiOn = multi && multi->enable;
    const bool perfectOn = perfect && perfect->enable;
    // Without multi parry a stroke deflects just the nearest bullet, even if more of the same
    // gesture are flying.
    const int n = multiOn ? static_cast<int>(targets.size()) : 1;
    bool anyPerfect = false;
    for (int i = 0; i < n; ++i) {
        GestureParryBullet& bullet = *targets[static_cast<std::size_t>(i)];
        // Bullets are judged one by one, but a single perfect one earns the stroke its perfect
        // bonus, and several do not earn it again.
        if (perfectOn && Length(bullet.Position()) <= perfect->radius) {
            anyPerfect = true;
            ++TotalPerfects;
            PlayEffect(perfect->fx, bullet, 0);
            PlatformSDK::Vibrate("medium", true);
        } else {
            PlayEffect(config->fxParry, bullet, 0);
        }
        // OnParry ends the Flying state, so the bullet can no longer hit the player or be matched
        // by another stroke.
        bullet.OnParry();
        ++TotalParries;
    }
    // Single precision throughout, as the designers' sheet computes it.
    volatile float factor = 1.f;
    if (combo) {
        // The bonus is read before this stroke is counted, so the combo built up so far sets it. A
        // stroke adds one to the combo however many bullets it deflects.
        factor = 1.f + combo->GetBonus();
        combo->AddCombo();
    }
    if (anyPerfect && perfect) {
        factor = factor + perfect->GetBonus();
    }
    // Bonuses add up rather than multiply. Three bullets at 100 points with a combo bonus of 0.25
    // and a multi bonus of 0.5 give a factor of 1.75, and so 300 * 1.75 = 525 points.
    if (n >= 2 && multi) {
        factor = factor + multi->GetBonus(n);
    }
    const int base = n * config->basicScore;
    volatile float product = factor * static_cast<float>(base);
    // A fraction of a point rounds up: 100 points at a factor of 1.125 give 113. Since ceil turns
    // the smallest excess into a whole point, the precision of the steps before it matters.
    Score += static_cast<int>(std::ceil(static_cast<float>(product)));
    EvtArg_MiniGame_ScoreChange change{MiniGameID::GestureParry, Score, base, factor};
    EventManager::TriggerEvent(GameEvent::MiniGame_OnScoreChange, &change);
    PlatformSDK::Tournament_UpdateScore(Score, [](bool) {});
    // The sound, slow motion and shake of a perfect parry replace the common sound and slow motion
    // rather than joining them.
    if (anyPerfect && perfect) {
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip(perfect->sfx, 1.f, false);
        }
        TriggerBulletTime(perfect->bulletTimeScale, perfect->bulletTimeDuration);
        if (auto* vfx = VFXManager::Instance()) {
            vfx->CameraShake(kPerfectShakeTime, kPerfectShakeStrength * kStageUnit, kShakeVibrato);
        }
        EventManager::TriggerEvent(GameEvent::GP_OnPerfectParry);
    } else {
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip(config->sfxParry, 1.f, true);
        }
        if (config->commonParrySlowDuration > 0) {
            TriggerBulletTime(config->commonParryTimeScale, config->commonParrySlowDuration);
        }
    }
    // The multi parry is told last, after the score change and any perfect parry, and carries the
    // number of bullets deflected.
    if (n >= 2) {
        EventManager::TriggerEvent(GameEvent::GP_OnMultiParry, EventArg::Int(n));
    }
}

}  // namespace Tolvo
