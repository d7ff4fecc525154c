/*
 * Fills one talent card from an entry, the rarity row and the game's colours, or turns it face
 * down. Init and SetAsHiding each set the name, background, picture and frame, so a card can be
 * reused in either direction. The click callback is not set here and belongs to the card's user.
 */
#include "game/progression/talent/view/talent_entry_view.h"

#include "engine/ui/item_properties.h"
#include "engine/ui/label.h"
#include "game/core/game.h"
#include "game/progression/talent/talent_manager.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

void TalentEntryView::Bind(engine::Binder& b) {
    engine::Node* icon = nullptr;
    b.Required(icon, "rarityIcon");
    rarityIcon = icon ? engine::Sprite::Of(*icon) : engine::Sprite();
    b.Required(talentName, "talentName");
    engine::Node* bg = nullptr;
    b.Required(bg, "cardBg");
    cardBg = bg ? engine::Sprite::Of(*bg) : engine::Sprite();
    b.Required(btnClick, "btnClick");
    b.Required(selectedFrame, "selectedFrame");
    // A template without the property keeps the default from the member.
    mNameColor = engine::ColorProperty(GetNode(), "nameColor").value_or(mNameColor);
    mHiddenNameColor =
        engine::ColorProperty(GetNode(), "hiddenNameColor").value_or(mHiddenNameColor);
}

void TalentEntryView::Init(const TalentEntry* entry) {
    mBinding.reset();
    if (entry) {
        mBinding = *entry;
    }
    const auto* talents = TalentManager::Instance();
    const TalentTable* table = talents ? talents->Table() : nullptr;
    // A null entry has no rarity row, so the card ends up with a blank name, the default icon and
    // a white background.
    const TalentRarityMeta* meta = table && entry ? table->GetRarityMeta(entry->rarity) : nullptr;
    if (talentName) {
        talentName->SetPlainText(entry ? entry->GetName() : std::string());
        talentName->SetColor(mNameColor);
    }
    // The picture is chosen in order: the talent's own, its rarity's, then the table's default.
    // With none of these sources at hand the previous picture stays.
    if (entry && !entry->icon.empty()) {
        rarityIcon.SetSource(entry->icon);
    } else if (meta && !meta->icon.empty()) {
        rarityIcon.SetSource(meta->icon);
    } else if (table) {
        rarityIcon.SetSource(table->defaultRarityIcon);
    }
    const Game* game = Game::Instance();
    cardBg.SetColor(meta && game ? game->GetColor(meta->colorId) : base::Color{1, 1, 1, 1});
    SetSelected(false);
}

void TalentEntryView::SetSelected(bool selected) {
    if (selectedFrame) {
        selectedFrame->SetActive(selected);
    }
}

void TalentEntryView::SetAsHiding() {
    // A face-down card reports no talent through BindingData.
    mBinding.reset();
    if (talentName) {
        talentName->SetPlainText(LocalizationSystem::Localization::Get("talent_common"));
        talentName->SetColor(mHiddenNameColor);
    }
    cardBg.SetColor({1, 1, 1, kHiddenAlpha});
    const auto* talents = TalentManager::Instance();
    if (const TalentTable* table = talents ? talents->Table() : nullptr) {
        rarityIcon.SetSource(table->defaultRarityIcon);
    }
    if (btnClick) {
        // A hidden card must not react to clicks. Init does not restore the callback, so it has to
        // be set again once the card is turned up.
        btnClick->ClearCallback();
    }
    SetSelected(false);
}

}  // namespace Tolvo
