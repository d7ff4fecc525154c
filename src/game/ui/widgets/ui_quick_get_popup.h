#pragma once
// A two-button pop-up whose buttons the screen binds; it only shows and hides itself.

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/ui/framework/ui_button.h"

namespace Tolvo {

class UIQuickGetPopup : public engine::Component {
public:
    UIButton* btnGet = nullptr;
    UIButton* btnBack = nullptr;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
};

}  // namespace Tolvo
