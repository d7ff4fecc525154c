/*
 * Fills the boss pop-up for the current level and starts the fight when the player confirms. Bind
 * collects one entry per child of the resists node; Show reads the level's config, rewrites the
 * texts, picture, resistances and rewards, then covers the stage and opens the page. If no config
 * is found the page still opens, with whatever it held before. Close lifts the cover, and
 * OnClickConfirm closes the page before it asks the battle manager for the challenge.
 */
#include "game/combat/view/boss_detail_view.h"

#include "base/enum_names.h"
#include "base/text_format.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/combat/view/boss_reward_line.h"
#include "game/combat/view/stage_cover.h"
#include "game/combat/view/stat_view.h"
#include "game/core/game_utils.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

constexpr float kDuckTransition = 1.f;

// The style a resistance row's template names ("style": "Sword").
SkillStyle RowStyle(engine::Node& row) {
    return base::EnumFromName<SkillStyle>(TemplateValues::String(row, "style"))
        .value_or(SkillStyle::Default);
}

}  // namespace

void BossDetailView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(rootGroup, "rootGroup");
    b.Required(description, "description");
    engine::Node* node = nullptr;
    b.Required(node, "model");
    model = node ? engine::Sprite::Of(*node) : engine::Sprite();
    // The sprite takes the picture and fill, but position and size are set on its node, so a
    // reference to that is kept as well.
    mModelNode = node ? node->Ref() : engine::NodeRef();
    b.Required(bossName, "bossName");
    b.Required(hp, "hp");
    engine::Node* rows = nullptr;
    b.Required(rows, "resists");
    resists.clear();
    if (rows) {
        for (const auto& child : rows->Children()) {
            resists.push_back({RowStyle(*child), &child->GetOrAddComponent<StatView>()});
        }
    }
    b.Required(coin, "coin");
    b.Required(exp, "exp");
    b.Required(btnConfirm, "btnConfirm");
}

void BossDetailView::OnStart() {
    UIPopPage::OnStart();
    Listen(btnConfirm->onClick, &BossDetailView::OnClickConfirm);
}

void BossDetailView::Show() {
    auto* levels = LevelManager::Instance();
    const LevelTable* table = levels ? levels->Table() : nullptr;
    const int level = levels ? levels->CurrentLevel() : 1;
    // A config implies that the level manager and the table exist, so this block uses both without
    // checking again.
    if (const LevelConfig* config = table ? table->GetLevelConfig(level) : nullptr) {
        description->SetText(config->GetBossInitDesc());
        bossName->SetText(config->GetBossName());
        model.SetSource(config->bossModel.model);
        if (auto node = mModelNode.lock()) {
            // Only y and the height come from the config; x and the width keep their present
            // values.
            node->SetLocalPosition({node->LocalPosition().x, config->bossModel.ui_y});
            node->SetSize({node->Size().x, config->bossModel.ui_height});
        }
        model.SetFillAmount(config->bossModel.ui_fill);
        if (hp->value) {
            hp->value->SetText(
                GameUtils::FormatNumberChinese(table->GetBossHP(level, levels->NGCount())));
        }
        // Rows are hidden first, so that a resistance of the boss shown before does not linger.
        for (auto& entry : resists) {
            if (entry.view) {
                entry.view->GetNode().SetActive(false);
            }
        }
        for (const BossResist& row : config->bossResistances) {
            for (auto& entry : resists) {
                // Takes the first row of that style; a resistance with no row in the layout is
                // passed over. The number is already a percentage: 25 reads 25.0%.
                if (entry.type == row.type && entry.view) {
                    entry.view->GetNode().SetActive(true);
                    if (entry.view->value) {
                        entry.view->value->SetText(base::Format("{0:F1}%", row.resistant));
                    }
                    break;
                }
            }
        }
        coin->SetUp(CurrencyID::Coin,
                    GameUtils::FormatNumberChinese(table->GetBossCoinReward(level)));
        if (levels->HasClearedMaxLevel()) {
            exp->Hide();
        } else {
            exp->SetUp(CurrencyID::BattleExp, levels->GetBossFinalExp(-1).ToString());
        }
    }
    CoverStage(RequesterKey(this), kDuckTransition);
    rootGroup->SetAlpha(1);
    UIPopPage::Show();
}

void BossDetailView::Close() {
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

void BossDetailView::OnClickConfirm() {
    // Closing first takes this page's cover off the stage before the challenge begins.
    Close();
    if (auto* battle = BattleManager::Instance()) {
        battle->StartBossChallenge();
    }
}

}  // namespace Tolvo
