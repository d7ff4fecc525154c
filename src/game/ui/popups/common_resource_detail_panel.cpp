/*
 * Fills one pop-up with the detail of either an item or a currency. The widgets are reused from
 * call to call, so both Show overloads reset the parts that only some kinds use before those are
 * filled. The item path then goes through ShowTypedFields, which chooses the extra texts by the
 * item's dynamic type. The two optional buttons have handlers of their own: one closes the pop-up
 * and transfers to the merchant view, the other plays a reward advertisement and claims the daily
 * coin.
 */
#include "game/ui/popups/common_resource_detail_panel.h"

#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/online/activity/activity_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Localization;

// Gives an empty string when the tables or the stat's data are missing, so callers can format the
// result without a check.
std::string DisplayNameOf(StatID id) {
    const auto* tables = TableManager::Instance();
    const StatMetaData* meta = tables ? tables->table_stat.GetStatMetaData(id) : nullptr;
    return meta ? meta->GetDisplayName() : std::string();
}

// The message is dropped when there is no UI manager or overlay.
void ToastText(const std::string& key) {
    auto* ui = UIManager::Instance();
    if (UIOverlay* overlay = ui ? ui->Overlay() : nullptr) {
        overlay->ShowPopupTips(Localization::Get(key), -1);
    }
}

}  // namespace

void CommonResourceDetailPanel::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(title, "title");
    b.Required(typeName, "typeName");
    b.Required(ownCount, "ownCount");
    engine::Node* node = nullptr;
    b.Required(node, "mainIcon");
    mainIcon = node ? engine::Sprite::Of(*node) : engine::Sprite();
    b.Required(node, "iconBg");
    iconBg = node ? engine::Sprite::Of(*node) : engine::Sprite();
    b.Required(partsDescLabel, "partsDescLabel");
    b.Required(partsDesc, "partsDesc");
    b.Optional(uniqueDescLabel, "uniqueDescLabel");
    b.Optional(specialLabel, "specialLabel");
    b.Required(primaryDesc, "primaryDesc");
    b.Required(secondDesc, "secondDesc");
    b.Required(thirdDesc, "thirdDesc");
    b.Optional(btnDailyCoin, "btnDailyCoin");
    b.Optional(btnGotoMerchant, "btnGotoMerchant");
    // The part labels are designer values on the pop-up's root.
    partLabels = TemplateValues::Strings(GetNode(), "partLabels");
}

void CommonResourceDetailPanel::OnStart() {
    UIPopPage::OnStart();
    // The click handlers hold only a weak reference, so the buttons do not keep the panel alive
    // and a late click is ignored.
    auto weak = WeakAs<CommonResourceDetailPanel>();
    if (btnDailyCoin) {
        btnDailyCoin->ClearCallback();
        mDailyCoin = btnDailyCoin->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->OnClickDailyCoin();
            }
        });
    }
    if (btnGotoMerchant) {
        btnGotoMerchant->ClearCallback();
        mMerchant = btnGotoMerchant->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->OnClickGotoMerchant();
            }
        });
    }
}

void CommonResourceDetailPanel::HideOptionalButtons() {
    // Both buttons are optional in the template, so the list may hold null pointers.
    for (UIButton* button : {btnDailyCoin, btnGotoMerchant}) {
        if (button) {
            button->GetNode().SetActive(false);
        }
    }
}

// Clears what an earlier item left behind. The second and third descriptions and the parts label
// are required bindings and are used unchecked; the other two blocks may be absent.
void CommonResourceDetailPanel::HideTypedFields() {
    secondDesc->GetNode().SetActive(false);
    thirdDesc->GetNode().SetActive(false);
    partsDescLabel->SetActive(false);
    for (engine::Node* block : {uniqueDescLabel, specialLabel}) {
        if (block) {
            block->SetActive(false);
        }
    }
}

void CommonResourceDetailPanel::Show(const ItemData* data) {
    // A null item leaves the pop-up as it is, neither shown nor closed. The currency overload
    // differs: it closes when it finds no data.
    if (!data) {
        return;
    }
    HideOptionalButtons();
    currentItem = data;
    const auto* tables = TableManager::Instance();
    title->SetText(data->GetName());
    typeName->SetText(tables ? tables->table_item.GetItemSubTypeName(data->subType).value_or("")
                             : std::string());
    primaryDesc->SetText(data->GetDesc());
    mainIcon.SetSource(data->icon);
    iconBg.SetColor(data->QualityColor());
    const auto* inventory = Inventory::Instance();
    // The currency overload hides this label, so it has to be switched on again for an item.
    ownCount->GetNode().SetActive(true);
    ownCount->SetText(
        Localization::Get("common_own_count", inventory ? inventory->GetItemCount(data->ID) : 0));
    // Must follow the common texts, because for a part it may replace the primary description
    // written above.
    ShowTypedFields(*data);
    UIPopPage::Show();
}

