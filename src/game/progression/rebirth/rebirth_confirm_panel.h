#pragma once
// The rebirth pop-up: the run's token reward with its claim button, a reminder of the relics
// (and of the free one), the ways to the relic board and the run record, and the confirm button
// that asks the game for a rebirth and turns each refusal into a tip. It keeps the fight in sight
// but silent while it is open.

#include "engine/render/sprite.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Tolvo {

class UIBreathe;

class RebirthConfirmPanel : public UIPopPage {
public:
    engine::CanvasGroup* canvasGroup = nullptr;  // optional: fades the page in
    engine::Sprite rewardIcon;
    UIButton* btnRewardInfo = nullptr;
    engine::Label* rewardCount = nullptr;
    UIButton* btnGetReward = nullptr;
    engine::Node* btnRewardClaimed = nullptr;
    engine::Label* relicsReminder = nullptr;
    UIButton* btnGotoRelicView = nullptr;
    UIBreathe* relicBreathe = nullptr;
    engine::Label* recordReminder = nullptr;
    UIButton* btnGotoRecordView = nullptr;
    UIButton* btnConfirm = nullptr;
    UIButton* btnCancel = nullptr;

    void Show() override;
    void Close() override;
    void Refresh();

    void OnClickConfirm();
    void OnClickGetReward();
    void OnClickRewardInfo();
    void OnClickRelicView();
    void OnClickRecordView();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
};

}  // namespace Tolvo
