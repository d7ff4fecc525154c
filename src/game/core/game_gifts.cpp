/*
 * Keeps the gifts a platform server reports in the save until they are collected.
 * CheckPlatformRewards asks the network, and its callback hands the answer to CachePlatformGifts,
 * which tidies the stored list, adds the new gifts and saves once. GetPendingPlatformGifts tidies
 * the same list and returns a sorted copy. Adding and tidying both check ids against the reward
 * table and keep one entry per id, so a gift whose row is gone drops out.
 */
#include <algorithm>
#include <map>

#include "base/log.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/online/network_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

// Creates the platform record and its gift list on first use, so a non-null result has both. The
// pointer reaches into the save data and is valid only while that record stays in place.
PlatformSave* Game::EnsurePlatformSave() {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        return nullptr;
    }
    auto& platform = save->Data()->platform;
    if (!platform) {
        platform.emplace();
    }
    if (!platform->pending_gifts) {
        platform->pending_gifts.emplace();
    }
    return &*platform;
}

// A linear search in which the first matching row wins. The result points into the table, so it
// must not outlive it.
const ServerRewardConfig* Game::GetPlatformGiftConfig(const std::string& giftId) const {
    const auto* tables = Tables();
    if (giftId.empty() || !tables) {
        return nullptr;
    }
    for (const auto& row : tables->table_reward.rewardMap) {
        if (row.id == giftId) {
            return &row;
        }
    }
    return nullptr;
}

bool Game::TryGetValidPlatformGiftConfig(const std::string& giftId,
                                         const ServerRewardConfig*& config) const {
    // A row is valid when it names a reward; a reward left at its defaults names none.
    config = GetPlatformGiftConfig(giftId);
    // Only a row with both an undefined type and a zero amount is refused; either one set is
    // enough. On a refusal config may still point at the row, so callers must go by the return
    // value.
    return config && !(config->reward.type == ResourceType::Undefine &&
                       config->reward.amount == base::BigDouble(0));
}

// Returns true only when the list changed. Saving is left to the caller, so a batch can be written
// once.
bool Game::AddOrAccumulatePendingPlatformGift(PlatformSave* save, const std::string& giftId,
                                              int num) {
    if (!save || !save->pending_gifts || giftId.empty() || num <= 0) {
        return false;
    }
    const ServerRewardConfig* config = nullptr;
    if (!TryGetValidPlatformGiftConfig(giftId, config)) {
        base::LogWarning("[Game] Skip unresolved platform gift id: {}", giftId);
        return false;
    }
    auto& gifts = *save->pending_gifts;
    const auto it = std::find_if(gifts.begin(), gifts.end(), [&](const PlatformPendingGiftSave& g) {
        return g.gift_id && *g.gift_id == giftId;
    });
    if (it != gifts.end()) {
        // Counts add up without wrapping past the largest int.
        it->num =
            static_cast<int>(std::min<long long>(static_cast<long long>(it->num) + num, INT32_MAX));
    } else {
        gifts.push_back({giftId, num});
    }
    return true;
}

// Rebuilds the list without unusable entries and with repeated ids merged, in order of first
// appearance: A x2, B x1, A x3 becomes A x5, B x1.
void Game::NormalizePendingPlatformGifts(PlatformSave* save) {
    if (!save || !save->pending_gifts || save->pending_gifts->empty()) {
        return;
    }
    auto& gifts = *save->pending_gifts;
    const std::size_t before = gifts.size();
    std::vector<PlatformPendingGiftSave> merged;
    // Maps an id to its index in merged. An index stays good when the vector grows, where a
    // pointer to an element would not.
    std::map<std::string, std::size_t> positions;
    for (const auto& gift : gifts) {
        if (!gift.gift_id || gift.gift_id->empty() || gift.num < 1) {
            continue;
        }
        const ServerRewardConfig* config = nullptr;
        if (!TryGetValidPlatformGiftConfig(*gift.gift_id, config)) {
            base::LogWarning("[Game] Remove unresolved pending platform gift id: {}",
                             *gift.gift_id);
            continue;
        }
        if (const auto found = positions.find(*gift.gift_id); found != positions.end()) {
            auto& target = merged[found->second];
            target.num = static_cast<int>(
                std::min<long long>(static_cast<long long>(target.num) + gift.num, INT32_MAX));
        } else {
            positions.emplace(*gift.gift_id, merged.size());
            merged.push_back(gift);
        }
    }
    gifts = std::move(merged);
    // Each dropped or merged entry shortens the list, so comparing sizes catches every change made
    // here.
    if (gifts.size() != before) {
        if (auto* store = SaveManager::Instance()) {
            store->MarkDirty();
        }
    }
}

std::vector<PlatformPendingGiftSave> Game::GetPendingPlatformGifts() {
    // Reading makes nothing: without a platform record there is nothing pending.
    auto* store = SaveManager::Instance();
    GameSave* data = store ? store->Data() : nullptr;
    if (!data || !data->platform || !data->platform->pending_gifts) {
        return {};
    }
    PlatformSave* save = &*data->platform;
    NormalizePendingPlatformGifts(save);
    auto copy = *save->pending_gifts;
    // Only the copy is sorted; the save keeps its order of arrival. Entries without an id would
    // come first, which keeps the comparison a valid ordering.
    std::stable_sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) {
        if (!a.gift_id || !b.gift_id) {
            return !a.gift_id && b.gift_id;
        }
        return *a.gift_id < *b.gift_id;
    });
    return copy;
}

void Game::CachePlatformGifts(const std::vector<std::optional<ServerGiftItem>>* gifts) {
    if (!gifts || gifts->empty()) {
        return;
    }
    PlatformSave* save = EnsurePlatformSave();
    if (!save) {
        return;
    }
    // Tidied before adding, since AddOrAccumulatePendingPlatformGift adds only to the first entry
    // with a matching id.
    NormalizePendingPlatformGifts(save);
    bool cached = false;
    for (const auto& gift : *gifts) {
        if (!gift || gift->Id.empty() || gift->Num <= 0) {
            base::LogWarning("[Game] Skip invalid platform gift payload");
            // One bad entry is skipped and the rest of the batch still goes in.
            continue;
        }
        if (AddOrAccumulatePendingPlatformGift(save, gift->Id, gift->Num)) {
            base::LogInfo("[Game] Cached platform gift: {} x {}", gift->Id, gift->Num);
            cached = true;
        }
    }
    if (cached) {
        if (auto* store = SaveManager::Instance()) {
            // Saved at once, and before the event, so listeners hear of gifts that have already
            // been handed to the save.
            store->ForceSave();
        }
        EventManager::TriggerEvent(GameEvent::OnEmailChange);
    }
}

void Game::CheckPlatformRewards() {
    auto* network = NetworkManager::Instance();
    if (!network) {
        return;
    }
    base::LogInfo("[Game] Check for networking rewards...");
    // The answer may arrive after Game is gone; the weak pointer keeps the callback from using it
    // then. An answer without a value is ignored.
    auto weak = WeakAs<Game>();
    network->CheckRewards([weak](std::optional<std::vector<std::optional<ServerGiftItem>>> gifts) {
        if (auto self = weak.lock(); self && gifts) {
            self->CachePlatformGifts(&*gifts);
        }
    });
}

}  // namespace Tolvo
