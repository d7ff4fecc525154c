#pragma once
// After a boss win: the defeated boss and the story of the next level. Its button confirms the
// result; it has no other way to close, so the battle never stays paused on a closed pop-up.

#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class BossNextDetailView : public UIPopPage {
public:
    engine::Label* defeated = nullptr;  // optional
    engine::Label* story = nullptr;     // optional
    UIButton* btnNext = nullptr;

    void Show() override;
    void Refresh();
    void OnClickNext();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
};

}  // namespace Tolvo
