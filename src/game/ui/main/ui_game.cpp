#include "game/ui/main/ui_game.h"

#include <algorithm>

#include "base/log.h"
#include "base/table_loader.h"
#include "base/text_format.h"
#include "engine/resources/assets.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/combat/stat/stat_table.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/combat/view/battle_exp_view.h"
#include "game/combat/view/battle_view.h"
#include "game/combat/view/boss_detail_view.h"
#include "game/combat/view/boss_escape_confirm.h"
#include "game/combat/view/boss_next_detail_view.h"
#include "game/combat/view/boss_result_view.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/core/util_functions.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/item/item_data.h"
#include "game/economy/item/view/item_detail_view.h"
#include "game/economy/item/view/item_sell_confirm_view.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/economy/shop/view/shop_popups.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/economy/shop/view/shop_wishlist.h"
#include "game/economy/treasure/view/treasure_collection_view.h"
#include "game/minigame/view/mini_game_collection_view.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/online/activity/view/daily_entrance_view.h"
#include "game/online/activity/view/daily_interact_view.h"
#include "game/online/activity/view/email_view.h"
#include "game/online/activity/view/user_inviter_view.h"
#include "game/online/leaderboard/ranking_manager.h"
#include "game/online/leaderboard/view/leaderboard_view.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/offline/view/offline_reward_panel.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/quest/view/quest_detail_view.h"
#include "game/progression/rebirth/ng_record_view.h"
#include "game/progression/rebirth/rebirth_confirm_panel.h"
#include "game/progression/rebirth/rebirth_cut_scene_view.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/ui_portrait_display.h"
#include "game/progression/talent/talent_manager.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/text_localization_adapter.h"
#include "game/ui/popups/add_coin_panel.h"
#include "game/ui/popups/common_cost_confirm_panel.h"
#include "game/ui/popups/common_resource_detail_panel.h"
#include "game/ui/popups/reward_popup.h"

