#pragma once
// The end of a boss fight: a win with its rewards, or a loss with shortcuts to the screens that
// make the hero stronger. The view stays switched on; its animator shows or hides the contents.
// Every button confirms the result, and there is no other way to close it, so the battle never
// stays paused behind a closed pop-up.

#include <memory>

#include "engine/tween/tween_handle.h"
#include "game/combat/battle/battle_events.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Animator;
}

namespace Tolvo {

class BossRewardLine;

class BossResultView : public UIPopPage {
public:
    engine::Animator* anim = nullptr;
    UIButton* btnWinContinue = nullptr;
    BossRewardLine* rewardCoin = nullptr;
    BossRewardLine* rewardExp = nullptr;
    float winDelayTime = 1.f;
    UIButton* btnFailContinue = nullptr;
    UIButton* btnJumpShop = nullptr;
    UIButton* btnJumpInventory = nullptr;
    UIButton* btnJumpSkill = nullptr;

    void Init() override;
    void Play(const EvtArg_BossChallengeResult* evt);

    void OnClickFailContinue();
    void OnClickWinContinue();
    void OnClickJumpShop();
    void OnClickJumpInventory();
    void OnClickJumpSkill();

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override;

private:
    void PushMusic();
    void ShowRewards(const RewardList& rewards);
    void Finish();
    void Confirm();
    void Wire(UIButton* button, void (BossResultView::*handler)());

    engine::TweenHandle mWinDelay;
};

}  // namespace Tolvo
