/*
 * Fills a stat row in two steps: Setup stores the stat and writes its title and icon, and Refresh
 * writes the current value and can be repeated alone afterwards.
 */
#include "game/combat/view/stat_view.h"

#include "engine/ui/label.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/stat/stat_table.h"

namespace Tolvo {

void StatView::Bind(engine::Binder& b) {
    b.Optional(title, "title");
    b.Required(value, "value");
    engine::Node* iconNode = nullptr;
    b.Optional(iconNode, "icon");
    icon = iconNode ? engine::Sprite::Of(*iconNode) : engine::Sprite();
}

void StatView::Setup(StatID id) {
    auto* attributes = AttributeManager::Instance();
    if (!attributes) {
        return;
    }
    // Stored before the table look-up because Refresh reads it; a stat without a table row still
    // gets its value, under the old title and icon.
    mStatID = id;
    const StatTable* table = attributes->Table();
    if (const StatMetaData* meta = table ? table->GetStatMetaData(id) : nullptr) {
        if (title) {
            title->SetText(meta->GetDisplayName());
        }
        icon.SetSource(meta->icon);
    }
    Refresh();
}

void StatView::Refresh() {
    auto* attributes = AttributeManager::Instance();
    if (!attributes) {
        return;
    }
    Stat* stat = attributes->GetStat(mStatID);
    // An unknown stat leaves the last text standing.
    if (stat && value) {
        value->SetText(stat->GetFullNumberString(0));
    }
}

}  // namespace Tolvo
