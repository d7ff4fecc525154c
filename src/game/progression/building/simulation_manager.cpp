/*
 * Runs the buildings from load to save: Init builds one Building per table row from its save
 * record, then unlocks those the quest line has reached. OnUpdate turns their production into
 * coin, and offline earnings are worked out from the same totals. Purchases, upgrades and unlocks
 * change the Building objects first, then SyncSave copies them to the records, and only then does
 * OnBuildingUpgrade go out. The Building objects are therefore the working state, and the save
 * records follow them.
 */
#include "game/progression/building/simulation_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/item/item_data.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

namespace {

void WriteSave(bool immediate) {
    if (auto* save = SaveManager::Instance()) {
        if (immediate) {
            save->ForceSave();
        } else {
            save->MarkDirty();
        }
    }
}

void UnlockAchievement(AchievementID id) {
    if (auto* save = SaveManager::Instance()) {
        save->MarkAchievementUnlocked(id);
    }
}

float Passive(RelicEffectID id) {
    const auto* attributes = AttributeManager::Instance();
    return attributes ? attributes->GetTotalPassiveEffectValue(id) : 0.f;
}

// An empty cost list is free, even when there is no Game to ask.
bool CanAfford(const std::vector<ResourceEntry>& costs) {
    if (costs.empty()) {
        return true;
    }
    const auto* game = Game::Instance();
    return game && game->CheckResources(costs);
}

// A stored state outside the enumeration reads as locked, so it neither produces nor opens.
BuildingState StoredState(int value) {
    switch (value) {
        case static_cast<int>(BuildingState::Ready):
            return BuildingState::Ready;
        case static_cast<int>(BuildingState::Working):
            return BuildingState::Working;
        default:
            return BuildingState::Locked;
    }
}

}  // namespace

// The table is looked up on first use and the pointer kept; until the table manager exists, each
// call tries again and returns null.
const SimulationTable* SimulationManager::Table() const {
    if (!mTable) {
        if (const auto* tables = TableManager::Instance()) {
            mTable = &tables->table_simulation;
        }
    }
    return mTable;
}

// Creates the simulation block and its building list when the save lacks them, so a non-null
// result can have its buildings dereferenced without a further check.
SimulationSave* SimulationManager::Save() const {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        return nullptr;
    }
    auto& data = *save->Data();
    if (!data.simulation) {
        data.simulation = SimulationSave{};
    }
    if (!data.simulation->buildings) {
        data.simulation->buildings = std::vector<BuildingSave>{};
    }
    return &*data.simulation;
}

// Returns null only when there is no save data, since an unknown id gets a fresh record. The
// pointer leads into a vector that a later call may grow, so use it at once and don't keep it
// across another lookup.
BuildingSave* SimulationManager::GetBuildingSave(int id) const {
    auto* simulation = Save();
    if (!simulation) {
        return nullptr;
    }
    auto& records = *simulation->buildings;
    for (auto& record : records) {
        if (record.id == id) {
            return &record;
        }
    }
    records.push_back({id, 1, static_cast<int>(BuildingState::Locked)});
    return &records.back();
}

// The buildings must be loaded before the unlock check, which walks that list. The flag keeps a
// repeated Init from registering the quest listener twice.
void SimulationManager::Init() {
    mTimer = 0;
    LoadFromSave();
    CheckUnlockConditions();
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnQuestChange, this,
                                     &SimulationManager::HandleQuestChange);
        mListening = true;
    }
}

void SimulationManager::UnInit() {
    if (mListening) {
        EventManager::StopListening(GameEvent::OnQuestChange, this,
                                    &SimulationManager::HandleQuestChange);
        mListening = false;
    }
}

// Replaces all Building objects, so a handle taken before a reload no longer follows the manager's
// list.
void SimulationManager::LoadFromSave() {
    mBuildings.clear();
    const auto* table = Table();
    if (!table) {
        return;
    }
    for (const auto& row : table->buildings) {
        int level = 1;
        BuildingState state = BuildingState::Locked;
        if (const auto* record = GetBuildingSave(row.ID)) {
            level = record->level;
            state = StoredState(record->state);
        }
        // The building keeps a pointer to its table row, so the table's rows must stay in place as
        // long as the building lives. A stored level below 1 is raised to 1 by the constructor.
        mBuildings.push_back(std::make_shared<Building>(&row, level, state));
    }
}

