/*
 * Runs the shop's popups: item detail with buying and locking, the upgrade preview and its cells,
 * the VIP summary and the refresh tokens earned by an ad. The pages resolve their nodes in Bind,
 * connect their buttons in OnStart and take their texts from the tables and ShopManager when
 * shown. Confirm handlers leave the rules to ShopManager, turn its answer into a tip or sound and
 * close the page on success, so a refused action leaves it open. Managers are looked up and
 * null-checked at each use, not stored.
 */
#include "game/economy/shop/view/shop_popups.h"

#include <algorithm>

#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/shop_table.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/skill/skill_database.h"
#include "game/progression/skill/skill_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_resource_detail_panel.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

using LocalizationSystem::Localization;

namespace {

// Without a UI manager or overlay the message is dropped silently.
void Tip(const std::string& text) {
    auto* manager = UIManager::Instance();
    if (UIOverlay* overlay = manager ? manager->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

void TipKey(std::string_view key) {
    Tip(Localization::Get(key));
}

void TipKey(std::string_view key, std::string_view colorTag) {
    Tip(GameUtils::ColorByTag(Localization::Get(key), colorTag));
}

void PlaySfx(std::string_view name) {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip(name, 1.f, false);
    }
}

// Empty when the tables or the stat's metadata are missing, so callers can put it into a text
// without a check.
std::string DisplayNameOf(StatID id) {
    const auto* tables = TableManager::Instance();
    const StatMetaData* meta = tables ? tables->table_stat.GetStatMetaData(id) : nullptr;
    return meta ? meta->GetDisplayName() : std::string();
}

// Wraps the named node as a sprite. A node that was not found gives an empty sprite, which callers
// of the optional form must test with IsValid.
engine::Sprite SpriteOf(engine::Binder& b, std::string_view id, bool required) {
    engine::Node* node = nullptr;
    if (required) {
        b.Required(node, id);
    } else {
        b.Optional(node, id);
    }
    return node ? engine::Sprite::Of(*node) : engine::Sprite();
}

}  // namespace

// Item detail.

void ShopItemDetailView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(title, "title");
    b.Required(typeName, "typeName");
    b.Required(ownCount, "ownCount");
    mainIcon = SpriteOf(b, "mainIcon", true);
    iconBg = SpriteOf(b, "iconBg", true);
    b.Required(partsDescLabel, "partsDescLabel");
    b.Required(partsDesc, "partsDesc");
    b.Required(uniqueDescLabel, "uniqueDescLabel");
    b.Required(learnedLabel, "learnedLabel");
    b.Required(primaryDesc, "primaryDesc");
    b.Required(secondDesc, "secondDesc");
    b.Required(thirdDesc, "thirdDesc");
    b.Required(interactionRoot, "interactionRoot");
    b.Required(btnConfirm, "btnConfirm");
    b.Optional(btnLock, "btnLock");
    mLockIcon = SpriteOf(b, "lockIcon", false);
    b.Required(price, "price");
    // Localization keys for the parts of a merge recipe, matched to the recipe by position in
    // FormatPartsDesc.
    partLabels = TemplateValues::Strings(GetNode(), "partLabels");
}

void ShopItemDetailView::OnStart() {
    UIPopPage::OnStart();
    Listen(btnConfirm->onClick, &ShopItemDetailView::OnConfirm);
    if (btnLock) {
        Listen(btnLock->onClick, &ShopItemDetailView::OnClickLock);
    }
}

