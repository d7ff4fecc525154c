/*
 * Shows one owned item in a detail panel and turns its buttons into inventory calls. Show stores
 * the item, then Refresh puts the shared widgets back to a neutral state and hands over to the
 * refresh of the item's category, which switches on what it needs. The use button is wired anew
 * for each item, to merging, learning, exchanging or equipping. The handlers pass the bound item
 * to the inventory and turn its answer into a toast or a sound. Bind must have found the widgets
 * before anything is shown.
 */
#include "game/economy/item/view/item_detail_view.h"

#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/item/view/item_sell_confirm_view.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/framework/ui_toggle.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/ranking_star.h"
#include "game/ui/popups/score_view_entry.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Localization;

// Bind looks for uniqueToggle0 up to uniqueToggle5 at most.
constexpr int kMaxOptionToggles = 6;
constexpr int kScoreRows = 3;

// Without a manager or an overlay the message is dropped, so the handlers can call this without
// checks of their own.
void Toast(const std::string& text) {
    auto* manager = UIManager::Instance();
    if (UIOverlay* overlay = manager ? manager->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

void Play(std::string_view clip) {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip(clip, 1.f, false);
    }
}

// Null while there is no table manager, so each caller needs a fallback for its colour, name or
// number.
const ItemDatabase* Items() {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_item : nullptr;
}

std::string DisplayNameOf(StatID id) {
    const auto* tables = TableManager::Instance();
    const StatMetaData* meta = tables ? tables->table_stat.GetStatMetaData(id) : nullptr;
    return meta ? meta->GetDisplayName() : std::string();
}

}  // namespace

void ItemDetailView::Bind(engine::Binder& b) {
    // A sprite is not bound directly: its node is looked up first and then wrapped. If the node is
    // missing, the field is reset to an empty sprite.
    const auto sprite = [&b](engine::Sprite& field, std::string_view id) {
        engine::Node* node = nullptr;
        b.Required(node, id);
        field = node ? engine::Sprite::Of(*node) : engine::Sprite();
    };
    b.Required(root, "root");
    b.Required(description, "description");
    sprite(iconBg, "iconBg");
    sprite(icon, "icon");
    b.Required(scoreRoot, "scoreRoot");
    sprite(scoreBg, "scoreBg");
    // Cleared first, so that binding again does not list the same rows twice.
    scoreViews.clear();
    for (int i = 0; i < kScoreRows; ++i) {
        ScoreViewEntry* row = nullptr;
        // A missing row is skipped and the search goes on, so the position in the list matches the
        // row's number only when all three were found. RefreshBook tests for that before it uses
        // the rows.
        b.Optional(row, "scoreView" + std::to_string(i));
        if (row) {
            scoreViews.push_back(row);
        }
    }
    b.Required(upgradeInfoRoot, "upgradeInfoRoot");
    b.Required(upgradeLevelLabel, "upgradeLevelLabel");
    engine::Node* stars = nullptr;
    b.Required(stars, "upgradeStarPool");
    engine::Template star;
    b.Required(star, "upgradeStarTemplate");
    // The pool needs both its template and its root before RefreshEquipment takes stars from it.
    upgradeStarPool.SetTemplate(star);
    upgradeStarPool.SetRoot(stars);
    b.Optional(itemName, "itemName");
    b.Required(primaryInfo, "primaryInfo");
    b.Required(secondaryInfo, "secondaryInfo");
    b.Required(extraFuncRoot, "extraFuncRoot");
    b.Required(funcUnavailableRoot, "funcUnavailableRoot");
    b.Required(funcRoot, "funcRoot");
    b.Required(uniqueFuncRoot, "uniqueFuncRoot");
    uniqueItemToggles.clear();
    for (int i = 0; i < kMaxOptionToggles; ++i) {
        UIToggle* toggle = nullptr;
        b.Optional(toggle, "uniqueToggle" + std::to_string(i));
        // The first gap ends the search, which keeps a toggle's place in the list equal to its
        // number and so to the option it stands for. With toggles 0, 1 and 3 in the layout, only 0
        // and 1 are used.
        if (!toggle) {
            break;
        }
        uniqueItemToggles.push_back(toggle);
    }
    b.Required(btnSpecialFunc, "btnSpecialFunc");
    b.Required(funcMainTxt, "funcMainTxt");
    b.Required(funcSubTxt, "funcSubTxt");
    b.Optional(typeLabel, "typeLabel");
    b.Required(typeName, "typeName");
    b.Required(btnSell, "btnSell");
    b.Required(btnDestroy, "btnDestroy");
    b.Required(btnUse, "btnUse");
    b.Required(tipsInfo, "tipsInfo");
    b.Optional(btnUseAlert, "btnUseAlert");
}

