/*
 * Turns the battle experience in the wallet into an attack-speed level and a progress bar, beside
 * the present speed. Show refreshes once before opening, and OnFrame repeats that while the game
 * is in the playing state, so the figures follow the wallet. The confirm button plays a reward
 * advertisement, whose callback starts the speed buff and closes the pop-up.
 */
#include "game/combat/view/battle_exp_view.h"

#include <algorithm>

#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/view/stage_cover.h"
#include "game/core/game.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Localization;

constexpr float kDuckTransition = 0.8f;

}  // namespace

void BattleExpView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(expLevel, "expLevel");
    b.Required(atkSpeed, "atkSpeed");
    b.Required(expProgress, "expProgress");
    engine::Node* bar = nullptr;
    b.Required(bar, "progressBar");
    progressBar = bar ? engine::Sprite::Of(*bar) : engine::Sprite();
    b.Required(btnConfirm, "btnConfirm");
}

void BattleExpView::OnStart() {
    UIPopPage::OnStart();
    Listen(btnConfirm->onClick, &BattleExpView::OnClickConfirm);
}

void BattleExpView::OnFrame(double /*dt*/) {
    auto* game = Game::Instance();
    if (game && game->CurrentGameState() == GameState::Playing) {
        Refresh();
    }
}

void BattleExpView::Refresh() {
    auto* attributes = AttributeManager::Instance();
    auto* wallet = WalletManager::Instance();
    if (!attributes) {
        return;
    }
    // Without a wallet the view still refreshes, with experience counted as 0.
    const double exp = wallet ? wallet->GetBalance(CurrencyID::BattleExp).ToDouble() : 0.0;
    const int level = attributes->GetAttackSpeedLevel(exp);
    expLevel->SetText(base::Format("{0} {1}", Localization::Get("battle_exp_level"), level));
    atkSpeed->SetText(
        Localization::Get("battle_atk_speed_count",
                          base::Format("{0:F1}", attributes->GetStatValue(StatID::AttackSpeed))));
    const auto [progress, needed] = attributes->GetExpProgress(exp);
    // With progress 30 of 120 the label reads 30/120 and the bar is filled to 0.25; the cap at 1
    // holds the bar if progress exceeds the need. A need of 0 shows MAX and a full bar, which also
    // avoids dividing by 0.
    if (needed > 0) {
        expProgress->SetText(base::Format("{0:F0}/{1:F0}", progress, needed));
        progressBar.SetFillAmount(static_cast<float>(std::min(progress / needed, 1.0)));
    } else {
        expProgress->SetText("MAX");
        progressBar.SetFillAmount(1);
    }
}

void BattleExpView::Show() {
    Refresh();
    CoverStage(RequesterKey(this), kDuckTransition);
    UIPopPage::Show();
}

void BattleExpView::Close() {
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

void BattleExpView::OnClickConfirm() {
    auto weak = WeakAs<BattleExpView>();
    PlatformSDK::PlayRewardAd(
        RewardSenario::AtkApeedBuff,
        [weak] {
            // The buff does not depend on the pop-up: it is granted even if the view was destroyed
            // during the advertisement, and only closing needs the view.
            if (auto* battle = BattleManager::Instance()) {
                battle->MaxAttackSpeedBuff();
            }
            if (auto self = weak.lock()) {
                self->Close();
            }
        },
        {}, -1);
}

}  // namespace Tolvo
