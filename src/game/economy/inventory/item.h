#pragma once
// One owned unit of an item. The inventory creates them and owns them by shared pointer: a removed
// item lives on wherever a screen or a notice still holds it.

#include <memory>

#include "game/economy/item/item_data.h"

namespace Tolvo {

class Item {
public:
    Item(const ItemData* data, int level, bool isEquiped)
        : Prototype(data), Level(level < 0 ? 0 : level), IsEquiped(isEquiped) {}

    const ItemData* Prototype = nullptr;  // a row of the catalogue
    // The forge level of equipment, the chosen option of a unique item, 0 otherwise.
    int Level = 0;
    bool IsEquiped = false;
    bool IsNew = false;  // cleared when the inventory screen selects it; not saved

    void SetEquip(bool equipped) { IsEquiped = equipped; }
    void SetLevel(int level) { Level = level < 0 ? 0 : level; }
};

using ItemPtr = std::shared_ptr<Item>;

}  // namespace Tolvo