// Fills all fields before the page opens. A missing slot or item leaves the popup as it was, and
// interactable set to false hides the controls under interactionRoot while the details stay
// readable.
void ShopItemDetailView::Show(ShopSlotPtr slot, bool interactable) {
    if (!slot || !slot->Data || !Bound()) {
        return;
    }
    // The item lives in the catalogue and not in the slot, so this reference stays good after the
    // slot pointer is moved away.
    const ItemData& item = *slot->Data;
    _currentSlot = std::move(slot);
    title->SetText(item.GetName());
    // Reads _currentSlot, so it has to follow the assignment above.
    UpdateLockState();
    const auto* tables = TableManager::Instance();
    typeName->SetText(tables ? tables->table_item.GetItemSubTypeName(item.subType).value_or("")
                             : std::string());
    primaryDesc->SetText(item.GetDesc());
    const auto* shop = ShopManager::Instance();
    const double final =
        shop ? shop->GetItemFinalPrice(item.buyPrice).final_ : static_cast<double>(item.buyPrice);
    const auto* wallet = WalletManager::Instance();
    // Affects the colour only: a red price still leaves the button usable, and BuyItem decides
    // when it is pressed. A missing wallet counts as not affordable.
    const bool affordable = wallet && wallet->HasEnough(CurrencyID::Coin, base::BigDouble(final));
    const std::string priceText = base::FormatFixed(final, 0);
    price->SetText(affordable ? priceText : GameUtils::ColorByTag(priceText, "red"));
    mainIcon.SetSource(item.icon);
    if (tables) {
        iconBg.SetColor(tables->table_item.GetQualityColor(item.quality, false));
    }
    const auto* inventory = Inventory::Instance();
    ownCount->SetText(
        Localization::Get("common_own_count", inventory ? inventory->GetItemCount(item.ID) : 0));
    UpdateTypedFields(item);
    interactionRoot->SetActive(interactable);
    UIPopPage::Show();
}

// The icon shows the slot's present state, not what a press would do. It goes to the separate lock
// icon if the layout has one, else onto the button itself.
void ShopItemDetailView::UpdateLockState() {
    const auto* tables = TableManager::Instance();
    if (!btnLock || !_currentSlot || !tables) {
        return;
    }
    const std::string& sprite =
        _currentSlot->IsLocked ? tables->table_params.locking : tables->table_params.unlocking;
    if (mLockIcon.IsValid()) {
        mLockIcon.SetSource(sprite);
    } else {
        btnLock->SetIcon(sprite);
    }
}

// The same page shows every kind of item, so all kind-specific fields are switched off first and
// the matching branch turns on what it needs. Skipping the reset would leave lines of the
// previously shown item visible.
void ShopItemDetailView::UpdateTypedFields(const ItemData& data) {
    const auto* tables = TableManager::Instance();
    secondDesc->GetNode().SetActive(false);
    thirdDesc->GetNode().SetActive(false);
    if (tables) {
        // ShowRequirement may have left the pass or deny colour on this label.
        thirdDesc->SetColor(tables->table_params.common_color_text);
    }
    partsDescLabel->SetActive(false);
    uniqueDescLabel->SetActive(false);
    learnedLabel->SetActive(false);
    const auto showSecond = [this](const std::string& text) {
        secondDesc->GetNode().SetActive(true);
        secondDesc->SetText(text);
    };
    if (const auto* equipment = dynamic_cast<const EquipmentItem*>(&data)) {
        // Only the first power and the first requirement are shown, as there is one line for each.
        if (!equipment->powers.empty()) {
            const ItemStat& power = equipment->powers.front();
            showSecond(base::Format("{0} + {1:F0}", DisplayNameOf(power.id), power.baseValue));
        }
        if (!equipment->requirements.empty()) {
            ShowRequirementField(&equipment->requirements.front());
        }
    } else if (const auto* material = dynamic_cast<const MaterialItem*>(&data)) {
        showSecond(material->GetUsageDec());
        // Other materials need no more than their usage text; the rest of this branch is for parts
        // that merge into something.
        if (data.subType != ItemSubType::GoodsPart && data.subType != ItemSubType::BookPart) {
            return;
        }
        partsDescLabel->SetActive(true);
        partsDesc->SetText(FormatPartsDesc(data));
        const ItemData* merged = tables ? tables->table_item.GetMergeItem(data.ID) : nullptr;
        // A part is described by what it merges into, so this replaces the part's own text that
        // Show has already set.
        if (merged) {
            primaryDesc->SetText(merged->GetDesc());
        }
        if (data.subType == ItemSubType::GoodsPart) {
            showSecond(material->GetUsageDec());
            thirdDesc->GetNode().SetActive(true);
            thirdDesc->SetText(Localization::Get("item_merge_desc"));
        } else {
            // The merge hint moves up to the second line here, because the third may be taken by
            // the requirement of the book's skill.
            showSecond(Localization::Get("item_merge_desc"));
            // The cast of a null pointer gives null, so a part without a merge result simply shows
            // no skill.
            if (const auto* book = dynamic_cast<const BookItem*>(merged)) {
                // The flag keeps the skill's description from overwriting the merge hint just set.
                ShowSkillOfBook(*book, false);
            }
        }
    } else if (const auto* book = dynamic_cast<const BookItem*>(&data)) {
        ShowSkillOfBook(*book, true);
    } else if (const auto* unique = dynamic_cast<const UniqueItem*>(&data)) {
        uniqueDescLabel->SetActive(true);
        const StatMetaData* meta =
            tables ? tables->table_stat.GetStatMetaData(unique->stat.id) : nullptr;
        showSecond(meta ? base::Format("{0} + {1}", meta->GetDisplayName(),
                                       base::FormatFixed(unique->stat.baseValue, 0))
                        : Localization::Get("unique_item_common_desc"));
    }
}