// Connects what stays the same for every item: sell, destroy and the option toggles. The use and
// forge buttons depend on the item and are connected during Refresh. The callbacks hold the panel
// weakly, so they neither keep it alive nor touch it once it is gone.
void ItemDetailView::OnBound() {
    auto weak = WeakAs<ItemDetailView>();
    mConnections.push_back(btnSell->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->OnClickSell();
        }
    }));
    mConnections.push_back(btnDestroy->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->OnClickDestroy();
        }
    }));
    for (std::size_t i = 0; i < uniqueItemToggles.size(); ++i) {
        const int index = static_cast<int>(i);
        uniqueItemToggles[i]->OnValueChanged = [weak, index](bool on) {
            // Only the toggle being switched on makes a choice; one reporting that it went off is
            // ignored, so a change of option is handled once.
            if (auto self = weak.lock(); self && on) {
                self->OnToggleOption(index);
            }
        };
    }
}

// The item must be stored before Refresh, which reads it from BindingItem. The root is used
// without a check, so the panel has to be bound by now.
void ItemDetailView::Show(ItemPtr data) {
    BindingItem = std::move(data);
    root->SetActive(true);
    Refresh();
}

void ItemDetailView::Hide() {
    // Only the root is switched off; BindingItem stays set while the panel is hidden.
    root->SetActive(false);
}

void ItemDetailView::ShowUseAlert(bool on) {
    // The alert mark is optional in the layout, so the refreshes can ask for it without knowing
    // whether it exists.
    if (!btnUseAlert) {
        return;
    }
    if (on) {
        btnUseAlert->Show();
    } else {
        btnUseAlert->Hide();
    }
}

// Gives the use button its label and its one action for the current item. The action is a member
// function, called through a weak pointer, so each category refresh only has to name the handler
// it wants.
void ItemDetailView::WireUse(const std::string& labelKey, void (ItemDetailView::*action)()) {
    btnUse->GetNode().SetActive(true);
    btnUse->SetText(Localization::Get(labelKey));
    auto weak = WeakAs<ItemDetailView>();
    // The old callback is the one running when a press refreshes the panel: replacing it is
    // safe, as the signal keeps the running slot alive.
    mUse = btnUse->AddCallback([weak, action] {
        if (auto self = weak.lock()) {
            ((*self).*action)();
        }
    });
}