namespace Tolvo {

namespace {

constexpr float kBossMusicTransition = 1.5f;
constexpr float kBossDuckVolume = 1.f;
constexpr float kBossDuckTransition = 0.5f;
constexpr const char* kDrawerExpandedIcon = "qrc:/art/buttons/drawer_open.svg";
constexpr float kRewardFadeIn = 0.08f;
constexpr float kRewardPunch = 0.2f;
constexpr float kRewardPunchTime = 0.25f;
constexpr float kRewardHold = 0.45f;
constexpr float kRewardFadeOut = 0.35f;
constexpr float kRewardWorldScale = 0.75f;
constexpr float kRewardRise = 80;
constexpr float kRewardRiseTime = 0.8f;
constexpr float kRewardWorldFade = 1.f;
constexpr int kMiniGameLevel = 2;
constexpr const char* kDrawerCollapsedIcon = "qrc:/art/buttons/drawer_closed.svg";

}  // namespace

UIGame* UIManager::GameUI() const {
    return dynamic_cast<UIGame*>(Get(PanelID::UIGame));
}

void UIGame::Bind(engine::Binder& b) {
    b.Optional(subUIController, "subUIController");
    b.Optional(safeArea, "safeArea");
    b.Optional(btnAvatar, "btnAvatar");
    b.Optional(btnOfflineReward, "btnOfflineReward");
    b.Optional(btnMinigames, "btnMinigames");
    b.Optional(btnBoss, "btnBoss");
    b.Required(btnSetting, "btnSetting");
    b.Optional(btnDailyCheckin, "btnDailyCheckin");
    b.Optional(btnRebirth, "btnRebirth");
    b.Optional(btnRelics, "btnRelics");
    b.Optional(btnRecord, "btnRecord");
    b.Optional(btnEmail, "btnEmail");
    b.Optional(btnInviter, "btnInviter");
    b.Optional(btnDailyEntrance, "btnDailyEntrance");
    b.Optional(btnClub, "btnClub");
    b.Optional(btnLeaderboard, "btnLeaderboard");
    b.Optional(btnRightMore, "btnRightMore");
    b.Optional(rightMoreAlert, "rightMoreAlert");
    b.Optional(btnTreasures, "btnTreasures");
    b.Optional(btnCultivation, "btnCultivation");
    AlertViewUI* cultivationAlert = nullptr;
    b.Optional(cultivationAlert, "cultivationAlert");
    if (cultivationAlert) {
        cultivationAlert->SetPath(AlertDefine::Cultivation_Entrance);
    }
    b.Optional(btnSkin, "btnSkin");
    b.Optional(skinAlert, "skinAlert");
    b.Optional(avatarPortrait, "avatarPortrait");
    b.Required(leftButtonGroup, "leftButtonGroup");
    b.Required(rightButtonGroup, "rightButtonGroup");
    b.Required(coins, "coins");
    b.Required(quickPowerLookUp, "quickPowerLookUp");
    b.Optional(cultivationStep, "cultivationStep");
    b.Required(ngCountLookUp, "ngCountLookUp");
    b.Required(idMark, "idMark");
    b.Optional(coinTips, "coinTips");
    b.Optional(navigation, "navigation");
    b.Optional(bossSlot, "bossSlot");
    b.Optional(sideButtons, "sideButtons");
    b.Required(defaultCoinPopPivot, "defaultCoinPopPivot");

    // The parts of the widgets, which the template lays out beside them.
    if (coins) {
        b.Required(coins->count, "coinCount");
        b.Required(coins->btnAdd, "btnAddCoin");
        engine::Node* icon = nullptr;
        b.Required(icon, "coinIcon");
        coins->icon = icon ? engine::Sprite::Of(*icon) : engine::Sprite();
        engine::Node* bg = nullptr;
        b.Required(bg, "coinBg");
        coins->bg = bg ? engine::Sprite::Of(*bg) : engine::Sprite();
    }
    BindDrawer(b, leftButtonGroup, "leftButtons", "leftToggle", "leftToggleIcon");
    BindDrawer(b, rightButtonGroup, "rightButtons", "rightToggle", "rightToggleIcon");
    // The entries a player comes back to most keep their places; the daily ones fold first.
    mRightEntries.clear();
    for (UIButton* button : {btnRelics, btnRecord, btnLeaderboard, btnSkin, btnEmail,
                             btnDailyCheckin, btnOfflineReward, btnInviter}) {
        if (button) {
            mRightEntries.emplace_back(button, button->GetNode().ActiveSelf());
        }
    }

    // The skill page, first tab of the bar.
    skills = Host<SkillView>(b, "skill/SkillView", "pages", "skills");
    if (navigation && skills) {
        UINavigationTab* tab = nullptr;
        b.Required(tab, "tabSkill");
        if (tab) {
            b.Required(tab->root, "tabSkillIcon");
            b.Required(tab->btn, "tabSkill");
        }
        navigation->entries.push_back({tab, skills});
    }
    // The buildings page, second tab.
    simulation = Host<SimulationView>(b, "building/SimulationView", "pages", "simulation");
    if (navigation && simulation) {
        UINavigationTab* tab = nullptr;
        b.Required(tab, "tabBuildings");
        if (tab) {
            b.Required(tab->root, "tabBuildingsIcon");
            b.Required(tab->btn, "tabBuildings");
        }
        navigation->entries.push_back({tab, simulation});
    }
    // The battle page and the pop-ups of the fight, each from its own template.
    battle = Host<BattleView>(b, "combat/BattleView", "pages", "battle");
    if (navigation) {
        UINavigationTab* tab = nullptr;
        b.Required(tab, "tabBattle");
        if (tab) {
            b.Required(tab->root, "tabBattleIcon");
            b.Required(tab->btn, "tabBattle");
        }
        navigation->entries.push_back({tab, battle});
        // The game opens on the battle page, wherever its tab sits in the bar.
        navigation->InitialIndex = static_cast<int>(navigation->entries.size()) - 1;
    }
    BindShop(b);
    attributes = Host<AttributeSummaryView>(b, "combat/AttributeSummaryView", "", "attributes");
    bossDetailPop = Host<BossDetailView>(b, "combat/BossDetailView", "", "bossDetailPop");
    bossResultPop = Host<BossResultView>(b, "combat/BossResultView", "", "bossResultPop");
    battleExpPop = Host<BattleExpView>(b, "combat/BattleExpView", "", "battleExpPop");
    bossEscapePop = Host<BossEscapeConfirm>(b, "combat/BossEscapeConfirm", "", "bossEscapePop");
    bossNextDetailPop =
        Host<BossNextDetailView>(b, "combat/BossNextDetailView", "", "bossNextDetailPop");
    engine::Node* rewardRoot = nullptr;
    b.Required(rewardRoot, "rewardPopup");
    engine::Template rewardItem;
    b.Required(rewardItem, "rewardPopupTemplate");
    mRewardPopupPool.SetTemplate(rewardItem);
    mRewardPopupPool.SetRoot(rewardRoot);
    rewardPopup = &mRewardPopupPool;
    inventory = Host<InventoryView>(b, "inventory/InventoryView", "pages", "inventory");
    if (navigation && inventory) {
        UINavigationTab* tab = nullptr;
        b.Required(tab, "tabInventory");
        if (tab) {
            b.Required(tab->root, "tabInventoryIcon");
            b.Required(tab->btn, "tabInventory");
        }
        navigation->entries.push_back({tab, inventory});
    }
    // The relic board covers the whole screen and the rebirth's pop-ups open over the main
    // screen; the shared pop-ups that they open come after them, so they draw on top.
    relics = Host<RelicView>(b, "relic/RelicView", "", "relics");
    rebirthPop = Host<RebirthConfirmPanel>(b, "rebirth/RebirthConfirmPop", "", "rebirthPop");
    ngRecordPop = Host<NGRecordView>(b, "rebirth/NGRecordPop", "", "ngRecordPop");
    merchants = Host<MerchantView>(b, "merchant/MerchantView", "", "merchants");
    itemSellPop = Host<ItemSellConfirmView>(b, "inventory/ItemSellPop", "", "itemSellPop");
    costConfirmPop = Host<CommonCostConfirmPanel>(b, "popups/CostConfirmPop", "", "costConfirmPop");
    resourceDetailPop =
        Host<CommonResourceDetailPanel>(b, "popups/ResourceDetailPop", "", "resourceDetailPop");
    addCoinPop = Host<AddCoinPanel>(b, "popups/AddCoinPop", "", "addCoinPop");
    questDetailPop = Host<QuestDetailView>(b, "quest/QuestDetailView", "", "questDetailPop");
    talentPop = Host<TalentView>(b, "talent/TalentView", "", "talentPop");
    offlineRewardPop =
        Host<OfflineRewardPanel>(b, "offline/OfflineRewardPop", "", "offlineRewardPop");
    treasureView =
        Host<TreasureCollectionView>(b, "treasure/TreasureCollectionView", "", "treasureView");
    dailyCheckinPop = Host<DailyCheckinView>(b, "activity/DailyCheckinView", "", "dailyCheckinPop");
    emailPanel = Host<EmailView>(b, "activity/EmailView", "", "emailPanel");
    minigameCollectionsPop = Host<MiniGameCollectionView>(b, "minigame/MiniGameCollectionView", "",
                                                          "minigameCollectionsPop");
    inviterPop = Host<UserInviterView>(b, "activity/UserInviterView", "", "inviterPop");
    leaderboardPop = Host<LeaderboardView>(b, "leaderboard/LeaderboardView", "", "leaderboardPop");
    dailyEntrancePop =
        Host<DailyEntranceView>(b, "activity/DailyEntranceView", "", "dailyEntrancePop");
    dailyInteractPop =
        Host<DailyInteractView>(b, "activity/DailyInteractView", "", "dailyInteractPop");
    handIndicator = Host<GuideHand>(b, "guide/HandIndicator", "", "handIndicator");
    if (handIndicator) {
        handIndicator->model = handIndicator->GetNode().FindRecursive("handModel");
        handIndicator->GetNode().SetActive(false);
    }
    // The guide's overlay goes here when the guide starts, under the cut scene.
    guideSlot = &GetScene().CreateNode("guideSlot", &GetNode());
    guideSlot->SetSize(GetNode().Size());
    // The rebirth's cut scene comes last, so that nothing draws over it.
    rebirthCutScene =
        Host<RebirthCutSceneView>(b, "rebirth/RebirthCutScene", "", "rebirthCutScene");
}

// The store tab in its slot after the battle, its pop-ups and the wishlist's.
void UIGame::BindShop(engine::Binder& b) {
    shop = Host<ShopView>(b, "shop/ShopView", "pages", "shop");
    if (navigation && shop) {
        UINavigationTab* tab = nullptr;
        b.Required(tab, "tabStore");
        if (tab) {
            b.Required(tab->root, "tabStoreIcon");
            b.Required(tab->btn, "tabStore");
        }
        navigation->entries.push_back({tab, shop});
    }
    // Each tab lights when anything on its page does.
    for (const auto& [id, path] : {std::pair{"tabStoreAlert", AlertDefine::Shop},
                                   std::pair{"tabSkillAlert", AlertDefine::Skill},
                                   std::pair{"tabBuildingsAlert", AlertDefine::Sim},
                                   std::pair{"tabInventoryAlert", AlertDefine::Inventory},
                                   std::pair{"treasureAlert", AlertDefine::Treasure_Entrance},
                                   std::pair{"checkinAlert", AlertDefine::Daily_Checkin},
                                   std::pair{"emailAlert", AlertDefine::Main_Email},
                                   std::pair{"minigameAlert", AlertDefine::MiniGame_Entrance}}) {
        AlertViewUI* badge = nullptr;
        b.Optional(badge, id);
        if (badge) {
            badge->SetPath(path);
        }
    }
    shopItemDetailPop =
        Host<ShopItemDetailView>(b, "shop/ShopItemDetailPop", "", "shopItemDetailPop");
    shopUpgradePop = Host<ShopUpgradePanel>(b, "shop/ShopUpgradePop", "", "shopUpgradePop");
    shopVipDetailPop = Host<ShopVipDetailView>(b, "shop/ShopVipDetailPop", "", "shopVipDetailPop");
    shopAddRefreshPop =
        Host<ShopAddRefreshConfirm>(b, "shop/ShopAddRefreshPop", "", "shopAddRefreshPop");
    shopWishlistPop =
        Host<ShopWishlistMainPop>(b, "shop/ShopWishlistMainPop", "", "shopWishlistPop");
    shopWishlistSearchPop =
        Host<ShopWishlistSearchPop>(b, "shop/ShopWishlistSearchPop", "", "shopWishlistSearchPop");
    shopWishlistWarnPop =
        Host<ShopWishlistWarnPop>(b, "shop/ShopWishlistWarnPop", "", "shopWishlistWarnPop");
    if (shopWishlistPop) {
        shopWishlistPop->searchResultView = shopWishlistSearchPop;
    }
    if (shopWishlistWarnPop) {
        shopWishlistWarnPop->root = shop;
    }
    if (shop) {
        shop->wishlistMainView = shopWishlistPop;
        shop->wishlistWarnView = shopWishlistWarnPop;
    }
}

template <class T>
T* UIGame::Host(engine::Binder& b, std::string_view templateName, std::string_view parent,
                std::string_view name) {
    engine::Node* root = &GetNode();
    if (!parent.empty()) {
        root = nullptr;
        b.Required(root, parent);
        if (!root) {
            return nullptr;
        }
    }
    engine::Node* node = GetScene().Instantiate(templateName, root);
    if (!node) {
        base::LogError("[UIGame] no template named {}", templateName);
        return nullptr;
    }
    node->SetName(std::string(name));
    FitToHost(*node, *root);
    LocalizationSystem::TextLocalizationAdapter::AttachAll(*node);
    return &node->GetOrAddComponent<T>();
}

bool UIGame::IsPageActive(const UINavigationPage* page) const {
    return page && navigation && navigation->IsPageActive(page);
}

void UIGame::BindDrawer(engine::Binder& b, UIButtonDrawer* drawer, std::string_view root,
                        std::string_view toggle, std::string_view icon) {
    if (!drawer) {
        return;
    }
    b.Required(drawer->buttonsRoot, root);
    b.Required(drawer->btnDrawerToggle, toggle);
    engine::Node* iconNode = nullptr;
    b.Required(iconNode, icon);
    drawer->toggleIcon = iconNode ? engine::Sprite::Of(*iconNode) : engine::Sprite();
    drawer->iconExpanded = kDrawerExpandedIcon;
    drawer->iconCollapsed = kDrawerCollapsedIcon;
    drawer->isExpandedOnAwake = true;
    drawer->buttons.clear();
    if (drawer->buttonsRoot) {
        std::vector<UIButton*> found;
        drawer->buttonsRoot->GetComponentsInChildren(found);
        drawer->buttons = std::move(found);
    }
}

void UIGame::Init() {
    UIPanel::Init();
    mPopupQueue.clear();
}

void UIGame::OnShow(const std::any& args) {
    UIPanel::OnShow(args);
    PostInit();
    WatchRightBadges();
    ApplySafeArea();
    if (navigation) {
        navigation->SelectInitialTab();
    }
    RefreshData();
}

void UIGame::OnHide() {
    UIPanel::OnHide();
}

void UIGame::OnDestroy() {
    Subscribe(false);
    UIPanel::OnDestroy();
}

void UIGame::PostInit() {
    if (mPostInited) {
        return;
    }
    mPostInited = true;
    UtilFunctions::MarkTime("UIGame.PostInit begin");
    LoadSubUITable();
    if (skinAlert) {
        skinAlert->SetPath(AlertDefine::Skin_Entrance);
    }
    if (inventory) {
        inventory->Init();
    }
    if (skills) {
        skills->Init();
    }
    if (battle) {
        battle->Init();
    }
    if (simulation) {
        simulation->Init();
    }
    if (shop) {
        shop->Init();
    }
    if (navigation) {
        navigation->Init();
        auto weak = WeakAs<UIGame>();
        mTabChanged = navigation->OnTabChanged.Connect([weak](UINavigationPage* page) {
            auto self = weak.lock();
            if (self && self->bossSlot) {
                self->bossSlot->SetActive(page == self->battle);
            }
            if (self && self->sideButtons) {
                self->sideButtons->SetActive(page == self->battle);
            }
        });
    }
    if (attributes) {
        attributes->Init();
        attributes->Close();
    }
    if (relics) {
        relics->Init();
        relics->Hide();
    }
    if (merchants) {
        merchants->Init();
        merchants->Hide();
    }
    leftButtonGroup->SetVisibility(true);
    rightButtonGroup->SetVisibility(false);
    if (bossResultPop) {
        bossResultPop->Init();
    }
    for (UIPopPage* page : std::initializer_list<UIPopPage*>{itemSellPop,
                                                             costConfirmPop,
                                                             resourceDetailPop,
                                                             offlineRewardPop,
                                                             talentPop,
                                                             bossDetailPop,
                                                             battleExpPop,
                                                             bossEscapePop,
                                                             bossNextDetailPop,
                                                             rebirthPop,
                                                             ngRecordPop,
                                                             shopItemDetailPop,
                                                             shopUpgradePop,
                                                             shopVipDetailPop,
                                                             shopAddRefreshPop,
                                                             shopWishlistPop,
                                                             shopWishlistSearchPop,
                                                             shopWishlistWarnPop,
                                                             treasureView,
                                                             questDetailPop,
                                                             dailyCheckinPop,
                                                             emailPanel,
                                                             inviterPop,
                                                             leaderboardPop,
                                                             dailyEntrancePop,
                                                             dailyInteractPop}) {
        if (page) {
            page->Close();
        }
    }
    if (rebirthCutScene) {
        rebirthCutScene->Init();
        if (Game* game = Game::Instance()) {
            auto weak = rebirthCutScene->WeakAs<RebirthCutSceneView>();
            game->SetRebirthCutScene(
                [weak] {
                    auto scene = weak.lock();
                    return scene ? scene->PlayBegin() : 0.f;
                },
                [weak] {
                    auto scene = weak.lock();
                    return scene ? scene->PlayComplete() : 0.f;
                });
        }
    }
    if (addCoinPop) {
        addCoinPop->Init();
    }
    if (minigameCollectionsPop) {
        minigameCollectionsPop->Init();
    }
    BindButtons();
    Subscribe(true);
    UtilFunctions::MarkTime("UIGame.PostInit done");
}

void UIGame::BindButtons() {
    auto weak = WeakAs<UIGame>();
    const auto bind = [&weak](UIButton* button, void (UIGame::*handler)()) {
        if (!button) {
            return;
        }
        button->AddCallback([weak, handler] {
            if (auto self = weak.lock()) {
                ((*self).*handler)();
            }
        });
    };
    bind(btnAvatar, &UIGame::OnClickBtnAvatar);
    bind(btnSetting, &UIGame::OnClickSetting);
    bind(btnBoss, &UIGame::OnClickBoss);
    bind(btnRebirth, &UIGame::OnClickRebirth);
    if (btnRelics) {
        btnRelics->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->ToggleRelicView(true);
            }
        });
    }
    if (btnRecord) {
        btnRecord->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->ToggleNgRecordView(true);
            }
        });
    }
    bind(btnTreasures, &UIGame::OnClickTreasures);
    bind(btnOfflineReward, &UIGame::OnClickOfflineReward);
    bind(btnSkin, &UIGame::OnClickSkin);
    bind(btnCultivation, &UIGame::OnClickCultivation);
    bind(btnDailyCheckin, &UIGame::OnClickDailyCheckin);
    bind(btnMinigames, &UIGame::OnClickMinigames);
    bind(btnEmail, &UIGame::OnClickEmail);
    bind(btnInviter, &UIGame::OnClickInviter);
    bind(btnLeaderboard, &UIGame::OnClickLeaderboard);
    bind(btnRightMore, &UIGame::OnClickRightMore);
    bind(btnDailyEntrance, &UIGame::OnClickDailyEntrance);
    bind(btnClub, &UIGame::OnClickClub);
}

