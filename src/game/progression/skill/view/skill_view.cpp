/*
 * Shows the owned skills one style at a time and keeps the row list, the overview cards and the
 * detail card in step. Refresh is the centre: it returns all rows to the pool, fills them again
 * from the skill manager and then picks a row. Tab clicks, opening the page and jumps from an
 * overview card lead into it. Binding comes first and sets mBound; Init and Refresh do nothing
 * without it. Row pointers are valid only until the next Refresh, so a selection is carried across
 * by its skill.
 */
#include "game/progression/skill/view/skill_view.h"

#include <algorithm>
#include <string>

#include "base/enum_names.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skill/view/skill_widgets.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

// Upper limit on the tab names probed while binding.
constexpr int kMaxCategoryTabs = 8;

}  // namespace

void SkillView::OnCreate() {
    engine::Binder binder(GetNode());
    Bind(binder);
    mBound = binder.ReportErrors();
}

void SkillView::Bind(engine::Binder& b) {
    b.Required(listRoot, "listRoot");
    b.Required(detailsRoot, "detailsRoot");
    b.Required(detailCard, "detailCard");
    b.Required(emptyLabel, "emptyLabel");
    b.Required(ovMain, "ovMain");
    b.Required(ovInternal, "ovInternal");
    b.Required(ovExternal, "ovExternal");
    b.Required(btnPosterShare, "btnPosterShare");
    engine::Node* rows = nullptr;
    b.Required(rows, "skillPool");
    engine::Template row;
    b.Required(row, "skillRowTemplate");
    skillPool.SetTemplate(row);
    skillPool.SetRoot(rows);
    // The tabs are "categoryTab0", "categoryTab1", ..., each naming its style.
    categoryBtns.clear();
    for (int i = 0; i < kMaxCategoryTabs; ++i) {
        SkillCategoryTab* tab = nullptr;
        b.Optional(tab, "categoryTab" + std::to_string(i));
        // The first missing index ends the search, so tabs must be numbered without gaps: with 0,
        // 1 and 3 present only 0 and 1 are used.
        if (!tab) {
            break;
        }
        // A style name that is not an enumerator falls back to Default.
        tab->category =
            base::EnumFromName<SkillStyle>(TemplateValues::String(tab->GetNode(), "category"))
                .value_or(SkillStyle::Default);
        b.Required(tab->btn, "categoryTab" + std::to_string(i));
        b.Optional(tab->newAlert, "categoryAlert" + std::to_string(i));
        categoryBtns.push_back(tab);
    }
}

void SkillView::Init() {
    if (!mBound) {
        return;
    }
    // Dropping the old connections first keeps a repeated Init from stacking a second set of click
    // handlers. BuildCategoryBar only appends, so it depends on this.
    mConnections.clear();
    mConnections.push_back(
        btnPosterShare->AddCallback([] { PlatformSDK::Share(ShareSource::SharePoster); }));
    BuildCategoryBar();
}

void SkillView::BuildCategoryBar() {
    const auto* skills = SkillManager::Instance();
    const SkillDatabase* table = skills ? skills->Table() : nullptr;
    // The callbacks hold the page weakly, so a click after the page is gone does nothing and the
    // buttons do not keep it alive. The style is copied into each callback instead of being read
    // from the tab later.
    auto weak = WeakAs<SkillView>();
    for (SkillCategoryTab* tab : categoryBtns) {
        const SkillStyle style = tab->category;
        mConnections.push_back(tab->btn->AddCallback([weak, style] {
            if (auto self = weak.lock()) {
                self->OnClickCategory(style);
            }
        }));
        if (table) {
            tab->btn->SetText(table->GetStyleName(style));
        }
        if (tab->newAlert) {
            tab->newAlert->SetPath(AlertDefine::GetSkillStylePath(style));
        }
    }
}

void SkillView::OnClickCategory(SkillStyle style) {
    // Clicking the selected tab again does not rebuild the list.
    if (style == mSelectedCategory) {
        return;
    }
    mSelectedCategory = style;
    Refresh(false);
}

void SkillView::OnFilterSkill(SkillStyle style) {
    OnClickCategory(style);
}

SkillCategoryTab* SkillView::CurrentCategoryTab() const {
    for (SkillCategoryTab* tab : categoryBtns) {
        if (tab->category == mSelectedCategory) {
            return tab;
        }
    }
    return nullptr;
}

void SkillView::OnShow() {
    // Read before the base class shows the page. A page that was hidden opens afresh on the first
    // tab; one already active keeps its tab and selected skill.
    const bool wasActive = GetNode().ActiveSelf();
    Refresh(!wasActive);
    UINavigationPage::OnShow();
}

