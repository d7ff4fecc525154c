// The skill page: each style's skills, upgraded while the coin lasts, cheapest first.

#include <vector>

#include "campaign/player/errands.h"
#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/skill/skill.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/progression/skill/view/skill_widgets.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/subui/navigation.h"

namespace campaign {

using namespace Tolvo;

namespace {

constexpr int kMostUpgradesASkill = 200;

// Asked before the page is opened, so a visit with nothing to upgrade costs no presses.
bool AnyUpgradable() {
    auto* skills = SkillManager::Instance();
    bool any = false;
    for (const auto& skill : skills->SkillList()) {
        if (skills->CheckSkillUpgradable(skill.get())) {
            any = true;
        }
    }
    return any;
}

// The row's skill, upgraded while it can be; true when any upgrade was pressed.
bool UpgradeRow(Player& player, SkillNameTab& row) {
    auto* skills = SkillManager::Instance();
    // The row is selected first because the upgrade button below is pressed by its name, not
    // through the row.
    if (row.btn) {
        player.hands.Press(*row.btn, 0.1);
    }
    bool upgraded = false;
    // The check is repeated before each press, so the loop stops as soon as the manager no longer
    // allows an upgrade.
    for (int i = 0; i < kMostUpgradesASkill && skills->CheckSkillUpgradable(row.BindingSkill.get());
         ++i) {
        if (!player.hands.Press("btnUpgrade", 0.05)) {
            break;
        }
        upgraded = true;
        if (player.hands.Visible("msgBoxRoot")) {
            // The advertisement offer: a player saving coin says no.
            AnswerMessageBox(player);
            // This skill is left for the visit, but the press before the box still counts as an
            // upgrade in the result.
            break;
        }
    }
    return upgraded;
}

bool UpgradeStyle(Player& player, SkillView& page, SkillCategoryTab& tab) {
    auto* skills = SkillManager::Instance();
    if (!tab.btn || !Shown(tab.btn) || skills->GetUpgradableSkillCount(tab.category) == 0) {
        return false;
    }
    player.hands.Press(*tab.btn, 0.2);
    bool upgraded = false;
    // Taken after the tab is pressed, so the rows are those the page holds for this style, and
    // copied so that presses cannot disturb the loop.
    const std::vector<SkillNameTab*> rows = page.mSkills;
    for (SkillNameTab* row : rows) {
        if (row && row->BindingSkill && skills->CheckSkillUpgradable(row->BindingSkill.get())) {
            // The call stands left of the "or": the other way round, the first upgraded row would
            // keep later rows from being tried.
            upgraded = UpgradeRow(player, *row) || upgraded;
        }
    }
    return upgraded;
}

}  // namespace

bool UpgradeSkills(Player& player) {
    if (!Guide().IsSkillUnlocked() || !player.hands.Visible("tabSkill") || !AnyUpgradable()) {
        return false;
    }
    player.hands.Press("tabSkill", 0.4);
    SkillView* page = player.ui->skills;
    if (!page || !player.ui->navigation->IsPageActive(page)) {
        return false;
    }
    bool upgraded = false;
    for (std::size_t c = 0; c < page->categoryBtns.size(); ++c) {
        if (SkillCategoryTab* tab = page->categoryBtns[c]) {
            upgraded = UpgradeStyle(player, *page, *tab) || upgraded;
        }
    }
    // Reached whether or not anything was upgraded, so an opened skill page is left again.
    player.hands.Press("tabBattle", 0.4);
    return upgraded;
}

}  // namespace campaign