void UIGame::OnClickLeaderboard() {
    ToggleRankingView(true);
}

void UIGame::OnClickRightMore() {
    mRightUnfolded = !mRightUnfolded;
    LayOutRightRow();
}

void UIGame::ShowRightEntry(UIButton* button, bool open) {
    if (!button) {
        return;
    }
    const auto entry = std::find_if(mRightEntries.begin(), mRightEntries.end(),
                                    [button](const auto& e) { return e.first == button; });
    if (entry == mRightEntries.end()) {
        button->GetNode().SetActive(open);
        return;
    }
    entry->second = open;
    LayOutRightRow();
}

void UIGame::LayOutRightRow() {
    const auto open = static_cast<std::size_t>(std::count_if(
        mRightEntries.begin(), mRightEntries.end(), [](const auto& e) { return e.second; }));
    const bool folds = btnRightMore && open > kRightRowPlaces;
    if (!folds) {
        mRightUnfolded = false;
    }
    // Folded, "more" takes the last place; unfolded, every open entry shows.
    const std::size_t room = folds && !mRightUnfolded ? kRightRowPlaces - 1 : open;
    std::size_t shown = 0;
    for (const auto& [button, isOpen] : mRightEntries) {
        const bool show = isOpen && shown < room;
        shown += show ? 1 : 0;
        button->GetNode().SetActive(show);
    }
    if (btnRightMore) {
        btnRightMore->GetNode().SetActive(folds);
        if (auto* text = btnRightMore->GetNode()
                             .GetComponent<LocalizationSystem::TextLocalizationAdapter>()) {
            text->SetKey(mRightUnfolded ? "main_fold" : "main_more");
        }
    }
    RefreshRightMoreAlert();
}

