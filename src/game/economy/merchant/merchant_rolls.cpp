// What each new merchant trades: a seeded roll that draws a category first and then an item by
// weight, over what the player owns and what the shop can offer now.

#include <algorithm>
#include <map>
#include <optional>

#include "game/combat/attribute/attribute_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/item/item_database.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/shop_rate_utility.h"
#include "game/progression/skill/skill.h"
#include "game/progression/skill/skill_database.h"
#include "game/progression/skill/skill_manager.h"

namespace Tolvo {

namespace {

// Every collector below enters its candidates with this one weight, so the collectors themselves
// favour no item. In the seller pool an id weighs more only by being entered more than once.
constexpr int kCandidateWeight = 100;
constexpr int kMaxItemQuality = static_cast<int>(ItemQuality::Red);
constexpr int kMinItemQuality = static_cast<int>(ItemQuality::White);

constexpr int kMaxSkillQuality = static_cast<int>(SkillQuality::Red);
// Arts have their own floor and ceiling on the quality scale. IsArt decides which pair of limits
// applies, so a new art style must be added there as well.
constexpr int kMinArtQuality = static_cast<int>(SkillQuality::WhiteEx);
constexpr int kMaxArtQuality = static_cast<int>(SkillQuality::RedEx);

bool IsArt(SkillStyle style) {
    return style == SkillStyle::InternalArt || style == SkillStyle::ExternalArt;
}

// The skill a book or a book part teaches, or null.
const SkillData* TaughtSkill(const MerchantRollContext& ctx, const ItemData& item) {
    // A part is followed to the item it merges into, while any other item stands for itself. If
    // there is no merge item the pointer is null, and dynamic_cast gives null for a null pointer
    // as well as for an item that is no book, so both cases end as "teaches nothing".
    const ItemData* book =
        item.subType == ItemSubType::BookPart ? ctx.itemDb->GetMergeItem(item.ID) : &item;
    const auto* asBook = dynamic_cast<const BookItem*>(book);
    return asBook ? ctx.skillDb->GetSkillByID(asBook->skillID) : nullptr;
}

// The result -1 stands for an empty slot or an item without a prototype. The callers test for a
// value below 0 and put their own minimum in its place.
int QualityOf(const ItemPtr& item) {
    return item && item->Prototype ? static_cast<int>(item->Prototype->quality) : -1;
}

// The categories of a source in order of first appearance, None left out.
template <class Candidate>
std::vector<MerchantItemCategory> CategoriesOf(const std::vector<Candidate>& source) {
    std::vector<MerchantItemCategory> categories;
    for (const auto& candidate : source) {
        if (candidate.category != MerchantItemCategory::None &&
            std::find(categories.begin(), categories.end(), candidate.category) ==
                categories.end()) {
            categories.push_back(candidate.category);
        }
    }
    return categories;
}

// Erases every entry with the id, not just the first, so a material entered three times is gone
// after one pick. The rolls pass their working copy here and keep the full pool untouched for when
// that copy runs out.
template <class Candidate>
void RemoveId(std::vector<Candidate>& remaining, int id) {
    std::erase_if(remaining, [id](const Candidate& c) { return c.itemID == id; });
}

// The candidates of one category drawn at random among those the source holds; none when it
// holds no category or there is no generator.
template <class Candidate>
std::optional<std::vector<Candidate>> OfRandomCategory(const std::vector<Candidate>& source,
                                                       base::SeededRandom* rng) {
    const auto categories = CategoriesOf(source);
    if (categories.empty() || !rng) {
        return std::nullopt;
    }
    // Each category present counts once, however many items it holds: with 40 books and 2
    // materials, Book and Material have the same chance. The index refers to the order of first
    // appearance, so changing the order of the collectors changes what a given seed yields.
    const MerchantItemCategory category =
        categories[static_cast<std::size_t>(rng->Next(static_cast<int>(categories.size())))];
    std::vector<Candidate> ofCategory;
    for (const auto& candidate : source) {
        if (candidate.category == category && candidate.itemID > 0) {
            ofCategory.push_back(candidate);
        }
    }
    return ofCategory;
}

}  // namespace

// Gathers what the seller and buyer collectors compare against, so both judge by the same state.
// Which skill is best and which gear is worn stay as they were at this call, while item counts and
// known skills are read through the manager pointers when a pool is built.
std::unique_ptr<MerchantRollContext> MerchantManager::BuildMerchantRollContext() const {
    auto ctx = std::make_unique<MerchantRollContext>();
    const auto* tables = TableManager::Instance();
    if (!Game::Instance() || !tables) {
        return ctx;  // the empty context: no generator, no tables, no candidates
    }
    // The time is cut to 32 bits and then widened through a signed type, so a value with its top
    // bit set is sign-extended: 0x80000000 becomes 0xFFFFFFFF80000000. Equal seeds replay equal
    // draws, so dropping one of the casts would change the rolls for such times.
    const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetServerTime()));
    ctx->rng = std::make_unique<base::SeededRandom>(static_cast<std::uint64_t>(seed));
    // These pointers are borrowed from the table manager's own tables, so the context must not
    // outlive them.
    ctx->itemDb = &tables->table_item;
    ctx->skillDb = &tables->table_skill;
    ctx->skillMgr = SkillManager::Instance();
    ctx->inventory = Inventory::Instance();
    if (const auto* skills = ctx->skillMgr) {
        ctx->bestFist = skills->GetBestSkillOfType(SkillStyle::Fist, false);
        ctx->bestSword = skills->GetBestSkillOfType(SkillStyle::Sword, false);
        ctx->bestSpell = skills->GetBestSkillOfType(SkillStyle::Spell, false);
        ctx->bestInternal = skills->GetBestSkillOfType(SkillStyle::InternalArt, true);
        ctx->bestExternal = skills->GetBestSkillOfType(SkillStyle::ExternalArt, true);
    }
    if (ctx->inventory) {
        ctx->equippedWeapon = ctx->inventory->GetEquipmentOfPart(EquipmentItem::EquipPart::Weapon);
        ctx->equippedArmor = ctx->inventory->GetEquipmentOfPart(EquipmentItem::EquipPart::Body);
    }
    // Must follow the assignment of itemDb: without it the call returns early, the id set stays
    // empty and AddBuyerCandidate turns down every item.
    BuildCurrentShopAvailableItemIds(*ctx);
    return ctx;
}

