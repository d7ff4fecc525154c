/*
 * Tests item lookup, merge recipes and level arithmetic on small databases built by hand, then
 * holds the shipped tables to the rules that the game code depends on. Hand-built databases fill
 * their lists first and call Init afterwards, since Init indexes the ids and reports duplicates.
 * The catalogue tests load the real tables through an engine driver, so an edit to the data that
 * breaks a rule fails here.
 */
#include "game/economy/item/item_database.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/testing/driver.h"
#include "game/core/tables/table_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "support/log_capture.h"

namespace {

using Tolvo::ItemDatabase;
using Tolvo::ItemQuality;
using Tolvo::ItemSubType;

// Only the duplicate test passes names, because it compares log text and names; the parts test
// tells materials apart by id alone.
Tolvo::MaterialItem Material(int id, const char* name = "") {
    Tolvo::MaterialItem item;
    item.ID = id;
    item.name = name;
    item.subType = ItemSubType::BookPart;
    return item;
}

TEST(ItemDatabase, StarBonusTiersAndStarsOfALevel) {
    ItemDatabase db;
    db.starPerTier = 5;
    db.starBonusValue = 10;
    struct Case {
        int level;
        double bonus;
        int tier, stars;
    };
    // A star in tier t is worth t times starBonusValue. Level 12 is five stars at 10, five at 20
    // and two at 30, so 210. A full tier keeps its number: level 5 is tier 1 with five stars, and
    // tier 2 starts at level 6. Levels of zero and below give tier 1 without stars or bonus.
    for (const Case c : {Case{0, 0, 1, 0}, Case{-2, 0, 1, 0}, Case{1, 10, 1, 1}, Case{5, 50, 1, 5},
                         Case{6, 70, 2, 1}, Case{10, 150, 2, 5}, Case{12, 210, 3, 2}}) {
        EXPECT_EQ(db.CalculateItemStarBonus(c.level).ToDouble(), c.bonus) << c.level;
        EXPECT_EQ(db.GetUpgradeTiers(c.level), c.tier) << c.level;
        EXPECT_EQ(db.GetUpgradeStars(c.level), c.stars) << c.level;
    }
    Tolvo::EquipmentItem purple;
    purple.quality = ItemQuality::Purple;
    // The highest level is the quality's number times the stars per tier: purple is 4, so 4 x 5 =
    // 20. An item that is not equipment, such as the book below, gets 0.
    EXPECT_EQ(db.GetItemMaxLevel(purple), 20);
    EXPECT_EQ(db.GetItemMaxLevel(Tolvo::BookItem{}), 0);
    // A table without the star setting divides by one star a tier instead of crashing.
    db.starPerTier = 0;
    EXPECT_EQ(db.GetItemMaxLevel(purple), 4);
    // With one star to a tier the tier equals the level, so level 3 is tier 3.
    EXPECT_EQ(db.GetUpgradeTiers(3), 3);
}

TEST(ItemDatabase, PartsFollowTheirItemWithoutAGapAndLargeIdsHaveNone) {
    ItemDatabase db;
    Tolvo::EquipmentItem item;
    item.ID = 1230;
    db.equipments = {item};
    // A part's id is the item's id times ten plus its position, starting at 1. The recipe is
    // collected upwards and ends at the first missing number: without 12303, part 12304 is never
    // reached.
    db.materials = {Material(12301), Material(12302), Material(12304)};
    Tolvo::EquipmentItem large;
    // Ten times this id is 3,000,000,000, beyond the int maximum of 2,147,483,647. The lookup has
    // to answer that there is no recipe instead of working with an overflowed id.
    large.ID = 300000000;  // its part ids do not fit an int
    db.equipments.push_back(large);
    db.Init();
    const std::vector<int> recipe{12301, 12302};
    EXPECT_EQ(db.GetMergeRecipe(1230), recipe);
    EXPECT_EQ(db.GetMergeRecipe(12302), recipe) << "asked with a part: the whole recipe";
    EXPECT_EQ(db.GetMergeItem(12302), db.GetItem(1230));
    EXPECT_EQ(db.GetMergeItem(7), nullptr);
    // No recipe is reported as an empty optional, not as an empty list, so callers must test the
    // result before reading it.
    EXPECT_EQ(db.GetMergeRecipe(7), std::nullopt);
    EXPECT_EQ(db.GetMergeRecipe(300000000), std::nullopt);
    EXPECT_EQ(db.GetMergeRecipe(555), std::nullopt);
}

TEST(ItemDatabase, TheFirstDefinitionOfAnIdWinsInKindOrder) {
    ItemDatabase db;
    Tolvo::EquipmentItem sword;
    sword.ID = 5;
    sword.name = "sword";
    db.equipments = {sword};
    db.materials = {Material(5, "stone"), Material(6, "wood")};
    // Id 6 is used by a material and a book, and the book wins although the materials were filled
    // first. What decides is the order in which Init visits the kinds, not the order of assignment
    // here.
    db.books = {Tolvo::BookItem{}};
    db.books[0].ID = 6;
    testsupport::LogCapture log;
    db.Init();
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Error, "[ItemDatabase] Duplicate ID found: 5 (stone)"));
    EXPECT_TRUE(log.Contains("[ItemDatabase] Initialized with 2 items."));
    EXPECT_EQ(db.GetItem(5)->name, "sword");
    EXPECT_EQ(db.GetItem(6)->Category(), Tolvo::ItemCategory::Book);
    EXPECT_EQ(db.GetItem(99), nullptr);
    // The losing rows are left out here too: four rows with two distinct ids give two entries.
    const auto all = db.AllItems();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->ID, 6);
    // A copy builds its own lookup: no pointer into the original's lists.
    const ItemDatabase copy = db;
    // GetItem hands out the address of an element in the database's own list. A lookup table
    // copied as it stands would still point into `db`, and would dangle once `db` is gone.
    EXPECT_EQ(copy.GetItem(5), &copy.equipments[0]);

    Tolvo::ItemData priced;
    priced.buyPrice = 25;
    // The selling price is a tenth of the buying price and is not rounded: 25 gives 2.5.
    EXPECT_DOUBLE_EQ(priced.SellPrice(), 2.5);
}