bool UIGame::AFoldedEntryIsLit() const {
    return std::any_of(
        mRightEntries.begin(), mRightEntries.end(), [](const std::pair<UIButton*, bool>& entry) {
            const auto& [button, isOpen] = entry;
            if (!isOpen || button->GetNode().ActiveSelf()) {
                return false;
            }
            const auto* badge = button->GetNode().GetComponentInChildren<AlertViewUI>();
            return badge && badge->IsShown();
        });
}

void UIGame::WatchRightBadges() {
    mRightBadgeWatch.clear();
    for (const auto& [button, isOpen] : mRightEntries) {
        if (auto* badge = button->GetNode().GetComponentInChildren<AlertViewUI>()) {
            // A folded entry's badge still follows its count, so that "more" can show it.
            badge->StayBound();
            mRightBadgeWatch.emplace_back(
                badge->shownChanged.Connect([this](bool) { RefreshRightMoreAlert(); }));
        }
    }
    RefreshRightMoreAlert();
}

void UIGame::RefreshRightMoreAlert() {
    if (!rightMoreAlert) {
        return;
    }
    const bool folding = btnRightMore && btnRightMore->GetNode().ActiveSelf();
    if (folding && AFoldedEntryIsLit()) {
        rightMoreAlert->Show();
    } else {
        rightMoreAlert->Hide();
    }
}

void UIGame::OnClickDailyEntrance() {
    if (dailyEntrancePop) {
        dailyEntrancePop->Show();
    }
}

void UIGame::OnClickClub() {
    if (dailyInteractPop) {
        dailyInteractPop->Show();
    }
}

bool UIGame::ToggleRankingView(bool show) {
    if (!leaderboardPop) {
        return false;
    }
    if (show && !RankingManager::IsRankingUnlocked()) {
        if (auto* manager = UIManager::Instance(); manager && manager->Overlay()) {
            manager->Overlay()->ShowPopupTips(
                LocalizationSystem::Localization::Get("common_locked"), -1);
        }
        return false;
    }
    if (show) {
        leaderboardPop->Show();
    } else {
        leaderboardPop->Close();
    }
    return true;
}

void UIGame::OnRankingUpdate(EventArg arg) {
    // Only the levels board redraws the page, whichever board it shows.
    const auto* update = arg.As<EvtArg_RankingUpdate>();
    if (update && update->type == RankingType::TotalLevels && leaderboardPop) {
        leaderboardPop->HandleRankingUpdate();
    }
}

void UIGame::OnClickDailyCheckin() {
    if (dailyCheckinPop) {
        dailyCheckinPop->Show();
    }
}

void UIGame::OnClickMinigames() {
    if (minigameCollectionsPop) {
        minigameCollectionsPop->Show();
    }
}

void UIGame::OnClickEmail() {
    if (emailPanel) {
        emailPanel->Show();
    }
}

void UIGame::OnClickInviter() {
    if (inviterPop) {
        inviterPop->Show();
    }
}

void UIGame::OnDailyCheckin(EventArg) {
    if (dailyCheckinPop) {
        dailyCheckinPop->OnCheckinClaimed();
    }
}

void UIGame::OnEmailChange(EventArg) {
    if (emailPanel && emailPanel->GetNode().ActiveSelf()) {
        emailPanel->Refresh();
    }
}

void UIGame::OnClickCultivation() {
    const auto* cultivation = CultivationManager::Instance();
    if (!cultivation || !cultivation->IsCultivationUnlocked()) {
        auto* manager = UIManager::Instance();
        if (auto* overlay = manager ? manager->Overlay() : nullptr) {
            overlay->ShowPopupTips(LocalizationSystem::Localization::Get("common_locked"), -1);
        }
        return;
    }
    ToggleSubUI(SUID::CultivationView, true);
}