void MerchantManager::BuildCurrentShopAvailableItemIds(MerchantRollContext& ctx) const {
    const auto* tables = TableManager::Instance();
    if (!ctx.itemDb || !Game::Instance() || !tables) {
        return;
    }
    const ShopTable* shopTable = &tables->table_shop;
    const auto* shop = ShopManager::Instance();
    // A missing shop or a level below 1 counts as level 1, and missing attributes count as no
    // luck, so the id set can still be built without those managers.
    const int level = shop ? std::max(1, shop->CurrentShopLevel) : 1;
    const auto* attributes = AttributeManager::Instance();
    const double luck = attributes ? attributes->GetStatValue(StatID::Luck).ToDouble() : 0.0;
    const auto pool = ShopRateUtility::BuildWeightedCandidates(shopTable, ctx.itemDb, level, luck);
    for (const auto& candidate : pool.candidates) {
        if (candidate.item && candidate.item->ID > 0 && candidate.weight > 0) {
            ctx.shopAvailableItemIds.insert(candidate.item->ID);
        }
    }
    // The unlocked-item list is a fallback, used only when the weighted pool gave no usable id. It
    // goes by level alone, without luck or weights, so the ignored ids have to be filtered out
    // here.
    if (!ctx.shopAvailableItemIds.empty()) {
        return;
    }
    const auto ignored = ShopRateUtility::GetIgnoredItemIDs(shopTable);
    for (const int id : shopTable->GetUnlockedItemsAtLevel(level)) {
        if (id > 0 && !ignored.contains(id)) {
            ctx.shopAvailableItemIds.insert(id);
        }
    }
}

// AddBuyerCandidate applies this check, so buyers ask only for goods the shop can offer now. The
// seller collectors do not use it, and a seller may carry goods that are not in this set.
bool MerchantManager::CanAppearInCurrentShop(const MerchantRollContext* ctx, int itemId) {
    return ctx && itemId > 0 && ctx->shopAvailableItemIds.contains(itemId);
}

// Null can mean no context, a style outside the five, or no best skill in that style. The quality
// helpers treat all three alike, as having no skill to compare with.
std::shared_ptr<Skill> MerchantManager::GetBestSkillForStyle(const MerchantRollContext* ctx,
                                                             SkillStyle style) {
    if (!ctx) {
        return nullptr;
    }
    switch (style) {
        case SkillStyle::Sword:
            return ctx->bestSword;
        case SkillStyle::Fist:
            return ctx->bestFist;
        case SkillStyle::Spell:
            return ctx->bestSpell;
        case SkillStyle::InternalArt:
            return ctx->bestInternal;
        case SkillStyle::ExternalArt:
            return ctx->bestExternal;
        default:
            return nullptr;
    }
}

