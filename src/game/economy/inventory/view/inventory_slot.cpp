/*
 * Draws one grid cell from the item it is given and passes taps back to the inventory screen.
 * Setup stores item and state, Wanted turns them into a plain value, and Redraw compares that
 * value with the last one drawn before Draw touches the nodes. Selection bypasses the comparison:
 * it switches the highlight directly, clears the new flag on the shared item and marks the
 * inventory alert dirty.
 */
#include "game/economy/inventory/view/inventory_slot.h"

#include "engine/ui/label.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

void InventorySlot::Bind(engine::Binder& b) {
    b.Required(mIconNode, "iconImage");
    iconImage = mIconNode ? engine::Sprite::Of(*mIconNode) : engine::Sprite();
    b.Required(mFrameNode, "qualityFrame");
    qualityFrame = mFrameNode ? engine::Sprite::Of(*mFrameNode) : engine::Sprite();
    b.Required(selectionHighlight, "selectionHighlight");
    b.Optional(slotBase, "slotBase");
    b.Required(lockMask, "lockMask");
    b.Required(nameLabel, "nameLabel");
    b.Required(nameTxt, "nameTxt");
    b.Required(stateLabel, "stateLabel");
    b.Required(stateTxt, "stateTxt");
    b.Optional(newItemAlert, "newItemAlert");
    b.Required(mTouch, "slotTouch");
}

void InventorySlot::OnBound() {
    auto weak = WeakAs<InventorySlot>();
    // A scroll takes the pointer from the cell, so its end is no click.
    mClick = mTouch->AddCallback([weak] {
        // Until the first Setup there is no owner, and a tap does nothing.
        if (auto self = weak.lock(); self && self->_owner) {
            self->_owner->OnSlotClick(self.get());
        }
    });
}

bool InventorySlot::Setup(InventoryView* owner, int index, ItemPtr item, State state) {
    _owner = owner;
    Index = index;
    BindingItem = std::move(item);
    CurrentState = state;
    return Redraw();
}

// The equipped mark is kept as translated text, so after a change of language the next refill of a
// worn item sees a difference and redraws.
InventorySlot::Drawn InventorySlot::Wanted() const {
    Drawn wanted{.state = CurrentState};
    if (CurrentState != State::Filled || !BindingItem || !BindingItem->Prototype) {
        return wanted;
    }
    const ItemData& data = *BindingItem->Prototype;
    wanted.prototype = &data;
    wanted.quality = data.quality;
    wanted.icon = data.icon;
    wanted.name = data.GetName();
    if (BindingItem->IsEquiped) {
        wanted.equipped = LocalizationSystem::Localization::Get("inventory_on_equip");
    }
    return wanted;
}

bool InventorySlot::Redraw() {
    if (!Bound()) {
        return false;
    }
    // The badge follows the item's flag, which a selection clears without a refill.
    ShowNewBadge(CurrentState == State::Filled && BindingItem && BindingItem->Prototype &&
                 BindingItem->IsNew);
    Drawn wanted = Wanted();
    // mDrawn is unset until the first draw, so that one goes through whatever the value is. Later,
    // swapping in another unit with the same prototype and equipped state draws nothing and
    // returns false.
    if (mDrawn == wanted) {
        return false;
    }
    Draw(wanted);
    mDrawn = std::move(wanted);
    return true;
}

void InventorySlot::Draw(const Drawn& drawn) {
    // The prototype decides, not the state: a Filled cell without an item is drawn blank. Old
    // texts may stay in the labels, since their nodes are switched off.
    const bool filled = drawn.prototype != nullptr;
    if (filled) {
        if (const auto* tables = TableManager::Instance()) {
            qualityFrame.SetColor(tables->table_item.GetQualityColor(drawn.quality, true));
        }
        iconImage.SetSource(drawn.icon);
        nameTxt->SetText(drawn.name);
        if (!drawn.equipped.empty()) {
            stateTxt->SetText(drawn.equipped);
        }
    }
    mFrameNode->SetActive(filled);
    mIconNode->SetActive(filled);
    nameLabel->SetActive(filled);
    stateLabel->SetActive(filled && !drawn.equipped.empty());
    lockMask->SetActive(drawn.state == State::Locked);
}

void InventorySlot::ShowNewBadge(bool shown) {
    if (newItemAlert && newItemAlert->IsShown() != shown) {
        if (shown) {
            newItemAlert->Show();
        } else {
            newItemAlert->Hide();
        }
    }
}

void InventorySlot::OnSelect() {
    if (!Bound()) {
        return;
    }
    selectionHighlight->SetActive(true);
    if (!BindingItem) {
        return;
    }
    // The flag sits on the shared item, so the badge stays off when a refill moves the item to
    // another cell.
    BindingItem->IsNew = false;
    ShowNewBadge(false);
    if (auto* alerts = AlertManager::Instance()) {
        alerts->SetDirty(AlertDefine::Inventory_New);
    }
}

void InventorySlot::OnDeselect() {
    if (Bound() && selectionHighlight->ActiveSelf()) {
        selectionHighlight->SetActive(false);
    }
}

}  // namespace Tolvo
