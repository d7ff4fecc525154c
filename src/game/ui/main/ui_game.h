#pragma once
// The main screen: the hero line and coin balance on top, the two button rows at the sides, the
// five tab pages over the battle stage and the tab bar at the bottom. It holds no rules: it shows
// what the managers decide, hears their changes on the bus, hosts the pop-up pages that other
// screens open through UIManager::GameUI(), runs the queue of launch pop-ups and switches boss
// mode on and off.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/signal.h"
#include "game/core/event_arg.h"
#include "game/core/events.h"
#include "game/ui/framework/lazy_page.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/framework/ui_panel.h"
#include "game/ui/subui/navigation.h"
#include "game/ui/subui/sub_ui.h"
#include "game/ui/widgets/ui_button_drawer.h"
#include "game/ui/widgets/ui_coin_tips.h"
#include "game/ui/widgets/ui_currency_item.h"

namespace engine {
class Label;
}

namespace Tolvo {

class AlertViewUI;
class AttributeSummaryView;
class BattleExpView;
class BattleView;
class BossDetailView;
class BossEscapeConfirm;
class BossNextDetailView;
class BossResultView;
class AddCoinPanel;
class CommonCostConfirmPanel;
class CommonResourceDetailPanel;
class GuideHand;
class DailyCheckinView;
class MiniGameCollectionView;
class EmailView;
class UserInviterView;
class LeaderboardView;
class DailyEntranceView;
class DailyInteractView;
class InventoryView;
class QuestDetailView;
class SimulationView;
class ItemSellConfirmView;
class NGRecordView;
class RebirthConfirmPanel;
class RebirthCutSceneView;
class RelicView;
class ShopAddRefreshConfirm;
class ShopItemDetailView;
class ShopUpgradePanel;
class ShopView;
class ShopVipDetailView;
class ShopWishlistMainPop;
class ShopWishlistSearchPop;
class ShopWishlistWarnPop;
class TreasureCollectionView;
class MerchantView;
class OfflineRewardPanel;
class TalentView;
class SkillView;
class UIPortraitDisplay;
struct ResourceEntry;

class UIGame : public UIPanel {
public:
    static constexpr const char* BGM_BOSS_KEY = "uigame_boss_bgm";