// Puts every shared widget back before the category adds its own. A category refresh therefore
// only switches things on, and anything it leaves alone must already be neutral here; a new widget
// that only some kinds use has to be reset in this method too.
void ItemDetailView::Refresh() {
    if (!BindingItem || !BindingItem->Prototype || !Bound()) {
        return;
    }
    const ItemData& data = *BindingItem->Prototype;
    const auto* items = Items();
    description->SetText(data.GetDesc());
    iconBg.SetColor(items ? items->GetQualityColor(data.quality, false) : base::Color{1, 1, 1, 1});
    icon.SetSource(data.icon);
    if (typeLabel) {
        typeLabel->SetActive(true);
        typeName->SetText(GameUtils::GetVerticalText(
            items ? items->GetItemSubTypeName(data.subType).value_or("") : std::string()));
    }
    // Kept for the category refreshes, which switch the tip line on when they have something to
    // say.
    mTipsNode = &tipsInfo->GetNode();
    mTipsNode->SetActive(false);
    btnUse->GetNode().SetActive(false);
    // A kind that wires no use action must not inherit the one of the item shown before.
    mUse.Disconnect();
    btnUse->ClearCallback();
    mForge.Disconnect();
    // Until RefreshEquipment offers the forge again, RefreshForge does nothing, so a call to it
    // cannot alter the button for an item that has no forge.
    mForgeShown = false;
    btnSpecialFunc->ClearCallback();
    // RefreshForge may have disabled the button for the previous item.
    btnSpecialFunc->SetInteractable(true);
    for (engine::Node* node : {scoreRoot, extraFuncRoot, uniqueFuncRoot, upgradeInfoRoot}) {
        node->SetActive(false);
    }
    if (itemName) {
        itemName->GetNode().SetActive(false);
    }
    primaryInfo->GetNode().SetActive(false);
    secondaryInfo->GetNode().SetActive(false);
    upgradeLevelLabel->GetNode().SetActive(false);
    // Selling is offered by default; RefreshConsumable takes the button away again.
    btnSell->GetNode().SetActive(true);
    ShowUseAlert(false);
    if (const auto* tables = TableManager::Instance()) {
        // ShowRequirement tints this label for pass or fail. Without the reset, the next item's
        // plain text would keep that tint.
        secondaryInfo->SetColor(tables->table_params.common_color_text);
    }
    switch (data.Category()) {
        case ItemCategory::Material:
            RefreshMaterial();
            break;
        case ItemCategory::Equipment:
            RefreshEquipment();
            break;
        case ItemCategory::Unique:
            RefreshUnique();
            break;
        case ItemCategory::Consumable:
            RefreshConsumable();
            break;
        case ItemCategory::Book:
            RefreshBook();
            break;
        // Any other category keeps the common part alone: description, icon, type name and the
        // sell button.
        default:
            break;
    }
}

// The cast relies on the switch in Refresh, which comes here only when the definition reports
// itself as a material; the other category refreshes rest on the same rule.
void ItemDetailView::RefreshMaterial() {
    const auto& material = static_cast<const MaterialItem&>(*BindingItem->Prototype);
    primaryInfo->GetNode().SetActive(true);
    primaryInfo->SetText(material.GetName());
    secondaryInfo->GetNode().SetActive(true);
    secondaryInfo->SetText(material.GetUsageDec());
    // Materials other than the two part kinds end here, with a name and a usage text but no use
    // button.
    if (material.subType != ItemSubType::GoodsPart && material.subType != ItemSubType::BookPart) {
        return;
    }
    const auto* inventory = Inventory::Instance();
    const bool mergeable = inventory && inventory->CheckItemMerge(BindingItem);
    description->SetText(Localization::Get("item_merge_desc"));
    // Merging is wired even while parts are missing. A press is then answered by the toast in
    // Merge, and the tip below names what is lacking.
    WireUse("item_merge", &ItemDetailView::Merge);
    mTipsNode->SetActive(true);
    if (mergeable) {
        const auto* tables = TableManager::Instance();
        tipsInfo->SetText(GameUtils::Colorize(
            Localization::Get("item_can_merge"),
            tables ? tables->table_params.common_color_pass : base::Color{1, 1, 1, 1}));
        ShowUseAlert(true);
    } else {
        tipsInfo->SetText(
            base::Format("{0} {1}", Localization::Get("item_can_not_merge"),
                         MissingPartsText(inventory ? inventory->GetMissingParts(material.ID)
                                                    : std::vector<int>{})));
    }
    if (material.subType == ItemSubType::BookPart) {
        const auto* tables = TableManager::Instance();
        // The part's id without its last digit is the book's id, so part 1231 leads to item 123.
        // The cast gives null when that item is not a book, and a non-null book implies that the
        // tables exist, which the skill lookup below relies on.
        const auto* book =
            tables ? dynamic_cast<const BookItem*>(tables->table_item.GetMergeItem(material.ID))
                   : nullptr;
        if (const SkillData* skill =
                book ? tables->table_skill.GetSkillByID(book->skillID) : nullptr) {
            ShowSkillRequirement(*skill);
        }
    }
}

