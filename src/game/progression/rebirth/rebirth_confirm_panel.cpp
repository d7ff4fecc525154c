/*
 * Runs the page that stands between the player and a rebirth: opening it draws the current state,
 * and its buttons either ask a manager to act or hand over to another page. Refresh reads the
 * tables, LevelManager and RelicManager afresh, so the page keeps no claim or relic state of its
 * own that could go stale. Show and Close are a pair around one view request on BattleScene, keyed
 * by this object. Claiming the reward redraws the page and leaves it open, while the relic and
 * record buttons close it before opening theirs.
 */
#include "game/progression/rebirth/rebirth_confirm_panel.h"

#include "base/text_format.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/progression/relic/relic_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_resource_detail_panel.h"
#include "game/ui/widgets/ui_attention_effects.h"

namespace Tolvo {

namespace {

constexpr float kFadeFrom = 0.1f;
constexpr double kFadeSeconds = 0.4;

// With no UIManager or no overlay the message is dropped, so callers need no check of their own.
void Toast(const std::string& text) {
    auto* ui = UIManager::Instance();
    if (auto* overlay = ui ? ui->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

// Empty when the tables or the token's row cannot be found, so a message is still built, only
// without the name.
std::string NgTokenName() {
    const auto* tables = TableManager::Instance();
    const auto* config =
        tables ? tables->table_economy.GetCurrencyConfig(CurrencyID::NgToken) : nullptr;
    return config ? config->GetDisplayName() : std::string();
}

// The label and the claim message both take the amount from here, so the two agree; it is 0
// without tables.
int RewardAmount() {
    const auto* tables = TableManager::Instance();
    return tables ? tables->table_economy.ngTokenRewardAmount : 0;
}

}  // namespace

void RebirthConfirmPanel::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Optional(canvasGroup, "canvasGroup");
    engine::Node* icon = nullptr;
    b.Required(icon, "rewardIcon");
    rewardIcon = icon ? engine::Sprite::Of(*icon) : engine::Sprite();
    b.Required(btnRewardInfo, "btnRewardInfo");
    b.Required(rewardCount, "rewardCount");
    b.Required(btnGetReward, "btnGetReward");
    b.Required(btnRewardClaimed, "btnRewardClaimed");
    b.Required(relicsReminder, "relicsReminder");
    b.Required(btnGotoRelicView, "btnGotoRelicView");
    // The pulse is added in code to the button's own node, which is also the node it animates. It
    // starts switched off, and Refresh turns it on while a free relic is waiting.
    if (btnGotoRelicView) {
        relicBreathe = &btnGotoRelicView->GetNode().GetOrAddComponent<UIBreathe>();
        relicBreathe->target = &btnGotoRelicView->GetNode();
        relicBreathe->SetEnabled(false);
    }
    b.Optional(recordReminder, "recordReminder");
    b.Required(btnGotoRecordView, "btnGotoRecordView");
    b.Required(btnConfirm, "btnConfirm");
    b.Required(btnCancel, "btnCancel");
}

void RebirthConfirmPanel::OnStart() {
    UIPopPage::OnStart();
    Listen(btnConfirm->onClick, &RebirthConfirmPanel::OnClickConfirm);
    Listen(btnRewardInfo->onClick, &RebirthConfirmPanel::OnClickRewardInfo);
    Listen(btnGetReward->onClick, &RebirthConfirmPanel::OnClickGetReward);
    Listen(btnGotoRelicView->onClick, &RebirthConfirmPanel::OnClickRelicView);
    Listen(btnGotoRecordView->onClick, &RebirthConfirmPanel::OnClickRecordView);
    Listen(btnCancel->onClick, [this] { Close(); });
}

void RebirthConfirmPanel::Show() {
    UIPopPage::Show();
    if (canvasGroup) {
        engine::Node& node = canvasGroup->GetNode();
        // A fade left from an earlier opening would go on changing the same alpha, so it is
        // stopped before the value drops to 0.1 and the new 0.4 second fade to 1 begins.
        engine::KillTweens(node);
        canvasGroup->SetAlpha(kFadeFrom);
        engine::FadeTo(node, 1.f, kFadeSeconds).SetEase(engine::Ease::InQuad);
    }
    // The claim and the owned relics may have changed while the page was closed, so it is redrawn
    // at every opening.
    Refresh();
    if (auto* stage = BattleScene::Instance()) {
        // Close must take this request back under the same key, or the fight would stay silent
        // after the page has gone.
        stage->PushViewRequest(RequesterKey(this), true, false);
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_heavy_bell");
    }
}

void RebirthConfirmPanel::Close() {
    // A page that is already hidden returns at once, so a repeated Close neither removes the
    // request nor runs the base close again.
    if (!GetNode().ActiveSelf()) {
        return;
    }
    if (auto* stage = BattleScene::Instance()) {
        stage->RemoveViewRequest(RequesterKey(this));
    }
    UIPopPage::Close();
}

void RebirthConfirmPanel::Refresh() {
    // The labels and buttons are filled in by Bind, so a call before that has nothing to draw on
    // and is ignored.
    if (!Bound()) {
        return;
    }
    const auto* tables = TableManager::Instance();
    const auto* config =
        tables ? tables->table_economy.GetCurrencyConfig(CurrencyID::NgToken) : nullptr;
    rewardIcon.SetSource(config ? config->icon : std::string());
    rewardCount->SetText(GameUtils::FormatCount("", std::to_string(RewardAmount())));
    const auto* levels = LevelManager::Instance();
    // Without a LevelManager the reward counts as unclaimed. The claim button and the claimed mark
    // are switched from this one flag, so exactly one of them is active.
    const bool claimed = levels && levels->HasClaimedNGReward();
    btnGetReward->GetNode().SetActive(!claimed);
    btnRewardClaimed->SetActive(claimed);
    const auto* relics = RelicManager::Instance();
    // RelicManager prices a purchase with this same test, so the reminder and the pulse promise a
    // free relic only when the next purchase would cost nothing.
    const bool free = relics && relics->IsCurrentPurchaseFree();
    relicsReminder->SetText(Localization::Get(free ? "relic_free_choice" : "relic_check_board"));
    if (relicBreathe) {
        relicBreathe->SetEnabled(free);
    }
}

void RebirthConfirmPanel::OnClickConfirm() {
    Game* game = Game::Instance();
    // The pop-up stays open until the reset: a second confirm meanwhile must not ask again.
    if (!game || game->IsRebirthRunning()) {
        return;
    }
    // A refusal leaves the page open behind its tip, so the player can deal with the cause and
    // confirm again. The last two answers show no tip, as a rebirth is then under way.
    switch (game->Rebirth()) {
        case RebirthRsp::NotReachMaxLevel:
            Toast(GameUtils::ColorByTag(Localization::Get("ng_error_not_pass"), "red"));
            break;
        case RebirthRsp::NotClaimNGReward:
            Toast(GameUtils::ColorByTag(
                Localization::Get("ng_error_unclaimed_reward", NgTokenName()), "red"));
            break;
        case RebirthRsp::NotUseFreeRelic:
            Toast(GameUtils::ColorByTag(Localization::Get("ng_error_unlcaimed_relic"), "yellow"));
            break;
        case RebirthRsp::Success:
        case RebirthRsp::AlreadyRunning:
            break;
    }
}

void RebirthConfirmPanel::OnClickGetReward() {
    auto* levels = LevelManager::Instance();
    if (!levels) {
        return;
    }
    switch (levels->ClaimNGReward()) {
        case NGRewardRsp::Success:
            // Redrawn before the message, so the claim button has already given way to the claimed
            // mark when the tip and the sound arrive.
            Refresh();
            Toast(Localization::Get("ng_claimed_count", GameUtils::ColorByTag(NgTokenName(), "red"),
                                    base::Format("{0}", RewardAmount())));
            if (auto* sfx = SFXManager::Instance()) {
                sfx->PlayClip("sfx_coin_collect");
            }
            break;
        case NGRewardRsp::NotReachMaxLevel:
            Toast(GameUtils::ColorByTag(Localization::Get("ng_claim_fail_level"), "red"));
            break;
        case NGRewardRsp::AlreadyClaimed:
            Toast(GameUtils::ColorByTag(Localization::Get("ng_claim_fail_owned"), "red"));
            break;
    }
}

void RebirthConfirmPanel::OnClickRewardInfo() {
    auto* ui = UIManager::Instance();
    UIGame* main = ui ? ui->GameUI() : nullptr;
    if (main && main->resourceDetailPop) {
        main->resourceDetailPop->Show(CurrencyID::NgToken, CommonOptionCMD::None);
    }
}

void RebirthConfirmPanel::OnClickRelicView() {
    // Closing first gives back the fight's view request before the relic board opens. The page
    // closes even when there is no main UI to open the board.
    Close();
    auto* ui = UIManager::Instance();
    if (UIGame* main = ui ? ui->GameUI() : nullptr) {
        main->ToggleRelicView(true);
    }
}

void RebirthConfirmPanel::OnClickRecordView() {
    Close();
    auto* ui = UIManager::Instance();
    if (UIGame* main = ui ? ui->GameUI() : nullptr) {
        main->ToggleNgRecordView(true);
    }
}

}  // namespace Tolvo
