/*
 * Checks, takes, grants and describes costs and rewards, each a ResourceEntry whose type routes it
 * to the inventory, the wallet or, for names and icons, the treasure table. Checking and changing
 * are separate steps: ConsumeResource and GrantResource do not ask first, so a caller that wants
 * all or nothing runs the matching check before them. Grants are announced through EventManager,
 * entry by entry or as one pack. TryClaimPlatformGift strings the steps together for a pending
 * gift, from lookup to forced save. The stock itself lives in manager singletons, whose absence is
 * handled by null checks.
 */
#include <algorithm>
#include <map>

#include "base/log.h"
#include "game/combat/battle/battle_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_overlay.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

// A zero or negative amount is an empty line for checks, costs and grants alike: it is affordable,
// takes nothing and gives nothing. A cost of -5 therefore cannot turn into a gain.
bool NothingToDo(const ResourceEntry& entry) {
    return entry.amount <= base::BigDouble(0);
}

void ShowTip(std::string_view key) {
    if (auto* overlay = CurrentOverlay()) {
        overlay->ShowPopupTips(Localization::Get(key), -1);
    }
}

const ItemData* FindItem(int id) {
    const auto* tables = TableManager::Instance();
    return tables ? tables->table_item.GetItem(id, false) : nullptr;
}

}  // namespace

bool Game::CheckResource(const ResourceEntry& entry) const {
    if (NothingToDo(entry)) {
        return true;
    }
    switch (entry.type) {
        case ResourceType::Item: {
            const auto* inventory = Inventory::Instance();
            // The count is widened to BigDouble instead of cutting the amount to an int, so a
            // demand of 2.5 is not met by two items.
            return inventory && base::BigDouble(inventory->GetItemCount(entry.id)) >= entry.amount;
        }
        case ResourceType::Currency: {
            const auto* wallet = WalletManager::Instance();
            return wallet && wallet->HasEnough(entry.id, entry.amount);
        }
        default:
            // Other types, Treasure among them, have no stock to compare here, so a positive
            // amount of them is never affordable.
            return false;
    }
}

// An empty list passes, and the first entry that cannot be met ends the walk.
bool Game::CheckResources(const std::vector<ResourceEntry>& entries) const {
    return std::all_of(entries.begin(), entries.end(),
                       [this](const ResourceEntry& entry) { return CheckResource(entry); });
}

// Takes without asking whether the stock suffices and reports nothing back, so CheckResource has
// to come first. Types other than items and currencies pass through without effect.
void Game::ConsumeResource(const ResourceEntry& entry, std::string_view reason) {
    if (NothingToDo(entry)) {
        return;
    }
    if (entry.type == ResourceType::Item) {
        if (auto* inventory = Inventory::Instance()) {
            inventory->RemoveItems(entry.id, entry.amount.ToInt());
        }
    } else if (entry.type == ResourceType::Currency) {
        if (auto* wallet = WalletManager::Instance()) {
            wallet->ConsumeCurrency(entry.id, entry.amount, reason);
        }
    }
}

void Game::ConsumeResources(const std::vector<ResourceEntry>& entries, std::string_view reason) {
    for (const auto& entry : entries) {
        ConsumeResource(entry, reason);
    }
}

GrantResourceRsp Game::CheckCanGrantResource(const ResourceEntry& entry, bool showTips) const {
    return CheckCanGrantResources({entry}, showTips);
}