    SubUIController* subUIController = nullptr;  // optional
    engine::Node* safeArea = nullptr;            // optional
    UIButton* btnAvatar = nullptr;
    UIButton* btnOfflineReward = nullptr;
    UIButton* btnMinigames = nullptr;
    UIButton* btnBoss = nullptr;
    UIButton* btnSetting = nullptr;
    UIButton* btnDailyCheckin = nullptr;
    UIButton* btnRebirth = nullptr;
    UIButton* btnRelics = nullptr;
    UIButton* btnRecord = nullptr;
    UIButton* btnEmail = nullptr;
    UIButton* btnLeaderboard = nullptr;
    UIButton* btnRightMore = nullptr;  // optional: unfolds the right row's entries that do not fit
    AlertViewUI* rightMoreAlert = nullptr;  // optional: lit while an entry it folds away is lit
    UIButton* btnTreasures = nullptr;
    UIButton* btnCultivation = nullptr;           // optional
    UIButton* btnSkin = nullptr;                  // optional
    AlertViewUI* skinAlert = nullptr;             // optional: the skin entrance's badge
    UIPortraitDisplay* avatarPortrait = nullptr;  // optional: the worn skin on the avatar
    UIButtonDrawer* leftButtonGroup = nullptr;
    UIButtonDrawer* rightButtonGroup = nullptr;
    engine::Node* rightFoldPanel = nullptr;  // optional: the panel under the unfolded entries
    UICurrencyItem* coins = nullptr;
    engine::Label* quickPowerLookUp = nullptr;
    engine::Label* cultivationStep = nullptr;  // optional
    engine::Label* ngCountLookUp = nullptr;
    engine::Label* idMark = nullptr;
    UICoinTips* coinTips = nullptr;  // optional
    UINavigationGroup* navigation = nullptr;
    BattleView* battle = nullptr;
    LazyPage<AttributeSummaryView> attributes;
    LazyPage<BossDetailView> bossDetailPop;
    LazyPage<BossResultView> bossResultPop;
    LazyPage<BattleExpView> battleExpPop;
    LazyPage<BossEscapeConfirm> bossEscapePop;
    LazyPage<BossNextDetailView> bossNextDetailPop;
    UIItemPool* rewardPopup = nullptr;
    engine::Node* defaultCoinPopPivot = nullptr;
    engine::Node* bossSlot = nullptr;     // optional: the boss seal's place over the battle page
    engine::Node* sideButtons = nullptr;  // optional: the button rows, shown over the battle page
    // The tab pages other than the battle, which the game opens on, are built on first use.
    LazyPage<InventoryView> inventory;
    LazyPage<MerchantView> merchants;  // the street, over the pages and under the pop-ups
    LazyPage<SkillView> skills;
    LazyPage<ItemSellConfirmView> itemSellPop;
    LazyPage<CommonCostConfirmPanel> costConfirmPop;
    LazyPage<CommonResourceDetailPanel> resourceDetailPop;
    LazyPage<AddCoinPanel> addCoinPop;
    LazyPage<TalentView> talentPop;
    LazyPage<OfflineRewardPanel> offlineRewardPop;
    LazyPage<RelicView> relics;
    LazyPage<RebirthConfirmPanel> rebirthPop;
    LazyPage<NGRecordView> ngRecordPop;
    LazyPage<RebirthCutSceneView> rebirthCutScene;
    LazyPage<QuestDetailView> questDetailPop;
    LazyPage<SimulationView> simulation;
    LazyPage<ShopView> shop;
    LazyPage<ShopItemDetailView> shopItemDetailPop;
    LazyPage<ShopUpgradePanel> shopUpgradePop;
    LazyPage<ShopVipDetailView> shopVipDetailPop;
    LazyPage<ShopAddRefreshConfirm> shopAddRefreshPop;
    ShopWishlistMainPop* shopWishlistPop = nullptr;
    ShopWishlistSearchPop* shopWishlistSearchPop = nullptr;
    ShopWishlistWarnPop* shopWishlistWarnPop = nullptr;
    LazyPage<TreasureCollectionView> treasureView;
    GuideHand* handIndicator = nullptr;  // points for a moment where a screen jump leads
    engine::Node* guideSlot = nullptr;   // holds the guide's overlay, over every pop-up
    LazyPage<DailyCheckinView> dailyCheckinPop;
    LazyPage<MiniGameCollectionView> minigameCollectionsPop;
    LazyPage<EmailView> emailPanel;
    LazyPage<UserInviterView> inviterPop;
    UIButton* btnInviter = nullptr;  // optional
    LazyPage<LeaderboardView> leaderboardPop;
    // The entry-point and club pop-ups open from their own buttons in the left row; the pop-ups
    // start hidden.
    LazyPage<DailyEntranceView> dailyEntrancePop;
    LazyPage<DailyInteractView> dailyInteractPop;
    UIButton* btnDailyEntrance = nullptr;  // optional
    UIButton* btnClub = nullptr;           // optional
    // Whether the pages still unbuilt are built in the frames after the game starts playing.
    bool warmUp = true;

    UIGame() { layer = UILayer::FullScreen; }

    void Init() override;
    void OnShow(const std::any& args) override;
    void OnHide() override;
    // Once the game plays, builds one page a frame that still waits for its first use, so that
    // the first opening of each finds it made.
    void Tick(float dt) override;
    // Builds every page that still waits for its first use.
    void BuildEveryPage();
    // A step of the warm-up's own: the cards of the treasure box.
    enum class WarmStep { TreasureRows };
    // A panel or a sub-UI that the warm-up makes before its first opening, or a step of its own.
    using WarmScreen = std::variant<PanelID, SUID, WarmStep>;
    static constexpr std::size_t kWarmScreenCount = 5;