// ---- Quality bands ----------------------------------------------------------------------------

int MerchantManager::GetSkillQualityCap(int max, int min, const Skill* skill) const {
    const auto* table = Table();
    const int extra = table ? table->skillExtraQuality : 0;
    const int q = skill && skill->Prototype ? static_cast<int>(skill->Prototype->quality) : min;
    return std::min(max, q + extra);
}

// Lowest skill quality a buyer asks for in this style, or -1 when there is no best skill, which
// CollectBuyerSkillCandidates takes as "nothing to ask for". A best quality of 5 with a back-off
// of 2 gives 3, unless the floor of the style is higher. A negative back-off counts as 0, so the
// minimum is not pushed above the best skill that way.
int MerchantManager::GetBuyerSkillMinQualityRank(SkillStyle style, const Skill* bestSkill) const {
    if (!bestSkill || !bestSkill->Prototype) {
        return -1;
    }
    const auto* table = Table();
    const int backoff = table ? std::max(0, table->skillBackoffQuality) : 0;
    const int floor = IsArt(style) ? kMinArtQuality : static_cast<int>(SkillQuality::White);
    return std::max(floor, static_cast<int>(bestSkill->Prototype->quality) - backoff);
}

// Serves two sides: it is the lower end of the seller's band and the upper end of the buyer's. An
// empty slot counts as White.
int MerchantManager::GetEquipmentQualityFloor(const ItemPtr& equippedItem) {
    const int q = QualityOf(equippedItem);
    return q < 0 ? kMinItemQuality : q;
}

// With quality 3 worn and 1 extra step the cap is 4, never more than max. For an empty slot the
// steps are counted from min instead.
int MerchantManager::GetEquipmentQualityCap(int max, int min, const ItemPtr& equippedItem) const {
    const auto* table = Table();
    const int extra = table ? table->equipmentExtraQuality : 0;
    const int q = QualityOf(equippedItem);
    return std::min(max, (q < 0 ? min : q) + extra);
}

// Steps down from the worn quality but not below White: a worn 4 with a back-off of 2 gives 2, or
// White if that ranks higher.
int MerchantManager::GetBuyerEquipmentMinQualityRank(const ItemPtr& equippedItem) const {
    const auto* table = Table();
    const int backoff = table ? std::max(0, table->equipmentBackoffQuality) : 0;
    return std::max(kMinItemQuality, GetEquipmentQualityFloor(equippedItem) - backoff);
}

// Places current on a 0 to 1 scale: 3 in the range 2 to 4 gives 0.5. A range of one value, or a
// reversed one, gives 1, which also avoids a division by zero.
float MerchantManager::NormalizeScore(int min, int max, int current) {
    if (min >= max) {
        return 1;
    }
    const float score = static_cast<float>(current - min) / static_cast<float>(max - min);
    return std::clamp(score, 0.f, 1.f);
}

// ---- Sellers ----------------------------------------------------------------------------------

std::vector<SellerItemCandidate> MerchantManager::CollectSellerItemPool(
    const MerchantRollContext& ctx) const {
    std::vector<SellerItemCandidate> pool;
    // Nothing is removed across the four collectors, since each one tracks its own ids. An id
    // entered by two of them would therefore weigh double.
    CollectSellerSkillCandidates(pool, ctx);
    CollectSellerEquipmentCandidates(pool, ctx);
    CollectSellerBuildingMaterialCandidates(pool, ctx);
    CollectSellerInventoryMaterialCandidates(pool, ctx);
    return pool;
}