void UIGame::Subscribe(bool on) {
    if (on == mSubscribed) {
        return;
    }
    mSubscribed = on;
    const auto apply = [on, this](GameEvent event, void (UIGame::*method)(EventArg)) {
        if (on) {
            EventManager::StartListening(event, this, method);
        } else {
            EventManager::StopListening(event, this, method);
        }
    };
    apply(GameEvent::OnInventoryChange, &UIGame::OnInventoryChange);
    apply(GameEvent::OnDailyCheckin, &UIGame::OnDailyCheckin);
    apply(GameEvent::OnEmailChange, &UIGame::OnEmailChange);
    apply(GameEvent::OnRankingUpdate, &UIGame::OnRankingUpdate);
    apply(GameEvent::OnSkillListChange, &UIGame::OnSkillListChange);
    apply(GameEvent::OnActiveSkillChanged, &UIGame::OnActiveSkillChanged);
    apply(GameEvent::OnPlayerStatChange, &UIGame::OnPlayerStatChange);
    apply(GameEvent::OnEnemySpawn, &UIGame::OnEnemySpawn);
    apply(GameEvent::OnEnemyDamaged, &UIGame::OnEnemyDamaged);
    apply(GameEvent::OnEnemyDead, &UIGame::OnEnemyDead);
    apply(GameEvent::OnCurrencyChange, &UIGame::OnCurrencyChanged);
    apply(GameEvent::OnMerchantChange, &UIGame::OnHandleMerchantChange);
    apply(GameEvent::OnLevelChange, &UIGame::OnLevelChange);
    apply(GameEvent::OnEndBossBattle, &UIGame::OnEndBossBattle);
    apply(GameEvent::OnStartBossBattle, &UIGame::OnStartBossBattle);
    apply(GameEvent::OnConfirmBossResult, &UIGame::OnConfirmBossResult);
    apply(GameEvent::OnLaunch, &UIGame::OnHandleLaunchReady);
    apply(GameEvent::OnCritGrow, &UIGame::OnCritGrow);
    apply(GameEvent::GrantResource, &UIGame::OnGrantResource);
    apply(GameEvent::GrantResourcePacked, &UIGame::OnGrantResourcePacked);
    apply(GameEvent::OnMaxAtkSpeedBuffActive, &UIGame::OnMaxAtkSpeedBuffActive);
    apply(GameEvent::OnLoot, &UIGame::OnLoot);
    apply(GameEvent::OnRebirthReset, &UIGame::OnRebirthReset);
    apply(GameEvent::OnRebirthRenew, &UIGame::OnRebirthRenew);
    apply(GameEvent::OnRelicChange, &UIGame::OnRelicChange);
    apply(GameEvent::OnShopRefreshed, &UIGame::OnShopRefreshed);
    apply(GameEvent::OnCharacterSkinChanged, &UIGame::OnCharacterSkinChanged);
    apply(GameEvent::OnQuestChange, &UIGame::OnQuestUpdate);
    apply(GameEvent::OnBuildingUpgrade, &UIGame::OnBuildingUpgrade);
}

void UIGame::OnQuestUpdate(EventArg arg) {
    if (IsPageActive(battle)) {
        battle->Refresh();
    }
    const auto* change = arg.As<EvtArg_QuestChange>();
    if (!change) {
        return;
    }
    if (change->reason == QuestChangeReason::Claimed) {
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip("sfx_quest_done", 1.f, false);
        }
    } else if (change->reason == QuestChangeReason::Completed) {
        if (auto* overlay = UIManager::Instance() ? UIManager::Instance()->Overlay() : nullptr) {
            overlay->ShowPopupTips(
                GameUtils::ColorByTag(Localization::Get("main_quest_complete"), "yellow"), -1);
        }
    }
}

void UIGame::OnBuildingUpgrade(EventArg arg) {
    if (simulation && simulation->GetNode().ActiveInHierarchy()) {
        simulation->Refresh(arg.As<Building>());
    }
    RecheckLihuiEntranceState();
}

void UIGame::RecheckLihuiEntranceState() {
    if (!btnSkin) {
        return;
    }
    const auto* buildings = SimulationManager::Instance();
    ShowRightEntry(btnSkin,
                   !mBossMode && buildings && buildings->IsBuildingWorking(BuildingType::Tavern));
    // The row hides while none of its buttons shows; it must come back with this one.
    rightButtonGroup->SetVisibility(!mBossMode);
}

void UIGame::OnClickBtnAvatar() {
    if (attributes) {
        attributes->Show();
    }
}

void UIGame::OnClickTreasures() {
    if (treasureView) {
        treasureView->Show();
    }
}

void UIGame::OnClickBoss() {
    if (bossDetailPop) {
        bossDetailPop->Show();
    }
}

void UIGame::OnClickOfflineReward() {
    if (offlineRewardPop) {
        offlineRewardPop->Show();
    }
}

void UIGame::OnClickRebirth() {
    if (rebirthPop) {
        rebirthPop->Show();
    }
}

void UIGame::ShowLockedTip() {
    auto* manager = UIManager::Instance();
    if (auto* overlay = manager ? manager->Overlay() : nullptr) {
        overlay->ShowPopupTips(LocalizationSystem::Localization::Get("common_locked"), -1);
    }
}

bool UIGame::ToggleRelicView(bool show) {
    if (!relics) {
        return false;
    }
    if (show) {
        const Game* game = Game::Instance();
        if (!game || !game->UnlockFactCheck(UnlockableFactID::RelicEntryBtn)) {
            ShowLockedTip();
            return false;
        }
        relics->Show();
    } else {
        relics->Hide();
    }
    return true;
}

bool UIGame::ToggleNgRecordView(bool show) {
    if (!ngRecordPop) {
        return false;
    }
    if (show) {
        const Game* game = Game::Instance();
        if (!game || !game->UnlockFactCheck(UnlockableFactID::RecordEntryBtn)) {
            ShowLockedTip();
            return false;
        }
        ngRecordPop->Show();
    } else {
        ngRecordPop->Close();
    }
    return true;
}

bool UIGame::ToggleRebirthView(bool show) {
    if (!rebirthPop) {
        return false;
    }
    const auto* levels = LevelManager::Instance();
    if (!levels || !levels->HasClearedMaxLevel()) {
        if (show) {
            ShowLockedTip();
        }
        return false;
    }
    if (show) {
        rebirthPop->Show();
    } else {
        rebirthPop->Close();
    }
    return true;
}

void UIGame::OnClickSetting() {
    if (auto* manager = UIManager::Instance()) {
        manager->Show(PanelID::UISetting);
    }
}

