#pragma once
// The title panel: a start and a settings button over the landscape. Start-up goes straight to
// the main screen, so only tools and tests show it.

#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_panel.h"

namespace Tolvo {

class UIEntry : public UIPanel {
public:
    UIButton* btnStart = nullptr;
    UIButton* btnSetting = nullptr;

    void Init() override;

protected:
    void Bind(engine::Binder& b) override;
};

}  // namespace Tolvo