// Offers parts of books whose skill the player does not have yet, as long as the skill is not
// above the cap for its style and the player holds no copy of the part. There is no lower limit,
// so weaker skills stay on offer.
void MerchantManager::CollectSellerSkillCandidates(std::vector<SellerItemCandidate>& pool,
                                                   const MerchantRollContext& ctx) const {
    if (!ctx.skillMgr || !ctx.skillDb || !ctx.itemDb || !ctx.inventory) {
        return;
    }
    const auto cap = [&](SkillStyle style) {
        // The temporary shared_ptr ends with this statement, but the raw pointer stays valid
        // because ctx holds its own reference to the skill.
        const Skill* best = GetBestSkillForStyle(&ctx, style).get();
        return IsArt(style) ? GetSkillQualityCap(kMaxArtQuality, kMinArtQuality, best)
                            : GetSkillQualityCap(kMaxSkillQuality, 1, best);
    };
    std::set<int> added;
    for (const auto& part : ctx.itemDb->materials) {
        if (part.ID <= 0 || part.subType != ItemSubType::BookPart || added.contains(part.ID)) {
            continue;
        }
        const SkillData* skill = TaughtSkill(ctx, part);
        if (!skill || ctx.skillMgr->GetSkill(skill->ID)) {
            continue;
        }
        // This range test relies on the enum order: every style from Sword to ExternalArt must be
        // one that sellers may teach. A new style placed between them would pass it.
        const int style = static_cast<int>(skill->style);
        if (style < static_cast<int>(SkillStyle::Sword) ||
            style > static_cast<int>(SkillStyle::ExternalArt)) {
            continue;
        }
        const int styleCap = cap(skill->style);
        if (styleCap < 0 || styleCap < static_cast<int>(skill->quality) ||
            ctx.inventory->GetItemCount(part.ID) > 0) {
            continue;
        }
        pool.push_back({part.ID, MerchantItemCategory::Book, kCandidateWeight});
        added.insert(part.ID);
    }
}

// Offers gear from the worn quality up to the cap, judged separately for weapon and body. With a
// worn 4 and 1 extra step the band is 4 to 5, limited to Red. Other equipment parts match neither
// test and are left out.
void MerchantManager::CollectSellerEquipmentCandidates(std::vector<SellerItemCandidate>& pool,
                                                       const MerchantRollContext& ctx) const {
    if (!ctx.inventory || !ctx.itemDb) {
        return;
    }
    const int weaponLo = GetEquipmentQualityFloor(ctx.equippedWeapon);
    const int weaponHi = GetEquipmentQualityCap(kMaxItemQuality, 1, ctx.equippedWeapon);
    const int bodyLo = GetEquipmentQualityFloor(ctx.equippedArmor);
    const int bodyHi = GetEquipmentQualityCap(kMaxItemQuality, 1, ctx.equippedArmor);
    std::set<int> added;
    for (const auto& item : ctx.itemDb->equipments) {
        if (item.ID <= 0 || added.contains(item.ID)) {
            continue;
        }
        const int q = static_cast<int>(item.quality);
        const auto part = item.Part();
        const bool inBand =
            (part == EquipmentItem::EquipPart::Weapon && q >= weaponLo && q <= weaponHi) ||
            (part == EquipmentItem::EquipPart::Body && q >= bodyLo && q <= bodyHi);
        if (inBand) {
            pool.push_back({item.ID, MerchantItemCategory::Equipment, kCandidateWeight});
            added.insert(item.ID);
        }
    }
}

// Furniture is offered whatever its quality and however many the player owns. The insert reports
// whether the id was new, so each id is entered once.
void MerchantManager::CollectSellerBuildingMaterialCandidates(
    std::vector<SellerItemCandidate>& pool, const MerchantRollContext& ctx) const {
    if (!ctx.itemDb) {
        return;
    }
    std::set<int> added;
    for (const auto& item : ctx.itemDb->materials) {
        if (item.ID > 0 && item.subType == ItemSubType::Furniture && added.insert(item.ID).second) {
            pool.push_back({item.ID, MerchantItemCategory::Material, kCandidateWeight});
        }
    }
}

void MerchantManager::CollectSellerInventoryMaterialCandidates(
    std::vector<SellerItemCandidate>& pool, const MerchantRollContext& ctx) const {
    if (!ctx.inventory || !ctx.itemDb) {
        return;
    }
    // Repeats stay: a material several levels need weighs more.
    for (const int id : ctx.itemDb->GetFutureInventoryUpgradeRequiredItemIDs(
             ctx.inventory->UpgradeLevel, ItemSubType::Cloth)) {
        if (id > 0) {
            pool.push_back({id, MerchantItemCategory::Material, kCandidateWeight});
        }
    }
}