// The shipped catalogue keeps the rules the code relies on.
struct ShippedCatalogue : testing::Test {
    engine::testing::Driver driver;
    Tolvo::TableManager* tables = nullptr;
    void SetUp() override {
        tables = &driver.GetScene().CreateNode("tables").AddComponent<Tolvo::TableManager>();
        // The catalogue tests compare GetName and GetDesc with the raw fields, so the texts have
        // to be available as well as the tables.
        driver.GetScene()
            .CreateNode("texts")
            .AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
        // The message after the check is evaluated only when the check fails, so front() is not
        // called on an empty list. A failure also leaves SetUp before Init works on incomplete
        // tables.
        ASSERT_TRUE(tables->LoadErrors().empty()) << tables->LoadErrors().front();
        tables->Init();
    }
    const ItemDatabase& Db() const { return tables->table_item; }
};

TEST_F(ShippedCatalogue, QualitiesStarsAndEquipment) {
    const auto& db = Db();
    for (int q = 1; q <= 6; ++q) {
        EXPECT_NE(db.GetQualityMetadata(static_cast<ItemQuality>(q)), nullptr) << q;
    }
    EXPECT_GE(db.starPerTier, 2);
    // This is what the forge chance is divided by at level 0, where the level term adds nothing,
    // so it must not be zero.
    EXPECT_GT(db.coef_denominator, 0);
    std::set<ItemQuality> qualities;
    bool singleCopy = false;
    for (const auto& item : db.equipments) {
        EXPECT_NE(item.GetMainStat(), nullptr) << item.ID;
        EXPECT_NE(item.Part(), Tolvo::EquipmentItem::EquipPart::None) << item.ID;
        qualities.insert(item.quality);
        singleCopy |= item.factor == 1;
    }
    EXPECT_TRUE(qualities.count(ItemQuality::Blue) && qualities.count(ItemQuality::Orange));
    EXPECT_TRUE(singleCopy);
    // Forge level 10 is reachable.
    EXPECT_GE(static_cast<int>(*qualities.rbegin()) * db.starPerTier, 10);
}

