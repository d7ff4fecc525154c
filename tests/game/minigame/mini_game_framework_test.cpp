#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/resources/asset_bundle.h"
#include "game/audio/sfx_manager.h"
#include "game/bundles/bundle_backend.h"
#include "game/bundles/bundle_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/minigame/mini_game_manager.h"
#include "game/minigame/minigame_fixture.h"
#include "game/ui/framework/ui_manager.h"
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
    bare.InternalEnter();
    bare.StartGame();
    bare.InternalUpdate(1);
    bare.OnGestureMatch({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
    EXPECT_EQ(bare.Score, 0);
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

}  // namespace