// Writes out the whole list, not just the building that changed. Call it after changing the
// Building objects, or the old values are stored.
void SimulationManager::SyncSave(bool immediate) {
    for (const auto& building : mBuildings) {
        if (auto* record = GetBuildingSave(building->ID())) {
            record->level = building->Level();
            record->state = static_cast<int>(building->State());
        }
    }
    WriteSave(immediate);
}

double SimulationManager::IncomeBonus() const {
    return static_cast<double>(Passive(RelicEffectID::SimIncomeBonus));
}

// A call pays at most one interval, however large dt is, and the timer then starts again from 0.
void SimulationManager::OnUpdate(float dt) {
    const auto* table = Table();
    if (!table) {
        return;
    }
    mTimer += dt;
    if (mTimer >= table->productionInterval) {
        InternalTick();
        mTimer = 0;
    }
}

// Adds up TotalProduction rather than FinalProduction, which already contains the income bonus;
// using the latter here would count the bonus twice.
void SimulationManager::InternalTick() {
    double sum = 0;
    for (const auto& building : mBuildings) {
        sum += building->TotalProduction();
    }
    if (const double bonus = IncomeBonus(); bonus > 0) {
        sum *= 1 + bonus;
    }
    if (sum > 0) {
        if (auto* wallet = WalletManager::Instance()) {
            wallet->AddCurrency(CurrencyID::Coin, base::BigDouble(sum), "Simulation_Productions",
                                false);
        }
    }
}

// The result replaces the previous offline figure and waits for ClaimOfflineEarnings; nothing is
// paid here. For example, 100 coin per 2-second interval is a rate of 50; 3600 seconds at a share
// of 0.3 give 54000, and an offline bonus of 0.5 raises that to 81000.
base::BigDouble SimulationManager::CalculateOfflineEarnings(double seconds) {
    const auto* table = Table();
    double rate = 0;
    if (table && table->productionInterval > 0) {
        for (const auto& building : mBuildings) {
            rate += building->TotalProduction() / table->productionInterval;
        }
    }
    if (const double bonus = IncomeBonus(); bonus > 0) {
        rate *= 1 + bonus;
    }
    // Without a table the rate is still 0, so this return also protects the table access below.
    // Written as a negated comparison, it catches a NaN rate too.
    if (!(rate > 0)) {
        mOfflineEarnings = base::BigDouble(0);
        return mOfflineEarnings;
    }
    base::BigDouble earnings(rate * seconds * table->offlineRatio);
    if (const float offline = Passive(RelicEffectID::OfflineBonus); offline > 0) {
        earnings *= base::BigDouble(1 + static_cast<double>(offline));
    }
    mOfflineEarnings = earnings;
    return mOfflineEarnings;
}

// Hands the amount over as an entry without touching the wallet. The stored figure is cleared, so
// a second claim before the next calculation returns an empty entry.
ResourceEntry SimulationManager::ClaimOfflineEarnings() {
    if (!(mOfflineEarnings > base::BigDouble(0))) {
        return {};
    }
    ResourceEntry entry(ResourceType::Currency, static_cast<int>(CurrencyID::Coin),
                        mOfflineEarnings, false);
    mOfflineEarnings = base::BigDouble(0);
    return entry;
}

// Buildings whose quest is already reached stay locked here too; CheckUnlockConditions makes them
// ready when it next runs, on a quest change or at Init.
void SimulationManager::OnRebirthReset() {
    for (const auto& building : mBuildings) {
        building->SetLevel(1);
        building->SetState(BuildingState::Locked);
    }
    SyncSave(false);
}

// An unknown id is answered as Locked. Only a ready building passes the switch, and no cost is
// taken.
BuildingPurchaseRsp SimulationManager::PurchaseBuilding(int buildingId) {
    const auto building = GetBuilding(buildingId);
    if (!building) {
        return BuildingPurchaseRsp::Locked;
    }
    switch (building->State()) {
        case BuildingState::Working:
            return BuildingPurchaseRsp::AlreadyOwned;
        case BuildingState::Locked:
            return BuildingPurchaseRsp::Locked;
        case BuildingState::Ready:
            break;
    }
    building->SetState(BuildingState::Working);
    // Saved before the event, so listeners find the record already up to date.
    SyncSave(true);
    EventManager::TriggerEvent(GameEvent::OnBuildingUpgrade, building.get());
    UnlockAchievement(AchievementID::Sim_Open);
    return BuildingPurchaseRsp::Success;
}