void UIGame::LoadSubUITable() {
    if (!subUIController || subUIController->hasTable) {
        return;
    }
    const std::string file = "tables/SubUITable.json";
    const auto text = engine::ReadAsset(file);
    if (!text) {
        base::LogError("[UIGame] {} is missing", file);
        return;
    }
    auto table = base::LoadRecord<SubUITable>(file, *text);
    if (!table) {
        base::LogError("[UIGame] {}", table.error().ToString());
        return;
    }
    subUIController->table = std::move(*table);
    subUIController->hasTable = true;
}

void UIGame::OnClickSkin() {
    // The tavern building is the way to the skins.
    const auto* buildings = SimulationManager::Instance();
    if (!buildings || !buildings->IsBuildingWorking(BuildingType::Tavern)) {
        if (auto* overlay = UIManager::Instance() ? UIManager::Instance()->Overlay() : nullptr) {
            overlay->ShowPopupTips(Localization::Get("common_locked"), -1);
        }
        return;
    }
    ToggleSubUI(SUID::SkinView, true);
}

void UIGame::RefreshSkin() {
    const auto* skins = SkinManager::Instance();
    const SkinID worn = skins ? skins->CurrentSkin() : SkinID::None;
    if (avatarPortrait) {
        avatarPortrait->SetSkin(worn);
    }
    if (attributes) {
        attributes->RefreshSkin();
    }
}

void UIGame::OnCharacterSkinChanged(EventArg /*arg*/) {
    RefreshSkin();
}

bool UIGame::ToggleSubUI(SUID id, bool show) {
    if (!subUIController) {
        return false;
    }
    SubUIBase* sub = subUIController->GetSubUI<SubUIBase>(id);
    if (!sub) {
        return false;
    }
    if (show) {
        sub->Show();
    } else {
        sub->Close();
    }
    return true;
}

bool UIGame::IsSubUIActive(SUID id) const {
    if (!subUIController) {
        return false;
    }
    const SubUIBase* sub = subUIController->GetSubUIInstance<SubUIBase>(id);
    return sub && sub->GetNode().ActiveSelf();
}

void UIGame::ShowNextPopup() {
    if (mPopupQueue.empty()) {
        return;
    }
    const LaunchPopupID id = mPopupQueue.front();
    mPopupQueue.erase(mPopupQueue.begin());
    if (id == LaunchPopupID::OfflineRewards && offlineRewardPop) {
        offlineRewardPop->Show();
    } else if (id == LaunchPopupID::DailyCheckin && dailyCheckinPop) {
        dailyCheckinPop->Show();
    }
}

void UIGame::ToggleBoss(bool isBoss) {
    mBossMode = isBoss;
    if (auto* sfx = SFXManager::Instance()) {
        if (isBoss) {
            sfx->PushControlRequest(RequesterKey(BGM_BOSS_KEY), "bgm_boss_battle",
                                    kBossMusicTransition, kBossDuckVolume, kBossDuckTransition);
        } else {
            sfx->RemoveControlRequest(RequesterKey(BGM_BOSS_KEY));
        }
    }
    // Only the tab bar hides: the battle page stays, with the boss timer on it.
    if (navigation) {
        if (isBoss) {
            navigation->Hide();
        } else {
            navigation->Show();
        }
    }
    if (btnBoss) {
        btnBoss->GetNode().SetActive(false);
        const auto* levels = LevelManager::Instance();
        if (!isBoss && levels && !levels->HasClearedMaxLevel()) {
            btnBoss->GetNode().SetActive(true);
        }
    }
    const bool visible = !isBoss;
    leftButtonGroup->SetVisibility(visible);
    rightButtonGroup->SetVisibility(visible);
    ShowRightEntry(btnEmail, visible);
    if (btnCultivation) {
        btnCultivation->GetNode().SetActive(visible);
    }
    RecheckLihuiEntranceState();
}

void UIGame::RefreshData() {
    if (inventory) {
        inventory->Refresh(false, nullptr);
    }
    if (shop) {
        shop->Refresh();
    }
    if (skills) {
        skills->Refresh(true);
    }
    RefreshHeroLine();
    if (attributes) {
        attributes->Refresh();
    }
    if (battle) {
        battle->Refresh();
    }
    if (relics) {
        relics->Refresh();
    }
    if (simulation) {
        simulation->Refresh(nullptr);
    }
    RecheckLihuiEntranceState();
    coins->Init(CurrencyID::Coin, CommonOptionCMD::GetDailyCoin);
    HandleLevelHooks(false);
    if (const auto* network = NetworkManager::Instance()) {
        idMark->SetPlainText(network->DisplayUID());
    }
    if (coinTips) {
        coinTips->Refresh();
    }
    RefreshSkin();
}

void UIGame::RefreshHeroLine() {
    if (const auto* attributes = AttributeManager::Instance()) {
        quickPowerLookUp->SetText(base::FormatFixed(attributes->TotalPower(), 0));
    }
    if (cultivationStep) {
        const auto* cultivation = CultivationManager::Instance();
        const CVLevel* realm = cultivation ? cultivation->GetCurrentLevel() : nullptr;
        cultivationStep->SetText(realm ? realm->GetName() : std::string());
    }
    if (const auto* levels = LevelManager::Instance()) {
        ngCountLookUp->SetText(
            LocalizationSystem::Localization::Get("ng_count", levels->NGCount()));
    }
}

void UIGame::HandleLevelHooks(bool pushNotice) {
    const auto* levels = LevelManager::Instance();
    if (!levels) {
        return;
    }
    const bool cleared = levels->HasClearedMaxLevel();
    if (btnRebirth) {
        btnRebirth->GetNode().SetActive(cleared);
    }
    if (btnBoss) {
        if (const LevelConfig* config = levels->GetCurrentConfig()) {
            btnBoss->SetIcon(config->bossModel.model);
            btnBoss->SetText(config->GetBossName());
        }
        // Outside a boss fight the challenge stays open until the last level is cleared, also
        // after a rebirth has started a new run.
        btnBoss->GetNode().SetActive(!mBossMode && !cleared);
    }
    if (cleared && pushNotice && rebirthPop) {
        rebirthPop->Show();
    }
    // The mail opens from level 2, outside a boss fight.
    ShowRightEntry(btnEmail, !mBossMode && levels->CurrentLevel() > 1);
    const Game* game = Game::Instance();
    // The relic board and the run record appear from level 3, locked until their facts hold.
    const bool sideEntries = levels->CurrentLevel() >= 3;
    const std::pair<UIButton*, UnlockableFactID> entries[] = {
        {btnRelics, UnlockableFactID::RelicEntryBtn},
        {btnRecord, UnlockableFactID::RecordEntryBtn}};
    for (const auto& [button, fact] : entries) {
        if (!button) {
            continue;
        }
        ShowRightEntry(button, sideEntries);
        if (sideEntries) {
            button->ToggleLockMask(!game || !game->UnlockFactCheck(fact));
        }
    }
    if (btnMinigames) {
        // The mini games open at level 2.
        btnMinigames->GetNode().SetActive(levels->CurrentLevel() >= kMiniGameLevel);
    }
    const bool leftRow = game && game->UnlockFactCheck(UnlockableFactID::LeftBtnGroupState);
    if (PlatformSDK::ID() == PlatformID::Douyin) {
        // This host keeps the row itself and shows or hides only its buttons.
        leftButtonGroup->SetChildrenVisible(leftRow);
        if (!leftRow) {
            leftButtonGroup->SetExpandedState(true);
        }
        leftButtonGroup->SetVisibility(true);
    } else {
        leftButtonGroup->SetVisibility(leftRow);
    }
    ShowRightEntry(btnLeaderboard, RankingManager::IsRankingUnlocked());
    rightButtonGroup->SetVisibility(true);
    if (btnCultivation) {
        // The entrance always shows; the lock tells that it opens later.
        const auto* cultivation = CultivationManager::Instance();
        btnCultivation->ToggleLockMask(!cultivation || !cultivation->IsCultivationUnlocked());
    }
    RecheckLihuiEntranceState();
}

