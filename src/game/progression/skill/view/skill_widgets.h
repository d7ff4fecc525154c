#pragma once
// The widgets of the skill page: a row of the skill list, an overview card of an active skill,
// and the detail card with the upgrade button. They show what the skill manager decides; their
// clicks go to the page or to the manager.

#include <string>
#include <vector>

#include "base/math.h"
#include "base/signal.h"
#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/progression/skill/skill.h"

namespace engine {
class Label;
}

namespace Tolvo {

class AlertViewUI;
class ScoreViewEntry;
class SkillView;
class UIButton;

// The text "{name} {value}" of a stat, its value written whole; a stat without display
// metadata leaves the text as it was.
void WriteSkillStat(engine::Label& text, const Stat& stat);

// One row of the skill list: the name in its quality colour, the "active" seal and the badge
// of a new skill.
class SkillNameTab : public engine::View {
public:
    engine::Label* nameTxt = nullptr;
    engine::Sprite bg;
    UIButton* btn = nullptr;
    engine::Node* equipLabel = nullptr;
    engine::Label* equipTxt = nullptr;  // optional
    base::Color selectedColor{0.878f, 0.769f, 0.498f, 0.75f};
    base::Color deselectedColor{0.902f, 0.847f, 0.733f, 1.0f};
    AlertViewUI* newAlert = nullptr;  // optional
    SkillView* Root = nullptr;
    SkillPtr BindingSkill;

    void Setup(SkillPtr skill, SkillView* root);
    void OnSelect();
    void OnDeselect();
    void UpdateAlert();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    void Redraw();

    base::ScopedConnection mClick;
    bool mSelected = false;
};

// An overview card: the main skill, the best internal art or the best external art, or its
// empty face.
class SkillOverviewEntry : public engine::View {
public:
    engine::Label* typeTxt = nullptr;  // its text comes with the template
    engine::Label* nameTxt = nullptr;
    engine::Label* levelTxt = nullptr;
    engine::Sprite bg;
    engine::Label* mainStat = nullptr;
    std::vector<engine::Label*> subStats;
    engine::Node* contentRoot = nullptr;
    engine::Node* emptyRoot = nullptr;
    UIButton* btn = nullptr;
    SkillPtr BindingSkill;
    SkillView* Root = nullptr;

    void Init(SkillPtr skill, SkillView* root);

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    void Redraw();

    base::ScopedConnection mClick;
    bool mInitialised = false;  // given a skill, or none, by the page
};

// The selected skill: icon, name, level, ratings, stats, description, the next level's growth
// stat requirement and coin price, and the upgrade button with its badge.
class SkillDetailView : public engine::View {
public:
    engine::Node* root = nullptr;
    engine::Sprite icon;
    engine::Label* displayName = nullptr;
    engine::Label* displayLevel = nullptr;
    engine::Sprite rankingBg;
    std::vector<ScoreViewEntry*> scoreViews;
    engine::Label* mainStat = nullptr;
    std::vector<engine::Label*> subStats;
    UIButton* btnUpgrade = nullptr;
    engine::Node* costIcon = nullptr;  // its picture comes with the template
    engine::Label* costAmount = nullptr;
    engine::Label* requirementTxt = nullptr;
    UIButton* btnExplainRequirements = nullptr;
    engine::Node* descRoot = nullptr;
    engine::Label* descInfo = nullptr;
    AlertViewUI* btnUpgradeAlert = nullptr;  // optional
    SkillPtr BindingSkill;

    virtual void Refresh();
    virtual void Show(SkillPtr skill);
    virtual void Hide();
    void OnClickUpgrade();
    // Offers a free level for a rewarded advertisement; the reward upgrades the skill bound when
    // the offer was confirmed.
    void AdForUpgrade();
    void OnClickExplainRequirements();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    engine::Node* mIconNode = nullptr;
    std::vector<base::ScopedConnection> mConnections;
    bool mShown = false;
};

}  // namespace Tolvo
