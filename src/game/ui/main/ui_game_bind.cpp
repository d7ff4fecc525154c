// The main screen's parts: the widgets of its own template, the tab pages and the pop-ups. The
// battle page is built with the screen; every other tab page and every pop-up waits in a
// placeholder until first used.

#include "game/ui/main/ui_game.h"

#include <algorithm>
#include <array>
#include <variant>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/combat/view/battle_exp_view.h"
#include "game/combat/view/battle_view.h"
#include "game/combat/view/boss_detail_view.h"
#include "game/combat/view/boss_escape_confirm.h"
#include "game/combat/view/boss_next_detail_view.h"
#include "game/combat/view/boss_result_view.h"
#include "game/core/game.h"
#include "game/economy/inventory/view/inventory_view.h"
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
#include "game/online/leaderboard/view/leaderboard_view.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/offline/view/offline_reward_panel.h"
#include "game/progression/quest/view/quest_detail_view.h"
#include "game/progression/rebirth/ng_record_view.h"
#include "game/progression/rebirth/rebirth_confirm_panel.h"
#include "game/progression/rebirth/rebirth_cut_scene_view.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/ui_portrait_display.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/text_localization_adapter.h"
#include "game/ui/popups/add_coin_panel.h"
#include "game/ui/popups/common_cost_confirm_panel.h"
#include "game/ui/popups/common_resource_detail_panel.h"