std::optional<SellerItemCandidate> MerchantManager::PickWeightedSellerCandidate(
    const std::vector<SellerItemCandidate>& candidates, base::SeededRandom* rng) {
    if (candidates.empty() || !rng) {
        return std::nullopt;
    }
    int total = 0;
    for (const auto& candidate : candidates) {
        total += std::max(0, candidate.weight);
    }
    // Without any positive weight the first candidate is returned and no number is drawn from the
    // generator.
    if (total <= 0) {
        return candidates.front();
    }
    // Walks the running sum until it passes r. With three weights of 100 the total is 300, and r =
    // 150 fails at 100 and stops at 200, which picks the second candidate. The strict comparison
    // gives each candidate exactly as many values of r as its weight.
    const int r = rng->Next(0, total);
    int sum = 0;
    for (const auto& candidate : candidates) {
        sum += std::max(0, candidate.weight);
        if (r < sum) {
            return candidate;
        }
    }
    return candidates.front();
}

// Merchants are served in list order from one shared generator, so each draw depends on those
// before it. With an empty pool the method returns at once and the merchants keep the goods they
// had.
void MerchantManager::DetermineSellerItems(MerchantRollContext* ctx) {
    if (!ctx) {
        return;
    }
    const auto pool = CollectSellerItemPool(*ctx);
    if (pool.empty()) {
        return;
    }
    auto remaining = pool;
    for (const auto& merchant : mCurrentActiveMerchants) {
        if (!merchant || merchant->IsEmpty() || merchant->Type() != MerchantType::Seller) {
            continue;
        }
        // A reserved merchant keeps its goods and uses up no draw. Its ids leave the working copy
        // so that the merchants after it are not given the same goods while others remain.
        if (IsReservedMerchant(ctx, merchant.get())) {
            for (const auto& line : merchant->Items()) {
                RemoveId(remaining, line.itemID);
            }
            continue;
        }
        // Once every id has been handed out, the draw goes back to the full pool, so goods may
        // repeat rather than leave a seller without any.
        const auto ofCategory =
            OfRandomCategory(remaining.empty() ? pool : remaining, ctx->rng.get());
        if (!ofCategory) {
            continue;
        }
        const auto picked = PickWeightedSellerCandidate(*ofCategory, ctx->rng.get());
        if (!picked) {
            continue;
        }
        merchant->SetItems(BuildRuntimeMerchantItems(MerchantType::Seller, {picked->itemID}));
        RemoveId(remaining, picked->itemID);
    }
}

// ---- Buyers -----------------------------------------------------------------------------------

std::vector<BuyerItemCandidate> MerchantManager::CollectBuyerItemPool(
    const MerchantRollContext& ctx) const {
    std::vector<BuyerItemCandidate> pool;
    // One set is shared by all three collectors, so an id is entered once in the whole buyer pool
    // and the first collector to accept it decides its category and score.
    std::set<int> added;
    CollectBuyerSkillCandidates(pool, added, ctx);
    CollectBuyerEquipmentCandidates(pool, added, ctx);
    CollectBuyerMaterialCandidates(pool, added, ctx);
    return pool;
}

// The single entry point to the buyer pool, which keeps its rules: positive id, a real category,
// offered by the shop, no repeats, weight at least 1 and score within 0 to 1. A rejected item is
// dropped silently and its id is not recorded.
void MerchantManager::AddBuyerCandidate(std::vector<BuyerItemCandidate>& pool,
                                        std::set<int>& addedItemIds, int itemId,
                                        MerchantItemCategory category, int weight,
                                        float qualityScore, const MerchantRollContext& ctx) {
    if (itemId <= 0 || category == MerchantItemCategory::None ||
        !CanAppearInCurrentShop(&ctx, itemId) || addedItemIds.contains(itemId)) {
        return;
    }
    addedItemIds.insert(itemId);
    pool.push_back({itemId, category, std::max(1, weight), std::clamp(qualityScore, 0.f, 1.f)});
}