// A dry run over the list in order: the inventory is only read, and the first refusal decides the
// answer. Currencies, empty lines and unknown items are skipped and never block a grant.
GrantResourceRsp Game::CheckCanGrantResources(const std::vector<ResourceEntry>& entries,
                                              bool showTips) const {
    const auto* inventory = Inventory::Instance();
    // What the earlier item lines of the list take: a slot a unit, and their single-copy items.
    int slotsTaken = 0;
    std::vector<int> singlesTaken;
    for (const auto& entry : entries) {
        if (NothingToDo(entry) || entry.type != ResourceType::Item) {
            continue;
        }
        const auto* item = FindItem(entry.id);
        if (!item || !inventory) {
            continue;
        }
        // With a capacity of 50 and 48 items held, a first line of two units lifts the tally to
        // 50, so the next item line gets InventoryFull. This test precedes the ownership one, so a
        // full bag is what the player hears of first.
        if (static_cast<int>(inventory->GetAllItems().size()) + slotsTaken >=
            inventory->Capacity()) {
            if (showTips) {
                ShowTip("inventory_full");
            }
            return GrantResourceRsp::InventoryFull;
        }
        const bool single = Inventory::IsSingleOwnershipItem(item);
        // CanAddItem is asked about a bag that has not changed yet. The search through
        // singlesTaken covers the list itself: a second line with the same single-copy item is
        // refused although the bag holds none.
        if (!inventory->CanAddItem(item) ||
            (single &&
             std::find(singlesTaken.begin(), singlesTaken.end(), item->ID) != singlesTaken.end())) {
            if (showTips) {
                ShowTip("unique_item_limit_err");
            }
            return GrantResourceRsp::UniqueItemAlreadyOwned;
        }
        // Every unit is an instance of its own, so a line of n units takes n slots; a single-copy
        // item is granted once whatever the amount.
        slotsTaken += single ? 1 : std::max(1, entry.amount.ToInt());
        if (single) {
            singlesTaken.push_back(item->ID);
        }
    }
    return GrantResourceRsp::Success;
}

// A coin entry with unitAmount set is counted in hours of battle production: an amount of 2 at 500
// an hour grants 1000. Without a battle manager the factor is zero. For every other entry the flag
// has no effect and the amount stands.
base::BigDouble Game::GrantedAmount(const ResourceEntry& entry) const {
    base::BigDouble granted = entry.amount;
    if (entry.unitAmount && entry.type == ResourceType::Currency &&
        entry.id == static_cast<int>(CurrencyID::Coin)) {
        const auto* battle = BattleManager::Instance();
        granted *= battle ? battle->GetHourlyBattleProduction() : base::BigDouble(0);
    }
    return granted;
}

void Game::GrantResource(const ResourceEntry& entry, ResourceNotification notification) {
    if (NothingToDo(entry)) {
        return;
    }
    const base::BigDouble granted = GrantedAmount(entry);
    if (entry.type == ResourceType::Item) {
        if (auto* inventory = Inventory::Instance()) {
            const int count = granted.ToInt();
            if (count >= 2) {
                inventory->AddItems(entry.id, count);
            } else {
                inventory->AddItem(entry.id, 0, false);
            }
        }
    } else if (entry.type == ResourceType::Currency) {
        if (auto* wallet = WalletManager::Instance()) {
            wallet->AddCurrency(entry.id, granted, "", false);
        }
    }
    if (notification == ResourceNotification::Single) {
        // The announced copy carries the final amount with unitAmount cleared, so putting it
        // through GrantedAmount again would not multiply it twice. It is a local, so the pointer
        // must not be kept beyond this block.
        ResourceEntry announced(entry.type, entry.id, granted, false);
        EventManager::TriggerEvent(GameEvent::GrantResource, &announced);
    }
}

void Game::GrantResources(const std::vector<ResourceEntry>& entries,
                          ResourceNotification notification) {
    if (entries.empty()) {
        return;
    }
    // With Packed passed down, GrantResource stays silent, since it announces on Single alone; the
    // one event for the whole list follows after the loop.
    for (const auto& entry : entries) {
        GrantResource(entry, notification);
    }
    if (notification == ResourceNotification::Packed) {
        // Unlike the single announcement, the pack holds unscaled amounts with their unitAmount
        // flags, and empty lines too. A listener that wants the coins really paid has to work them
        // out.
        std::vector<ResourceEntry> packed = entries;  // as the caller passed them
        EventManager::TriggerEvent(GameEvent::GrantResourcePacked, &packed);
    }
}

