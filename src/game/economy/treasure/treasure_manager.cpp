/*
 * Turns kills into loot lines, keeps the stock of raw stones and carries an appraisal through to a
 * recorded treasure. A stone's path runs from DropLoots to CollectionTreasureRaw, then
 * RequestStartScratchGame spends it, DrawTreasureReveal picks a treasure and grade,
 * CollectTreasureValue records the find and pays the profit, and ClaimTreasure closes it.
 * Configuration comes through Table() and progress through Save(); either can be null, and callers
 * then fall back to a neutral answer. Where a change raises OnTreasureChange, ForceSave runs
 * first, so listeners are told after the save has been requested.
 */
#include "game/economy/treasure/treasure_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/scene_random.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// Each surprise drop comes at most once in five kills, however slow the battle.
constexpr double kMaxSurpriseChance = 0.2;

// A missing UI counts as a closed screen, so stones can still drop then. While the screen is open
// DropMain holds back stones but still gives the coin.
bool TreasureScreenOpen() {
    auto* ui = UIManager::Instance();
    const auto* game = ui ? ui->GameUI() : nullptr;
    return game && game->IsSubUIActive(SUID::TreasureView);
}

}  // namespace

const TreasureTable* TreasureManager::Table() const {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_treasure : nullptr;
}

// Creates the treasure record and its item list on demand. A non-null result therefore has items
// engaged, which is why callers dereference save->items without a check of their own. Even the
// const getters may create the empty record through this call.
TreasureSave* TreasureManager::Save() {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        return nullptr;
    }
    auto& treasure = save->Data()->treasure;
    if (!treasure) {
        treasure.emplace();
    }
    if (!treasure->items) {
        treasure->items.emplace();
    }
    return &*treasure;
}

void TreasureManager::ForceSave() {
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
}

void TreasureManager::Init() {
    Save();  // creates the collection list when it is missing
}

// The main drops come first in the list, and their random draw is taken before the surprise ones;
// swapping the calls would change what a given random sequence yields.
std::vector<ResourceEntry> TreasureManager::DropLoots(base::BigDouble pReward,
                                                      double killsPerHour) {
    auto loots = DropMain(pReward);
    auto surprise = DropSurprise(killsPerHour);
    loots.insert(loots.end(), surprise.begin(), surprise.end());
    return loots;
}

std::vector<ResourceEntry> TreasureManager::DropMain(base::BigDouble pReward) {
    std::vector<ResourceEntry> loots;
    // A reward of zero or less ends the drop here, so such a kill cannot yield a stone either.
    if (pReward.ToDouble() <= 0) {
        return loots;
    }
    loots.emplace_back(ResourceType::Currency, static_cast<int>(CurrencyID::Coin), pReward, false);
    const auto* table = Table();
    if (!table || table->raws.empty() || TreasureScreenOpen()) {
        return loots;
    }
    // Without a level manager the level counts as 1, which selects the early rate. Level 3 still
    // uses the early rate and level 4 is the first on the basic one.
    const auto* levels = LevelManager::Instance();
    const int level = levels ? levels->CurrentLevel() : 1;
    const float rate = level <= 3 ? table->rawEarlyDropRate : table->rawBasicDropRate;
    if (SceneRandom().Value() < rate) {
        loots.emplace_back(ResourceType::Treasure, table->raws.front().id, 1, false);
    }
    return loots;
}