BuildingUpgradeRsp SimulationManager::UpgradeBuilding(int buildingId) {
    const auto building = GetBuilding(buildingId);
    const auto* table = Table();
    if (!building || !table) {
        return BuildingUpgradeRsp::InvalidBuilding;
    }
    if (building->Level() >= table->maxBuildingLevel) {
        return BuildingUpgradeRsp::MaxLevel;
    }
    // The costs depend on the current level, so they are taken before Upgrade raises it, and the
    // same list is both checked and consumed.
    const auto costs = building->GetUpgradeCosts();
    if (!CanAfford(costs)) {
        return BuildingUpgradeRsp::NotAffordable;
    }
    if (auto* game = Game::Instance(); game && !costs.empty()) {
        game->ConsumeResources(costs, "");
    }
    building->Upgrade();
    SyncSave(true);
    {
        using Analytics::AnalyticsParamKey;
        auto bag = Analytics::AnalyticsParamBag::Rent();
        // Reports the level reached, as Upgrade has already run.
        bag->SetInt(AnalyticsParamKey::Sim_Bd_Level, building->Level());
        bag->SetString(AnalyticsParamKey::Sim_Bd_Name, building->Prototype->displayName);
        Analytics::Fire(Analytics::AnalyticsEventKey::Sim_Bd_Upgrade, std::move(bag));
    }
    EventManager::TriggerEvent(GameEvent::OnBuildingUpgrade, building.get());
    if (building->Level() > 24) {
        UnlockAchievement(AchievementID::Sim_Level_25);
    }
    if (HasAllBuildingsLevelAtLeast(25)) {
        UnlockAchievement(AchievementID::Sim_All_Level_25);
    }
    return BuildingUpgradeRsp::Success;
}

// A linear search in table order; the returned handle shares ownership, so it outlives a reload of
// the list.
BuildingPtr SimulationManager::GetBuilding(int id) const {
    for (const auto& building : mBuildings) {
        if (building->ID() == id) {
            return building;
        }
    }
    return nullptr;
}

BuildingPtr SimulationManager::GetBuildingByType(BuildingType type) const {
    for (const auto& building : mBuildings) {
        if (building->Type() == type) {
            return building;
        }
    }
    return nullptr;
}

bool SimulationManager::IsBuildingWorking(BuildingType type) const {
    const auto building = GetBuildingByType(type);
    return building && building->State() == BuildingState::Working;
}

bool SimulationManager::IsBuildingOpenable(int id) const {
    const auto building = GetBuilding(id);
    return building && building->State() == BuildingState::Ready;
}

bool SimulationManager::IsBuildingOpenable(BuildingType type) const {
    const auto building = GetBuildingByType(type);
    return building && building->State() == BuildingState::Ready;
}

// The cap is exclusive: at a cap of 500, level 499 can still be upgraded and 500 can't.
bool SimulationManager::IsUpgradable(const Building& building, int cap) {
    return building.State() == BuildingState::Working && building.Level() < cap &&
           CanAfford(building.GetUpgradeCosts());
}

bool SimulationManager::IsBuildingUpgradable(int id) const {
    const auto building = GetBuilding(id);
    const auto* table = Table();
    return building && table && IsUpgradable(*building, table->maxBuildingLevel);
}

bool SimulationManager::IsBuildingUpgradable(BuildingType type) const {
    const auto building = GetBuildingByType(type);
    const auto* table = Table();
    return building && table && IsUpgradable(*building, table->maxBuildingLevel);
}

// Only a working tavern can alert, and only while the skin manager has skins to claim.
bool SimulationManager::ShouldBuildingEntranceAlert(int id) const {
    const auto building = GetBuilding(id);
    const auto* skins = SkinManager::Instance();
    return building && building->State() == BuildingState::Working &&
           building->Type() == BuildingType::Tavern && skins && skins->CheckClaimableSkins() > 0;
}

int SimulationManager::CanEnterBuilding(int id) const {
    return EnterState(GetBuilding(id).get());
}

int SimulationManager::CanEnterBuilding(BuildingType type) const {
    return EnterState(GetBuildingByType(type).get());
}

// A null building is accepted, so both CanEnterBuilding overloads can pass their lookup result
// straight in. Without a network manager the exchange counts as open.
int SimulationManager::EnterState(const Building* building) {
    if (!building || building->State() != BuildingState::Working) {
        return -1;
    }
    switch (building->Type()) {
        case BuildingType::Tavern:
            return 0;
        case BuildingType::Exchange: {
            // The back end can close the merchants for maintenance.
            const auto* network = NetworkManager::Instance();
            return !network || network->IsFeatureEnabled(OnlineFeatureID::MerchantSystem) ? 0 : -2;
        }
        default:
            return -1;
    }
}