void ItemDetailView::ShowSkillRequirement(const SkillData& skill) {
    if (const StatPtr& requirement = skill.learnRequirement) {
        // The skill's requirement is rewritten in the form equipment uses, so both share one
        // display. The local only has to last for the call, as ShowRequirement keeps no pointer to
        // it.
        const ItemStat line{requirement->id, requirement->BaseValue()};
        ShowRequirement(&line);
    }
}

void ItemDetailView::RefreshBook() {
    const auto& book = static_cast<const BookItem&>(*BindingItem->Prototype);
    const auto* tables = TableManager::Instance();
    // An unknown skill gives null. The panel then still shows the book's name and the learn
    // button, with an empty description and neither scores nor requirement.
    const SkillData* skill = tables ? tables->table_skill.GetSkillByID(book.skillID) : nullptr;
    description->SetText(skill ? skill->GetDesc() : std::string());
    primaryInfo->GetNode().SetActive(true);
    primaryInfo->SetText(BookQuotes(book.GetName()));
    // The rows are addressed by index, so the block is shown only when all three were bound. A
    // non-null skill also means that the tables are there.
    if (skill && scoreViews.size() == 3) {
        scoreRoot->SetActive(true);
        base::Color color = tables->table_item.GetQualityColor(book.quality, false);
        // The colour is a local copy, so the lower alpha affects this backdrop alone and not the
        // quality colour used elsewhere.
        color.a = 0.6f;
        scoreBg.SetColor(color);
        scoreViews[0]->SetUp(skill->ranking.basic);
        scoreViews[1]->SetUp(skill->ranking.start);
        scoreViews[2]->SetUp(skill->ranking.growth);
    }
    if (skill) {
        ShowSkillRequirement(*skill);
    }
    WireUse("skill_learn", &ItemDetailView::Learn);
    const auto* skills = SkillManager::Instance();
    // With no skill manager the answer is SkillNotExist, which brings up neither the tip nor the
    // alert mark.
    const SkillLearnRsp ready =
        skills ? skills->IsSkillReadyToLearn(skill, true) : SkillLearnRsp::SkillNotExist;
    if (ready == SkillLearnRsp::AlreadyLearned) {
        mTipsNode->SetActive(true);
        tipsInfo->SetText(Localization::Get("skill_learn_err_already_know"));
    } else if (ready == SkillLearnRsp::None) {
        // None means that nothing stands in the way, so the mark invites a press. An unmet stat
        // needs no tip here, as the tinted requirement line already shows it.
        ShowUseAlert(true);
    }
}

// None is the success answer and raises no toast; the new-skill alert is marked for an update
// instead. The refusals are each told to the player, with a common text for those that have none
// of their own.
void ItemDetailView::Learn() {
    auto* inventory = Inventory::Instance();
    if (!inventory) {
        return;
    }
    switch (inventory->LearnBook(BindingItem)) {
        case SkillLearnRsp::None:
            if (auto* alerts = AlertManager::Instance()) {
                alerts->SetDirty(AlertDefine::Skill_New);
            }
            break;
        case SkillLearnRsp::AlreadyLearned:
            Toast(Localization::Get("skill_learn_err_already_know"));
            break;
        case SkillLearnRsp::RequirementFail:
            Toast(Localization::Get("item_learn_requirement_fail"));
            break;
        default:
            Toast(Localization::Get("item_learn_err_common"));
            break;
    }
}