// Each call overwrites the previous text. ShowTypedFields relies on this: it writes a general text
// first and a more specific one after it when there is one.
void CommonResourceDetailPanel::ShowSecond(const std::string& text) {
    secondDesc->GetNode().SetActive(true);
    secondDesc->SetText(text);
}

void CommonResourceDetailPanel::ShowTypedFields(const ItemData& item) {
    HideTypedFields();
    const auto* tables = TableManager::Instance();
    bool special = false;
    if (const auto* equipment = dynamic_cast<const EquipmentItem*>(&item)) {
        if (const ItemStat* main = equipment->GetMainStat()) {
            // A main stat named Attack with a base value of 12 reads "Attack + 12"; the value is
            // shown without decimals.
            ShowSecond(base::Format("{0} + {1:F0}", DisplayNameOf(main->id), main->baseValue));
        }
        // Only the first requirement is shown, since there is a single line for it.
        if (!equipment->requirements.empty()) {
            ShowRequirement(&equipment->requirements.front());
        }
        special = true;
    } else if (const auto* material = dynamic_cast<const MaterialItem*>(&item)) {
        ShowSecond(material->GetUsageDec());
        if (item.subType == ItemSubType::BookPart || item.subType == ItemSubType::GoodsPart) {
            partsDescLabel->SetActive(true);
            partsDesc->SetText(GetPartsText(item.ID));
            // A part is described by what it merges into: the merged item's description takes the
            // primary line, and the merge hint replaces the usage text set above. Without a merged
            // item both earlier texts stay.
            if (const ItemData* merged =
                    tables ? tables->table_item.GetMergeItem(item.ID) : nullptr) {
                primaryDesc->SetText(merged->GetDesc());
                ShowSecond(Localization::Get("item_merge_desc"));
            }
            // When the parts make a book, the requirement shown is that of the book's skill, so
            // the player sees it before merging. The cast gives null for other merged items and
            // for a missing one.
            if (const auto* book = dynamic_cast<const BookItem*>(
                    tables ? tables->table_item.GetMergeItem(item.ID) : nullptr)) {
                ShowSkillRequirement(book->skillID);
            }
        }
    } else if (const auto* unique = dynamic_cast<const UniqueItem*>(&item)) {
        if (uniqueDescLabel) {
            uniqueDescLabel->SetActive(true);
        }
        const StatMetaData* meta =
            tables ? tables->table_stat.GetStatMetaData(unique->stat.id) : nullptr;
        // A unique item whose stat has no table data gets a general description instead of a stat
        // line.
        ShowSecond(
            meta ? base::Format("{0} + {1:F0}", meta->GetDisplayName(), unique->stat.baseValue)
                 : Localization::Get("unique_item_common_desc"));
        special = true;
    }
    // Tested apart from the chain above, so a book that also matches one of those kinds ends up
    // with its skill's description, which replaces the second text set there.
    if (const auto* book = dynamic_cast<const BookItem*>(&item)) {
        if (const SkillData* skill =
                tables ? tables->table_skill.GetSkillByID(book->skillID) : nullptr) {
            ShowSecond(skill->GetDesc());
            ShowSkillRequirement(book->skillID);
        }
    }
    // Only the equipment and unique branches set the flag, and the label also needs a factor of
    // exactly 1.
    if (special && item.factor == 1 && specialLabel) {
        specialLabel->SetActive(true);
    }
}

void CommonResourceDetailPanel::ShowSkillRequirement(int skillID) {
    const auto* tables = TableManager::Instance();
    const SkillData* skill = tables ? tables->table_skill.GetSkillByID(skillID) : nullptr;
    // The conditional yields a temporary pointer; binding it to a const reference keeps it alive
    // to the end of this if statement. An unknown skill, or one without a requirement, leaves the
    // third line hidden.
    if (const StatPtr& requirement = skill ? skill->learnRequirement : nullptr) {
        // A local copy is enough, as ShowRequirement reads it only during the call.
        const ItemStat line{requirement->id, requirement->BaseValue()};
        ShowRequirement(&line);
    }
}