// Adds the skill's requirement and the learned mark, plus the description when asked. An unknown
// skill id changes nothing, so the fields stay hidden as UpdateTypedFields left them.
void ShopItemDetailView::ShowSkillOfBook(const BookItem& book, bool withDescription) {
    const auto* tables = TableManager::Instance();
    const SkillData* skill = tables ? tables->table_skill.GetSkillByID(book.skillID) : nullptr;
    if (!skill) {
        return;
    }
    if (withDescription) {
        secondDesc->GetNode().SetActive(true);
        secondDesc->SetText(skill->GetDesc());
    }
    ShowRequirementField(skill->learnRequirement.get());
    const auto* skills = SkillManager::Instance();
    learnedLabel->SetActive(skills && skills->GetSkill(book.skillID) != nullptr);
}

// Two overloads exist because equipment stores its requirement as ItemStat and a skill as Stat;
// null means there is none, and the line stays hidden.
void ShopItemDetailView::ShowRequirementField(const ItemStat* req) {
    if (req) {
        ShowRequirement(req->id, req->baseValue);
    }
}

void ShopItemDetailView::ShowRequirementField(const Stat* req) {
    if (req) {
        ShowRequirement(req->id, req->BaseValue());
    }
}

// Writes the required value on the third line and colours it by whether the player's stat reaches
// it; an exact match passes. Without an attribute manager the requirement counts as not met.
void ShopItemDetailView::ShowRequirement(StatID id, const base::BigDouble& required) {
    if (id == StatID::None) {
        return;
    }
    const auto* tables = TableManager::Instance();
    const auto* attributes = AttributeManager::Instance();
    thirdDesc->GetNode().SetActive(true);
    thirdDesc->SetText(Localization::Get("common_value_require", DisplayNameOf(id), required));
    if (tables) {
        const bool pass = attributes && attributes->GetStatValue(id) >= required;
        thirdDesc->SetColor(pass ? tables->table_params.common_color_pass
                                 : tables->table_params.common_color_deny);
    }
}