std::string ItemDetailView::MissingPartsText(const std::vector<int>& missing) {
    std::string text;
    for (int id : missing) {
        // The last digit of a part's id is its piece number: missing ids 1231 and 1233 give the
        // texts of pieces 1 and 3, separated by a space.
        switch (id % 10) {
            case 1:
                text += Localization::Get("item_piece_1");
                break;
            case 2:
                text += Localization::Get("item_piece_2");
                break;
            case 3:
                text += Localization::Get("item_piece_3");
                break;
            default:
                break;
        }
        if (!text.empty()) {
            text += " ";
        }
    }
    // Trimmed before colouring, because afterwards the closing tag would stand behind the trailing
    // space.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return GameUtils::ColorByTag(text, "red");
}

void ItemDetailView::ShowItemName() {
    if (itemName) {
        itemName->GetNode().SetActive(true);
        itemName->SetText(BindingItem->Prototype->GetName());
    }
}

void ItemDetailView::RefreshEquipment() {
    const auto& equipment = static_cast<const EquipmentItem&>(*BindingItem->Prototype);
    const auto* items = Items();
    const int level = BindingItem->Level;
    ShowItemName();
    if (const ItemStat* main = equipment.GetMainStat()) {
        primaryInfo->GetNode().SetActive(true);
        // The shown value already includes the star bonus. With a base of 100, 5 stars a tier and
        // 10 per star, level 7 adds 90 and reads 190.
        primaryInfo->SetText(
            base::Format("{0} + {1:F0}", DisplayNameOf(main->id), equipment.GetMainValue(level)));
    }
    // An unforged item shows neither a level nor stars. With 5 stars a tier, level 7 reads +7 with
    // two stars of tier 2, and the tier cast to a quality gives them the Green colour.
    if (level > 0 && items) {
        upgradeInfoRoot->SetActive(true);
        upgradeLevelLabel->GetNode().SetActive(true);
        upgradeLevelLabel->SetText(base::Format("+{0}", level));
        // The previous item's stars go back to the pool first; otherwise each refresh would add to
        // the row.
        upgradeStarPool.ReleaseAll();
        const int tiers = items->GetUpgradeTiers(level);
        const int stars = items->GetUpgradeStars(level);
        const base::Color color = items->GetQualityColor(static_cast<ItemQuality>(tiers), false);
        for (int i = 0; i < stars; ++i) {
            engine::Node* star = upgradeStarPool.Get();
            if (!star) {
                break;
            }
            star->SetActive(true);
            star->GetOrAddComponent<RankingStar>().SetColor(color);
        }
    }
    if (!equipment.requirements.empty()) {
        // The line holds a single requirement, so the first one is shown.
        ShowRequirement(&equipment.requirements.front());
    }
    extraFuncRoot->SetActive(true);
    // The forge is offered below the level cap, which is quality times stars per tier: a White
    // item with 5 stars a tier stops at level 5. At the cap, or without tables, the unavailable
    // text takes its place.
    if (items && level < items->GetItemMaxLevel(equipment)) {
        funcRoot->SetActive(true);
        funcUnavailableRoot->SetActive(false);
        const ItemQualityMetadata* quality = items->GetQualityMetadata(equipment.quality);
        // The price depends on the item's quality and not on its level. A quality without a row
        // shows 0.
        funcMainTxt->SetText(
            base::FormatFixed(quality ? quality->upgradeCost : base::BigDouble(0), 0));
        // The chance is a fraction, so 0.45 is shown as 45.0%.
        funcSubTxt->SetText(base::Format(
            "{0}:{1}%", Localization::Get("common_success_rate"),
            base::FormatFixed(items->CalculateItemUpgradeProbability(level) * 100.0, 1)));
        btnSpecialFunc->SetText(Localization::Get("item_upgrade"));
        auto weak = WeakAs<ItemDetailView>();
        mForge = btnSpecialFunc->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->OnClickForge();
            }
        });
        // Must be set before the call below, as RefreshForge returns at once while the forge is
        // not marked as shown.
        mForgeShown = true;
        RefreshForge();
    } else {
        funcRoot->SetActive(false);
        funcUnavailableRoot->SetActive(true);
    }
    // Both labels lead to the same handler: Equip makes one inventory call whether the item is
    // worn or not.
    WireUse(BindingItem->IsEquiped ? "unequip_verb" : "equip_verb", &ItemDetailView::Equip);
}