void CommonResourceDetailPanel::ShowRequirement(const ItemStat* requirement) {
    if (!requirement || requirement->id == StatID::None) {
        return;
    }
    const auto* tables = TableManager::Instance();
    const auto* attributes = AttributeManager::Instance();
    thirdDesc->GetNode().SetActive(true);
    thirdDesc->SetText(Localization::Get("common_value_require", DisplayNameOf(requirement->id),
                                         requirement->baseValue));
    if (tables) {
        // Meeting the value exactly passes: with 20 required, 20 gets the pass colour and 19 the
        // deny colour. Without an attribute manager the requirement counts as not met.
        const bool pass =
            attributes && attributes->GetStatValue(requirement->id) >= requirement->baseValue;
        thirdDesc->SetColor(pass ? tables->table_params.common_color_pass
                                 : tables->table_params.common_color_deny);
    }
}

std::string CommonResourceDetailPanel::GetPartsText(int itemID) const {
    const auto* tables = TableManager::Instance();
    const auto recipe = tables ? tables->table_item.GetMergeRecipe(itemID) : std::nullopt;
    if (!recipe || recipe->empty()) {
        return {};
    }
    const auto* inventory = Inventory::Instance();
    std::string text;
    // Labels and recipe parts are matched by position, and the shorter list ends the loop: four
    // parts with three labels give three texts. The tables can be used unchecked here, because a
    // recipe was found through them.
    for (std::size_t i = 0; i < recipe->size() && i < partLabels.size(); ++i) {
        const bool owned = inventory && inventory->GetItemCount((*recipe)[i]) > 0;
        text += GameUtils::Colorize(Localization::Get(partLabels[i]),
                                    owned ? tables->table_params.common_color_pass
                                          : tables->table_params.common_color_deny);
    }
    return text;
}

void CommonResourceDetailPanel::Show(CurrencyID currency, CommonOptionCMD cmd) {
    const auto* tables = TableManager::Instance();
    const CurrencyMetadata* config =
        tables ? tables->table_economy.GetCurrencyConfig(currency) : nullptr;
    // Closing keeps the detail of an earlier item or currency from staying on screen under the
    // wrong request.
    if (!config) {
        Close();
        return;
    }
    HideTypedFields();
    ownCount->GetNode().SetActive(false);
    // Keeps currentItem from still pointing at the item shown before.
    currentItem = nullptr;
    title->SetText(config->GetDisplayName());
    typeName->SetText(tables->table_economy.GetCurrencyTypeName(currency));
    mainIcon.SetSource(config->icon);
    iconBg.SetColor(config->color);
    primaryDesc->SetText(config->GetDesc());
    HideOptionalButtons();
    // The hiding above runs first, so a button requested by an earlier call does not linger when
    // this one does not ask for it.
    if (cmd == CommonOptionCMD::GotoMerchant && btnGotoMerchant) {
        btnGotoMerchant->GetNode().SetActive(true);
    }
    UIPopPage::Show();
}

void CommonResourceDetailPanel::OnClickGotoMerchant() {
    // Comes before the lookup, so the pop-up closes even when there is no Game to do the transfer.
    Close();
    if (auto* game = Game::Instance()) {
        game->TransferTo(JumpID::MerchantView);
    }
}

void CommonResourceDetailPanel::RefreshDailyCoinLabel() {
    auto* activities = ActivityManager::Instance();
    if (btnDailyCoin && activities) {
        btnDailyCoin->SetText(Localization::Get("offline_get_hour_reward",
                                                activities->GetDailyCoinRewardCount(),
                                                activities->GetMaxDailyCoinRewardCount()));
    }
}

void CommonResourceDetailPanel::OnClickDailyCoin() {
    auto* activities = ActivityManager::Instance();
    if (!activities) {
        return;
    }
    // Checked on each click, so at the limit no advertisement is started; the label is refreshed
    // and a tip gives the reason.
    if (!activities->CanClaimDailyCoinReward()) {
        RefreshDailyCoinLabel();
        ToastText("ad_common_daily_time_limit");
        return;
    }
    auto weak = WeakAs<CommonResourceDetailPanel>();
    PlatformSDK::PlayRewardAd(
        RewardSenario::DailyGetCoin,
        [weak] {
            // The manager is looked up again because the callback may run much later. The claim
            // does not depend on the panel: if the pop-up is gone by then, the coin is still
            // claimed and only the label refresh is skipped.
            auto* manager = ActivityManager::Instance();
            const bool granted = manager && manager->GetDailyCoinReward();
            if (auto self = weak.lock()) {
                // Runs after the claim, so the count on the button can take it in.
                self->RefreshDailyCoinLabel();
            }
            if (!granted) {
                ToastText("common_reward_get_fail");
            }
        },
        [] {}, -1);
}

}  // namespace Tolvo
