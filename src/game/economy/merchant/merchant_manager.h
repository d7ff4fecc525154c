/*
 * Keeps the state of the street in one scene singleton: the active merchants, the check timer, the
 * bounds of the current wave and the next instance id. A merchant exists in two forms, a runtime
 * object and a save state, and the Load and Sync group converts between them. Rolls pass one
 * MerchantRollContext from helper to helper, so const methods can still change the context while
 * the manager stays as it was. A price takes two steps: an item id becomes an expected refresh
 * count, and that count becomes a seller or a buyer price.
 */
#pragma once
// The merchant street: waves of fixed length on the server clock, one merchant per slot, the
// merchant record of the save, trades, keeping a merchant for further waves and calling one into
// an empty slot. Each new merchant's trade line comes from a seeded roll over what the player
// owns and what the shop can offer; prices follow the shop's odds. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "base/clock.h"
#include "game/core/scene_singleton.h"
#include "game/economy/merchant/merchant.h"
#include "game/economy/merchant/merchant_table.h"
#include "game/economy/merchant/merchant_types.h"

namespace Tolvo {

// Only declared here, so code that builds, copies or reads these saves through the methods below
// needs their full definitions first.
struct MerchantsSave;
struct MerchantStateSave;
// A scoped enum has int as its fixed underlying type, so this declaration is enough to pass a
// style by value.
enum class SkillStyle;

class MerchantManager : public SceneSingleton<MerchantManager> {
public:
    static constexpr float CHECK_INTERVAL = 1.0f;  // seconds between wave checks

    // The price code tests the result for null and falls back: sellers then use a factor of 1.2,
    // while buyers with a table missing pay 0.
    const MerchantTable* Table() const;

    // Both wave indices start at -1 and both times at 0, so wave 0 can be told from no wave set
    // yet.
    std::int64_t PreviousWaveIndex = -1;
    std::int64_t CurrentWaveIndex = -1;
    base::Ticks CurrentWaveStartTime = 0;
    base::Ticks CurrentWaveEndTime = 0;

    // Life cycle and clock.
    void Init();
    // Does nothing: the active list, the timer and the id counter keep their values after the
    // call.
    void UnInit() {}
    void OnUpdate(float dt);
    void UpdateCurrentWave(bool forceRefresh);
    bool RecalculateWaveTime();
    void NormalizeDailySummonTimes(MerchantsSave& save);
    static base::Ticks GetServerTime();

    // Save and runtime.
    void Load();
    void EnsureMerchantStateSlots(MerchantsSave& save);
    void EnsureInstanceIds(MerchantsSave& save);
    void InitializeNextMerchantInstanceId(const MerchantsSave* save);
    bool HasInvalidMerchantTypeData(const MerchantsSave* save) const;
    void RebuildRuntimeFromSave(MerchantsSave* save);
    // Const, so the new merchant goes back to the caller instead of straight into
    // mCurrentActiveMerchants.
    MerchantPtr BuildRuntimeMerchantFromState(const MerchantStateSave& state,
                                              int positionIndex) const;
    void SyncSaveFromRuntime();
    static MerchantStateSave BuildSaveStateFromRuntimeMerchant(const Merchant& merchant);
    static std::vector<int> FlattenMerchantItemIds(const Merchant& merchant);
    std::int64_t GetNextMerchantInstanceId();
    static MerchantStateSave CreateEmptyState();
    static bool IsEmptyState(const MerchantStateSave* state);
    static MerchantType GetMerchantType(const MerchantStateSave* state);
    static void SetMerchantType(MerchantStateSave& state, MerchantType type);

    // Wave building.
    std::vector<MerchantType> BuildWaveSlotTypes() const;
    MerchantType GetSlotType(int index) const;
    void GenerateWaveRuntime();
    void HandleReservedMerchants(MerchantRollContext& ctx,
                                 const std::vector<MerchantType>& slotTypes);
    // Indices are 64-bit but the distance is an int, so the difference is narrowed on its way out.
    static int GetWaveDelta(std::int64_t fromWaveIndex, std::int64_t toWaveIndex);
    // The context pointer is mutable although the method is const: a roll may advance what the
    // context holds, but not the fields of the manager.
    std::vector<int> RollMerchantIds(int count, MerchantRollContext* ctx,
                                     const std::set<int>* currentUsedPids) const;
    static std::set<int> BuildReservedPrototypeIdSet(const MerchantRollContext& ctx);
    static bool IsReservedMerchant(const MerchantRollContext* ctx, const Merchant* merchant);

    // Player actions.
    MerchantFullFillRsp CompleteMerchant(std::int64_t instanceId, bool forceSellEquipped);
    bool ExtendMerchantStay(std::int64_t instanceId, int extraWaves);
    bool SummonMerchantNow(const MerchantPtr& slotMerchant);
    bool CanSummonMerchant();
    int GetRemainingSummonTimes();
    int GetDailySummonTimesLimit() const;

    // Queries.
    const std::vector<MerchantPtr>& GetCurrentActiveMerchants() const {
        return mCurrentActiveMerchants;
    }
    MerchantPtr GetActiveMerchantByInstanceId(std::int64_t instanceId) const;
    // An empty optional stands for no item, so test it before reading.
    std::optional<MerchantItem> GetPrimaryMerchantItem(std::int64_t instanceId) const;
    double GetRemainingWaveSeconds() const;
    double GetRemainingWaveSeconds(const Merchant* merchant) const;
    int GetCurrentDailyWaveIndex() const;

