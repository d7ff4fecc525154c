/*
 * Fills a rating row: binding gives a pool the star template and the node that holds the stars,
 * and each set-up returns the used stars and takes out one lit star per point.
 */
#include "game/ui/popups/score_view_entry.h"

#include "engine/ui/label.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/ranking_star.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

constexpr base::Color kLit{1, 1, 1, 1};

}  // namespace

void RankingStar::Bind(engine::Binder& b) {
    engine::Node* node = nullptr;
    b.Required(node, "icon");
    icon = node ? engine::Sprite::Of(*node) : engine::Sprite();
    b.Optional(btn, "btn");
}

void ScoreViewEntry::Bind(engine::Binder& b) {
    b.Required(label, "label");
    engine::Node* stars = nullptr;
    b.Required(stars, "pool");
    engine::Template star;
    b.Required(star, "starTemplate");
    pool.SetTemplate(star);
    pool.SetRoot(stars);
    // The row's label key is a designer value on the row itself.
    displayName = TemplateValues::String(GetNode(), "displayName");
}

void ScoreViewEntry::SetUp(int score) {
    // The old stars go back first, so the count starts anew: a score of 3 followed by 2 takes out
    // two stars, not two more.
    pool.ReleaseAll();
    label->SetText(LocalizationSystem::Localization::Get(displayName));
    // A score of zero or less takes out no star.
    for (int i = 0; i < score; ++i) {
        engine::Node* node = pool.Get();
        if (!node) {
            break;
        }
        node->GetOrAddComponent<RankingStar>().SetColor(kLit);
        node->SetActive(true);
    }
}

}  // namespace Tolvo
