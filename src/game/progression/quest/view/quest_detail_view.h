#pragma once
// The current main quest in detail: its explanation, its rewards or the feature it opens, the
// completed mark, and one button that claims a met quest or leads to where it can be done.

#include "engine/render/sprite.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class QuestDetailView : public UIPopPage {
public:
    engine::Label* questDesc = nullptr;
    engine::Node* completeLabel = nullptr;
    engine::Node* rewardResourceRoot = nullptr;
    engine::Node* rewardsRoot = nullptr;
    UIItemPool rewardPool;
    UIButton* btnConfirm = nullptr;
    engine::Node* functionUnlockRoot = nullptr;
    engine::Sprite functionIcon;
    engine::Label* functionDesc = nullptr;

    void Show() override;
    void Close() override;
    void ClaimQuest();
    void GotoTarget();

protected:
    void Bind(engine::Binder& b) override;

private:
    base::ScopedConnection mConfirm;
};

}  // namespace Tolvo