void ItemDetailView::ShowRequirement(const ItemStat* requirement) {
    // A requirement without a stat, or with a value of 0 or less, asks for nothing and leaves the
    // line hidden.
    if (!requirement || requirement->id == StatID::None ||
        requirement->baseValue <= base::BigDouble(0)) {
        return;
    }
    const auto* tables = TableManager::Instance();
    const auto* attributes = AttributeManager::Instance();
    // Reaching the value exactly is enough. Without an attribute manager the requirement counts as
    // not met.
    const bool pass =
        attributes && attributes->GetStatValue(requirement->id) >= requirement->baseValue;
    std::string text = Localization::Get("common_value_require", DisplayNameOf(requirement->id),
                                         requirement->baseValue);
    secondaryInfo->GetNode().SetActive(true);
    secondaryInfo->SetText(text);
    if (tables) {
        secondaryInfo->SetColor(pass ? tables->table_params.common_color_pass
                                     : tables->table_params.common_color_deny);
    }
}

void ItemDetailView::RefreshUnique() {
    const auto& unique = static_cast<const UniqueItem&>(*BindingItem->Prototype);
    const ItemStat* bonus = &unique.stat;
    ShowItemName();
    if (unique.HasOptionalFunction()) {
        uniqueFuncRoot->SetActive(true);
        for (std::size_t i = 0; i < uniqueItemToggles.size(); ++i) {
            UIToggle* toggle = uniqueItemToggles[i];
            // Toggles beyond the item's options are hidden: with six toggles and four options, the
            // last two disappear.
            const bool present = i < unique.optionalStats.size();
            toggle->GetNode().SetActive(present);
            if (!present) {
                continue;
            }
            if (auto title = toggle->title.lock()) {
                title->SetText(DisplayNameOf(unique.optionalStats[i].id));
            }
            // Level holds the index of the chosen option. Should switching a toggle here report a
            // change, it ends in OnToggleOption, which finds the index equal to Level and returns,
            // so a redraw cannot start another one.
            if (static_cast<int>(i) == BindingItem->Level) {
                toggle->TurnOn();
            } else {
                toggle->TurnOff();
            }
        }
        const int level = BindingItem->Level;
        // A level that matches no option yields no bonus, and the return below then leaves both
        // text lines hidden as Refresh set them.
        bonus = level >= 0 && level < static_cast<int>(unique.optionalStats.size())
                    ? &unique.optionalStats[static_cast<std::size_t>(level)]
                    : nullptr;
    }
    if (!bonus || bonus->id == StatID::None) {
        return;
    }
    const auto* tables = TableManager::Instance();
    const StatMetaData* meta = tables ? tables->table_stat.GetStatMetaData(bonus->id) : nullptr;
    primaryInfo->GetNode().SetActive(true);
    primaryInfo->SetText(
        meta ? base::Format("{0} + {1:F0}", meta->GetDisplayName(), bonus->baseValue)
             : Localization::Get("unique_item_common_desc"));
    secondaryInfo->GetNode().SetActive(true);
    secondaryInfo->SetText(Localization::Get("unique_item_common_desc"));
}

void ItemDetailView::RefreshConsumable() {
    const auto& consumable = static_cast<const ConsumableItem&>(*BindingItem->Prototype);
    primaryInfo->GetNode().SetActive(true);
    primaryInfo->SetText(BookQuotes(consumable.GetName()));
    secondaryInfo->GetNode().SetActive(true);
    // Each of the two exchange kinds has its own sentence, into which the granted amount is put;
    // any other sub-type gets an empty line.
    const char* key = consumable.subType == ItemSubType::VipToken ? "code_itemdetailview_001"
                      : consumable.subType == ItemSubType::Goods  ? "code_itemdetailview_000"
                                                                  : nullptr;
    secondaryInfo->SetText(key ? Localization::Get(key, base::FormatFixed(consumable.value, 0))
                               : std::string());
    // Consumables are exchanged and not sold, so the default sell button goes.
    btnSell->GetNode().SetActive(false);
    WireUse("item_exchange", &ItemDetailView::Exchange);
    // Shown without asking the inventory first, unlike the marks for merging and learning.
    ShowUseAlert(true);
}

