#include "game/testing/game_screens.h"

#include "game/testing/activity_screens.h"
#include "game/testing/art_sheet_screens.h"
#include "game/testing/battle_screens.h"
#include "game/testing/cultivation_screens.h"
#include "game/testing/guide_screens.h"
#include "game/testing/late_game.h"
#include "game/testing/merchant_screens.h"
#include "game/testing/minigame_screens.h"
#include "game/testing/platform_screens.h"
#include "game/testing/progression_screens.h"
#include "game/testing/relic_screens.h"
#include "game/testing/screen_language.h"
#include "game/testing/skill_screens.h"
#include "game/testing/skin_screens.h"
#include "game/testing/talent_screens.h"

#include <any>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/loot.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/item/view/item_sell_confirm_view.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/online/cloud/view/conflict_query_view.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/save/save_text.h"
#include "game/testing/phone_screens.h"
#include "game/testing/trading_screens.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/panels.h"
#include "game/ui/popups/add_coin_panel.h"
#include "game/ui/popups/common_resource_detail_panel.h"
#include "game/ui/setting/ui_setting.h"
#include "game/ui/setting/ui_spec_book.h"

namespace Tolvo {

namespace {

UIOverlay* MakeOverlay(engine::testing::Driver& driver) {
    RegisterGamePanels();
    driver.GetScene()
        .CreateNode("localization")
        .AddComponent<LocalizationSystem::LocalizationManager>();
    auto& manager = driver.GetScene().CreateNode("ui").AddComponent<UIManager>();
    manager.PreloadPanel(PanelID::UIOverlay);
    return manager.Overlay();
}

// The whole game fighting with the first weapon of a family in hand: a few taps, caught
// mid-flight.
bool StageWithWeapon(engine::testing::Driver& driver, ItemSubType kind) {
    PlatformSDK::SetBuild(EditorPlatformBuild());
    Game& game = BuildGameScene(driver.GetScene(), {.skipCloud = true});
    driver.Run(2.5);
    auto* battle = BattleManager::Instance();
    auto* inventory = Inventory::Instance();
    if (!battle || !inventory || !inventory->Table()) {
        return false;
    }
    for (const ItemData* item : inventory->Table()->AllItems()) {
        const auto* weapon = dynamic_cast<const EquipmentItem*>(item);
        if (weapon && item->subType == kind && inventory->AddItem(item, 0, true)) {
            inventory->EquipItem(inventory->GetItems(item->ID).back(), *weapon, false, true);
            break;
        }
    }
    driver.Run(0.7);
    // Taps a second apart, as the attack rate allows; the picture is taken just after the last.
    for (int i = 0; i < 3; ++i) {
        battle->PlayerAttack();
        driver.Run(i < 2 ? 1.05 : 0.12);
    }
    return game.CurrentGameState() == GameState::Playing;
}

// The art sheet by group: chosen pictures of each group at a size to judge them, icons on their
// frames as the bag shows them, and the battle stage composed from them with each weapon family.
// The complete sheet (art_sheet_all_N) shows every picture.
struct ArtPage {
    const char* screen;
    const char* scene;
};
constexpr ArtPage kArtPages[] = {
    {"art_sheet_battle", "dev/ArtSheetBattle"},
    {"art_sheet_enemies", "dev/ArtSheetEnemies"},
    {"art_sheet_bosses", "dev/ArtSheetBosses"},
    {"art_sheet_items", "dev/ArtSheetItems"},
    {"art_sheet_skills", "dev/ArtSheetSkills"},
    {"art_sheet_books", "dev/ArtSheetBooks"},
    {"art_sheet_interface", "dev/ArtSheetInterface"},
    {"art_sheet_mock", "dev/ArtSheetMock"},
    {"art_sheet_boss_mock", "dev/ArtSheetBossMock"},
    {"art_sheet_spell_mock", "dev/ArtSheetSpellMock"},
    {"art_sheet_treasures", "dev/ArtSheetTreasures"},
};

bool ShowTemplate(engine::testing::Driver& driver, const char* scene) {
    if (!driver.GetScene().Instantiate(scene)) {
        return false;
    }
    driver.Run(0.1);
    return true;
}

// A panel shown over the running game in one of the two languages.
bool ShowOver(engine::testing::Driver& driver, PanelID id, const std::any& args, Language lang) {
    PlatformSDK::SetBuild(EditorPlatformBuild());
    Game& game = BuildGameScene(driver.GetScene(), {.skipCloud = true});
    driver.Run(3.0);
    if (game.CurrentGameState() != GameState::Playing) {
        return false;
    }
    UseScreenLanguage(lang);
    // The game changes language through a restart; here the screen below is redrawn instead.
    if (UIGame* main = UIManager::Instance()->GameUI()) {
        main->RefreshData();
    }
    auto* panel = UIManager::Instance()->Show(id, args);
    driver.Run(0.4);
    return panel != nullptr;
}

// The save-conflict dialog over a running game, with a cloud save from another device.
bool ShowSaveConflict(engine::testing::Driver& driver, Language lang, bool overLoading) {
    PlatformSDK::SetBuild(EditorPlatformBuild());
    Game& game = BuildGameScene(driver.GetScene(), {.skipCloud = true});
    driver.Run(3.0);
    auto* cloud = CloudSyncManager::Instance();
    if (game.CurrentGameState() != GameState::Playing || !cloud) {
        return false;
    }
    UseScreenLanguage(lang);
    cloud->Init();
    GameSave other;
    other.last_save_time = NetworkManager::ServerTime() - 3 * base::kTicksPerHour;
    other.level->current_level = 18;
    other.ng->ng_count = 3;
    other.wallet->currencies = std::vector<CurrencySave>{{1, std::string("1284500")}};
    CloudSavePullRsp rsp;
    rsp.code = 0;
    rsp.revision = 6;
    rsp.save_time = other.last_save_time;
    rsp.game_save = WriteSaveText(other);
    rsp.device_info = "Pixel 8 / Android 14";
    cloud->ExecuteSyncDecision(CloudSyncDecisionID::NeedConflict, CloudSyncSenario::AutoSync, rsp);
    auto* overlay = UIManager::Instance()->Overlay();
    if (overLoading) {
        overlay->ShowBootstrapLoading(Localization::Get("bootstrap_stage_4"), 1.0f);
    }
    overlay->ShowConflictQueryBox(nullptr, nullptr);
    driver.Run(0.4);
    return overlay->ConflictView() && overlay->ConflictView()->IsShown();
}

void RegisterSettingScreens() {
    for (const auto& [suffix, lang] :
         {std::pair{"", Language::ZhCN}, std::pair{"_hant", Language::ZhHant}}) {
        const Language language = lang;
        engine::testing::RegisterScreen(
            std::string("setting_panel") + suffix, [language](engine::testing::Driver& driver) {
                return ShowOver(driver, PanelID::UISetting, {}, language);
            });
        engine::testing::RegisterScreen(
            std::string("setting_feedback") + suffix, [language](engine::testing::Driver& driver) {
                return ShowOver(driver, PanelID::UISetting, UISetting::ShowArgs{true}, language);
            });
        engine::testing::RegisterScreen(
            std::string("setting_delete_prompt") + suffix,
            [language](engine::testing::Driver& driver) {
                if (!ShowOver(driver, PanelID::UISetting, {}, language)) {
                    return false;
                }
                dynamic_cast<UISetting*>(UIManager::Instance()->Get(PanelID::UISetting))
                    ->DeleteAccount();
                driver.Run(0.3);
                return true;
            });
        for (int tab = 0; tab < 5; ++tab) {
            engine::testing::RegisterScreen(
                std::string("spec_book_") + std::to_string(tab) + suffix,
                [language, tab](engine::testing::Driver& driver) {
                    return ShowOver(driver, PanelID::UISpecBook, UISpecBook::ShowArgs{tab},
                                    language);
                });
        }
    }
}

// The bag of a player some way in: weapons, armour, parts, goods, a token and both craft tools,
// one sword forged.
bool ShowBag(engine::testing::Driver& driver, Language lang) {
    PlatformSDK::SetBuild(EditorPlatformBuild());
    Game& game = BuildGameScene(driver.GetScene(), {.skipCloud = true});
    driver.Run(3.0);
    auto* inventory = Inventory::Instance();
    if (game.CurrentGameState() != GameState::Playing || !inventory) {
        return false;
    }
    UseScreenLanguage(lang);
    // A player past the new-player guide, every tab open.
    if (auto* guide = GuideManager::Instance()) {
        guide->CompleteAllGuides();
    }
    for (int id : {3001, 21012, 2101, 2111, 2001, 1301, 1002, 4002, 4004}) {
        inventory->AddItem(id, 0, true);
    }
    // A sword forged part of the way, so the forge shows its cost and chance.
    inventory->AddItem(1001, 3, true);
    driver.Run(3.0);  // the toasts of the new items pass
    if (!driver.Tap("tabInventory")) {
        return false;
    }
    driver.Run(0.5);
    return true;
}

UIGame* MainScreen() {
    return UIManager::Instance() ? UIManager::Instance()->GameUI() : nullptr;
}

void RegisterItemScreens() {
    for (const auto& [suffix, lang] :
         {std::pair{"", Language::ZhCN}, std::pair{"_hant", Language::ZhHant}}) {
        const Language language = lang;
        engine::testing::RegisterScreen(
            std::string("inventory") + suffix,
            [language](engine::testing::Driver& driver) { return ShowBag(driver, language); });
        engine::testing::RegisterScreen(std::string("inventory_parts") + suffix,
                                        [language](engine::testing::Driver& driver) {
                                            if (!ShowBag(driver, language)) {
                                                return false;
                                            }
                                            InventoryView* view = MainScreen()->inventory;
                                            view->OnSlotClick(view->Slots()[6]);
                                            driver.Run(0.3);
                                            return true;
                                        });
        engine::testing::RegisterScreen(
            std::string("add_coin") + suffix, [language](engine::testing::Driver& driver) {
                if (!ShowBag(driver, language) || !driver.Tap("btnAddCoin")) {
                    return false;
                }
                driver.Run(0.4);
                return driver.Tap("btnWatch");
            });
    }
    engine::testing::RegisterScreen("cost_confirm", [](engine::testing::Driver& driver) {
        if (!ShowBag(driver, Language::ZhCN)) {
            return false;
        }
        MainScreen()->inventory->OnClickUpgradeCapacity();
        driver.Run(0.4);
        return true;
    });
    engine::testing::RegisterScreen("resource_detail", [](engine::testing::Driver& driver) {
        if (!ShowBag(driver, Language::ZhCN)) {
            return false;
        }
        MainScreen()->resourceDetailPop->Show(Inventory::Instance()->Table()->GetItem(21011));
        driver.Run(0.4);
        return true;
    });
    engine::testing::RegisterScreen("item_sell", [](engine::testing::Driver& driver) {
        if (!ShowBag(driver, Language::ZhCN)) {
            return false;
        }
        MainScreen()->itemSellPop->Show(Inventory::Instance()->GetAllItems().front());
        driver.Run(0.4);
        return true;
    });
}

}  // namespace

void RegisterGameScreens() {
    RegisterArtSheetScreens();
    RegisterBattleScreens();
    RegisterProgressionScreens();
    RegisterRelicScreens();
    RegisterMerchantScreens();
    RegisterSkillScreens();
    RegisterSkinScreens();
    RegisterActivityScreens();
    RegisterPhoneScreens();
    RegisterCultivationScreens();
    RegisterGuideScreens();
    RegisterMiniGameScreens();
    RegisterPlatformScreens();
    // The whole game a few seconds after a first start on the desktop build.
    engine::testing::RegisterScreen("main_screen", [](engine::testing::Driver& driver) {
        PlatformSDK::SetBuild(EditorPlatformBuild());
        Game& game = BuildGameScene(driver.GetScene(), {.skipCloud = true});
        driver.Run(3.0);
        return game.CurrentGameState() == GameState::Playing;
    });
    // Late in the run with every entry open: the right row folded, then unfolded by "more".
    engine::testing::RegisterScreen(
        "main_screen_late", [](engine::testing::Driver& driver) { return StartLateGame(driver); });
    engine::testing::RegisterScreen("main_screen_late_more", [](engine::testing::Driver& driver) {
        if (!StartLateGame(driver) || !driver.Tap("btnRightMore")) {
            return false;
        }
        driver.Run(0.3);
        return true;
    });
    engine::testing::RegisterScreen("stage_swords", [](engine::testing::Driver& driver) {
        return StageWithWeapon(driver, ItemSubType::Sword);
    });
    engine::testing::RegisterScreen("stage_fists", [](engine::testing::Driver& driver) {
        return StageWithWeapon(driver, ItemSubType::Fist);
    });
    engine::testing::RegisterScreen("stage_spells", [](engine::testing::Driver& driver) {
        return StageWithWeapon(driver, ItemSubType::Artifact);
    });
    // The level's boss on the stage a few taps into its challenge.
    engine::testing::RegisterScreen("stage_boss", [](engine::testing::Driver& driver) {
        PlatformSDK::SetBuild(EditorPlatformBuild());
        Game& game = BuildGameScene(driver.GetScene(), {.skipCloud = true});
        driver.Run(2.5);
        auto* battle = BattleManager::Instance();
        if (!battle || !GuideManager::Instance()) {
            return false;
        }
        GuideManager::Instance()->CompleteAllGuides();
        battle->StartBossChallenge();
        FightBoss(driver, 3);
        return game.CurrentGameState() == GameState::Playing;
    });
    // A boss of each stretch of the campaign, on its own landscape, a few taps into its challenge,
    // fought by a hero who has come that far.
    for (const int level : {4, 9, 16, 21, 24}) {
        engine::testing::RegisterScreen(fmt::format("stage_boss_level_{:02d}", level),
                                        [level](engine::testing::Driver& driver) {
                                            PlatformSDK::SetBuild(EditorPlatformBuild());
                                            Game& game = BuildGameScene(driver.GetScene(),
                                                                        {.skipCloud = true});
                                            driver.Run(2.5);
                                            auto* battle = BattleManager::Instance();
                                            if (!battle || !GuideManager::Instance()) {
                                                return false;
                                            }
                                            GuideManager::Instance()->CompleteAllGuides();
                                            if (!ReachLevel(driver, level)) {
                                                return false;
                                            }
                                            battle->StartBossChallenge();
                                            FightBoss(driver, 3);
                                            return game.CurrentGameState() == GameState::Playing;
                                        });
    }
    // A slain minion's loot in the air, as the kill's reward lines make it fly.
    engine::testing::RegisterScreen("stage_loot", [](engine::testing::Driver& driver) {
        PlatformSDK::SetBuild(EditorPlatformBuild());
        Game& game = BuildGameScene(driver.GetScene(), {.skipCloud = true});
        driver.Run(2.5);
        auto* stage = BattleScene::Instance();
        if (!stage) {
            return false;
        }
        const int coin = static_cast<int>(CurrencyID::Coin);
        for (const ResourceEntry& line :
             {ResourceEntry(ResourceType::Currency, coin, 120),
              ResourceEntry(ResourceType::Currency, coin, 80),
              ResourceEntry(ResourceType::Treasure, 1, 1),
              ResourceEntry(ResourceType::Currency, static_cast<int>(CurrencyID::ShopVipToken),
                            1)}) {
            stage->GetLootController()->SpawnLoot(line);
            driver.Run(0.05);
        }
        driver.Run(0.25);
        return game.CurrentGameState() == GameState::Playing;
    });
    RegisterSettingScreens();
    engine::testing::RegisterScreen("save_conflict", [](engine::testing::Driver& driver) {
        return ShowSaveConflict(driver, Language::ZhCN, false);
    });
    engine::testing::RegisterScreen("save_conflict_hant", [](engine::testing::Driver& driver) {
        return ShowSaveConflict(driver, Language::ZhHant, true);
    });
    RegisterItemScreens();
    RegisterTradingScreens();
    RegisterTalentScreens();
    engine::testing::RegisterScreen("overlay_loading", [](engine::testing::Driver& driver) {
        auto* overlay = MakeOverlay(driver);
        if (!overlay) {
            return false;
        }
        overlay->ShowBootstrapLoading(Localization::Get("bootstrap_starting"), 0.6f);
        driver.Run(0.5);
        return true;
    });
    engine::testing::RegisterScreen("overlay_error", [](engine::testing::Driver& driver) {
        auto* overlay = MakeOverlay(driver);
        if (!overlay) {
            return false;
        }
        overlay->ShowBootstrapBlockingError(Localization::Get("common_network_error"));
        driver.Run(0.5);
        return true;
    });
    engine::testing::RegisterScreen("title_panel", [](engine::testing::Driver& driver) {
        if (!MakeOverlay(driver)) {
            return false;
        }
        auto* entry = UIManager::Instance()->Show(PanelID::UIEntry);
        driver.Run(0.3);
        return entry != nullptr;
    });
    for (const auto& page : kArtPages) {
        const char* scene = page.scene;
        engine::testing::RegisterScreen(
            page.screen, [scene](auto& driver) { return ShowTemplate(driver, scene); });
    }
    engine::testing::RegisterScreen("overlay_dialog", [](engine::testing::Driver& driver) {
        auto* overlay = MakeOverlay(driver);
        if (!overlay) {
            return false;
        }
        // The game's own texts, so that the picture reads in the language of the shot.
        overlay->ShowDestructiveBox(
            Localization::Get("item_destroy"),
            Localization::Get("code_itemdetailview_007",
                              "<color=#B5392A>" + Localization::Get("item_1010_name") + "</color>"),
            nullptr);
        overlay->ShowPopupTips(Localization::Get("inventory_full"));
        overlay->ShowPopupTips(Localization::Get("common_get") + " <color=#E0C47F>" +
                               Localization::Get("currency_coin_name") + " ×1200</color>");
        overlay->ShowVignette(0);
        driver.Run(0.4);
        return true;
    });
}

}  // namespace Tolvo