    // Sub-UIs by id: made on first use by the controller.
    bool ToggleSubUI(SUID id, bool show);
    bool IsSubUIActive(SUID id) const;
    // Shows the first launch pop-up still queued; each one calls this again when it closes.
    void ShowNextPopup();
    void ToggleBoss(bool isBoss);
    // The skin button shows only while the tavern works.
    void RecheckLihuiEntranceState();
    // Opens or closes an entry of the right row. The row has room for kRightRowPlaces entries;
    // with more open, it keeps the most used ones and folds the rest behind "more".
    void ShowRightEntry(UIButton* button, bool open);
    bool IsRightRowUnfolded() const { return mRightUnfolded; }
    static constexpr std::size_t kRightRowPlaces = 5;
    // Which buttons the level unlocks; with pushNotice a cleared last level opens the rebirth.
    void HandleLevelHooks(bool pushNotice);
    void RefreshData();
    void ApplySafeArea();
    // The merchant street, through the exchange building: it must be working and the street
    // open on the back end. Showing it brings the buildings tab forward.
    bool ToggleMerchantView(bool show);
    // False only without the add-coin pop-up.
    bool ToggleAddCoinPanel(bool show);
    // The relic board and the run record open once their unlock facts hold, the rebirth pop-up
    // once the run's last level is cleared; each refusal to show is a "locked" tip.
    bool ToggleRelicView(bool show);
    bool ToggleNgRecordView(bool show);
    bool ToggleRebirthView(bool show);
    // Showing needs the leaderboards to be open; a locked request explains itself.
    bool ToggleRankingView(bool show);
    // One reward pop-up at the pivot, or at the default pivot without one.
    void ShowRewardPopup(const ResourceEntry& data, engine::Node* pivot);
    // One reward pop-up rising from a point of the battle world.
    void ShowRewardPopAtWpos(const ResourceEntry& reward, base::Vec2 worldPosition);
    // The pointing hand of screen jumps, for `seconds` at a point of the canvas; never while the
    // guide's own hand shows.
    void ShowHandIndicator(base::Vec2 worldPosition, float seconds);
    // The toast of one granted line.
    void PopResourceTips(const ResourceEntry& entry);

    const std::vector<LaunchPopupID>& PopupQueue() const { return mPopupQueue; }
    bool IsBossMode() const { return mBossMode; }

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override;

private:
    void BindDrawer(engine::Binder& b, UIButtonDrawer* drawer, std::string_view root,
                    std::string_view toggle, std::string_view icon);
    void BindWidgets(engine::Binder& b);
    void BindButtonFields(engine::Binder& b);
    void BindRewardPool(engine::Binder& b);
    void HostFightPops();
    void HostOverPages();
    void HostTabPages(engine::Binder& b);
    // Puts the page in the tab bar after the tabs so far, with its tab button of that id.
    bool AddTab(engine::Binder& b, UINavigationPage* page, std::string_view tabId);
    // Builds a page or pop-up from its own template under the root and puts its view on it.
    template <class T>
    T* Make(std::string_view templateName, engine::Node& root, std::string_view name);
    // As Make, under the parent of that id, now.
    template <class T>
    T* Host(engine::Binder& b, std::string_view templateName, std::string_view parent,
            std::string_view name);
    // As Make, on the page's first use, at the place among the screen's children that a
    // placeholder made now keeps; `built` then runs the set-up that it needs before it opens.
    template <class T>
    void HostOnDemand(LazyPage<T>& page, std::string_view templateName, std::string_view name,
                      std::type_identity_t<std::function<void(T&)>> built);
    // A tab page after the tabs so far, built when its tab is first selected or the page first
    // used: its Init, hidden, then `fill`. Until then its placeholder keeps its place and name.
    template <class T>
    void HostTab(engine::Binder& b, LazyPage<T>& page, std::string_view templateName,
                 std::string_view name, std::string_view tabId,
                 std::type_identity_t<std::function<void(T&)>> fill);
    // Makes the page from its template where the placeholder is, which then goes.
    template <class T>
    T* MakeAt(const std::weak_ptr<engine::Node>& place, const std::string& templateName,
              const std::string& name);
    UINavigationTab* BindTab(engine::Binder& b, std::string_view tabId);
    bool IsPageActive(const UINavigationPage* page) const;
    void PostInit();
    bool WarmUpScreen(WarmScreen screen);
    void InitPages();
    void HookRebirthCutScene();
    void RefreshHeroLine();
    void BindButtons();
    void Subscribe(bool on);