namespace Tolvo {

namespace {

constexpr const char* kDrawerExpandedIcon = "qrc:/art/buttons/drawer_open.svg";
constexpr const char* kDrawerCollapsedIcon = "qrc:/art/buttons/drawer_closed.svg";
// Placeholders carry the page's name with this mark, so that a look-up by name finds only the
// page itself.
constexpr std::string_view kPlaceMark = "~place";
// The screens made on first opening that the warm-up makes beforehand, after the pages.
constexpr std::array<UIGame::WarmScreen, UIGame::kWarmScreenCount> kWarmScreens = {
    PanelID::UISpecBook, PanelID::UISetting, SUID::CultivationView, SUID::SkinView,
    UIGame::WarmStep::TreasureRows};

template <class T>
void Close(T& page) {
    page.Close();
}

template <class T>
void InitOnly(T& page) {
    page.Init();
}

}  // namespace

UIGame* UIManager::GameUI() const {
    return dynamic_cast<UIGame*>(Get(PanelID::UIGame));
}

void UIGame::Bind(engine::Binder& b) {
    BindWidgets(b);
    // The tab pages, in the bar's order: skills, buildings, battle, store, bag.
    HostTab(b, skills, "skill/SkillView", "skills", "tabSkill",
            [](SkillView& page) { page.Refresh(true); });
    HostTab(b, simulation, "building/SimulationView", "simulation", "tabBuildings",
            [](SimulationView& page) { page.Refresh(nullptr); });
    battle = Host<BattleView>(b, "combat/BattleView", "pages", "battle");
    if (navigation && AddTab(b, battle, "tabBattle")) {
        // The game opens on the battle page, wherever its tab sits in the bar.
        navigation->InitialIndex = static_cast<int>(navigation->entries.size()) - 1;
    }
    BindShop(b);
    HostFightPops();
    BindRewardPool(b);
    HostTab(b, inventory, "inventory/InventoryView", "inventory", "tabInventory",
            [](InventoryView& page) { page.Refresh(false, nullptr); });
    HostOverPages();
    handIndicator = Host<GuideHand>(b, "guide/HandIndicator", "", "handIndicator");
    if (handIndicator) {
        handIndicator->model = handIndicator->GetNode().FindRecursive("handModel");
        handIndicator->GetNode().SetActive(false);
    }
    // The guide's overlay goes here when the guide starts, under the cut scene.
    guideSlot = &GetScene().CreateNode("guideSlot", &GetNode());
    guideSlot->SetSize(GetNode().Size());
    // The rebirth's cut scene comes last, so that nothing draws over it.
    HostOnDemand(rebirthCutScene, "rebirth/RebirthCutScene", "rebirthCutScene",
                 InitOnly<RebirthCutSceneView>);
    // The warm-up makes the tab pages after the pop-ups.
    for (auto& build : mTabsOnDemand) {
        mOnDemand.push_back(std::move(build));
    }
    mTabsOnDemand.clear();
}

void UIGame::BindWidgets(engine::Binder& b) {
    BindButtonFields(b);
    b.Required(leftButtonGroup, "leftButtonGroup");
    b.Required(rightButtonGroup, "rightButtonGroup");
    b.Optional(rightFoldPanel, "rightFoldPanel");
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
    // Each badge lights from its path's count, whether or not its page has been built.
    for (const auto& [id, path] :
         {std::pair{"tabStoreAlert", AlertDefine::Shop},
          std::pair{"tabSkillAlert", AlertDefine::Skill},
          std::pair{"tabBuildingsAlert", AlertDefine::Sim},
          std::pair{"tabInventoryAlert", AlertDefine::Inventory},
          std::pair{"treasureAlert", AlertDefine::Treasure_Entrance},
          std::pair{"checkinAlert", AlertDefine::Daily_Checkin},
          std::pair{"emailAlert", AlertDefine::Main_Email},
          std::pair{"minigameAlert", AlertDefine::MiniGame_Entrance},
          std::pair{"cultivationAlert", AlertDefine::Cultivation_Entrance}}) {
        AlertViewUI* badge = nullptr;
        b.Optional(badge, id);
        if (badge) {
            badge->SetPath(path);
        }
    }
}

void UIGame::BindButtonFields(engine::Binder& b) {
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
    b.Optional(btnSkin, "btnSkin");
    b.Optional(skinAlert, "skinAlert");
    b.Optional(avatarPortrait, "avatarPortrait");
}

void UIGame::BindRewardPool(engine::Binder& b) {
    engine::Node* rewardRoot = nullptr;
    b.Required(rewardRoot, "rewardPopup");
    engine::Template rewardItem;
    b.Required(rewardItem, "rewardPopupTemplate");
    mRewardPopupPool.SetTemplate(rewardItem);
    mRewardPopupPool.SetRoot(rewardRoot);
    rewardPopup = &mRewardPopupPool;
}

// The pop-ups of the fight, over the pages.
void UIGame::HostFightPops() {
    HostOnDemand(attributes, "combat/AttributeSummaryView", "attributes",
                 [](AttributeSummaryView& page) {
                     page.Init();
                     page.Close();
                     page.RefreshSkin();
                 });
    HostOnDemand(bossDetailPop, "combat/BossDetailView", "bossDetailPop", Close<BossDetailView>);
    HostOnDemand(bossResultPop, "combat/BossResultView", "bossResultPop", InitOnly<BossResultView>);
    HostOnDemand(battleExpPop, "combat/BattleExpView", "battleExpPop", Close<BattleExpView>);
    HostOnDemand(bossEscapePop, "combat/BossEscapeConfirm", "bossEscapePop",
                 Close<BossEscapeConfirm>);
    HostOnDemand(bossNextDetailPop, "combat/BossNextDetailView", "bossNextDetailPop",
                 Close<BossNextDetailView>);
}

// What opens over the pages after the bag: the relic board covers the whole screen and the
// rebirth's pop-ups open over the main screen; the shared pop-ups that they open come after them,
// so they draw on top.
void UIGame::HostOverPages() {
    const auto hide = [](auto& page) {
        page.Init();
        page.Hide();
    };
    HostOnDemand(relics, "relic/RelicView", "relics", hide);
    HostOnDemand(rebirthPop, "rebirth/RebirthConfirmPop", "rebirthPop", Close<RebirthConfirmPanel>);
    HostOnDemand(ngRecordPop, "rebirth/NGRecordPop", "ngRecordPop", Close<NGRecordView>);
    HostOnDemand(merchants, "merchant/MerchantView", "merchants", hide);
    HostOnDemand(itemSellPop, "inventory/ItemSellPop", "itemSellPop", Close<ItemSellConfirmView>);
    HostOnDemand(costConfirmPop, "popups/CostConfirmPop", "costConfirmPop",
                 Close<CommonCostConfirmPanel>);
    HostOnDemand(resourceDetailPop, "popups/ResourceDetailPop", "resourceDetailPop",
                 Close<CommonResourceDetailPanel>);
    HostOnDemand(addCoinPop, "popups/AddCoinPop", "addCoinPop", InitOnly<AddCoinPanel>);
    HostOnDemand(questDetailPop, "quest/QuestDetailView", "questDetailPop", Close<QuestDetailView>);
    HostOnDemand(talentPop, "talent/TalentView", "talentPop", Close<TalentView>);
    HostOnDemand(offlineRewardPop, "offline/OfflineRewardPop", "offlineRewardPop",
                 Close<OfflineRewardPanel>);
    HostOnDemand(treasureView, "treasure/TreasureCollectionView", "treasureView",
                 Close<TreasureCollectionView>);
    HostOnDemand(dailyCheckinPop, "activity/DailyCheckinView", "dailyCheckinPop",
                 Close<DailyCheckinView>);
    HostOnDemand(emailPanel, "activity/EmailView", "emailPanel", Close<EmailView>);
    HostOnDemand(minigameCollectionsPop, "minigame/MiniGameCollectionView",
                 "minigameCollectionsPop", InitOnly<MiniGameCollectionView>);
    HostOnDemand(inviterPop, "activity/UserInviterView", "inviterPop", Close<UserInviterView>);
    HostOnDemand(leaderboardPop, "leaderboard/LeaderboardView", "leaderboardPop",
                 Close<LeaderboardView>);
    HostOnDemand(dailyEntrancePop, "activity/DailyEntranceView", "dailyEntrancePop",
                 Close<DailyEntranceView>);
    HostOnDemand(dailyInteractPop, "activity/DailyInteractView", "dailyInteractPop",
                 Close<DailyInteractView>);
}

// The store tab in its slot after the battle, its pop-ups and the wishlist's.
void UIGame::BindShop(engine::Binder& b) {
    HostTab(b, shop, "shop/ShopView", "shop", "tabStore", [this](ShopView& page) {
        page.wishlistMainView = shopWishlistPop;
        page.wishlistWarnView = shopWishlistWarnPop;
        if (shopWishlistWarnPop) {
            shopWishlistWarnPop->root = &page;
        }
        page.Refresh();
    });
    HostOnDemand(shopItemDetailPop, "shop/ShopItemDetailPop", "shopItemDetailPop",
                 Close<ShopItemDetailView>);
    HostOnDemand(shopUpgradePop, "shop/ShopUpgradePop", "shopUpgradePop", Close<ShopUpgradePanel>);
    HostOnDemand(shopVipDetailPop, "shop/ShopVipDetailPop", "shopVipDetailPop",
                 Close<ShopVipDetailView>);
    HostOnDemand(shopAddRefreshPop, "shop/ShopAddRefreshPop", "shopAddRefreshPop",
                 Close<ShopAddRefreshConfirm>);
    shopWishlistPop =
        Host<ShopWishlistMainPop>(b, "shop/ShopWishlistMainPop", "", "shopWishlistPop");
    shopWishlistSearchPop =
        Host<ShopWishlistSearchPop>(b, "shop/ShopWishlistSearchPop", "", "shopWishlistSearchPop");
    shopWishlistWarnPop =
        Host<ShopWishlistWarnPop>(b, "shop/ShopWishlistWarnPop", "", "shopWishlistWarnPop");
    if (shopWishlistPop) {
        shopWishlistPop->searchResultView = shopWishlistSearchPop;
    }
}

UINavigationTab* UIGame::BindTab(engine::Binder& b, std::string_view tabId) {
    UINavigationTab* tab = nullptr;
    b.Required(tab, tabId);
    if (tab) {
        b.Required(tab->root, std::string(tabId) + "Icon");
        b.Required(tab->btn, tabId);
    }
    return tab;
}

bool UIGame::AddTab(engine::Binder& b, UINavigationPage* page, std::string_view tabId) {
    if (!navigation || !page) {
        return false;
    }
    navigation->entries.push_back({.tabButton = BindTab(b, tabId), .pageView = page});
    return true;
}

template <class T>
T* UIGame::Make(std::string_view templateName, engine::Node& root, std::string_view name) {
    engine::Node* node = GetScene().Instantiate(templateName, &root);
    if (!node) {
        base::LogError("[UIGame] no template named {}", templateName);
        return nullptr;
    }
    node->SetName(std::string(name));
    FitToHost(*node, root);
    LocalizationSystem::TextLocalizationAdapter::AttachAll(*node);
    return &node->GetOrAddComponent<T>();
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
    return Make<T>(templateName, *root, name);
}

template <class T>
T* UIGame::MakeAt(const engine::NodeRef& place, const std::string& templateName,
                  const std::string& name) {
    auto held = place.lock();
    if (!held || !held->Parent()) {
        return nullptr;
    }
    T* made = Make<T>(templateName, *held->Parent(), name);
    if (made) {
        made->GetNode().SetSiblingIndex(held->SiblingIndex());
    }
    // Until the end of the frame it still exists: a look-up by the page's name must not meet it.
    held->SetName(name + std::string(kPlaceMark));
    held->Destroy();
    return made;
}

template <class T>
void UIGame::HostOnDemand(LazyPage<T>& page, std::string_view templateName, std::string_view name,
                          std::type_identity_t<std::function<void(T&)>> built) {
    engine::Node& place =
        GetScene().CreateNode(std::string(name) + std::string(kPlaceMark), &GetNode());
    place.SetActive(false);
    page.Reset([this, placeRef = place.Ref(), templateName = std::string(templateName),
                name = std::string(name)] { return MakeAt<T>(placeRef, templateName, name); },
               std::move(built));
    mOnDemand.emplace_back([&page] { page.Get(); });
}

// The placeholder of a tab page carries the page's name: a look-up by name finds a hidden page,
// as it did when every page was built with the screen, and the tab bar hides it as that page.
template <class T>
void UIGame::HostTab(engine::Binder& b, LazyPage<T>& page, std::string_view templateName,
                     std::string_view name, std::string_view tabId,
                     std::type_identity_t<std::function<void(T&)>> fill) {
    engine::Node* pages = nullptr;
    b.Required(pages, "pages");
    if (!pages) {
        return;
    }
    engine::Node& place = GetScene().CreateNode(std::string(name), pages);
    place.SetActive(false);
    FitToHost(place, *pages);
    page.Reset([this, placeRef = place.Ref(), templateName = std::string(templateName),
                name = std::string(name)] { return MakeAt<T>(placeRef, templateName, name); },
               [fill = std::move(fill)](T& made) {
                   // Set up as the screen's first show did: hidden as a tab not selected, then
                   // filled. The bar shows it when its tab is selected.
                   made.Init();
                   made.GetNode().SetActive(false);
                   fill(made);
               });
    mTabsOnDemand.emplace_back([&page] { page.Get(); });
    if (!navigation) {
        return;
    }
    navigation->entries.push_back({.tabButton = BindTab(b, tabId),
                                   .lazyPage = [&page](bool make) -> UINavigationPage* {
                                       return make ? page.Get() : page.IfBuilt();
                                   },
                                   .place = place.Ref()});
}

void UIGame::BuildEveryPage() {
    for (const auto& build : mOnDemand) {
        build();
    }
}

void UIGame::Tick(float /*dt*/) {
    const Game* game = Game::Instance();
    if (!warmUp || !game || game->CurrentGameState() != GameState::Playing) {
        return;
    }
    if (mWarmedUp < mOnDemand.size()) {
        mOnDemand[mWarmedUp++]();
        return;
    }
    // A screen that is still locked is made once it opens to the player.
    for (std::size_t i = 0; i < kWarmScreens.size(); ++i) {
        if (!mScreensWarm[i] && WarmUpScreen(kWarmScreens[i])) {
            mScreensWarm[i] = true;
            return;
        }
    }
}

// Makes a screen that is otherwise made on its first opening, and leaves it closed; false while
// the player cannot open it yet.
bool UIGame::WarmUpScreen(WarmScreen screen) {
    if (const auto* panel = std::get_if<PanelID>(&screen)) {
        if (auto* manager = UIManager::Instance(); manager && !manager->Get(*panel)) {
            manager->PreloadPanel(*panel);
        }
        return true;
    }
    if (std::holds_alternative<WarmStep>(screen)) {
        // The box makes a card per treasure on its first fill; made now, its opening reuses them.
        treasureView.IfBuilt([](TreasureCollectionView& box) { box.Refresh(); });
        return true;
    }
    const SUID id = std::get<SUID>(screen);
    const auto* cultivation = CultivationManager::Instance();
    const auto* buildings = SimulationManager::Instance();
    const bool open = id == SUID::CultivationView
                          ? cultivation && cultivation->IsCultivationUnlocked()
                          : id != SUID::SkinView ||
                                (buildings && buildings->IsBuildingWorking(BuildingType::Tavern));
    if (!open) {
        return false;
    }
    if (subUIController && !subUIController->GetSubUIInstance<SubUIBase>(id)) {
        if (SubUIBase* sub = subUIController->GetSubUI<SubUIBase>(id)) {
            sub->GetNode().SetActive(false);
        }
    }
    return true;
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

}  // namespace Tolvo
