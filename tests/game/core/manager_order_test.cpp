// The order in which Game calls the managers: the foundations, the cloud synchronisation and the
// managers at start-up, the managers each playing frame, and their shutdown with the scene.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/driver.h"
#include "game/audio/sfx_manager.h"
#include "game/bundles/bundle_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/core/manager_hooks.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/effects/vfx_manager.h"
#include "game/minigame/mini_game_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/talent/talent_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/alerts/alert_gameplay_adapter.h"
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace {

using namespace Tolvo;
using Hook = ManagerHook;

// Names a call by the manager's type and the hook. Taking typeid of a class needs its full
// definition, which is why the header of each listed manager is included.
template <class Manager>
ManagerCall Call(Hook hook) {
    return {typeid(Manager), hook};
}

// Splits a recording without changing its order: true keeps the per-frame updates, false keeps
// everything else, such as Init, PostInit and UnInit.
std::vector<ManagerCall> Only(const std::vector<ManagerCall>& calls, bool updates) {
    std::vector<ManagerCall> kept;
    for (const ManagerCall& call : calls) {
        if ((call.hook == Hook::Update) == updates) {
            kept.push_back(call);
        }
    }
    return kept;
}

// One line per call with the type's name and the hook's number, used as the message of a failed
// comparison. The name's spelling depends on the compiler, so nothing compares this text.
std::string Describe(const std::vector<ManagerCall>& calls) {
    std::string text;
    for (const ManagerCall& call : calls) {
        text += std::string(call.manager.name()) + "/" +
                std::to_string(static_cast<int>(call.hook)) + "\n";
    }
    return text;
}

// The whole game scene, entered through its one entry point, with every hook call kept.
struct ManagerOrder : testing::Test {
    // Declared before the driver and therefore destroyed after it, since the listener still
    // appends here while the scene shuts down.
    std::vector<ManagerCall> calls;
    // Optional so that a test can end the scene at a chosen moment while the fixture and its
    // recording live on.
    std::optional<engine::testing::Driver> driver;
    Game* game = nullptr;

    void SetUp() override {
        // Set before any scene is built, so the very first Init is already recorded.
        SetManagerHookListener([this](const ManagerCall& call) { calls.push_back(call); });
        PlatformSDK::SetBuild(EditorPlatformBuild());
        driver.emplace();
    }
    // Kept apart from SetUp because the tests enter with different options. It waits at most 600
    // frames, so a start that hangs becomes a failed assertion.
    void Enter(const GameSceneOptions& options) {
        game = &BuildGameScene(driver->GetScene(), options);
        for (int i = 0; i < 600 && game->CurrentGameState() != GameState::Playing; ++i) {
            driver->Step();
        }
        ASSERT_EQ(game->CurrentGameState(), GameState::Playing);
    }
    void TearDown() override {
        // The scene goes first, as its end still calls managers and the platform. For a test that
        // has already ended the scene, this reset does nothing.
        driver.reset();
        // The listener holds a pointer to this fixture, so it is removed before the fixture is
        // destroyed.
        SetManagerHookListener({});
        PlatformSDK::Shutdown();
    }
};

// Start-up's calls; the cloud synchronisation starts between the foundations and the managers
// when the login is followed by a cloud bootstrap.
std::vector<ManagerCall> StartUpOrder(bool cloud) {
    std::vector<ManagerCall> order = {
        // The foundations, while the login is out.
        Call<SaveManager>(Hook::Init), Call<LocalizationSystem::LocalizationManager>(Hook::Init),
        Call<TableManager>(Hook::Init), Call<VFXManager>(Hook::Init), Call<SFXManager>(Hook::Init)};
    // The one difference between the two starts: with a cloud bootstrap this call takes sixth
    // place, after the five foundations and before the wallet.
    if (cloud) {
        order.push_back(Call<CloudSyncManager>(Hook::Init));
    }
    // Some managers appear twice. PostInit of the attributes, the quests and the save waits until
    // the whole first group has had its Init, while the levels get theirs later, among the
    // services.
    const std::vector<ManagerCall> entry = {
        // The managers and screens.
        Call<WalletManager>(Hook::Init), Call<LevelManager>(Hook::Init),
        Call<AttributeManager>(Hook::Init), Call<Inventory>(Hook::Init),
        Call<RelicManager>(Hook::Init), Call<TalentManager>(Hook::Init),
        Call<SkillManager>(Hook::Init), Call<BattleManager>(Hook::Init),
        Call<ShopManager>(Hook::Init), Call<QuestManager>(Hook::Init),
        Call<SimulationManager>(Hook::Init), Call<SkinManager>(Hook::Init),
        Call<TreasureManager>(Hook::Init), Call<CultivationManager>(Hook::Init),
        Call<AttributeManager>(Hook::PostInit), Call<QuestManager>(Hook::PostInit),
        Call<SaveManager>(Hook::PostInit), Call<AlertGameplayAdapter>(Hook::Init),
        Call<BattleScene>(Hook::Init), Call<GuideManager>(Hook::Init),
        // The services.
        Call<BundleManager>(Hook::Init), Call<LevelManager>(Hook::PostInit),
        Call<ActivityManager>(Hook::Init), Call<MerchantManager>(Hook::Init),
        Call<MiniGameManager>(Hook::Init),
        // After the start.
        Call<SFXManager>(Hook::PostInit), Call<VFXManager>(Hook::PostInit)};
    order.insert(order.end(), entry.begin(), entry.end());
    return order;
}

TEST_F(ManagerOrder, StartUpLaysTheFoundationsThenStartsEveryManagerInItsPlace) {
    Enter({.skipCloud = true});
    // Updates are filtered out here and checked separately below, so a wrong tick does not blur
    // the comparison of the start-up order.
    EXPECT_EQ(Only(calls, false), StartUpOrder(false)) << Describe(Only(calls, false));
    // Nothing was ticked before the game played.
    EXPECT_TRUE(Only(calls, true).empty()) << Describe(Only(calls, true));
}

TEST_F(ManagerOrder, ACloudBootstrapStartsTheCloudSyncAfterTheFoundationsBeforeAnyManager) {
    // No back end answers here: the bootstrap fails and the game enters on the local save.
    Enter({});
    EXPECT_EQ(Only(calls, false), StartUpOrder(true)) << Describe(Only(calls, false));
}

TEST_F(ManagerOrder, EachPlayingFrameTicksTheManagersOnceInTheirOrder) {
    Enter({.skipCloud = true});
    // Drops the start-up calls, so what remains is the work of the single frame that follows.
    calls.clear();
    driver->Step();
    // The whole recording is compared, so a second tick of a manager or any other hook in the
    // frame fails too. The cloud synchronisation is ticked although this start skipped its Init,
    // so its update has to cope with that.
    const std::vector<ManagerCall> expected = {
        Call<WalletManager>(Hook::Update),      Call<AttributeManager>(Hook::Update),
        Call<ShopManager>(Hook::Update),        Call<SimulationManager>(Hook::Update),
        Call<MerchantManager>(Hook::Update),    Call<BattleManager>(Hook::Update),
        Call<AlertManager>(Hook::Update),       Call<MiniGameManager>(Hook::Update),
        Call<CultivationManager>(Hook::Update), Call<SaveManager>(Hook::Update),
        Call<CloudSyncManager>(Hook::Update)};
    EXPECT_EQ(calls, expected) << Describe(calls);
}

TEST_F(ManagerOrder, TheSceneEndShutsTheManagersDownInTheirOrder) {
    Enter({.skipCloud = true});
    calls.clear();
    // Destroys the driver and the scene with it, which triggers the shutdown. The game pointer is
    // invalid from here on.
    driver.reset();
    // Not simply the start-up order reversed: the quests end before the guide although they also
    // started before it. The save comes last, after the other managers listed here, and the cloud
    // synchronisation is shut down even though it had no Init.
    const std::vector<ManagerCall> expected = {
        Call<BattleScene>(Hook::UnInit),      Call<SimulationManager>(Hook::UnInit),
        Call<MerchantManager>(Hook::UnInit),  Call<ShopManager>(Hook::UnInit),
        Call<QuestManager>(Hook::UnInit),     Call<GuideManager>(Hook::UnInit),
        Call<AttributeManager>(Hook::UnInit), Call<SkillManager>(Hook::UnInit),
        Call<CloudSyncManager>(Hook::UnInit), Call<SaveManager>(Hook::UnInit)};
    EXPECT_EQ(calls, expected) << Describe(calls);
}

}  // namespace