// Derives the chance per kill from the tokens expected per hour, so the hourly yield stays about
// the same at different kill speeds until the cap is reached. With 2000 VIP tokens per hour, 2 to
// 80 per loot and 1000 kills per hour, the mean is 41 and the chance is 2000 / 41000, about 0.049.
// At 100 kills it would be about 0.49 and is cut to 0.2, giving about 820 tokens per hour.
std::vector<ResourceEntry> TreasureManager::DropSurprise(double killsPerHour) {
    std::vector<ResourceEntry> loots;
    const auto* table = Table();
    // Also keeps the divisions below away from a zero or negative kill rate.
    if (killsPerHour <= 0 || !table) {
        return loots;
    }
    // Raising min to 1 and max to at least min keeps the mean at 1 or more and the range in order,
    // whatever the table holds.
    const double min = std::max(table->minVipCountPerLoot, 1.0);
    const double max = std::max(table->maxVipCountPerLoot, min);
    const double mean = (min + max) * 0.5;
    const double vipChance = std::clamp(table->expectedShopVipTokenPerHour / (mean * killsPerHour),
                                        0.0, kMaxSurpriseChance);
    if (vipChance > SceneRandom().Value()) {
        const float drawn = SceneRandom().Range(static_cast<float>(min), static_cast<float>(max));
        // Halves go to the even neighbour.
        const int count = std::max(1, static_cast<int>(std::nearbyint(drawn)));
        loots.emplace_back(ResourceType::Currency, static_cast<int>(CurrencyID::ShopVipToken),
                           count, false);
    }
    // A refresh drop is a single token, so no mean enters the division: 20 per hour at 1000 kills
    // per hour is a chance of 0.02.
    const double refreshChance =
        std::clamp(table->expectedShopRefreshPerHour / killsPerHour, 0.0, kMaxSurpriseChance);
    if (refreshChance > SceneRandom().Value()) {
        loots.emplace_back(ResourceType::Currency, static_cast<int>(CurrencyID::ShopRefreshToken),
                           1, false);
    }
    return loots;
}

// Lines of other resource types, and any line while the table is missing, pass through with their
// amount untouched. A stone that finds the store full, or no save to go into, gets amount 0, so
// the caller can tell it was not kept.
void TreasureManager::CollectionTreasureRaw(ResourceEntry& reward) {
    if (!Table() || reward.type != ResourceType::Treasure) {
        return;
    }
    auto* save = Save();
    if (save && GetRawCount() < GetRawCapacity()) {
        save->rawOwnAmount += 1;
        ForceSave();
        EventManager::TriggerEvent(GameEvent::OnTreasureChange);
        reward.amount = 1;
    } else {
        reward.amount = 0;
    }
}

int TreasureManager::GetRawCount() const {
    const auto* save = Save();
    return save ? save->rawOwnAmount : 0;
}

int TreasureManager::GetRawCapacity() const {
    const auto* table = Table();
    return table ? table->rawBasicCapacity : kDefaultRawCapacity;
}

// The cost follows the current minion reward: a reward of 200 with a factor of 5 costs 1000. It is
// worked out anew on each call, so the figure shown, the one checked at the start and the one
// deducted at the sale can differ if the reward changes in between. A missing table or level
// manager makes it 0.
double TreasureManager::GetStartCost() const {
    const auto* table = Table();
    const auto* levels = LevelManager::Instance();
    if (!table || !levels) {
        return 0;
    }
    return levels->GetCurrentMinionReward().ToDouble() * table->costFactor;
}

// The checks run from stone to coin, so a player short of both is told NotEnoughRaw. The stone is
// deducted after the last check, which leaves the record unchanged on a refusal. A missing wallet
// is answered as NotAffordable.
TreasureGameStartRsp TreasureManager::RequestStartScratchGame() {
    auto* save = Save();
    if (!Table() || !save) {
        return TreasureGameStartRsp::UnknownError;
    }
    if (save->rawOwnAmount <= 0) {
        return TreasureGameStartRsp::NotEnoughRaw;
    }
    const auto* wallet = WalletManager::Instance();
    if (!wallet || !wallet->HasEnough(CurrencyID::Coin, GetStartCost())) {
        return TreasureGameStartRsp::NotAffordable;
    }
    save->rawOwnAmount -= 1;
    ForceSave();
    EventManager::TriggerEvent(GameEvent::OnTreasureChange);
    return TreasureGameStartRsp::OK;
}