// Removes the title marks already in a name and then adds one pair, so a name stored with or
// without them looks the same: both 《A》 and A give 《A》.
std::string ItemDetailView::BookQuotes(const std::string& name) {
    std::string bare;
    for (std::size_t i = 0; i < name.size();) {
        // Each mark takes three bytes in UTF-8. The compare is cut at the end of the string, so a
        // shorter tail simply does not match, and other characters are copied byte by byte
        // unchanged.
        if (name.compare(i, 3, "《") == 0 || name.compare(i, 3, "》") == 0) {
            i += 3;
        } else {
            bare += name[i++];
        }
    }
    return base::Format("《{0}》", bare);
}

void ItemDetailView::OnToggleOption(int index) {
    // Choosing the current option again does nothing. This also ends the echo of a toggle that
    // RefreshUnique switched on itself.
    if (!BindingItem || BindingItem->Level == index) {
        return;
    }
    Play("sfx_btn_common");
    auto* inventory = Inventory::Instance();
    if (inventory && inventory->SetUniqueItemLevel(BindingItem, index)) {
        // The bonus line is taken from the chosen option, so it has to be redrawn after the level
        // changes.
        Refresh();
    }
}

// Updates only whether the forge button can be pressed, without redrawing the panel, so it suits
// changes that leave the item as it is. Any answer but Success disables the button.
void ItemDetailView::RefreshForge() {
    if (!mForgeShown || !Bound()) {
        return;
    }
    const auto* inventory = Inventory::Instance();
    btnSpecialFunc->SetInteractable(inventory && inventory->CheckUpgradeItem(BindingItem) ==
                                                     ItemUpgradeRsp::Success);
}

// The button's state comes from an earlier check, so the attempt can still be refused and each
// refusal needs its answer here.
void ItemDetailView::OnClickForge() {
    auto* inventory = Inventory::Instance();
    if (!inventory || !BindingItem) {
        return;
    }
    switch (inventory->UpgradeItem(BindingItem)) {
        case ItemUpgradeRsp::Success:
            Play("sfx_craft");
            Toast(GameUtils::ColorByTag(Localization::Get("item_upgrade_success"), "lime"));
            break;
        case ItemUpgradeRsp::NotAffordable:
            Toast(Localization::Get("common_not_enough_coin"));
            break;
        case ItemUpgradeRsp::AlreadyMaxLevel:
            Toast(Localization::Get("item_upgrade_error_max_level"));
            break;
        // A failed attempt is told by its sound alone, while a protected failure below has a toast
        // as well.
        case ItemUpgradeRsp::UpgradeFail:
            Play("sfx_craft_fail");
            break;
        case ItemUpgradeRsp::NoCraftTool:
            Toast(Localization::Get("item_upgrade_error_no_craft_tool"));
            break;
        case ItemUpgradeRsp::UpgradeFailButProtect:
            Toast(GameUtils::ColorByTag(Localization::Get("item_upgrade_fail_protect"), "yellow"));
            Play("sfx_craft_protect");
            break;
        default:
            Toast(Localization::Get("item_upgrade_error_common"));
            break;
    }
}

void ItemDetailView::Equip() {
    auto* inventory = Inventory::Instance();
    if (!inventory || !BindingItem) {
        return;
    }
    // None is the success answer and is passed over in silence, as is an invalid item; the other
    // refusals raise a toast.
    switch (inventory->EquipItem(BindingItem)) {
        case ItemEquipRsp::None:
        case ItemEquipRsp::InvalidItem:
            break;
        case ItemEquipRsp::RequirementFail:
            Toast(Localization::Get("item_equip_requirement_fail"));
            break;
        default:
            Toast(Localization::Get("item_equip_err_common"));
            break;
    }
}