    // Prices. A negative expected-refresh count marks an item whose shop odds are unknown.
    double GetExpectedRefreshesForMerchantPrice(int itemID) const;
    // Runs from 1 to the save cap for refresh points. A 0 means the tables gave no usable rate or
    // cap, not that the item is free.
    int GetSellerItemPrice(double expectedRefreshes) const;
    // Stays between the low end of the token range and the larger of hard cap and range top. A 0
    // comes back with no table or a range whose top is below 1.
    int GetBuyerPrice(double expectedRefreshes) const;
    int GetBuyerVipMainRangeMax() const;
    // Swaps the ends if they are reversed: {9, 3} becomes {3, 9}, and equal ends stay as they are.
    static MerchantIntRange NormalizeRange(MerchantIntRange range);
    float EvaluateBuyerPriceCurve(float t) const;
    // Halves go to the even multiple.
    static int RoundToStep(int value, int step);
    // Weighted, steered towards the opposite end of the band from the previous buyer's item.
    std::optional<BuyerItemCandidate> PickWeightedBuyerCandidate(
        const std::vector<BuyerItemCandidate>& candidates, base::SeededRandom* rng,
        std::optional<float> previousQualityScore) const;

    // Item rolls.
    std::unique_ptr<MerchantRollContext> BuildMerchantRollContext() const;
    void BuildCurrentShopAvailableItemIds(MerchantRollContext& ctx) const;
    static bool CanAppearInCurrentShop(const MerchantRollContext* ctx, int itemId);
    static std::shared_ptr<Skill> GetBestSkillForStyle(const MerchantRollContext* ctx,
                                                       SkillStyle style);
    // Takes max before min, the reverse of NormalizeScore. All are plain ints, so swapped
    // arguments compile without a warning.
    int GetSkillQualityCap(int max, int min, const Skill* skill) const;
    int GetBuyerSkillMinQualityRank(SkillStyle style, const Skill* bestSkill) const;
    static int GetEquipmentQualityFloor(const ItemPtr& equippedItem);
    int GetEquipmentQualityCap(int max, int min, const ItemPtr& equippedItem) const;
    int GetBuyerEquipmentMinQualityRank(const ItemPtr& equippedItem) const;
    // The order here is min, max, current; check it against the quality cap methods, which take
    // max first.
    static float NormalizeScore(int min, int max, int current);
    std::vector<SellerItemCandidate> CollectSellerItemPool(const MerchantRollContext& ctx) const;
    // The seller collectors append to one pool passed by reference, so each must leave the entries
    // already in it alone.
    void CollectSellerSkillCandidates(std::vector<SellerItemCandidate>& pool,
                                      const MerchantRollContext& ctx) const;
    void CollectSellerEquipmentCandidates(std::vector<SellerItemCandidate>& pool,
                                          const MerchantRollContext& ctx) const;
    void CollectSellerBuildingMaterialCandidates(std::vector<SellerItemCandidate>& pool,
                                                 const MerchantRollContext& ctx) const;
    void CollectSellerInventoryMaterialCandidates(std::vector<SellerItemCandidate>& pool,
                                                  const MerchantRollContext& ctx) const;
    std::vector<BuyerItemCandidate> CollectBuyerItemPool(const MerchantRollContext& ctx) const;
    // The three buyer collectors share addedItemIds as well as the pool, so a later one can see
    // which ids an earlier one has put in. Pass the same set to all of them, or an item could
    // enter twice and gain weight in the pick.
    void CollectBuyerSkillCandidates(std::vector<BuyerItemCandidate>& pool,
                                     std::set<int>& addedItemIds,
                                     const MerchantRollContext& ctx) const;
    void CollectBuyerEquipmentCandidates(std::vector<BuyerItemCandidate>& pool,
                                         std::set<int>& addedItemIds,
                                         const MerchantRollContext& ctx) const;
    void CollectBuyerMaterialCandidates(std::vector<BuyerItemCandidate>& pool,
                                        std::set<int>& addedItemIds,
                                        const MerchantRollContext& ctx) const;
    // Receives pool and id set together because the two must stay in step.
    static void AddBuyerCandidate(std::vector<BuyerItemCandidate>& pool,
                                  std::set<int>& addedItemIds, int itemId,
                                  MerchantItemCategory category, int weight, float qualityScore,
                                  const MerchantRollContext& ctx);
    void DetermineSellerItems(MerchantRollContext* ctx);
    void DetermineBuyerItems(MerchantRollContext* ctx);
    // Takes no previous score, unlike the buyer pick, so a seller roll has nothing to steer it
    // away from the item before.
    static std::optional<SellerItemCandidate> PickWeightedSellerCandidate(
        const std::vector<SellerItemCandidate>& candidates, base::SeededRandom* rng);
    static int GetBuyerItemCount(int itemId, MerchantItemCategory category,
                                 const MerchantRollContext* ctx);
    std::vector<MerchantItem> BuildRuntimeMerchantItems(MerchantType type,
                                                        const std::vector<int>& itemIds) const;
    static MerchantItemCategory ResolveMerchantItemCategory(const ItemData* itemData);

private:
    // Hands out a mutable pointer from a const method, so const on the manager does not protect
    // the save record from changes.
    MerchantsSave* Save() const;
    base::Ticks EffectiveIntervalTicks() const;
    // Only this branch takes forceSellEquipped, since here the player gives the item away and may
    // be wearing it.
    MerchantFullFillRsp CompleteBuyer(const Merchant& merchant, bool forceSellEquipped);
    MerchantFullFillRsp CompleteSeller(const Merchant& merchant);

    std::vector<MerchantPtr> mCurrentActiveMerchants;
    float mCheckTimer = 0;
    base::Ticks mWaveIntervalTicks = 0;
    // Has to stay above the ids in use, or two merchants would answer to the same id.
    std::int64_t mNextMerchantInstanceId = 1;
};

}  // namespace Tolvo