TEST_F(ShippedCatalogue, EverySubTypeTextAndIcon) {
    const auto& db = Db();
    std::set<ItemSubType> subTypes;
    for (const auto* item : db.AllItems()) {
        subTypes.insert(item->subType);
        // Equal strings mean that no text was found and the raw field came back.
        EXPECT_NE(item->GetName(), item->name) << "no text for " << item->ID;
        EXPECT_NE(item->GetDesc(), item->description) << "no text for " << item->ID;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(item->icon.rfind("art/items/", 0), 0u) << item->ID;
        if (const auto* book = dynamic_cast<const Tolvo::BookItem*>(item)) {
            EXPECT_GT(book->skillID, 0);
        }
    }
    for (const auto sub :
         {ItemSubType::Sword, ItemSubType::Fist, ItemSubType::Artifact, ItemSubType::Armor,
          ItemSubType::VipToken, ItemSubType::Goods, ItemSubType::BookPart, ItemSubType::Furniture,
          ItemSubType::Cloth, ItemSubType::GoodsPart, ItemSubType::LuckyCharm,
          ItemSubType::CraftTool, ItemSubType::SpecialUnique, ItemSubType::Book}) {
        EXPECT_TRUE(subTypes.count(sub)) << static_cast<int>(sub);
        EXPECT_TRUE(db.GetItemSubTypeName(sub).has_value()) << static_cast<int>(sub);
    }
    bool craftToolOnSale = false;
    for (const auto& unique : db.uniques) {
        craftToolOnSale |= unique.subType == ItemSubType::CraftTool && unique.buyPrice > 0;
    }
    // Forging is refused without a craft tool, so the shop needs at least one with a price.
    EXPECT_TRUE(craftToolOnSale);
}

TEST_F(ShippedCatalogue, PartIdsBelongOnlyToTheirItemInThreesWithoutGaps) {
    const auto& db = Db();
    for (const auto* item : db.AllItems()) {
        // Ownership of a part is worked out from the digits of its id, so an unrelated item 12301
        // would read as a part of item 1230. This direction catches such clashes; the block below
        // checks that each real part has an owner and a recipe of three.
        if (const auto* owner = db.GetMergeItem(item->ID)) {
            EXPECT_TRUE(item->subType == ItemSubType::BookPart ||
                        item->subType == ItemSubType::GoodsPart)
                << item->ID << " reads as a part of " << owner->ID;
            EXPECT_GE(item->ID % 10, 1);
            EXPECT_LE(item->ID % 10, 3);
        }
        if (item->subType == ItemSubType::BookPart || item->subType == ItemSubType::GoodsPart) {
            ASSERT_NE(db.GetMergeItem(item->ID), nullptr) << item->ID;
            EXPECT_EQ(db.GetMergeRecipe(item->ID)->size(), 3u) << item->ID;
        }
    }
}

TEST_F(ShippedCatalogue, CapacityLevelsFromZeroThreeSlotsEach) {
    const auto& levels = Db().inventoryLevelConfigs;
    ASSERT_GT(levels.size(), 7u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Level and position must agree, so that a level can serve directly as an index into the
        // list.
        EXPECT_EQ(levels[i].level, static_cast<int>(i));
        if (i > 0) {
            EXPECT_EQ(levels[i].capacity, levels[i - 1].capacity + 3) << i;
        }
        for (const auto& cost : levels[i].costs) {
            if (cost.type == Tolvo::ResourceType::Item) {
                EXPECT_NE(Db().GetItem(cost.id), nullptr) << cost.id;
            }
        }
    }
    // The final capacity may lie anywhere from 60 to 68, which leaves room for tuning.
    EXPECT_NEAR(Db().InventoryMaxCapacity(), 64, 4);
    EXPECT_EQ(Db().GetFutureInventoryUpgradeRequiredItemIDs(0, ItemSubType::Cloth),
              std::vector<int>{3002});
    EXPECT_TRUE(Db().GetFutureInventoryUpgradeRequiredItemIDs(20, ItemSubType::Cloth).empty());
}

}  // namespace
