#pragma once
// The skill tab of the main screen: a bar of style tabs, the owned skills of the chosen style
// (lowest quality first, then by id), three overview cards (main skill, best internal art, best
// external art) and the detail card of the selected skill. The rules are the skill manager's.

#include <vector>

#include "base/signal.h"
#include "game/progression/skill/skill.h"
#include "game/progression/skill/skill_style.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/subui/navigation.h"

namespace engine {
class Label;
}

namespace Tolvo {

class AlertViewUI;
class SkillDetailView;
class SkillNameTab;
class SkillOverviewEntry;
class UIButton;

// One style button of the bar, with its badge.
class SkillCategoryTab : public engine::Component {
public:
    SkillStyle category = SkillStyle::Default;
    UIButton* btn = nullptr;
    AlertViewUI* newAlert = nullptr;  // optional
};

class SkillView : public UINavigationPage {
public:
    // The selected tab sticks out of the bar by this much.
    static constexpr base::Vec2 kSelectedTabOffset{-25, 0};

    engine::Node* listRoot = nullptr;
    UIItemPool skillPool;
    std::vector<SkillNameTab*> mSkills;
    engine::Node* detailsRoot = nullptr;
    SkillDetailView* detailCard = nullptr;
    engine::Node* emptyLabel = nullptr;
    std::vector<SkillCategoryTab*> categoryBtns;
    SkillOverviewEntry* ovMain = nullptr;
    SkillOverviewEntry* ovInternal = nullptr;
    SkillOverviewEntry* ovExternal = nullptr;
    UIButton* btnPosterShare = nullptr;

    bool Bound() const { return mBound; }
    SkillNameTab* CurrentSkillTab() const { return mCurrentSkillTab; }
    SkillStyle SelectedCategory() const { return mSelectedCategory; }
    SkillCategoryTab* CurrentCategoryTab() const;

    void Init();
    void OnShow() override;
    void Refresh(bool newOpen);
    void SelectSkill(const SkillPtr& skill);
    void OnClickSkill(SkillNameTab* row);
    void OnRefreshDetail(const SkillPtr& skill);
    // Does what a tab click does; nothing calls it.
    void OnFilterSkill(SkillStyle style);
    void AutoSelectFirst();
    void HideDetails();
    void UpdateCategoryBtnState();

protected:
    void OnCreate() override;

private:
    void Bind(engine::Binder& b);
    void BuildCategoryBar();
    void OnClickCategory(SkillStyle style);

    SkillNameTab* mCurrentSkillTab = nullptr;
    SkillStyle mSelectedCategory = SkillStyle::Fist;
    std::vector<base::ScopedConnection> mConnections;
    bool mBound = false;
};

}  // namespace Tolvo