void ItemDetailView::Merge() {
    auto* inventory = Inventory::Instance();
    const auto* items = Items();
    if (!inventory || !BindingItem || !BindingItem->Prototype) {
        return;
    }
    // Looked up before the merge, while the bound item still names the part. The result is a
    // catalogue row and not an owned copy, so it can be named afterwards whatever became of the
    // parts.
    const ItemData* target = items ? items->GetMergeItem(BindingItem->Prototype->ID) : nullptr;
    switch (inventory->MergeItem(BindingItem)) {
        case ItemMergeRsp::None:
            Toast(base::Format("{0}：{1}！", Localization::Get("item_merge_success"),
                               target
                                   ? GameUtils::Colorize(target->GetName(), target->QualityColor())
                                   : std::string()));
            break;
        case ItemMergeRsp::NotEnoughMaterial:
            Toast(Localization::Get("item_merge_error_not_enough"));
            break;
        case ItemMergeRsp::NotMergeableItem:
            Toast(Localization::Get("item_merge_error_no_merge"));
            break;
        default:
            Toast(Localization::Get("item_merge_error_common"));
            break;
    }
}

void ItemDetailView::Exchange() {
    auto* inventory = Inventory::Instance();
    // Only a refusal is reported here; a successful exchange raises no toast from this panel.
    if (inventory && BindingItem && inventory->ExchangeItem(BindingItem) != ItemExchangeRsp::None) {
        Toast(Localization::Get("item_exchange_err_common"));
    }
}

void ItemDetailView::OnClickSell() {
    if (!BindingItem || !BindingItem->Prototype) {
        return;
    }
    // Selling opens with the shop.
    if (const auto* guide = GuideManager::Instance(); guide && !guide->IsShopUnlocked()) {
        Toast(Localization::Get("guide_shop_locked"));
        return;
    }
    const ItemData& data = *BindingItem->Prototype;
    const bool equipment = data.Category() == ItemCategory::Equipment;
    // The factor bars equipment only: a unique item with factor 1 is refused just when its
    // sub-type is SpecialUnique.
    if (data.subType == ItemSubType::SpecialUnique || (equipment && data.factor >= 1)) {
        Toast(base::Format("<color=red>{0}</color>", Localization::Get("item_sell_deny")));
        return;
    }
    auto* manager = UIManager::Instance();
    if (UIGame* game = manager ? manager->GameUI() : nullptr; game && game->itemSellPop) {
        // Nothing is sold at this point; the item is handed to the sell popup.
        game->itemSellPop->Show(BindingItem);
    }
}

void ItemDetailView::OnClickDestroy() {
    if (!BindingItem || !BindingItem->Prototype) {
        return;
    }
    auto* manager = UIManager::Instance();
    UIOverlay* overlay = manager ? manager->Overlay() : nullptr;
    // Without an overlay the question cannot be asked, so nothing is destroyed.
    if (!overlay) {
        return;
    }
    // The box names one item: that very instance is destroyed, whatever the panel shows by the
    // time the player answers.
    const ItemPtr item = BindingItem;
    // The name is copied now, so the toast can still use it after the item is destroyed.
    const std::string name = item->Prototype->GetName();
    overlay->ShowDestructiveBox(Localization::Get("item_destroy"),
                                Localization::Get("code_itemdetailview_007", name),
                                [item, name](bool confirmed) {
                                    // The inventory is fetched again when the answer comes, as it
                                    // may arrive much later. The callback captures the item and
                                    // its name but not the panel, so it works even if the panel is
                                    // gone, and the toast appears only if the item was really
                                    // destroyed.
                                    auto* inventory = Inventory::Instance();
                                    if (confirmed && inventory && inventory->DestroyItem(item)) {
                                        Toast(Localization::Get("item_name_destroyed", name));
                                    }
                                });
}

}  // namespace Tolvo