// Joins the part labels, each coloured by whether at least one of that part is in the inventory.
// The shorter of labels and recipe sets the length: 4 labels with a recipe of 3 parts give 3
// entries.
std::string ShopItemDetailView::FormatPartsDesc(const ItemData& item) const {
    const auto* tables = TableManager::Instance();
    const auto parts = tables ? tables->table_item.GetMergeRecipe(item.ID) : std::nullopt;
    if (!parts || parts->empty()) {
        return {};
    }
    const auto* inventory = Inventory::Instance();
    std::string text;
    for (std::size_t i = 0; i < partLabels.size() && i < parts->size(); ++i) {
        const bool owned = inventory && inventory->GetItemCount((*parts)[i]) > 0;
        // The tables need no check here, since a recipe that is not empty can only have come from
        // them.
        text += GameUtils::Colorize(Localization::Get(partLabels[i]),
                                    owned ? tables->table_params.common_color_pass
                                          : tables->table_params.common_color_deny);
    }
    return text;
}

// Buys the slot the page was opened with. The page closes on success only, so after any refusal
// the player still sees the item.
void ShopItemDetailView::OnConfirm() {
    auto* shop = ShopManager::Instance();
    if (!shop) {
        return;
    }
    switch (shop->BuyItem(_currentSlot)) {
        case ShopTransactionResult::Success:
            PlaySfx("sfx_coin_click");
            Close();
            break;
        case ShopTransactionResult::NotEnoughMoney:
            TipKey("common_not_enough_coin");
            break;
        case ShopTransactionResult::InventoryFull:
            TipKey("inventory_full");
            break;
        case ShopTransactionResult::ItemLimitOwn:
            TipKey("shop_buy_err_item_limit_own");
            break;
        // Takes the remaining result, InvalidItem, and any code added later.
        default:
            TipKey("shop_buy_error_common");
            break;
    }
}

void ShopItemDetailView::OnClickLock() {
    auto* shop = ShopManager::Instance();
    if (!_currentSlot || !shop) {
        return;
    }
    // The slot is held here, so the rebuild that the toggle announces cannot take it away.
    const ShopSlotPtr slot = _currentSlot;
    switch (shop->ToggleLock(slot)) {
        case ShopLockRsp::SuccessLocked:
            TipKey("shop_lock_success_locked", "green");
            break;
        case ShopLockRsp::SuccessUnlocked:
            TipKey("shop_lock_success_unlocked", "red");
            break;
        case ShopLockRsp::InvalidSlot:
            TipKey("shop_lock_err_common");
            break;
        case ShopLockRsp::ErrMaxLocked:
            TipKey("shop_lock_err_max");
            break;
    }
    // Runs after every outcome and reads the slot itself, so a refused toggle keeps the matching
    // icon.
    UpdateLockState();
}

// Upgrade preview cell.

void ShopItemSimpleView::Bind(engine::Binder& b) {
    icon = SpriteOf(b, "icon", true);
    b.Required(nameTxt, "nameTxt");
    iconBg = SpriteOf(b, "iconBg", true);
    b.Required(btn, "btn");
}

void ShopItemSimpleView::OnBound() {
    Listen(btn->onClick, &ShopItemSimpleView::OnClick);
}

// The item is remembered before the checks, because OnClick needs only the pointer. It is not
// owned by the cell.
void ShopItemSimpleView::Init(const ItemData* data) {
    BindingItem = data;
    const auto* tables = TableManager::Instance();
    if (!data || !Bound() || !tables) {
        return;
    }
    icon.SetSource(data->icon);
    const base::Color color = tables->table_item.GetQualityColor(data->quality, true);
    nameTxt->SetText(GameUtils::Colorize(data->GetName(), color));
    iconBg.SetColor(color);
}

// Opens the shared resource detail panel; without an item, the game UI or the panel, the click
// does nothing.
void ShopItemSimpleView::OnClick() {
    auto* manager = UIManager::Instance();
    UIGame* game = manager ? manager->GameUI() : nullptr;
    if (BindingItem && game && game->resourceDetailPop) {
        game->resourceDetailPop->Show(BindingItem);
    }
}

// Upgrade.

void ShopUpgradePanel::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(itemRoot, "itemRoot");
    engine::Template cell;
    b.Required(cell, "cellTemplate");
    itemPool.SetTemplate(cell);
    itemPool.SetRoot(itemRoot);
    b.Required(cost, "cost");
    b.Optional(btnConfirm, "btnConfirm");
}

