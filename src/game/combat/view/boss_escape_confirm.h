#pragma once
// Asks before giving up a running boss fight.

#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_pop_page.h"

namespace Tolvo {

class BossEscapeConfirm : public UIPopPage {
public:
    UIButton* btnConfirm = nullptr;
    UIButton* btnCancel = nullptr;

    void OnClickConfirm();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
};

}  // namespace Tolvo
