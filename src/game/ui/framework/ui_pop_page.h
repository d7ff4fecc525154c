#pragma once
// The base of the pop-up pages that live inside a panel: shows with a sound and a grow-in,
// closes from its close button or a touch outside, and announces both on the bus.

#include "engine/ui/button.h"
#include "game/ui/subui/sub_ui.h"

namespace Tolvo {

class UIPopPage : public SubUIBase {
public:
    engine::Node* contentRoot = nullptr;  // optional: the body that grows in
    engine::Button* btnTouch = nullptr;   // optional: the invisible button behind the body
    engine::Button* btnX = nullptr;       // optional: the close button

    void Init() override {}
    void Show() override;
    void Close() override;
    EvtArg_UIChange& UIEvent() { return mEvt; }

protected:
    // Pages bind their own ids after calling this.
    void Bind(engine::Binder& binder) override;
    void OnStart() override;

private:
    EvtArg_UIChange mEvt;
    base::ScopedConnection mTouch;
    base::ScopedConnection mX;
};

}  // namespace Tolvo
