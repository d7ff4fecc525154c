#pragma once
// The attack-speed pop-up: the attack-speed level that battle experience has reached, the speed
// it gives, the progress to the next level, and an advertisement for a timed top-speed buff.

#include "engine/render/sprite.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class BattleExpView : public UIPopPage {
public:
    engine::Label* expLevel = nullptr;
    engine::Label* atkSpeed = nullptr;
    engine::Label* expProgress = nullptr;
    engine::Sprite progressBar;
    UIButton* btnConfirm = nullptr;

    void Show() override;
    void Close() override;
    void Refresh();
    void OnClickConfirm();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
    void OnFrame(double dt) override;
};

}  // namespace Tolvo