    void OnClickSetting();
    void OnClickBtnAvatar();
    void OnClickBoss();
    void OnClickOfflineReward();
    void OnClickRebirth();
    void OnRelicChange(EventArg arg);
    void ShowLockedTip();
    // The skin entrance opens the collection while the tavern works.
    void OnClickSkin();
    void RefreshSkin();
    void OnCharacterSkinChanged(EventArg arg);
    void LoadSubUITable();
    // Opens the cultivation screen once the feature is open; a locked tap explains.
    void OnClickCultivation();

    void OnPlayerStatChange(EventArg arg);
    void OnLevelChange(EventArg arg);
    void OnCurrencyChanged(EventArg arg);
    void OnHandleMerchantChange(EventArg arg);
    void OnHandleLaunchReady(EventArg arg);
    void OnStartBossBattle(EventArg arg);
    void OnConfirmBossResult(EventArg arg);
    void OnRebirthReset(EventArg arg);
    void OnRebirthRenew(EventArg arg);
    void OnEnemySpawn(EventArg arg);
    void OnEnemyDamaged(EventArg arg);
    void OnEnemyDead(EventArg arg);
    void OnLoot(EventArg arg);
    void OnEndBossBattle(EventArg arg);
    void OnCritGrow(EventArg arg);
    void OnMaxAtkSpeedBuffActive(EventArg arg);
    // Boss fights play on the battle page: a fight started or ended elsewhere brings it back.
    void SelectBattleTab();
    void OnInventoryChange(EventArg arg);
    void OnShopRefreshed(EventArg arg);
    void BindShop(engine::Binder& b);
    void OnClickTreasures();
    void OnClickDailyCheckin();
    void OnClickMinigames();
    void OnClickEmail();
    void OnClickInviter();
    void OnClickLeaderboard();
    void OnClickRightMore();
    void LayOutRightRow();
    // True when an entry that "more" keeps folded shows its badge.
    bool AFoldedEntryIsLit() const;
    // Lights "more" by the folded entries' badges; run when a badge or the fold changes.
    void RefreshRightMoreAlert();
    void WatchRightBadges();
    void OnClickDailyEntrance();
    void OnClickClub();
    void OnRankingUpdate(EventArg arg);
    void OnDailyCheckin(EventArg arg);
    void OnEmailChange(EventArg arg);
    void OnSkillListChange(EventArg arg);
    void OnActiveSkillChanged(EventArg arg);
    void OnGrantResource(EventArg arg);
    void OnGrantResourcePacked(EventArg arg);
    void OnQuestUpdate(EventArg arg);
    void OnBuildingUpgrade(EventArg arg);
    engine::Node* TakeRewardPopup(const ResourceEntry& data);

    UIItemPool mRewardPopupPool;
    std::vector<LaunchPopupID> mPopupQueue;
    base::ScopedConnection mTabChanged;
    base::ScopedConnection mLanguageChanged;
    bool mPostInited = false;
    bool mSubscribed = false;
    bool mBossMode = false;
    // The right row's entries in the order they keep their places when the row folds, each with
    // whether it is open.
    std::vector<std::pair<UIButton*, bool>> mRightEntries;
    // Each page built on first use, as a step that builds it: the pop-ups in the screen's order,
    // then the tab pages.
    std::vector<std::function<void()>> mOnDemand;
    std::vector<std::function<void()>> mTabsOnDemand;
    std::size_t mWarmedUp = 0;
    std::array<bool, kWarmScreenCount> mScreensWarm{};
    std::vector<base::ScopedConnection> mRightBadgeWatch;
    bool mRightUnfolded = false;
};

}  // namespace Tolvo
