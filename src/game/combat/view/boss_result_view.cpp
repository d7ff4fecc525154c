/*
 * Plays the end of a boss fight and passes the player's confirmation back to the battle manager.
 * Play starts a loss at once, but fills the reward lines of a win and holds its music, sound and
 * animation back for winDelayTime. Both outcomes duck the music under this view's key, and Finish
 * lifts that request and resets the animator, so it comes first in each button's path. The loss
 * buttons then confirm directly, while the win button hands over to the next-level pop-up when
 * there is one.
 */
#include "game/combat/view/boss_result_view.h"

#include "base/text_format.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/view/boss_next_detail_view.h"
#include "game/combat/view/boss_reward_line.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

constexpr float kMusicTransition = 1.f;
// Share of the music's volume left while the result is up: a quarter.
constexpr float kDuckVolume = 0.25f;
constexpr float kDuckTransition = 0.8f;
constexpr float kFailVolume = 2.4f;
constexpr float kWinVolume = 1.f;

}  // namespace

void BossResultView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    // Cleared after the base class has bound, so neither of the page's usual close buttons is left
    // to dismiss the result unconfirmed.
    btnX = nullptr;
    btnTouch = nullptr;
    b.Required(anim, "anim");
    b.Required(btnWinContinue, "btnWinContinue");
    b.Required(rewardCoin, "rewardCoin");
    b.Required(rewardExp, "rewardExp");
    b.Required(btnFailContinue, "btnFailContinue");
    b.Optional(btnJumpShop, "btnJumpShop");
    b.Optional(btnJumpInventory, "btnJumpInventory");
    b.Optional(btnJumpSkill, "btnJumpSkill");
    if (anim) {
        // If the controller can't be loaded, the animator keeps the one it has.
        if (auto controller = engine::LoadAnimatorController("boss_result")) {
            anim->SetController(std::move(*controller));
        }
    }
}

// Takes null so that Init can pass the optional jump buttons without checking each one.
void BossResultView::Wire(UIButton* button, void (BossResultView::*handler)()) {
    if (!button) {
        return;
    }
    button->AddCallback(*this, handler);
}

void BossResultView::Init() {
    UIPopPage::Init();
    // The node itself stays active from here on; what the player sees is switched by the
    // animator's triggers.
    GetNode().SetActive(true);
    Wire(btnFailContinue, &BossResultView::OnClickFailContinue);
    Wire(btnJumpShop, &BossResultView::OnClickJumpShop);
    Wire(btnJumpInventory, &BossResultView::OnClickJumpInventory);
    Wire(btnJumpSkill, &BossResultView::OnClickJumpSkill);
    Wire(btnWinContinue, &BossResultView::OnClickWinContinue);
}

void BossResultView::OnDestroy() {
    mWinDelay.Kill();
    UIPopPage::OnDestroy();
}

void BossResultView::PushMusic() {
    if (auto* sfx = SFXManager::Instance()) {
        // No music is named, so the current track plays on and only its volume changes. The
        // request lasts until Finish removes it by the same key.
        sfx->PushControlRequest(RequesterKey(this), std::nullopt, kMusicTransition, kDuckVolume,
                                kDuckTransition);
    }
}

void BossResultView::Play(const EvtArg_BossChallengeResult* evt) {
    if (!evt) {
        return;
    }
    if (!evt->success) {
        PushMusic();
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip("sfx_boss_fail", kFailVolume, false);
        }
        anim->SetTrigger("fail");
        return;
    }
    ShowRewards(evt->rewards);
    // A second win before the first delay has run out replaces it, so the win sequence plays once.
    mWinDelay.Kill();
    // The delayed call holds the view weakly and does nothing if the view is gone by then. It runs
    // on unscaled time, so a changed game speed neither stretches nor shortens the wait.
    auto weak = WeakAs<BossResultView>();
    mWinDelay = GetScene()
                    .Tweens()
                    .DelayedCall(winDelayTime,
                                 [weak] {
                                     auto self = weak.lock();
                                     if (!self) {
                                         return;
                                     }
                                     self->PushMusic();
                                     if (auto* sfx = SFXManager::Instance()) {
                                         sfx->PlayClip("sfx_boss_win", kWinVolume, false);
                                     }
                                     self->anim->SetTrigger("win");
                                 })
                    .SetUnscaled();
}

void BossResultView::ShowRewards(const RewardList& rewards) {
    // Both lines start hidden, so a reward missing this time doesn't show the amount of an earlier
    // fight.
    rewardCoin->Hide();
    rewardExp->Hide();
    if (!rewards) {
        return;
    }
    // Finds the first currency entry with the ID; later ones are not added up. With Coin entries
    // of 100 and 50, the line shows 100.
    const auto first = [&rewards](CurrencyID id) -> const ResourceEntry* {
        for (const ResourceEntry& entry : *rewards) {
            // The type is compared as well because the ID is a plain number, which an entry of
            // another resource type could share.
            if (entry.type == ResourceType::Currency && entry.id == static_cast<int>(id)) {
                return &entry;
            }
        }
        return nullptr;
    };
    if (const ResourceEntry* coin = first(CurrencyID::Coin)) {
        rewardCoin->SetUp(CurrencyID::Coin, GameUtils::FormatNumberChinese(coin->amount));
    }
    if (const ResourceEntry* exp = first(CurrencyID::BattleExp)) {
        // Past the listed levels the experience grows by a factor and is rarely whole.
        rewardExp->SetUp(CurrencyID::BattleExp, base::FormatFixed(exp->amount, 0));
    }
}

void BossResultView::Finish() {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->RemoveControlRequest(RequesterKey(this));
    }
    anim->SetTrigger("default");
}

void BossResultView::Confirm() {
    if (auto* battle = BattleManager::Instance()) {
        battle->PlayerConfirmBossResult();
    }
}

void BossResultView::OnClickFailContinue() {
    Finish();
    Confirm();
}

// The jumps to the shop, the inventory and the skills follow the confirmation.
void BossResultView::OnClickJumpShop() {
    // Runs the whole loss path first, so the duck is lifted and the result confirmed before the
    // screen changes.
    OnClickFailContinue();
    if (auto* game = Game::Instance()) {
        game->TransferTo(JumpID::StoreView);
    }
}

void BossResultView::OnClickJumpInventory() {
    OnClickFailContinue();
    if (auto* game = Game::Instance()) {
        game->TransferTo(JumpID::InventoryView);
    }
}

void BossResultView::OnClickJumpSkill() {
    OnClickFailContinue();
    if (auto* game = Game::Instance()) {
        game->TransferTo(JumpID::SkillView);
    }
}

void BossResultView::OnClickWinContinue() {
    Finish();
    auto* manager = UIManager::Instance();
    UIGame* game = manager ? manager->GameUI() : nullptr;
    // Returns without confirming, because the next-level pop-up's own button does that; confirming
    // here as well would report the same result twice.
    if (game && game->bossNextDetailPop) {
        game->bossNextDetailPop->Show();
        return;
    }
    // Without that pop-up nothing else would confirm the win, so it is done here.
    Confirm();
}

}  // namespace Tolvo
