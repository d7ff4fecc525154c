// The shop's wishlist of items the player waits for, and the search over every item the shop can
// offer at any of its levels.

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "base/utf8_text.h"
#include "game/combat/level/level_manager.h"
#include "game/core/game.h"
#include "game/economy/item/item_database.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/shop_rate_utility.h"
#include "game/economy/shop/shop_support.h"
#include "game/economy/shop/shop_table.h"

namespace Tolvo {

namespace {

// Blanks at both ends, the ideographic space included.
std::string Trimmed(const std::string& text) {
    // Each entry is a whole UTF-8 sequence; the last two take two and three bytes, so the ends are
    // compared as strings and not as single characters.
    static const std::vector<std::string> kBlanks = {" ",  "\t", "\n",       "\r",
                                                     "\v", "\f", "\xC2\xA0", "\xE3\x80\x80"};
    std::string_view view = text;
    bool changed = true;
    // One pass tries the blanks in a fixed order, so mixed ones need another. For a newline
    // followed by a space, the first pass removes the newline and the second the space.
    while (changed && !view.empty()) {
        changed = false;
        for (const auto& blank : kBlanks) {
            if (view.starts_with(blank)) {
                view.remove_prefix(blank.size());
                changed = true;
            }
            if (view.ends_with(blank)) {
                view.remove_suffix(blank.size());
                changed = true;
            }
        }
    }
    return std::string(view);
}

}  // namespace

using ShopSupport::Catalogue;
using ShopSupport::ForceWrite;
using ShopSupport::MarkSaveDirty;

bool ShopManager::IsWishlistEntranceEnabled() const {
    const auto* levels = LevelManager::Instance();
    const auto* table = Table();
    return levels && table && levels->NGCount() >= table->enableWishlishFromNG;
}

// A missing list counts as empty, and ids of 0 or less never match.
bool ShopManager::IsItemInWishlist(int itemID) const {
    const auto* shop = Save();
    if (itemID <= 0 || !shop || !shop->wishlist) {
        return false;
    }
    return std::find(shop->wishlist->begin(), shop->wishlist->end(), itemID) !=
           shop->wishlist->end();
}

// Returns true when the id is on the list afterwards, so marking twice succeeds without a second
// entry or write. It fails while the save has no list, which EnsureWishlistAvailableOrClear
// creates.
bool ShopManager::MarkItemWishlist(int itemID) {
    auto* shop = Save();
    if (!shop || !shop->wishlist) {
        return false;
    }
    if (IsItemInWishlist(itemID)) {
        return true;
    }
    shop->wishlist->push_back(itemID);
    ForceWrite();
    return true;
}

// True only if an entry was really removed. Erasing the first match is enough, since
// MarkItemWishlist does not add an id that is already listed.
bool ShopManager::RemoveItemWishlist(int itemID) {
    auto* shop = Save();
    if (itemID <= 0 || !shop || !shop->wishlist) {
        return false;
    }
    auto& list = *shop->wishlist;
    const auto found = std::find(list.begin(), list.end(), itemID);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    ForceWrite();
    return true;
}

// Keeps the order in which items were marked. Ids the catalogue cannot resolve are left out here
// but remain in the save.
std::vector<const ItemData*> ShopManager::GetWishlistItems() const {
    std::vector<const ItemData*> items;
    const auto* shop = Save();
    const auto* db = Catalogue();
    if (!shop || !shop->wishlist || !db) {
        return items;
    }
    for (int id : *shop->wishlist) {
        if (const auto* item = db->GetItem(id)) {
            items.push_back(item);
        }
    }
    return items;
}

std::vector<const ItemData*> ShopManager::GetCurrentShopWishlistItems() const {
    std::vector<const ItemData*> items;
    for (const auto& slot : CurrentShopItems) {
        // Two slots can offer the same item, so each item is reported once. Comparing pointers
        // works because slots point into the catalogue.
        if (slot && slot->Data && IsItemInWishlist(slot->Data->ID) &&
            std::find(items.begin(), items.end(), slot->Data) == items.end()) {
            items.push_back(slot->Data);
        }
    }
    return items;
}

// Prepares the list the other wishlist methods need, and empties it while the NGCount is below the
// table's requirement.
void ShopManager::EnsureWishlistAvailableOrClear() {
    auto* shop = Save();
    if (!shop) {
        return;
    }
    if (!shop->wishlist) {
        shop->wishlist = std::vector<int>{};
    }
    if (!IsWishlistEntranceEnabled() && !shop->wishlist->empty()) {
        shop->wishlist->clear();
        MarkSaveDirty();
    }
}

// ---- Search ----

std::vector<const ItemData*> ShopManager::GetSearchableShopItems() const {
    // Merges the candidate pools of every shop level, so the result also holds items that the
    // current level does not offer yet.
    std::vector<const ItemData*> items;
    const auto* table = Table();
    const auto* db = Catalogue();
    if (!Game::Instance() || !table || !db) {
        return items;
    }
    std::set<int> seen;
    for (int level = 1; level <= std::max(1, table->MaxShopLevel()); ++level) {
        for (const auto& c :
             ShopRateUtility::BuildWeightedCandidates(table, db, level, 0).candidates) {
            // The insert stands last on purpose: an item without weight at one level is not marked
            // as seen and can still enter from a later level.
            if (c.item && c.weight > 0 && seen.insert(c.item->ID).second) {
                items.push_back(c.item);
            }
        }
    }
    // Items that no row locks have level -1 and come first; equal levels are ordered by id.
    std::stable_sort(items.begin(), items.end(), [this](const ItemData* a, const ItemData* b) {
        const int la = GetShopSearchUnlockLevel(a->ID);
        const int lb = GetShopSearchUnlockLevel(b->ID);
        return la != lb ? la < lb : a->ID < b->ID;
    });
    return items;
}

// Case-insensitive substring search over names. A keyword that is empty after trimming finds
// nothing, because an empty needle would match every name.
std::vector<const ItemData*> ShopManager::SearchByKeyword(const std::string& keyword) const {
    std::vector<const ItemData*> found;
    const std::string needle = base::Utf8Lower(Trimmed(keyword));
    if (needle.empty()) {
        return found;
    }
    for (const auto* item : GetSearchableShopItems()) {
        if (item->name.empty()) {
            continue;
        }
        const std::string name = base::Utf8Lower(item->GetName());
        if (name.find(needle) != std::string::npos) {
            found.push_back(item);
        }
    }
    return found;
}

// Builds the whole searchable list on each call, so a check over many ids is cheaper on one list
// fetched beforehand.
bool ShopManager::CanItemAppearInShop(int itemID) const {
    if (itemID <= 0) {
        return false;
    }
    const auto items = GetSearchableShopItems();
    return std::any_of(items.begin(), items.end(),
                       [itemID](const ItemData* item) { return item->ID == itemID; });
}

// Gives the last level at which the item is still locked, or -1 when no row lists it. An item in
// row 3 returns 3 and enters the pool at level 4.
int ShopManager::GetShopSearchUnlockLevel(int itemID) const {
    const auto* table = Table();
    const auto* row = table ? table->GetItemUnlockLevelConfig(itemID) : nullptr;
    return row ? row->level : -1;
}

}  // namespace Tolvo