// The reverse of the seller's choice: buyers ask for books and parts of skills the player already
// has. The quality must lie between the back-off minimum and the best skill of the same style.
void MerchantManager::CollectBuyerSkillCandidates(std::vector<BuyerItemCandidate>& pool,
                                                  std::set<int>& addedItemIds,
                                                  const MerchantRollContext& ctx) const {
    if (!ctx.itemDb || !ctx.skillDb || !ctx.skillMgr) {
        return;
    }
    const auto consider = [&](const ItemData& item) {
        const SkillData* skill = TaughtSkill(ctx, item);
        if (!skill || !ctx.skillMgr->GetSkill(skill->ID)) {
            return;
        }
        const auto best = GetBestSkillForStyle(&ctx, skill->style);
        const int min = GetBuyerSkillMinQualityRank(skill->style, best.get());
        const int top = best && best->Prototype ? static_cast<int>(best->Prototype->quality) : -1;
        const int quality = static_cast<int>(skill->quality);
        // Without a best skill min is -1 and the item is refused. An art whose best quality lies
        // under the art floor has min above top and is refused too. For a band of 3 to 5 the
        // scores are 0, 0.5 and 1.
        if (min >= 0 && min <= top && quality >= min && quality <= top) {
            AddBuyerCandidate(pool, addedItemIds, item.ID, MerchantItemCategory::Book,
                              kCandidateWeight, NormalizeScore(min, top, quality), ctx);
        }
    };
    // Parts first, then whole books.
    for (const auto& part : ctx.itemDb->materials) {
        if (part.ID >= 1 && part.subType == ItemSubType::BookPart) {
            consider(part);
        }
    }
    for (const auto& book : ctx.itemDb->books) {
        if (book.ID >= 1) {
            consider(book);
        }
    }
}

// Buyers look downward from the worn quality, where sellers look upward. The worn quality itself
// belongs to both bands, so a buyer may ask for an item as good as the one in use.
void MerchantManager::CollectBuyerEquipmentCandidates(std::vector<BuyerItemCandidate>& pool,
                                                      std::set<int>& addedItemIds,
                                                      const MerchantRollContext& ctx) const {
    if (!ctx.itemDb) {
        return;
    }
    const int weaponLo = GetBuyerEquipmentMinQualityRank(ctx.equippedWeapon);
    const int weaponHi = GetEquipmentQualityFloor(ctx.equippedWeapon);
    const int bodyLo = GetBuyerEquipmentMinQualityRank(ctx.equippedArmor);
    const int bodyHi = GetEquipmentQualityFloor(ctx.equippedArmor);
    for (const auto& item : ctx.itemDb->equipments) {
        if (item.ID < 1) {
            continue;
        }
        const int q = static_cast<int>(item.quality);
        // Starts as an empty band, so equipment that is neither weapon nor body fails the lo <= hi
        // test below.
        int lo = 0;
        int hi = -1;
        if (item.Part() == EquipmentItem::EquipPart::Weapon) {
            lo = weaponLo;
            hi = weaponHi;
        } else if (item.Part() == EquipmentItem::EquipPart::Body) {
            lo = bodyLo;
            hi = bodyHi;
        }
        if (lo <= hi && q >= lo && q <= hi) {
            AddBuyerCandidate(pool, addedItemIds, item.ID, MerchantItemCategory::Equipment,
                              kCandidateWeight, NormalizeScore(lo, hi, q), ctx);
        }
    }
}

void MerchantManager::CollectBuyerMaterialCandidates(std::vector<BuyerItemCandidate>& pool,
                                                     std::set<int>& addedItemIds,
                                                     const MerchantRollContext& ctx) const {
    if (!ctx.itemDb) {
        return;
    }
    for (const auto& item : ctx.itemDb->materials) {
        if (item.ID < 1 ||
            (item.subType != ItemSubType::Furniture && item.subType != ItemSubType::Cloth)) {
            continue;
        }
        // Materials have no worn item to compare with, so the score comes from a fixed scale:
        // quality value 1 or less gives 0, 4 gives 0.6, and 6 or more gives 1.
        const float score = std::clamp((static_cast<float>(item.quality) - 1.f) / 5.f, 0.f, 1.f);
        AddBuyerCandidate(pool, addedItemIds, item.ID, MerchantItemCategory::Material,
                          kCandidateWeight, score, ctx);
    }
}