void UIGame::ApplySafeArea() {
    Game* game = Game::Instance();
    if (!safeArea || !game) {
        return;
    }
    const float width = game->CalculateSafeAreaUIWidth();
    if (width > 0) {
        safeArea->SetSize({width, safeArea->Size().y});
        base::LogInfo("[UIGame] safe area width set: {}", width);
    }
}

void UIGame::OnPlayerStatChange(EventArg /*arg*/) {
    if (attributes) {
        attributes->Refresh();
    }
    if (IsPageActive(battle)) {
        battle->Refresh();
    }
    if (IsPageActive(shop)) {
        shop->RefreshLuckExplain();
    }
    RefreshHeroLine();
}

void UIGame::OnLevelChange(EventArg /*arg*/) {
    if (IsPageActive(battle)) {
        battle->Refresh();
    }
    HandleLevelHooks(true);
    if (coinTips) {
        coinTips->Refresh();
    }
}

void UIGame::OnCurrencyChanged(EventArg arg) {
    const auto* change = arg.As<EvtArg_CurrencyChange>();
    if (!change) {
        return;
    }
    coins->Refresh();
    if (shop && shop->GetNode().ActiveInHierarchy()) {
        shop->HandleCurrencyEvent(change);
    }
    if (merchants && merchants->IsShown()) {
        merchants->HandleCurrencyEvent(*change);
    }
    if (relics && relics->IsShown()) {
        relics->HandleCurrencyEvent(*change);
    }
    if (change->id == CurrencyID::Coin && inventory && inventory->itemDetails &&
        inventory->GetNode().ActiveInHierarchy()) {
        inventory->itemDetails->RefreshForge();
    }
}

void UIGame::OnRelicChange(EventArg /*arg*/) {
    if (relics && relics->IsShown()) {
        relics->HandleRelicEvent();
    }
}

void UIGame::OnShopRefreshed(EventArg /*arg*/) {
    if (shop && shop->GetNode().ActiveInHierarchy()) {
        shop->Refresh();
    }
}

void UIGame::OnHandleMerchantChange(EventArg) {
    if (merchants && merchants->IsShown()) {
        merchants->Refresh();
    }
}

void UIGame::OnHandleLaunchReady(EventArg arg) {
    RefreshData();
    if (auto* sequence = arg.As<EvtArg_LoginPopupSequence>()) {
        mPopupQueue = sequence->ids;
        ShowNextPopup();
    }
}

void UIGame::OnStartBossBattle(EventArg /*arg*/) {
    SelectBattleTab();
    if (battle) {
        battle->HandleBossStart();
    }
    ToggleBoss(true);
}

void UIGame::OnConfirmBossResult(EventArg /*arg*/) {
    SelectBattleTab();
    if (battle) {
        battle->HandleBossConfirm();
    }
    ToggleBoss(false);
}

void UIGame::SelectBattleTab() {
    if (navigation && !IsPageActive(battle)) {
        navigation->SelectTab(navigation->InitialIndex);
    }
}

void UIGame::OnEndBossBattle(EventArg arg) {
    SelectBattleTab();
    if (battle) {
        battle->HandleBossEnd();
    }
    if (bossResultPop) {
        bossResultPop->Play(arg.As<EvtArg_BossChallengeResult>());
    }
}

void UIGame::OnEnemySpawn(EventArg /*arg*/) {
    if (IsPageActive(battle)) {
        battle->HandleEnemySpawn();
    }
}

void UIGame::OnEnemyDamaged(EventArg arg) {
    if (auto* payload = arg.As<EvtArg_EnemyDamaged>(); payload && IsPageActive(battle)) {
        battle->HandleEnemyHit(*payload);
    }
}

void UIGame::OnEnemyDead(EventArg arg) {
    if (auto* payload = arg.As<EvtArg_EnemyDead>(); payload && IsPageActive(battle)) {
        battle->HandleEnemyDead(*payload);
    }
}

void UIGame::OnLoot(EventArg arg) {
    if (auto* payload = arg.As<EvtArg_Loot>(); payload && IsPageActive(battle)) {
        battle->HandleLoot(*payload);
    }
}

void UIGame::OnCritGrow(EventArg /*arg*/) {
    auto* attributeManager = AttributeManager::Instance();
    const StatTable* table = attributeManager ? attributeManager->Table() : nullptr;
    auto* manager = UIManager::Instance();
    if (auto* overlay = manager && table ? manager->Overlay() : nullptr) {
        const std::string step = base::Format("{0}", table->critGrowMinStep * 100);
        overlay->ShowPopupTips(GameUtils::ColorByTag(
            LocalizationSystem::Localization::Get("crit_grow", step), "green"));
    }
    if (IsPageActive(battle)) {
        battle->Refresh();
    }
}

void UIGame::OnMaxAtkSpeedBuffActive(EventArg arg) {
    if (auto* payload = arg.As<EvtArg_SpeedBuff>(); payload && battle) {
        battle->HandleSpeedBuffActive(*payload);
    }
}

void UIGame::OnRebirthReset(EventArg /*arg*/) {
    RefreshData();
    if (rebirthPop) {
        rebirthPop->Close();
    }
}

void UIGame::OnRebirthRenew(EventArg /*arg*/) {
    RefreshData();
    if (rebirthCutScene) {
        rebirthCutScene->Hide();
    }
    const auto* talents = TalentManager::Instance();
    if (talentPop && talents && talents->HasPendingSelection()) {
        talentPop->Show();
    }
}