// An unknown id, an unhandled type or absent tables give an empty string, so callers need no
// separate lookup.
std::string Game::GetResourceIcon(const ResourceEntry& entry) const {
    const auto* tables = Tables();
    if (!tables) {
        return {};
    }
    switch (entry.type) {
        case ResourceType::Item: {
            const auto* item = FindItem(entry.id);
            return item ? item->icon : std::string();
        }
        case ResourceType::Currency: {
            const auto* row =
                tables->table_economy.GetCurrencyConfig(static_cast<CurrencyID>(entry.id));
            return row ? row->icon : std::string();
        }
        case ResourceType::Treasure: {
            const auto* raw = tables->table_treasure.GetTreasureRaw(entry.id);
            return raw ? raw->icon : std::string();
        }
        default:
            return {};
    }
}

// White is the neutral answer for whatever has no colour of its own, treasures included.
base::Color Game::GetResourceColor(const ResourceEntry& entry) const {
    const auto* tables = Tables();
    if (tables && entry.type == ResourceType::Item) {
        if (const auto* item = FindItem(entry.id)) {
            return item->QualityColor();
        }
    } else if (tables && entry.type == ResourceType::Currency) {
        if (const auto* row =
                tables->table_economy.GetCurrencyConfig(static_cast<CurrencyID>(entry.id))) {
            return row->color;
        }
    }
    return {1, 1, 1, 1};
}

std::string Game::GetResourceName(const ResourceEntry& entry) const {
    const auto* tables = Tables();
    if (!tables) {
        return {};
    }
    switch (entry.type) {
        case ResourceType::Item: {
            const auto* item = FindItem(entry.id);
            return item ? item->GetName() : std::string();
        }
        case ResourceType::Currency: {
            const auto* row =
                tables->table_economy.GetCurrencyConfig(static_cast<CurrencyID>(entry.id));
            return row ? row->GetDisplayName() : std::string();
        }
        case ResourceType::Treasure: {
            const auto* raw = tables->table_treasure.GetTreasureRaw(entry.id);
            return raw ? raw->GetName() : std::string();
        }
        default:
            return {};
    }
}

// Returns true only after the gift has been handed over. Every refusal comes before the list loses
// an entry, so a failed claim can be tried again later.
bool Game::TryClaimPlatformGift(const std::string& giftId) {
    PlatformSave* save = giftId.empty() ? nullptr : EnsurePlatformSave();
    if (!save) {
        return false;
    }
    // Has to run before the next line, which dereferences pending_gifts without a check.
    NormalizePendingPlatformGifts(save);
    auto& gifts = *save->pending_gifts;
    const auto it = std::find_if(gifts.begin(), gifts.end(), [&](const PlatformPendingGiftSave& g) {
        return g.gift_id && *g.gift_id == giftId && g.num > 0;
    });
    if (it == gifts.end()) {
        return false;
    }
    const ServerRewardConfig* config = nullptr;
    if (!TryGetValidPlatformGiftConfig(giftId, config)) {
        base::LogWarning("[Game] Missing platform gift config: {}", giftId);
        return false;
    }
    // The reward is multiplied by the number of copies pending: 100 with a num of 3 becomes 300.
    // Keeping unitAmount leaves the production factor to GrantResource. The line is built before
    // the erase, after which the iterator is no longer valid.
    const ResourceEntry line(config->reward.type, config->reward.id,
                             config->reward.amount * base::BigDouble(it->num),
                             config->reward.unitAmount);
    // A gift the bag cannot take stays pending instead of being lost yet announced.
    if (CheckCanGrantResource(line, true) != GrantResourceRsp::Success) {
        return false;
    }
    gifts.erase(it);
    GrantResource(line, ResourceNotification::Single);
    // The forced save follows both the removal and the grant, so it cannot catch the gift gone
    // with its reward still missing.
    if (auto* store = SaveManager::Instance()) {
        store->ForceSave();
    }
    EventManager::TriggerEvent(GameEvent::OnEmailChange);
    return true;
}

}  // namespace Tolvo