void ShopUpgradePanel::OnStart() {
    UIPopPage::OnStart();
    if (btnConfirm) {
        Listen(btnConfirm->onClick, &ShopUpgradePanel::OnConfirm);
    }
}

// Collects the cells now in use from the pool, skipping nodes that lack the component.
std::vector<ShopItemSimpleView*> ShopUpgradePanel::Cells() const {
    std::vector<ShopItemSimpleView*> cells;
    for (engine::Node* node : itemPool.GetActiveItems()) {
        if (auto* cell = node->GetComponent<ShopItemSimpleView>()) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Previews what the next level brings by reading the row of the current level, whose items stay
// locked up to and including it. At shop level 3 it therefore shows the items and the cost of row
// 3.
void ShopUpgradePanel::Show() {
    // Cells from the last opening go back first, otherwise a second opening would add to them.
    itemPool.ReleaseAll();
    const auto* shop = ShopManager::Instance();
    const ShopTable* table = shop ? shop->Table() : nullptr;
    const ShopLevelConfig* row = table ? table->GetLevelConfig(shop->CurrentShopLevel) : nullptr;
    const auto* tables = TableManager::Instance();
    // Without a row for the current level there is nothing to preview, so the panel closes instead
    // of opening empty.
    if (!row || !Bound()) {
        Close();
        return;
    }
    // Live before the cells are taken, so that each binds its template.
    GetNode().SetActive(true);
    cost->SetText(base::FormatFixed(row->upgradeCost, 0));
    for (const ShopUnlockItemEntry& entry : row->itemUnlockList) {
        // Hidden entries are left out of the preview only; they are locked by the row like the
        // others.
        if (entry.hidden || entry.id <= 0) {
            continue;
        }
        const ItemData* item = tables ? tables->table_item.GetItem(entry.id, false) : nullptr;
        if (!item) {
            continue;
        }
        if (engine::Node* node = itemPool.Get()) {
            // A pooled node may still sit at an earlier place among its siblings, so moving each
            // to the end keeps the cells in row order.
            node->SetAsLastSibling();
            // A reused node already has its component, and a new one gets it here. A cell whose
            // nodes are not bound stays unfilled.
            if (auto* cell = &node->GetOrAddComponent<ShopItemSimpleView>(); cell->Bound()) {
                cell->Init(item);
            }
        }
    }
    UIPopPage::Show();
}

void ShopUpgradePanel::OnConfirm() {
    auto* shop = ShopManager::Instance();
    if (!shop) {
        return;
    }
    switch (shop->UpgradeShop()) {
        case ShopUpgradeRsp::ErrMaxLevel:
            TipKey("shop_upgrade_error_max_level");
            break;
        case ShopUpgradeRsp::NotAffordable:
            TipKey("common_not_enough_coin");
            // When coins are short the shop may also ask for the add-coin panel, which opens after
            // the tip while this page stays open.
            if (shop->ShouldAskForAdUpgrade()) {
                auto* manager = UIManager::Instance();
                if (UIGame* game = manager ? manager->GameUI() : nullptr) {
                    game->ToggleAddCoinPanel(true);
                }
            }
            break;
        case ShopUpgradeRsp::Success:
            PlaySfx("sfx_warn");
            TipKey("shop_upgrade_success", "yellow");
            Close();
            break;
    }
}

// VIP detail.

void ShopVipDetailView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(level, "level");
    b.Required(progress, "progress");
    progressBar = SpriteOf(b, "progressBar", true);
    b.Required(discount, "discount");
    b.Required(refreshBonus, "refreshBonus");
    b.Required(pointSaveMax, "pointSaveMax");
}

void ShopVipDetailView::Show() {
    UIPopPage::Show();
    Refresh();
}

// Fills the page from the current VIP level. Without a table or bound nodes the old texts stay.
void ShopVipDetailView::Refresh() {
    const auto* shop = ShopManager::Instance();
    const ShopTable* table = shop ? shop->Table() : nullptr;
    if (!table || !Bound()) {
        return;
    }
    const int v = shop->CurrentVipLevel;
    const VipLevelConfig* row = shop->CurrentVipConfig();
    level->SetText(
        Localization::Get("shop_vip_level_count", GameUtils::ColorByTag(std::to_string(v), "red")));
    if (v < table->MaxVipLevel()) {
        auto [have, need] = shop->GetVipProgress();
        // Guards the division below against a row whose threshold is 0 or less.
        if (need <= base::BigDouble(0)) {
            need = base::BigDouble(1);
        }
        // The division is done in BigDouble and only the ratio is converted, so very large token
        // amounts do not overflow a float. Progress of 7 out of 20 fills 0.35 of the bar.
        progressBar.SetFillAmount(
            std::clamp(static_cast<float>((have / need).ToDouble()), 0.f, 1.f));
        progress->SetText(
            base::Format("{0} / {1}", base::FormatFixed(have, 0), base::FormatFixed(need, 0)));
    } else {
        // The top level has no next target, so the bar is simply full.
        progressBar.SetFillAmount(1);
        progress->SetText("MAX");
    }
    // The multiplier counts as a discount only strictly between 0 and 1; 0 stands for none set and
    // 1 would leave the price as it is.
    if (row && row->discount > 0 && row->discount < 1) {
        // Tenths of the price, as the price tags read them: 0.8 is "8.0".
        const float tenths = row->discount * 10.f;
        discount->SetText(Localization::Get(
            "shop_discount", GameUtils::ColorByTag(base::FormatFixed(tenths, 1), "green")));
    } else {
        discount->SetText(Localization::Get("shop_discount_original"));
    }
    refreshBonus->SetText(Localization::Get(
        "shop_extra_refresh_count",
        GameUtils::ColorByTag(std::to_string(row ? row->bonusRefresh : 0), "green")));
    // A missing row or a negative cap reads as 0.
    pointSaveMax->SetText(Localization::Get(
        "shop_juqi_max_count",
        GameUtils::ColorByTag(std::to_string(row ? std::max(0, row->pointSaveMax) : 0), "green")));
}

// Bonus refresh tokens.

void ShopAddRefreshConfirm::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(desc, "desc");
    b.Required(btnConfirm, "btnConfirm");
}