void MerchantManager::DetermineBuyerItems(MerchantRollContext* ctx) {
    if (!ctx) {
        return;
    }
    const auto pool = CollectBuyerItemPool(*ctx);
    if (pool.empty()) {
        return;
    }
    auto remaining = pool;
    // Holds the score of the last buyer served in this roll and is passed to the next pick. It is
    // empty for the first one, and reserved or skipped merchants leave it unchanged.
    std::optional<float> previousScore;
    for (const auto& merchant : mCurrentActiveMerchants) {
        if (!merchant || merchant->IsEmpty() || merchant->Type() != MerchantType::Buyer) {
            continue;
        }
        if (IsReservedMerchant(ctx, merchant.get())) {
            for (const auto& line : merchant->Items()) {
                RemoveId(remaining, line.itemID);
            }
            continue;
        }
        const auto ofCategory =
            OfRandomCategory(remaining.empty() ? pool : remaining, ctx->rng.get());
        if (!ofCategory) {
            continue;
        }
        const auto picked = PickWeightedBuyerCandidate(*ofCategory, ctx->rng.get(), previousScore);
        if (!picked || picked->itemID <= 0) {
            continue;
        }
        // The amount is passed on as repeated ids, which BuildRuntimeMerchantItems folds back into
        // one line: three copies of id 7 become a single line with a count of 3.
        const int copies = GetBuyerItemCount(picked->itemID, picked->category, ctx);
        merchant->SetItems(BuildRuntimeMerchantItems(
            MerchantType::Buyer,
            std::vector<int>(static_cast<std::size_t>(std::max(1, copies)), picked->itemID)));
        RemoveId(remaining, picked->itemID);
        previousScore = picked->qualityScore;
    }
}

// Only materials are asked for in numbers, and the commoner the quality the more of them. Anything
// that cannot be looked up counts as one.
int MerchantManager::GetBuyerItemCount(int itemId, MerchantItemCategory category,
                                       const MerchantRollContext* ctx) {
    if (category != MerchantItemCategory::Material) {
        return 1;
    }
    const ItemData* item = ctx && ctx->itemDb ? ctx->itemDb->GetItem(itemId, false) : nullptr;
    if (!item) {
        return 1;
    }
    switch (item->quality) {
        case ItemQuality::White:
            return 3;
        case ItemQuality::Green:
            return 2;
        default:
            return 1;
    }
}

// ---- Trade lines ------------------------------------------------------------------------------

std::vector<MerchantItem> MerchantManager::BuildRuntimeMerchantItems(
    MerchantType type, const std::vector<int>& itemIds) const {
    std::vector<MerchantItem> lines;
    const auto* tables = TableManager::Instance();
    if (itemIds.empty() || !tables) {
        return lines;
    }
    std::vector<int> order;
    // The map counts the copies while order keeps the first appearance, since the map alone would
    // sort the lines by id. The ids 7, 7, 3 give lines for 7 and then 3, with counts 2 and 1.
    std::map<int, int> counts;
    for (const int id : itemIds) {
        if (id > 0 && counts[id]++ == 0) {
            order.push_back(id);
        }
    }
    for (const int id : order) {
        const ItemData* entry = tables->table_item.GetItem(id, false);
        // An id the table does not know is skipped, so the result can have fewer lines than there
        // were ids, or none.
        if (!entry) {
            continue;
        }
        MerchantItem line;
        line.itemID = id;
        line.itemData = entry;
        line.category = ResolveMerchantItemCategory(entry);
        // The expected number of refreshes depends on the id alone and feeds both price formulas.
        // The count plays no part in the price set here.
        const double expected = GetExpectedRefreshesForMerchantPrice(id);
        if (type == MerchantType::Buyer) {
            line.priceType = CurrencyID::ShopVipToken;
            line.price = GetBuyerPrice(expected);
        } else if (type == MerchantType::Seller) {
            line.priceType = CurrencyID::ShopRefreshPoint;
            line.price = GetSellerItemPrice(expected);
        }
        line.count = std::max(1, counts[id]);
        lines.push_back(line);
    }
    return lines;
}

// The item's main category is tested first, and only items that are neither equipment nor books
// are sorted by subtype. That is how a book part, stored among the materials, still becomes Book,
// in line with the category the collectors give it.
MerchantItemCategory MerchantManager::ResolveMerchantItemCategory(const ItemData* itemData) {
    if (!itemData) {
        return MerchantItemCategory::None;
    }
    switch (itemData->Category()) {
        case ItemCategory::Equipment:
            return MerchantItemCategory::Equipment;
        case ItemCategory::Book:
            return MerchantItemCategory::Book;
        default:
            break;
    }
    switch (itemData->subType) {
        case ItemSubType::BookPart:
        case ItemSubType::GoodsPart:
            return MerchantItemCategory::Book;
        case ItemSubType::Furniture:
        case ItemSubType::Cloth:
            return MerchantItemCategory::Material;
        default:
            return MerchantItemCategory::None;
    }
}

}  // namespace Tolvo