void SkillView::UpdateCategoryBtnState() {
    const auto* skills = SkillManager::Instance();
    const SkillDatabase* table = skills ? skills->Table() : nullptr;
    for (SkillCategoryTab* tab : categoryBtns) {
        if (table) {
            tab->btn->SetText(table->GetStyleName(tab->category));  // in the current language
        }
        tab->btn->GetNode().SetLocalPosition(tab->category == mSelectedCategory ? kSelectedTabOffset
                                                                                : base::Vec2{0, 0});
    }
}

// With newOpen the first tab and the first row are chosen. Otherwise the tab stays, and the
// selected skill is kept if it is still in the list.
void SkillView::Refresh(bool newOpen) {
    auto* skills = SkillManager::Instance();
    if (!mBound || !skills) {
        return;
    }
    if (newOpen && !categoryBtns.empty()) {
        mSelectedCategory = categoryBtns.front()->category;
    }
    UpdateCategoryBtnState();
    // Taken as a skill, before the rows are released, because a pooled row may be given a
    // different skill below.
    const SkillPtr remembered =
        !newOpen && mCurrentSkillTab ? mCurrentSkillTab->BindingSkill : nullptr;

    skillPool.ReleaseAll();
    mSkills.clear();
    // Without this reset, OnClickSkill would call OnDeselect on a row already handed back to the
    // pool.
    mCurrentSkillTab = nullptr;

    std::vector<SkillPtr> shown = skills->GetSkillsOfType(mSelectedCategory);
    // Reading Prototype unchecked is fine here, since GetSkillsOfType leaves out skills without
    // one. Quality is compared first and id second: ids 7 and 3 of the same quality come out as 3,
    // 7, and both follow any skill of lower quality.
    std::stable_sort(shown.begin(), shown.end(), [](const SkillPtr& a, const SkillPtr& b) {
        if (a->Prototype->quality != b->Prototype->quality) {
            return a->Prototype->quality < b->Prototype->quality;
        }
        return a->Prototype->ID < b->Prototype->ID;
    });
    for (const SkillPtr& skill : shown) {
        engine::Node* node = skillPool.Get();
        // When the pool has no node to give, the list ends with the rows made so far.
        if (!node) {
            break;
        }
        node->SetParent(*listRoot);
        // Moving each node to the end makes the order on screen follow the sorted order, whatever
        // place a reused node had before.
        node->SetAsLastSibling();
        auto& row = node->GetOrAddComponent<SkillNameTab>();
        row.Setup(skill, this);
        // A reused row may still carry the selected state from its last use.
        row.OnDeselect();
        mSkills.push_back(&row);
    }
    if (mSkills.empty()) {
        HideDetails();
        emptyLabel->SetActive(true);
        return;
    }
    emptyLabel->SetActive(false);
    ovMain->Init(skills->GetBestMainSkill(), this);
    ovInternal->Init(skills->GetBestSkillOfType(SkillStyle::InternalArt, true), this);
    ovExternal->Init(skills->GetBestSkillOfType(SkillStyle::ExternalArt, true), this);

    // The match is by object, so a skill recreated by a reload is not found and the first row is
    // selected instead. The null test keeps an absent selection from matching a row without a
    // skill.
    const auto kept = std::find_if(mSkills.begin(), mSkills.end(), [&remembered](auto* row) {
        return remembered && row->BindingSkill == remembered;
    });
    if (!newOpen && kept != mSkills.end()) {
        OnClickSkill(*kept);
    } else {
        AutoSelectFirst();
    }
}

void SkillView::AutoSelectFirst() {
    if (!mSkills.empty()) {
        OnClickSkill(mSkills.front());
    }
}

void SkillView::HideDetails() {
    if (detailCard) {
        detailCard->Hide();
    }
    if (detailsRoot) {
        detailsRoot->SetActive(false);
    }
}

// The old row is deselected before the new one is selected, so clicking the same row again ends
// with it selected. Null only clears the selection and leaves the detail card as it is.
void SkillView::OnClickSkill(SkillNameTab* row) {
    if (mCurrentSkillTab) {
        mCurrentSkillTab->OnDeselect();
    }
    mCurrentSkillTab = row;
    if (row) {
        row->OnSelect();
        OnRefreshDetail(row->BindingSkill);
    }
}

void SkillView::OnRefreshDetail(const SkillPtr& skill) {
    if (!skill || !skill->Prototype) {
        return;
    }
    detailsRoot->SetActive(true);
    detailCard->Show(skill);
}

void SkillView::SelectSkill(const SkillPtr& skill) {
    if (!skill || !skill->Prototype) {
        return;
    }
    // A skill of another style first switches the tab. Refresh replaces the contents of mSkills,
    // so the search below has to come after it.
    if (skill->Prototype->style != mSelectedCategory) {
        mSelectedCategory = skill->Prototype->style;
        Refresh(false);
    }
    // If the skill is not among the rows, for example because it is no longer owned, the current
    // selection stays.
    for (SkillNameTab* row : mSkills) {
        if (row->BindingSkill == skill) {
            OnClickSkill(row);
            return;
        }
    }
}

}  // namespace Tolvo
