/*
 * Reaches the table and save singletons behind null checks: without a save manager the save calls
 * do nothing, and without a table manager the catalogue is null.
 */
#include "game/economy/shop/shop_support.h"

#include <algorithm>
#include <cmath>

#include "game/core/tables/table_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo::ShopSupport {

const ItemDatabase* Catalogue() {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_item : nullptr;
}

int Truncated(const base::BigDouble& value) {
    const double d = std::trunc(value.ToDouble());
    // The clamp comes before the cast because casting an out-of-range double to int is undefined;
    // 1e12 becomes 2147483647.
    return static_cast<int>(std::clamp(d, -2147483648.0, 2147483647.0));
}

void ForceWrite() {
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
}

void MarkSaveDirty() {
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
    }
}

void UnlockAchievement(AchievementID id) {
    if (auto* save = SaveManager::Instance()) {
        save->MarkAchievementUnlocked(id);
    }
}

}  // namespace Tolvo::ShopSupport