// Sorts the unlocked treasures into three pools, then lets one random number choose the pool. With
// standardProb 0.6 and highValueProb 0.1, r = 0.3 takes the same-level pool, 0.65 the high-value
// pool and 0.8 the lower-level pool. The result points into the table's tsItems, so it must not
// outlive that vector. Nothing is saved here.
std::optional<TreasureRevealResult> TreasureManager::DrawTreasureReveal() {
    const auto* table = Table();
    if (!table || table->tsItems.empty()) {
        return std::nullopt;
    }
    const auto* levels = LevelManager::Instance();
    const int level = levels ? levels->CurrentLevel() : 1;
    std::vector<const TreasureConfig*> highValue;
    std::vector<const TreasureConfig*> sameLevel;
    std::vector<const TreasureConfig*> lowerLevel;
    for (const auto& row : table->tsItems) {
        if (row.unlockLevel > level) {
            continue;
        }
        // The high-value bit is tested before the level, so such a treasure leaves the level pools
        // even when its unlock level is the current one.
        if (SharesTagBit(row.tag, TreasureTag::HighValue)) {
            highValue.push_back(&row);
        } else if (row.unlockLevel == level) {
            sameLevel.push_back(&row);
        } else {
            lowerLevel.push_back(&row);
        }
    }
    const float r = SceneRandom().Value();
    // Gives the fallback pool when the first is empty; the fallback may be empty as well, which
    // the check after the choice handles.
    const auto pick = [](std::vector<const TreasureConfig*>& first,
                         std::vector<const TreasureConfig*>& fallback) {
        return first.empty() ? &fallback : &first;
    };
    std::vector<const TreasureConfig*>* pool = nullptr;
    if (r < table->standardProb) {
        pool = pick(sameLevel, lowerLevel);
    } else if (r < table->standardProb + table->highValueProb) {
        pool = pick(highValue, sameLevel);
    } else {
        pool = pick(lowerLevel, sameLevel);
    }
    // Reached when both the chosen pool and its fallback are empty. The table's first row then
    // stands in, whatever its unlock level; tsItems was checked above, so front() exists.
    if (pool->empty()) {
        base::LogError(
            "[TreasureManager] draw treasure reveal original pool is empty, fallback to default "
            "item");
        pool->push_back(&table->tsItems.front());
    }
    TreasureRevealResult result;
    result.grade = SceneRandom().Range(table->minRevealGrade, 1.f);
    // The index relies on the integer Range leaving out its upper bound; size() itself would lie
    // past the end.
    result.treasure =
        (*pool)[static_cast<std::size_t>(SceneRandom().Range(0, static_cast<int>(pool->size())))];
    return result;
}

// The discount is the appraisal grade when the call comes from CollectTreasureValue. A ByLevel
// treasure with base value 10, grade 0.8 and a minion reward of 500 is worth 4000, and 6000 as a
// first find with newFoundBonus 0.5. An unknown id is worth 0.
double TreasureManager::GetFinalValue(int tsid, float discount, bool isNewFound) const {
    const auto* table = Table();
    const auto* treasure = table ? table->GetTreasure(tsid) : nullptr;
    if (!treasure) {
        return 0;
    }
    double value = treasure->baseValue * discount;
    switch (treasure->valueType) {
        // The base value acts as a number of hours of battle production at the current rate.
        case TreasureValueType::ByTime: {
            const auto* battle = BattleManager::Instance();
            value *= battle ? battle->GetHourlyBattleProduction().ToDouble() : 0;
            break;
        }
        // Uses the reward of the treasure's own unlock level, so this value does not grow as the
        // player advances.
        case TreasureValueType::ByLevel: {
            const auto* tables = TableManager::Instance();
            value *=
                tables ? tables->table_level.GetMinionReward(treasure->unlockLevel).ToDouble() : 0;
            break;
        }
        case TreasureValueType::Flat:
            break;
    }
    if (isNewFound) {
        value *= static_cast<float>(table->newFoundBonus + 1.f);
    }
    return value;
}

// Records the find first and settles the money after, so a treasure sold without profit still
// enters the collection. False covers both a missing input and a profit of zero or less.
bool TreasureManager::CollectTreasureValue(const TreasureRevealResult* result,
                                           float profitMultiplier) {
    auto* save = Save();
    if (!result || !result->treasure || !save) {
        return false;
    }
    const int id = result->treasure->id;
    auto& items = *save->items;
    const auto it = std::find_if(items.begin(), items.end(),
                                 [id](const TreasureItemSave& item) { return item.id == id; });
    bool isNew = false;
    if (it != items.end()) {
        // The best grade can only rise here; an equal or lower one changes nothing and skips the
        // save.
        if (result->grade > it->bestGrade) {
            it->bestGrade = result->grade;
            ForceSave();
        }
    } else {
        // push_back may invalidate the iterator from the search, so it must not be used after this
        // point.
        items.push_back({id, static_cast<int>(TreasureState::Discovered), result->grade});
        ForceSave();
        EventManager::TriggerEvent(GameEvent::OnTreasureChange);
        isNew = true;
    }
    // The cost is taken off before the multiplier applies: a value of 6000 less a cost of 1000,
    // doubled, pays 10000 and not 11000.
    const double profit = GetFinalValue(id, result->grade, isNew) - GetStartCost();
    if (profit <= 0) {
        return false;
    }
    if (auto* game = Game::Instance()) {
        game->GrantResource({ResourceType::Currency, static_cast<int>(result->treasure->rewardType),
                             base::BigDouble(profit * profitMultiplier), false},
                            ResourceNotification::Single);
    }
    return true;
}

