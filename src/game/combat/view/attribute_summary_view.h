#pragma once
// The hero's attribute summary, opened from the avatar on the main screen: the combat power, one
// row per chosen stat, the run's talent card (or, for a reborn hero without a talent, the button
// that starts the choice), and a poster-share button that stays hidden. While it is open the battle
// stays in sight but silent and the music is ducked.

#include <vector>

#include "game/combat/view/stat_view.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class TalentEntryView;
class UIPortraitDisplay;

class AttributeSummaryView : public UIPopPage {
public:
    UIPortraitDisplay* portraitDisplay = nullptr;  // optional: the worn skin
    engine::Label* totalPowerValue = nullptr;
    UIButton* btnPosterShare = nullptr;        // optional
    TalentEntryView* currentTalent = nullptr;  // optional
    UIButton* btnReselectTalent = nullptr;     // optional
    // In display order; each row's template names its stat ("stat": "Attack").
    std::vector<StatViewEntry> stats;

    void Init() override;
    void Show() override;
    void Close() override;
    void Refresh();
    void RefreshCurrentTalent();
    void OnClickCurrentTalent();
    void OnClickReselectTalent();
    // Shows the worn skin on the portrait.
    void RefreshSkin();
    void OnClickPosterShare();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
};

}  // namespace Tolvo
