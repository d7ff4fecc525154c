#include "game/ui/main/ui_game.h"

#include "base/log.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/util_functions.h"
#include "game/ui/framework/ui_manager.h"

namespace Tolvo {

namespace {

constexpr float kBossMusicTransition = 1.5f;
constexpr float kBossDuckVolume = 1.f;
constexpr float kBossDuckTransition = 0.5f;
constexpr const char* kDrawerExpandedIcon = "qrc:/art/buttons/drawer_open.svg";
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
    b.Optional(btnLeaderboard, "btnLeaderboard");
    b.Optional(btnTreasures, "btnTreasures");
    b.Optional(btnCultivation, "btnCultivation");
    b.Optional(btnSkin, "btnSkin");
    b.Required(leftButtonGroup, "leftButtonGroup");
    b.Required(rightButtonGroup, "rightButtonGroup");
    b.Required(coins, "coins");
    b.Required(quickPowerLookUp, "quickPowerLookUp");
    b.Optional(cultivationStep, "cultivationStep");
    b.Required(ngCountLookUp, "ngCountLookUp");
    b.Required(idMark, "idMark");
    b.Optional(coinTips, "coinTips");
    b.Optional(navigation, "navigation");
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
    if (navigation) {
        navigation->Init();
    }
    leftButtonGroup->SetVisibility(true);
    rightButtonGroup->SetVisibility(false);
    BindButtons();
    Subscribe(true);
    UtilFunctions::MarkTime("UIGame.PostInit done");
}

void UIGame::BindButtons() {
    auto weak = WeakAs<UIGame>();
    btnSetting->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->OnClickSetting();
        }
    });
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
    apply(GameEvent::OnCurrencyChange, &UIGame::OnCurrencyChanged);
    apply(GameEvent::OnStartBossBattle, &UIGame::OnStartBossBattle);
    apply(GameEvent::OnConfirmBossResult, &UIGame::OnConfirmBossResult);
    apply(GameEvent::OnLaunch, &UIGame::OnHandleLaunchReady);
    apply(GameEvent::OnRebirthReset, &UIGame::OnRebirthReset);
    apply(GameEvent::OnRebirthRenew, &UIGame::OnRebirthRenew);
}

void UIGame::OnClickSetting() {
    if (auto* manager = UIManager::Instance()) {
        manager->Show(PanelID::UISetting);
    }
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
    // The pages of the launch pop-ups join with their features; until then an id is dropped.
    mPopupQueue.erase(mPopupQueue.begin());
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
    }
    const bool visible = !isBoss;
    leftButtonGroup->SetVisibility(visible);
    rightButtonGroup->SetVisibility(visible);
    if (btnEmail) {
        btnEmail->GetNode().SetActive(visible);
    }
    if (btnCultivation) {
        btnCultivation->GetNode().SetActive(visible);
    }
    if (btnSkin) {
        btnSkin->GetNode().SetActive(visible);
    }
}

void UIGame::RefreshData() {
    coins->Init(CurrencyID::Coin, CommonOptionCMD::GetDailyCoin);
    if (coinTips) {
        coinTips->Refresh();
    }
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

void UIGame::OnCurrencyChanged(EventArg arg) {
    if (!arg.As<EvtArg_CurrencyChange>()) {
        return;
    }
    coins->Refresh();
}

void UIGame::OnHandleLaunchReady(EventArg arg) {
    RefreshData();
    if (auto* sequence = arg.As<EvtArg_LoginPopupSequence>()) {
        mPopupQueue = sequence->ids;
        ShowNextPopup();
    }
}

void UIGame::OnStartBossBattle(EventArg /*arg*/) {
    if (navigation) {
        navigation->SelectInitialTab();
    }
    ToggleBoss(true);
}

void UIGame::OnConfirmBossResult(EventArg /*arg*/) {
    ToggleBoss(false);
}

void UIGame::OnRebirthReset(EventArg /*arg*/) {
    RefreshData();
}

void UIGame::OnRebirthRenew(EventArg /*arg*/) {
    RefreshData();
}

}  // namespace Tolvo