void ShopAddRefreshConfirm::OnStart() {
    UIPopPage::OnStart();
    Listen(btnConfirm->onClick, &ShopAddRefreshConfirm::OnConfirm);
}

void ShopAddRefreshConfirm::Show() {
    const auto* shop = ShopManager::Instance();
    // The amount is asked from the shop at each opening, so it follows changes in the bonus.
    if (shop && desc) {
        desc->SetText(Localization::Get(
            "shop_add_refresh_desc",
            GameUtils::ColorByTag(std::to_string(shop->GetRefreshCountBonus()), "green")));
    }
    UIPopPage::Show();
}

void ShopAddRefreshConfirm::OnConfirm() {
    // The ad can outlast this page, so the callback holds only a weak reference and does not keep
    // the page alive.
    auto weak = WeakAs<ShopAddRefreshConfirm>();
    PlatformSDK::PlayRewardAd(
        RewardSenario::ShopRefresh,
        [weak] {
            // The shop is looked up again when the reward arrives, because a pointer taken at the
            // click might be stale by then.
            auto* shop = ShopManager::Instance();
            // The tokens are granted before the page is looked for, so the player gets them even
            // if the page is gone. A missing shop or a refused grant ends in the failure tip.
            if (shop && shop->AddRefreshCountBonus()) {
                if (auto self = weak.lock()) {
                    self->Close();
                }
            } else {
                TipKey("common_reward_get_fail");
            }
        },
        {}, -1);
}

}  // namespace Tolvo