bool UIGame::ToggleMerchantView(bool show) {
    if (!merchants) {
        return false;
    }
    const auto* buildings = SimulationManager::Instance();
    const int state = buildings ? buildings->CanEnterBuilding(BuildingType::Exchange) : -1;
    if (state == 0) {
        if (navigation && simulation && !navigation->IsPageActive(simulation)) {
            for (std::size_t i = 0; i < navigation->entries.size(); ++i) {
                if (navigation->entries[i].pageView == simulation) {
                    navigation->SelectTab(static_cast<int>(i));
                }
            }
        }
        if (show) {
            merchants->Show();
        } else {
            merchants->Hide();
        }
        return true;
    }
    const char* tip = state == -1   ? "merchant_go_unlock"
                      : state == -2 ? "module_under_maintenance"
                                    : nullptr;
    if (tip) {
        if (auto* manager = UIManager::Instance(); manager && manager->Overlay()) {
            manager->Overlay()->ShowPopupTips(LocalizationSystem::Localization::Get(tip), -1);
        }
    }
    return false;
}

bool UIGame::ToggleAddCoinPanel(bool show) {
    if (!addCoinPop) {
        return false;
    }
    if (show) {
        addCoinPop->Show();
    } else {
        addCoinPop->Close();
    }
    return true;
}

engine::Node* UIGame::TakeRewardPopup(const ResourceEntry& data) {
    if (!rewardPopup) {
        return nullptr;
    }
    engine::Node* item = rewardPopup->Get();
    if (!item) {
        return nullptr;
    }
    auto& popup = item->GetOrAddComponent<RewardPopup>();
    if (!popup.Bound()) {
        rewardPopup->Release(item);
        return nullptr;
    }
    popup.Init(data);
    item->SetAsLastSibling();
    return item;
}

void UIGame::ShowRewardPopup(const ResourceEntry& data, engine::Node* pivot) {
    engine::Node* item = TakeRewardPopup(data);
    if (!item) {
        return;
    }
    engine::Node* at = pivot ? pivot : defaultCoinPopPivot;
    item->SetWorldPosition(at->WorldPosition());
    engine::KillTweens(*item);
    item->SetLocalScale(1.f);
    item->SetOpacity(0);
    auto& tweens = GetScene().Tweens();
    engine::NodeRef ref = item->Ref();
    auto pool = WeakAs<UIGame>();
    tweens.CreateSequence()
        .Append(engine::FadeTo(*item, 1, kRewardFadeIn))
        .Join(engine::PunchScale(*item, {kRewardPunch, kRewardPunch}, kRewardPunchTime,
                                 {.vibrato = 10, .elasticity = 1}))
        .AppendInterval(kRewardHold)
        .Append(engine::FadeTo(*item, 0, kRewardFadeOut).SetEase(engine::Ease::OutQuad))
        .OnComplete([ref, pool] {
            auto node = ref.lock();
            auto owner = pool.lock();
            if (node && owner && owner->rewardPopup && node->ActiveSelf()) {
                owner->rewardPopup->Release(node.get());
            }
        });
}

void UIGame::ShowRewardPopAtWpos(const ResourceEntry& reward, base::Vec2 worldPosition) {
    engine::Node* item = TakeRewardPopup(reward);
    if (!item) {
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    const Game* game = Game::Instance();
    if (camera && game && game->UICamera && item->Parent()) {
        item->SetWorldPosition(camera->WorldToScene(worldPosition));
    } else {
        item->SetLocalPosition({0, 0});
    }
    const base::Vec2 local = item->LocalPosition();
    item->SetLocalScale(kRewardWorldScale);
    item->SetOpacity(1);
    auto& tweens = GetScene().Tweens();
    engine::NodeRef ref = item->Ref();
    auto pool = WeakAs<UIGame>();
    tweens.CreateSequence()
        .Append(engine::MoveTo(*item, local + base::Vec2{0, kRewardRise}, kRewardRiseTime)
                    .SetEase(engine::Ease::OutQuart))
        .Join(engine::FadeTo(*item, 0, kRewardWorldFade).SetEase(engine::Ease::InQuad))
        .OnComplete([ref, pool] {
            auto node = ref.lock();
            auto owner = pool.lock();
            if (node && owner && owner->rewardPopup && node->ActiveSelf()) {
                owner->rewardPopup->Release(node.get());
            }
        });
}

void UIGame::ShowHandIndicator(base::Vec2 worldPosition, float seconds) {
    const auto* guide = GuideManager::Instance();
    if (!handIndicator || (guide && guide->hand && guide->hand->IsShowing)) {
        return;
    }
    // Placed once shown, as an inactive item has no layout to place it in.
    handIndicator->Show(seconds);
    handIndicator->GetNode().SetWorldPosition(worldPosition);
}

void UIGame::PopResourceTips(const ResourceEntry& entry) {
    std::string name;
    base::Color color{1, 1, 1, 1};
    if (const auto* tables = TableManager::Instance()) {
        if (entry.type == ResourceType::Currency) {
            if (const auto* config =
                    tables->table_economy.GetCurrencyConfig(static_cast<CurrencyID>(entry.id))) {
                name = config->GetDisplayName();
                color = config->color;
            }
        } else if (entry.type == ResourceType::Item) {
            if (const ItemData* item = tables->table_item.GetItem(entry.id)) {
                name = item->GetName();
                color = item->QualityColor();
            }
        }
    }
    auto* manager = UIManager::Instance();
    UIOverlay* overlay = manager ? manager->Overlay() : nullptr;
    if (!overlay) {
        return;
    }
    overlay->ShowPopupTips(
        base::Format("{0}{1} x {2}", LocalizationSystem::Localization::Get("common_get"),
                     GameUtils::Colorize(name, color), base::FormatFixed(entry.amount, 0)),
        -1);
}

void UIGame::OnInventoryChange(EventArg arg) {
    if (inventory && IsPageActive(inventory)) {
        inventory->Refresh(false, arg.As<EvtArg_InventoryChange>());
    }
}

void UIGame::OnSkillListChange(EventArg /*arg*/) {
    if (skills && IsPageActive(skills)) {
        skills->Refresh(false);
    }
}

void UIGame::OnActiveSkillChanged(EventArg arg) {
    const auto* skill = arg.As<Skill>();
    const auto* table = SkillManager::Instance() ? SkillManager::Instance()->Table() : nullptr;
    auto* manager = UIManager::Instance();
    UIOverlay* overlay = manager ? manager->Overlay() : nullptr;
    if (!skill || !skill->Prototype || !table || !overlay) {
        return;
    }
    const std::string name = GameUtils::Colorize(
        skill->Prototype->GetName(), table->GetQualityColor(skill->Prototype->quality, false));
    overlay->ShowPopupTips(
        LocalizationSystem::Localization::Get("skill_change_active",
                                              table->GetStyleName(skill->Prototype->style), name),
        -1);
}

void UIGame::OnGrantResource(EventArg arg) {
    if (const auto* entry = arg.As<ResourceEntry>()) {
        PopResourceTips(*entry);
    }
}

void UIGame::OnGrantResourcePacked(EventArg arg) {
    if (const auto* entries = arg.As<std::vector<ResourceEntry>>()) {
        for (const ResourceEntry& entry : *entries) {
            PopResourceTips(entry);
        }
    }
}

}  // namespace Tolvo
