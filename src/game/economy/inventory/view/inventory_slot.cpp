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
        if (auto self = weak.lock(); self && self->_owner) {
            self->_owner->OnSlotClick(self.get());
        }
    });
}

void InventorySlot::Setup(InventoryView* owner, int index, ItemPtr item, State state) {
    _owner = owner;
    Index = index;
    BindingItem = std::move(item);
    CurrentState = state;
    Redraw();
}

void InventorySlot::Redraw() {
    if (!Bound()) {
        return;
    }
    selectionHighlight->SetActive(false);
    stateLabel->SetActive(false);
    nameLabel->SetActive(false);
    mFrameNode->SetActive(false);
    mIconNode->SetActive(false);
    lockMask->SetActive(false);
    if (CurrentState == State::Filled) {
        if (!BindingItem || !BindingItem->Prototype) {
            return;
        }
        const ItemData& data = *BindingItem->Prototype;
        if (const auto* tables = TableManager::Instance()) {
            qualityFrame.SetColor(tables->table_item.GetQualityColor(data.quality, true));
        }
        mFrameNode->SetActive(true);
        mIconNode->SetActive(true);
        iconImage.SetSource(data.icon);
        if (BindingItem->IsEquiped) {
            stateLabel->SetActive(true);
            stateTxt->SetText(LocalizationSystem::Localization::Get("inventory_on_equip"));
        }
        nameLabel->SetActive(true);
        nameTxt->SetText(data.GetName());
    } else if (CurrentState == State::Locked) {
        lockMask->SetActive(true);
    }
    if (newItemAlert) {
        if (BindingItem && BindingItem->IsNew) {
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
    BindingItem->IsNew = false;
    if (newItemAlert) {
        newItemAlert->Hide();
    }
    if (auto* alerts = AlertManager::Instance()) {
        alerts->SetDirty(AlertDefine::Inventory_New);
    }
}

void InventorySlot::OnDeselect() {
    if (Bound()) {
        selectionHighlight->SetActive(false);
    }
}

}  // namespace Tolvo