// An id without a record reads as Locked, as does every id while there is no save.
TreasureState TreasureManager::GetItemState(int id) const {
    const auto* save = Save();
    if (save) {
        for (const auto& item : *save->items) {
            if (item.id == id) {
                return static_cast<TreasureState>(item.state);
            }
        }
    }
    return TreasureState::Locked;
}

// Moves a record from Discovered to Claimed, one way. An id without a record and a second claim
// are both refused with no save and no event.
bool TreasureManager::ClaimTreasure(int id) {
    auto* save = Save();
    if (!save) {
        return false;
    }
    auto& items = *save->items;
    const auto it = std::find_if(items.begin(), items.end(),
                                 [id](const TreasureItemSave& item) { return item.id == id; });
    if (it == items.end() || it->state != static_cast<int>(TreasureState::Discovered)) {
        return false;
    }
    it->state = static_cast<int>(TreasureState::Claimed);
    ForceSave();
    // The payload lives in this stack frame, so a listener has to copy whatever it wants to keep.
    EvtArg_TreasureChange change{id};
    EventManager::TriggerEvent(GameEvent::OnTreasureChange, &change);
    return true;
}

// Counts saved records without consulting the table, unlike the counts by tag, which walk the
// table's rows.
int TreasureManager::GetClaimableTreasureCount() const {
    const auto* save = Save();
    if (!save) {
        return 0;
    }
    return static_cast<int>(
        std::count_if(save->items->begin(), save->items->end(), [](const TreasureItemSave& item) {
            return item.state == static_cast<int>(TreasureState::Discovered);
        }));
}

// A row matches when it shares any bit with the given tags and is counted once per call. A
// treasure tagged 6 counts under both LevelStandard (2) and HighValue (4), so totals of separate
// tags can add up to more than the number of treasures. The filter is a plain function pointer, so
// the lambdas passed in cannot capture.
int TreasureManager::CountByTag(TreasureTag tags, bool (*keep)(TreasureState)) const {
    const auto* table = Table();
    if (!table) {
        return 0;
    }
    int count = 0;
    for (const auto& row : table->tsItems) {
        if (SharesTagBit(row.tag, tags) && keep(GetItemState(row.id))) {
            ++count;
        }
    }
    return count;
}

// Claimed treasures count as found too, so claiming does not alter this number.
int TreasureManager::GetFoundCountByTag(TreasureTag tags) const {
    return CountByTag(tags, [](TreasureState s) { return s != TreasureState::Locked; });
}

int TreasureManager::GetDiscovedCountByTag(TreasureTag tags) const {
    return CountByTag(tags, [](TreasureState s) { return s == TreasureState::Discovered; });
}

int TreasureManager::GetTotalCountByTag(TreasureTag tags) const {
    return CountByTag(tags, [](TreasureState) { return true; });
}

float TreasureManager::GetBestGrade(int id) const {
    const auto* save = Save();
    if (save) {
        for (const auto& item : *save->items) {
            if (item.id == id) {
                return item.bestGrade;
            }
        }
    }
    return 0;
}

// Applies the same level rule as DrawTreasureReveal, but answers false without a level manager,
// where the draw assumes level 1.
bool TreasureManager::IsDroppable(const TreasureConfig* config) const {
    const auto* levels = LevelManager::Instance();
    return config && levels && levels->CurrentLevel() >= config->unlockLevel;
}

void TreasureManager::DebugClearAllTreasures() {
    auto* save = Save();
    if (!save) {
        return;
    }
    save->items->clear();
    save->rawOwnAmount = 0;
    ForceSave();
    // Raised without a payload, because the whole collection has changed and not one treasure.
    EventManager::TriggerEvent(GameEvent::OnTreasureChange);
    base::LogInfo("[TreasureManager] All treasures cleared.");
}

}  // namespace Tolvo
