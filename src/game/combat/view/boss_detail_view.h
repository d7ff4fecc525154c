#pragma once
// The boss preview opened from the main screen's boss seal: the boss's name, picture, opening
// words, health, resistances and rewards, and the button that starts the fight.

#include <vector>

#include "engine/render/sprite.h"
#include "game/progression/skill/skill_style.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Tolvo {

class BossRewardLine;
class StatView;

class BossDetailView : public UIPopPage {
public:
    // One resistance row, for one style a boss can resist.
    struct ResistEntryView {
        SkillStyle type = SkillStyle::Default;
        StatView* view = nullptr;
    };

    engine::CanvasGroup* rootGroup = nullptr;
    engine::Label* description = nullptr;
    engine::Sprite model;
    engine::Label* bossName = nullptr;
    StatView* hp = nullptr;
    std::vector<ResistEntryView> resists;
    BossRewardLine* coin = nullptr;
    BossRewardLine* exp = nullptr;
    UIButton* btnConfirm = nullptr;

    void Show() override;
    void Close() override;
    void OnClickConfirm();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    engine::NodeRef mModelNode;
};

}  // namespace Tolvo
