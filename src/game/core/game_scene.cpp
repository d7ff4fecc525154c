#include "game/core/game_scene.h"

#include <utility>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/audio/sfx_asset_table.h"
#include "game/audio/sfx_manager.h"
#include "game/bundles/bundle_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/game.h"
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
#include "game/online/leaderboard/ranking_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/minor/canvas_anti.h"
#include "game/platform/review/app_review_trigger.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/talent/talent_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/panels.h"

namespace Tolvo {

namespace {

template <class T>
T& Manager(engine::Scene& scene, const char* name) {
    return scene.CreateNode(name).AddComponent<T>();
}

struct Layers {
    engine::Node* world = nullptr;
    engine::Camera* gameCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
};

// The world layer, first so that every screen draws over it, and the camera that shows it. The
// screens' camera shows the canvas itself: it has no world and is never the main one.
Layers AddLayers(engine::Scene& scene) {
    auto& world = scene.CreateNode("World");
    world.SetSize(scene.DesignSize());
    auto& camera = scene.CreateNode("GameCamera").AddComponent<engine::Camera>();
    camera.SetWorld(&world);
    auto& uiCamera = scene.CreateNode("UICamera").AddComponent<engine::Camera>();
    uiCamera.SetMain(false);
    return {&world, &camera, &uiCamera};
}

// What every manager of play leans on: the save, the tables, the texts, sound and effects, the
// asset bundles, the network, the screens and their badges.
void AddServices(engine::Scene& scene, const GameSceneOptions& options) {
    Manager<SaveManager>(scene, "SaveManager");
    Manager<TableManager>(scene, "TableManager");
    Manager<LocalizationSystem::LocalizationManager>(scene, "LocalizationManager");
    // The local sound and effect tables are scene data, set before the managers start.
    Manager<SFXManager>(scene, "SFXManager").SetAssetTable(LoadSFXAssetTable());
    Manager<VFXManager>(scene, "VFXManager").LoadLocalTable();
    auto& bundles = Manager<BundleManager>(scene, "BundleManager");
    bundles.runtimeProfile = options.bundleProfile;
    bundles.buildBackend = options.bundleBackend;
    Manager<NetworkManager>(scene, "NetworkManager");
    Manager<CloudSyncManager>(scene, "CloudSyncManager");
    Manager<UIManager>(scene, "UIManager");
    Manager<AlertManager>(scene, "AlertManager");
}

// The managers that a rebirth sweeps, made in their start-up order and returned in the order of
// the sweep: wallet, level, inventory, relic, skin, talent, skill, cultivation, attribute,
// battle, shop, quest, simulation, treasure. A new module takes its place in this list. The
// inventory resets before the skills, and the stats are rebuilt after every source of theirs has
// reset.
std::vector<engine::Component*> AddRebirthModules(engine::Scene& scene) {
    auto& wallet = Manager<WalletManager>(scene, "WalletManager");
    auto& levels = Manager<LevelManager>(scene, "LevelManager");
    auto& attributes = Manager<AttributeManager>(scene, "AttributeManager");
    auto& battle = Manager<BattleManager>(scene, "BattleManager");
    auto& inventory = Manager<Inventory>(scene, "Inventory");
    auto& relics = Manager<RelicManager>(scene, "RelicManager");
    auto& talents = Manager<TalentManager>(scene, "TalentManager");
    auto& skills = Manager<SkillManager>(scene, "SkillManager");
    auto& shop = Manager<ShopManager>(scene, "ShopManager");
    auto& quests = Manager<QuestManager>(scene, "QuestManager");
    auto& buildings = Manager<SimulationManager>(scene, "SimulationManager");
    auto& skins = Manager<SkinManager>(scene, "SkinManager");
    auto& treasure = Manager<TreasureManager>(scene, "TreasureManager");
    auto& cultivation = Manager<CultivationManager>(scene, "CultivationManager");
    return {
        &wallet,      &levels,     &inventory, &relics, &skins,  &talents,   &skills,
        &cultivation, &attributes, &battle,    &shop,   &quests, &buildings, &treasure,
    };
}

// The managers that a rebirth leaves alone.
void AddSideLines(engine::Scene& scene, engine::Node& world) {
    Manager<MerchantManager>(scene, "MerchantManager");
    Manager<GuideManager>(scene, "GuideManager");
    Manager<ActivityManager>(scene, "ActivityManager");
    // Mini games draw their play field in the world, over the stage, which they hide.
    Manager<MiniGameManager>(scene, "MiniGameManager").worldRoot = world.Ref();
    Manager<RankingManager>(scene, "RankingManager");
}

}  // namespace

Game& BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
    RegisterGamePanels();
    const Layers layers = AddLayers(scene);
    BattleScene* stage = BattleScene::Build(*layers.world);
    AddServices(scene, options);
    std::vector<engine::Component*> modules = AddRebirthModules(scene);
    AddSideLines(scene, *layers.world);
    auto& game = Manager<Game>(scene, "Game");
    game.subScene.appReviewer =
        Manager<AppReviewTrigger>(scene, "AppReviewTrigger").WeakAs<AppReviewTrigger>();
    // The stage is swept last; the guide joins at entry.
    game.gameplayModules = std::move(modules);
    if (stage) {
        game.gameplayModules.push_back(stage);
    }
    game.GameCamera = layers.gameCamera;
    game.UICamera = layers.uiCamera;
    game.OFFLINE = options.offline;
    game.SKIP_CLOUD = options.skipCloud;
    // The gate lies over everything and starts with the scene; the game starts underneath.
    if (options.minorGate) {
        Anti::CanvasAnti::Build(scene);
    }
    return game;
}

}  // namespace Tolvo
