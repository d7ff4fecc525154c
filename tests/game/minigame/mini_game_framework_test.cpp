#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/scheduler.h"
#include "engine/resources/asset_bundle.h"
#include "game/audio/sfx_manager.h"
#include "game/bundles/bundle_backend.h"
#include "game/bundles/bundle_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/minigame/mini_game_manager.h"
#include "game/minigame/minigame_fixture.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/main/ui_game.h"
#include "support/log_capture.h"

namespace {

using namespace Tolvo;
using minigametest::Heard;
using minigametest::MiniGameTest;

// A cache that already holds one catalog and one bundle, with no network behind it.
class CachedBundles : public IBundleBackend {
public:
    explicit CachedBundles(std::shared_ptr<const std::string> bundle)
        : mBundle(std::move(bundle)) {}

    ArtifactAddress BuildArtifactAddress(const BundleRuntimeProfile&,
                                         const BundleCatalogBundleEntry* entry) override {
        const std::string name = entry ? entry->fileName : "catalog.json";
        return ArtifactAddress::Create(name, name, "");
    }
    std::string GetPersistentDataPath() override { return {}; }
    bool Exists(const ArtifactAddress&) override { return true; }
    void Delete(const ArtifactAddress&) override {}
    TextRead ReadText(const ArtifactAddress& artifact) override {
        if (artifact.logicalPath != "catalog.json") {
            return std::optional<std::string>();
        }
        return std::optional<std::string>(
            R"({"bundles":[{"bundleID":"Views","fileName":"views.bundle","remotePath":"",)"
            R"("hash":"","crc":0,"sizeBytes":0}],)"
            R"("assets":[{"assetKey":"gp_game_view","bundleID":"Views"}]})");
    }
    BundleOperationResult WriteText(const ArtifactAddress&, const std::string&) override {
        return BundleOperationResult::Success();
    }
    base::Routine Download(BundleDownloadRequest, DownloadCallback callback) override {
        callback(BundleDownloadResult::FromError("offline"));
        co_return;
    }
    base::Routine DownloadAssetBundle(BundleDownloadRequest request,
                                      LoadCallback callback) override {
        callback(BundleLoadResult::FromError(request.artifact.logicalPath, "offline"));
        co_return;
    }
    base::Routine LoadAssetBundle(BundleLoadRequest request, LoadCallback callback) override {
        auto bundle = engine::AssetBundle::Parse(*mBundle, 0);
        callback(bundle ? BundleLoadResult::FromSuccess(request.bundleID, *bundle)
                        : BundleLoadResult::FromError(request.bundleID, bundle.error()));
        co_return;
    }
    void UnloadAssetBundle(const std::shared_ptr<engine::AssetBundle>& bundle,
                           bool unloadAllLoadedObjects) override {
        bundle->Unload(unloadAllLoadedObjects);
    }

private:
    std::shared_ptr<const std::string> mBundle;
};

// The same cache, whose bundle opens a frame later, so that a start waits for its view.
class SlowCachedBundles : public CachedBundles {
public:
    using CachedBundles::CachedBundles;
    base::Routine LoadAssetBundle(BundleLoadRequest request, LoadCallback callback) override {
        co_await base::NextFrame{};
        co_await CachedBundles::LoadAssetBundle(std::move(request), std::move(callback));
    }
};

// A view from the table's template starts in the same frame; a second start is refused while one
// runs; finishing shows the main screen again, once.
TEST_F(MiniGameTest, StartsRunsAndFinishesOneGameAtATime) {
    EXPECT_FALSE(manager->StartMiniGame(MiniGameID::None));
    Heard started(GameEvent::MiniGame_OnStart);
    auto* sfx = SFXManager::Instance();
    auto* stage = BattleScene::Instance();
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(stage, nullptr);
    const std::size_t musicBefore = sfx->Requests().size();
    const std::size_t viewsBefore = stage->ViewRequests().size();
    ASSERT_TRUE(manager->StartMiniGame(MiniGameID::GestureParry));
    // The duel asks for the boss music and for the idle battle to be neither seen nor heard.
    ASSERT_EQ(sfx->Requests().size(), musicBefore + 1);
    EXPECT_EQ(sfx->Requests().back().bgmName, std::optional<std::string>("bgm_boss_battle"));
    ASSERT_EQ(stage->ViewRequests().size(), viewsBefore + 1);
    EXPECT_FALSE(stage->ViewRequests().back().visual_toggle);
    EXPECT_FALSE(stage->ViewRequests().back().audio_toggle);
    EXPECT_FALSE(manager->IsLoadingMiniGame());
    EXPECT_EQ(manager->CurrentMiniGameID(), MiniGameID::GestureParry);
    EXPECT_EQ(started.count, 1);
    EXPECT_FALSE(ui->GetNode().ActiveSelf());
    EXPECT_FALSE(manager->StartMiniGame(MiniGameID::GestureParry));
    driver->Step();
    EXPECT_TRUE(Shown(View()->uiRoot));
    EXPECT_TRUE(Shown(View()->sceneRoot));

    EXPECT_TRUE(manager->FinishCurrentMiniGame());
    EXPECT_FALSE(manager->FinishCurrentMiniGame());
    EXPECT_EQ(sfx->Requests().size(), musicBefore);
    EXPECT_EQ(stage->ViewRequests().size(), viewsBefore);
    EXPECT_EQ(manager->CurrentMiniGame(), nullptr);
    EXPECT_TRUE(ui->GetNode().ActiveSelf());
    driver->Step();
    EXPECT_FALSE(runtime->IsViewLoaded());  // unloaded with its play field
}

TEST_F(MiniGameTest, HideAndReuseKeepsTheViewForTheNextStart) {
    manager->exitMode = MiniGameExitMode::HideAndReuse;
    ASSERT_TRUE(manager->StartMiniGame(MiniGameID::GestureParry));
    GestureParryVeiw* first = View();
    manager->FinishCurrentMiniGame();
    driver->Step();
    ASSERT_EQ(View(), first);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    ASSERT_TRUE(manager->StartMiniGame(MiniGameID::GestureParry));
    EXPECT_EQ(View(), first);
    EXPECT_TRUE(first->GetNode().ActiveSelf());
}

// Without settings the game cannot be played: nothing is entered and nothing crashes.
TEST_F(MiniGameTest, WithoutSettingsNoViewIsMadeAndNoPlayStarts) {
    TableManager::Instance()->table_minigames.configGP.reset();
    GestureParryRuntime bare;
    bare.InternalInit(manager, "minigame/GestureParryView");
    EXPECT_TRUE(bare.IsInitialized());
    manager->StartRoutine(bare.LoadView());
    driver->Step();
    EXPECT_FALSE(bare.IsViewLoaded());
    Heard started(GameEvent::MiniGame_OnStart);
    bare.InternalEnter();
    bare.StartGame();
    bare.InternalUpdate(1);
    bare.OnGestureMatch({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
    EXPECT_EQ(bare.Score, 0);
    EXPECT_NE(bare.CurrentState(), GestureParryRuntime::State::Playing);
    EXPECT_EQ(started.count, 0);
    bare.InternalUnInit();

    // The error names what is missing.
    testsupport::LogCapture logs;
    GestureParryRuntime unset;
    unset.InternalInit(manager, "minigame/GestureParryView");
    EXPECT_TRUE(logs.Contains(base::LogLevel::Error,
                              "[MiniGame] GestureParry config missing in MiniGameTable.configGP"));
    unset.InternalUnInit();
}

TEST_F(MiniGameTest, DaysAreCalendarDatesAndZeroIsNoDay) {
    const base::Ticks now = MiniGameManager::GetCurrentRewardTime();
    EXPECT_GT(now, 0);
    EXPECT_FALSE(MiniGameManager::IsSameDay(0, now));
    EXPECT_FALSE(MiniGameManager::IsSameDay(now, 0));
    const base::Ticks midnight = now - now % base::kTicksPerDay;
    EXPECT_FALSE(MiniGameManager::IsSameDay(midnight - 1, midnight));
    EXPECT_TRUE(MiniGameManager::IsSameDay(midnight, midnight + base::kTicksPerDay - 1));
}

// A row without a view template loads its view by key from the asset system: the handle is kept
// with the view and released when the view goes; an asset that is no scene object, a template that
// is no mini-game view and one that cannot be made each release the handle and say why.
TEST_F(MiniGameTest, AViewWithoutTemplateComesFromItsBundleAndGoesWithIt) {
    struct Row {
        const char* type;
        const char* data;
        const char* error;  // none: the view is made
    };
    const Row rows[] = {
        {"SceneObject", R"({"sceneTemplate":"minigame/GestureParryView"})", nullptr},
        {"Text", "plain", "[MiniGame] asset gp_game_view is not a scene object"},
        {"SceneObject", R"({"sceneTemplate":"minigame/GpHeart"})",
         "[MiniGame] asset gp_game_view carries no mini-game view"},
        {"SceneObject", R"({"sceneTemplate":"minigame/NoSuchView"})",
         "[MiniGame] failed to instantiate view: GestureParry"},
    };
    auto* bundles = BundleManager::Instance();
    ASSERT_NE(bundles, nullptr);
    auto file = std::make_shared<std::string>();
    bundles->runtimeProfile = BundleRuntimeProfile{};
    bundles->buildBackend = [file](engine::Scene&) {
        return std::make_unique<CachedBundles>(file);
    };
    bundles->Initialize();
    driver->Run(0.2);
    ASSERT_TRUE(bundles->IsInitialized());
    for (const Row& row : rows) {
        *file = engine::AssetBundle::Encode({{"gp_game_view", row.type, row.data}});
        GestureParryRuntime bare;
        bare.InternalInit(manager, "");
        testsupport::LogCapture logs;
        manager->StartRoutine(bare.LoadView());
        driver->Run(0.2);
        if (!row.error) {
            ASSERT_TRUE(bare.IsViewLoaded());
            ASSERT_NE(bare.ViewHandle(), nullptr);
            EXPECT_TRUE(bundles->IsBundleOpen("Views"));
            EXPECT_EQ(bare.View()->GetNode().Name(), "GestureParryView");
            EXPECT_FALSE(bare.TrainingSet().empty());
            bare.UnloadView();
            driver->Step();
            EXPECT_FALSE(bare.IsViewLoaded());
        } else {
            EXPECT_FALSE(bare.IsViewLoaded()) << row.data;
            EXPECT_TRUE(logs.Contains(base::LogLevel::Error, row.error)) << row.data;
        }
        EXPECT_EQ(bare.ViewHandle(), nullptr);
        EXPECT_FALSE(bundles->IsBundleOpen("Views")) << row.data;
        bare.InternalUnInit();
    }
}

// A start whose view fails to load shows the loading mask only while it waits, then the network
// toast, and starts nothing; a second start meanwhile is refused as already loading; a later start
// tries again. A view kept from the last play starts at once, without the mask, but not once the
// settings are gone.
TEST_F(MiniGameTest, AStartWaitsUnderTheMaskAndAFailedLoadIsToldAndTriedAgain) {
    auto* bundles = BundleManager::Instance();
    ASSERT_NE(bundles, nullptr);
    auto file = std::make_shared<std::string>(
        engine::AssetBundle::Encode({{"gp_game_view", "Text", "plain"}}));
    bundles->runtimeProfile = BundleRuntimeProfile{};
    bundles->buildBackend = [file](engine::Scene&) {
        return std::make_unique<SlowCachedBundles>(file);
    };
    bundles->Initialize();
    driver->Run(0.2);
    ASSERT_TRUE(bundles->IsInitialized());
    runtime->InternalInit(manager, "");  // the view comes from the asset system
    UIOverlay* overlay = UIManager::Instance()->Overlay();
    ASSERT_NE(overlay, nullptr);
    const auto masked = [this] { return driver->Find("blockLoading") != nullptr; };
    const auto toasts = [overlay] { return overlay->QueuedTips() + overlay->PlayingTips(); };
    ASSERT_FALSE(masked());

    const std::size_t toastsBefore = toasts();
    {
        testsupport::LogCapture logs;
        ASSERT_TRUE(manager->StartMiniGame(MiniGameID::GestureParry));
        EXPECT_TRUE(manager->IsLoadingMiniGame());
        EXPECT_TRUE(masked());
        EXPECT_FALSE(manager->StartMiniGame(MiniGameID::GestureParry));
        EXPECT_TRUE(logs.Contains(base::LogLevel::Warning,
                                  "[MiniGame] Another minigame is already loading: GestureParry"));
    }
    driver->Run(0.3);
    EXPECT_FALSE(manager->IsLoadingMiniGame());
    EXPECT_FALSE(masked());
    EXPECT_EQ(manager->CurrentMiniGame(), nullptr);
    EXPECT_TRUE(ui->GetNode().ActiveSelf());
    EXPECT_EQ(toasts(), toastsBefore + 1);

    *file = engine::AssetBundle::Encode(
        {{"gp_game_view", "SceneObject", R"({"sceneTemplate":"minigame/GestureParryView"})"}});
    manager->exitMode = MiniGameExitMode::HideAndReuse;
    ASSERT_TRUE(manager->StartMiniGame(MiniGameID::GestureParry));
    EXPECT_TRUE(masked());
    driver->Run(0.3);
    EXPECT_FALSE(masked());
    ASSERT_EQ(manager->CurrentMiniGameID(), MiniGameID::GestureParry);
    EXPECT_TRUE(manager->FinishCurrentMiniGame());
    driver->Step();

    ASSERT_TRUE(manager->StartMiniGame(MiniGameID::GestureParry));
    EXPECT_FALSE(masked());
    EXPECT_EQ(manager->CurrentMiniGameID(), MiniGameID::GestureParry) << "in the same frame";
    EXPECT_TRUE(manager->FinishCurrentMiniGame());
    driver->Step();

    // The settings dropped from the running game: the kept view cannot be played.
    TableManager::Instance()->table_minigames.configGP.reset();
    const std::size_t toastsKept = toasts();
    manager->StartMiniGame(MiniGameID::GestureParry);
    driver->Run(0.3);
    EXPECT_EQ(manager->CurrentMiniGame(), nullptr);
    EXPECT_FALSE(runtime->IsRunning());
    EXPECT_FALSE(manager->IsLoadingMiniGame());
    EXPECT_FALSE(masked());
    EXPECT_EQ(toasts(), toastsKept + 1);
    EXPECT_TRUE(ui->GetNode().ActiveSelf());
}

// The registry as the table gives it: the first of two rows wins, a row without a game of its own
// is listed and counted but never starts, and the queries build the registry themselves; without
// the list nothing is registered and every start names the missing entry.
TEST_F(MiniGameTest, TheRegistryWarnsOfRowsItCannotUseAndQueriesBuildIt) {
    auto& rows = *TableManager::Instance()->table_minigames.minigames;
    const MiniGameEntry first = rows.front();
    const auto other = static_cast<MiniGameID>(7);
    MiniGameEntry duplicate = first;
    duplicate.name = "a_second_row";
    MiniGameEntry unknown = first;
    unknown.id = other;
    rows.push_back(duplicate);
    rows.push_back(unknown);
    rows.push_back(MiniGameEntry{});  // a row without a game

    testsupport::LogCapture logs;
    auto& fresh = driver->GetScene().CreateNode("FreshRegistry").AddComponent<MiniGameManager>();
    EXPECT_EQ(fresh.GetMiniGameEntry(MiniGameID::GestureParry), nullptr) << "nothing before Init";
    EXPECT_EQ(fresh.GetAttentionMiniGameCount(), 2);
    EXPECT_TRUE(
        logs.Contains(base::LogLevel::Warning, "[MiniGame] Duplicate entry ignored: GestureParry"));
    EXPECT_TRUE(logs.Contains(base::LogLevel::Warning, "[MiniGame] Unknown runtime for 7"));
    ASSERT_NE(fresh.GetMiniGameEntry(MiniGameID::GestureParry), nullptr);
    EXPECT_EQ(fresh.GetMiniGameEntry(MiniGameID::GestureParry)->name, first.name);
    EXPECT_NE(fresh.GetMiniGameEntry(other), nullptr);
    EXPECT_EQ(fresh.GetRuntime(other), nullptr);
    EXPECT_EQ(fresh.GetDailyRewardState(other), MiniGameRewardState::NotComplete);
    logs.Clear();
    EXPECT_FALSE(fresh.StartMiniGame(other));
    EXPECT_FALSE(fresh.IsLoadingMiniGame());
    EXPECT_TRUE(logs.Lines().empty()) << "a row without a game fails without a word";
    fresh.GetNode().Destroy();
    driver->Step();

    TableManager::Instance()->table_minigames.minigames.reset();
    auto& empty = driver->GetScene().CreateNode("EmptyRegistry").AddComponent<MiniGameManager>();
    logs.Clear();
    EXPECT_EQ(empty.GetAttentionMiniGameCount(), 0);
    EXPECT_TRUE(logs.Contains(base::LogLevel::Warning, "[MiniGame] MiniGameTable missing"));
    EXPECT_FALSE(empty.StartMiniGame(MiniGameID::GestureParry));
    EXPECT_TRUE(logs.Contains(base::LogLevel::Error, "[MiniGame] Entry not found: GestureParry"));
    EXPECT_FALSE(empty.TryClaimDailyReward(MiniGameID::GestureParry));
    EXPECT_EQ(empty.GetDailyChallengeDesc(MiniGameID::GestureParry), "");
    empty.GetNode().Destroy();
    driver->Step();
}

}  // namespace
