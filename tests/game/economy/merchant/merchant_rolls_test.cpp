#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/economy/inventory/inventory.h"
#include "game/economy/item/item_database.h"
#include "game/economy/merchant/merchant_fixture.h"
#include "game/economy/shop/shop_table.h"
#include "game/progression/skill/skill_manager.h"

namespace {

using namespace Tolvo;

class MerchantRollTest : public merchanttest::MerchantTest {
protected:
    std::set<int> SellerIds(MerchantItemCategory category) {
        const auto ctx = merchants->BuildMerchantRollContext();
        std::set<int> ids;
        for (const auto& c : merchants->CollectSellerItemPool(*ctx)) {
            if (c.category == category) {
                ids.insert(c.itemID);
            }
        }
        return ids;
    }
    std::vector<BuyerItemCandidate> BuyerPool() {
        const auto ctx = merchants->BuildMerchantRollContext();
        return merchants->CollectBuyerItemPool(*ctx);
    }
    const ItemData* Item(int id) const { return tables->table_item.GetItem(id, false); }
};

TEST_F(MerchantRollTest, EquipmentBandsFollowTheEquippedQuality) {
    // Nothing equipped: sellers offer quality 1 to 2, buyers ask for quality 1 only.
    for (const int id : SellerIds(MerchantItemCategory::Equipment)) {
        EXPECT_LE(static_cast<int>(Item(id)->quality), 2) << id;
    }
    EXPECT_TRUE(SellerIds(MerchantItemCategory::Equipment).contains(economytest::kBronzeSword));
    for (const auto& c : BuyerPool()) {
        if (c.category == MerchantItemCategory::Equipment) {
            EXPECT_EQ(Item(c.itemID)->quality, ItemQuality::White) << c.itemID;
            EXPECT_FLOAT_EQ(c.qualityScore, 1);
        }
    }

    // A blue sword equipped in a shop that sells everything: sellers 3 to 4 for weapons, buyers
    // 1 to 3 scored 0, 0.5, 1.
    shop->CurrentShopLevel = tables->table_shop.MaxShopLevel();
    const auto jade = Add(economytest::kJadeSword);
    inventory->EquipItem(jade);
    const auto offered = SellerIds(MerchantItemCategory::Equipment);
    EXPECT_TRUE(offered.contains(economytest::kJadeSword));
    EXPECT_FALSE(offered.contains(economytest::kBronzeSword));
    EXPECT_TRUE(offered.contains(economytest::kRobe));  // the body band is its own
    const auto pool = BuyerPool();
    const auto score = [&](int id) {
        const auto it =
            std::find_if(pool.begin(), pool.end(), [id](const auto& c) { return c.itemID == id; });
        return it == pool.end() ? -1.f : it->qualityScore;
    };
    EXPECT_FLOAT_EQ(score(economytest::kIronSword), 0);
    EXPECT_FLOAT_EQ(score(economytest::kBronzeSword), 0.5f);
    EXPECT_FLOAT_EQ(score(economytest::kJadeSword), 1);
}

TEST_F(MerchantRollTest, BuyersAskOnlyForWhatTheShopCanOfferNow) {
    auto& shopTable = tables->table_shop;
    shopTable.levelConfigs.front().itemUnlockList.push_back({economytest::kWood, false});
    shopTable.Init();
    shop->CurrentShopLevel = 1;
    Add(economytest::kWood);
    for (const auto& c : BuyerPool()) {
        EXPECT_NE(c.itemID, economytest::kWood);
    }
    // Sellers do not ask the shop.
    EXPECT_TRUE(SellerIds(MerchantItemCategory::Material).contains(economytest::kWood));
}

// Skill books of the catalogue: the parts 50011.. make the sword book of skill 1 (blue), the
// book 5011 teaches skill 11 (green sword).
class MerchantSkillRollTest : public MerchantRollTest {
protected:
    void SetUp() override {
        MerchantRollTest::SetUp();
        skills = &driver.GetScene().CreateNode("skills").AddComponent<SkillManager>();
        skills->Init();
        shop->CurrentShopLevel = tables->table_shop.MaxShopLevel();
    }
    void Learn(int id) {
        ASSERT_EQ(skills->LearnSkill(tables->table_skill.GetSkillByID(id), false),
                  SkillLearnRsp::None);
    }
    float BuyerScore(int id) {
        for (const auto& c : BuyerPool()) {
            if (c.itemID == id) {
                return c.qualityScore;
            }
        }
        return -1;
    }
    SkillManager* skills = nullptr;
};

TEST_F(MerchantSkillRollTest, BookPartsFollowTheBestSkillOfTheirStyle) {
    constexpr int kSwordPart = 50011;  // blue, of skill 1
    // No sword skill: sellers offer sword parts up to green only; no buyer asks for them.
    EXPECT_FALSE(SellerIds(MerchantItemCategory::Book).contains(kSwordPart));
    EXPECT_LT(BuyerScore(kSwordPart), 0);

    Learn(11);  // a green sword skill lifts the sellers' cap to blue
    EXPECT_TRUE(SellerIds(MerchantItemCategory::Book).contains(kSwordPart));
    Add(kSwordPart);  // an owned part is not offered again
    EXPECT_FALSE(SellerIds(MerchantItemCategory::Book).contains(kSwordPart));

    // Once skill 1 is learnt its parts are no longer sold, and buyers ask for the sword books
    // from two below the best: skill 11's book at the middle of the band, skill 1's at the top.
    Learn(1);
    EXPECT_FALSE(SellerIds(MerchantItemCategory::Book).contains(50012));
    EXPECT_FLOAT_EQ(BuyerScore(5011), 0.5f);
    EXPECT_FLOAT_EQ(BuyerScore(5001), 1.f);
    EXPECT_FLOAT_EQ(BuyerScore(50012), 1.f);
}

TEST_F(MerchantRollTest, LowQualityMaterialsAreAskedForInSeveralCopies) {
    ItemDatabase db;
    for (const auto& [id, quality] :
         {std::pair{1, ItemQuality::White}, {2, ItemQuality::Green}, {3, ItemQuality::Blue}}) {
        MaterialItem m;
        m.ID = id;
        m.subType = ItemSubType::Furniture;
        m.quality = quality;
        db.materials.push_back(m);
    }
    db.Init();
    MerchantRollContext ctx;
    ctx.itemDb = &db;
    EXPECT_EQ(MerchantManager::GetBuyerItemCount(1, MerchantItemCategory::Material, &ctx), 3);
    EXPECT_EQ(MerchantManager::GetBuyerItemCount(2, MerchantItemCategory::Material, &ctx), 2);
    EXPECT_EQ(MerchantManager::GetBuyerItemCount(3, MerchantItemCategory::Material, &ctx), 1);
    EXPECT_EQ(MerchantManager::GetBuyerItemCount(1, MerchantItemCategory::Equipment, &ctx), 1);
    EXPECT_EQ(MerchantManager::GetBuyerItemCount(9, MerchantItemCategory::Material, &ctx), 1);
}

TEST_F(MerchantRollTest, EachCategoryIsEquallyLikelyWhateverItsSize) {
    // The shipped catalogue offers many more pieces of equipment than materials; the seller slot
    // is rolled afresh each wave with the clock's seed.
    int material = 0;
    int sellers = 0;
    for (int wave = 0; wave < 300; ++wave) {
        SetNow(Now() + merchanttest::kWave);
        merchants->OnUpdate(1);
        const auto& line = Slot(2)->Items();
        ASSERT_EQ(line.size(), 1u);
        ++sellers;
        material += line[0].category == MerchantItemCategory::Material;
    }
    const auto ctx = merchants->BuildMerchantRollContext();
    std::set<MerchantItemCategory> categories;
    for (const auto& c : merchants->CollectSellerItemPool(*ctx)) {
        categories.insert(c.category);
    }
    ASSERT_EQ(categories.size(), 2u);  // equipment and materials in the shipped catalogue
    EXPECT_NEAR(material / static_cast<double>(sellers), 0.5, 0.1);

    base::SeededRandom rng(3);
    EXPECT_FALSE(MerchantManager::PickWeightedSellerCandidate({}, &rng));
    EXPECT_EQ(
        MerchantManager::PickWeightedSellerCandidate({{5, MerchantItemCategory::Book, 0}}, &rng)
            ->itemID,
        5);
}

}  // namespace