// Counts ready buildings as well as affordable upgrades. Each upgrade is checked against the full
// resources on its own, so two may count even if the player can pay for only one.
int SimulationManager::GetUpgradableBuildingCount() const {
    const auto* table = Table();
    if (!table) {
        return 0;
    }
    int count = 0;
    for (const auto& building : mBuildings) {
        if (building->State() == BuildingState::Ready ||
            IsUpgradable(*building, table->maxBuildingLevel)) {
            ++count;
        }
    }
    return count;
}

bool SimulationManager::HasBuildingLevelAtLeast(int level) const {
    return std::any_of(mBuildings.begin(), mBuildings.end(), [level](const BuildingPtr& b) {
        return b->State() == BuildingState::Working && b->Level() >= level;
    });
}

// Buildings that aren't working are skipped rather than failing the test. The flag makes the
// answer false when none is working, where an empty loop would otherwise pass.
bool SimulationManager::HasAllBuildingsLevelAtLeast(int level) const {
    bool anyWorking = false;
    for (const auto& building : mBuildings) {
        if (building->State() != BuildingState::Working) {
            continue;
        }
        anyWorking = true;
        if (building->Level() < level) {
            return false;
        }
    }
    return anyWorking;
}

bool SimulationManager::IsItemDemanded(const ItemData* item) const {
    const auto* inventory = Inventory::Instance();
    // Items of quality 1 or lower are never reported as demanded, whatever the upgrades cost.
    if (!item || !inventory || item->ID <= 0 || static_cast<int>(item->quality) <= 1) {
        return false;
    }
    // The need is summed over all working buildings: two that each ask for 3 of the item make 6,
    // so a bag holding 5 is still short.
    double needed = 0;
    for (const auto& building : mBuildings) {
        if (building->State() != BuildingState::Working) {
            continue;
        }
        for (const auto& cost : building->GetUpgradeCosts()) {
            if (cost.type == ResourceType::Item && cost.id == item->ID) {
                needed += cost.amount.ToDouble();
            }
        }
    }
    if (!(needed > 0)) {
        return false;
    }
    // A fractional need is rounded up, so 2.5 asks for 3 items and a count of 2 is too few.
    return inventory->GetItemCount(item->ID) <
           static_cast<int>(std::ceil(static_cast<float>(needed)));
}

// Quest ids are compared as numbers, so they must rise along the quest line. Without a quest
// manager the current id is 0, and only rows with an unlock id of 0 or less become ready.
void SimulationManager::CheckUnlockConditions() {
    const auto* quests = QuestManager::Instance();
    const int current = quests ? quests->CurrentQuestID : 0;
    bool changed = false;
    for (const auto& building : mBuildings) {
        if (building->State() == BuildingState::Locked &&
            building->Prototype->unlockQuestID <= current) {
            building->SetState(BuildingState::Ready);
            changed = true;
        }
    }
    // One save and one event cover the whole batch. The event names no building, so listeners must
    // accept it without one.
    if (changed) {
        SyncSave(true);
        EventManager::TriggerEvent(GameEvent::OnBuildingUpgrade);
    }
}

void SimulationManager::HandleQuestChange(EventArg arg) {
    if (arg.As<EvtArg_QuestChange>()) {
        CheckUnlockConditions();
    }
}

// Levels are kept, and buildings whose quest is reached become ready again straight away. The save
// and event below are needed for the case where the check unlocks nothing and so does neither
// itself.
void SimulationManager::DebugLockAllBuilding() {
    for (const auto& building : mBuildings) {
        building->SetState(BuildingState::Locked);
    }
    CheckUnlockConditions();
    SyncSave(true);
    EventManager::TriggerEvent(GameEvent::OnBuildingUpgrade);
}

// Accepts levels from 1 to the cap and puts the building to work from any state, without costs or
// quest checks.
bool SimulationManager::DebugSetBuildingLevel(int id, int level) {
    const auto* table = Table();
    const auto building = GetBuilding(id);
    if (level <= 0 || !building || !table || level > table->maxBuildingLevel) {
        return false;
    }
    building->SetLevel(level);
    building->SetState(BuildingState::Working);
    SyncSave(true);
    EventManager::TriggerEvent(GameEvent::OnBuildingUpgrade, building.get());
    return true;
}

}  // namespace Tolvo
